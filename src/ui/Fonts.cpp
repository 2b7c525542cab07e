/*
 * Gets the windows' fonts from the charts' MappedFont(), tightens labels whose text is too wide,
 * and turns Symbol font letters into Unicode.
 */
#include "ui/Fonts.h"
#include "charts/FontMap.h"
#include <QFontMetrics>
#include <QLabel>

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold)
{
    return MappedFont(name, height, bold);
}

void FitTextToWidth(QLabel *label)
{
    QFont font = label->font();
    qreal spacing = 0;
    // Steps of an eighth of a pixel reach -1 after at most eight rounds; a text still too wide
    // then stays so.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() && spacing > -1) {
        spacing -= 0.125;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    label->setFont(font);
}

QString SymbolText(const QString &latin)
{
    static const QString latinLetters = QStringLiteral("ABGDEZHQIKLMNXOPRSTUFCYWabgdezhqiklmnxoprstufcyw");
    static const QString greekLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω");
    // The few signs the program writes in that font.
    static const QString latinSigns = QStringLiteral("»");
    static const QString mathSigns = QStringLiteral("≈");
    QString text = latin;
    for (QChar &ch : text) {
        // The strings pair by position: "G" is at index 2, where the other holds "Γ". A character
        // in neither list is kept.
        const qsizetype at = latinLetters.indexOf(ch);
        if (at >= 0)
            ch = greekLetters.at(at);
        else if (const qsizetype sign = latinSigns.indexOf(ch); sign >= 0)
            ch = mathSigns.at(sign);
    }
    return text;
}

} // namespace numivo
