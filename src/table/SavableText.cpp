#include "table/SavableText.h"

#include "core/Errors.h"

#include <QStringEncoder>

namespace numivo {

namespace {

constexpr char16_t EndOfFile = 26; // the data file's reader stops at this byte

// Qt converts Windows-1252 through ICU; opening a converter costs more than
// checking many cells, so each thread keeps a pair. Their error flags stay
// set once raised, so a character is judged by its way there and back.
struct CodePage {
    QStringEncoder encoder{"windows-1252"};
    QStringDecoder decoder{"windows-1252"};

    static CodePage &get()
    {
        thread_local CodePage codePage;
        if (!codePage.encoder.isValid() || !codePage.decoder.isValid())
            throw FileError(QStringLiteral("Esta instalação não converte texto para Windows-1252, "
                                           "a codificação dos ficheiros de dados"));
        return codePage;
    }

    bool holds(QChar ch)
    {
        const QByteArray byte = encoder.encode(QStringView(&ch, 1));
        return byte.size() == 1 && QString(decoder.decode(byte)) == ch;
    }
};

qsizetype CharLength(const QString &text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

qsizetype FirstUnsavableChar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); i += CharLength(text, i)) {
        const char16_t ch = text[i].unicode();
        if (ch == u'\r' || ch == u'\n' || ch == EndOfFile || text[i].isSurrogate())
            return i;
        if (ch < 0x80)
            continue;
        if (!CodePage::get().holds(text[i]))
            return i;
    }
    return -1;
}

QString UnsavableCharText(const QString &text, qsizetype at)
{
    const QString tail = QStringLiteral(", que o ficheiro de dados (.imp) não pode guardar");
    const qsizetype length = CharLength(text, at);
    const char32_t code = length == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    const QString number = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::category(code) == QChar::Other_Control || QChar::category(code) == QChar::Other_Surrogate
        || QChar::category(code) == QChar::Other_Format || QChar::isSpace(code))
        return QStringLiteral("o carácter invisível %1").arg(number) + tail;
    return QStringLiteral("o carácter \"%1\" (%2)").arg(text.mid(at, length), number) + tail;
}

} // namespace numivo
