#pragma once
// Errors raised by Numivo's rules. Each carries the exact message the user sees;
// the handler guard of the main window shows it with a full stop added.
#include <QString>
#include <exception>

namespace numivo {

class Error : public std::exception {
public:
    explicit Error(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// "'%s' is not a valid floating point value"
class ConvertError : public Error {
public:
    explicit ConvertError(const QString &text);
    const QString &text() const noexcept { return m_text; }

private:
    QString m_text;
};

class FloatError : public Error {
public:
    enum class Kind { Invalid, ZeroDivide, Overflow };
    explicit FloatError(Kind kind);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// Reading or writing a data file failed; the message says what and where.
class FileError : public Error {
public:
    using Error::Error;
};

} // namespace numivo
