/*
 * Builds the message of each error, which Error keeps both as a QString and as UTF-8 bytes so that
 * what() can hand out a pointer valid as long as the error lives.
 */
#include "core/Errors.h"

namespace numivo {

// m_message is declared first and so is already filled when m_utf8 is made from it; swapping the
// two members would break this.
Error::Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

ConvertError::ConvertError(const QString &text)
    : Error(QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value")),
      m_text(text)
{
}

static QString floatMessage(FloatError::Kind kind)
{
    switch (kind) {
    case FloatError::Kind::Invalid:
        return QStringLiteral("Invalid floating point operation");
    case FloatError::Kind::ZeroDivide:
        return QStringLiteral("Floating point division by zero");
    case FloatError::Kind::Overflow:
        break;
    }
    return QStringLiteral("Floating point overflow");
}

FloatError::FloatError(Kind kind) : Error(floatMessage(kind)), m_kind(kind) {}

} // namespace numivo
