#include "ui/Fonts.h"
#include "charts/FontMap.h"

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold)
{
    return MappedFont(name, height, bold);
}

QString SymbolText(const QString &latin)
{
    static const QString latinLetters = QStringLiteral("ABGDEZHQIKLMNXOPRSTUFCYWabgdezhqiklmnxoprstufcyw");
    static const QString greekLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω");
    QString text = latin;
    for (QChar &ch : text) {
        const qsizetype at = latinLetters.indexOf(ch);
        if (at >= 0)
            ch = greekLetters.at(at);
    }
    return text;
}

} // namespace numivo
