/*
 * Chooses widget fonts, at once or at the first paint, and adapts text to them. A delayed font
 * waits in a helper object that is both a child of the widget and its event filter. Either the
 * first paint or ApplyFirstPaintFont applies it and disposes of the helper.
 */
#include "ui/widgets/Fonts.h"
#include "charts/FontMap.h"
#include <QFontMetrics>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold)
{
    return MappedFont(name, height, bold);
}

void FitTextToWidth(QLabel *label)
{
    QFont font = label->font();
    qreal spacing = 0;
    // Narrows in steps of an eighth of a pixel, at most eight of them; text still too wide then
    // stays at -1.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() && spacing > -1) {
        spacing -= 0.125;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    label->setFont(font);
}

namespace {

const QString FirstPaintFontName = QStringLiteral("numivoFirstPaintFont");

class FirstPaintFont : public QObject {
public:
    FirstPaintFont(QWidget *widget, const QString &name, int height, bool bold)
        : QObject(widget), m_name(name), m_height(height), m_bold(bold)
    {
        setObjectName(FirstPaintFontName);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // This paint already uses it.
            apply(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }

    void apply(QWidget *widget)
    {
        widget->removeEventFilter(this);
        // deleteLater leaves the helper among the widget's children for a while; without its name
        // ApplyFirstPaintFont cannot find it and apply the font twice.
        setObjectName(QString());
        widget->setFont(UiFont(m_name, m_height, m_bold));
    }

private:
    QString m_name;
    int m_height;
    bool m_bold;
};

} // namespace

void SetUiFontOnFirstPaint(QWidget *widget, const QString &name, int height, bool bold)
{
    new FirstPaintFont(widget, name, height, bold);
}

void ApplyFirstPaintFont(QWidget *widget)
{
    if (QObject *waiting = widget->findChild<QObject *>(FirstPaintFontName, Qt::FindDirectChildrenOnly)) {
        auto *font = static_cast<FirstPaintFont *>(waiting);
        font->apply(widget);
        delete font;
    }
}

// Letters pair up by position, so both strings must keep the same length and order: "Q" at index 7
// gives "Θ". Characters in neither list, such as digits, pass unchanged.
QString SymbolText(const QString &latin)
{
    static const QString latinLetters = QStringLiteral("ABGDEZHQIKLMNXOPRSTUFCYWabgdezhqiklmnxoprstufcyw");
    static const QString greekLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω");
    // The few signs the program writes in that font.
    static const QString latinSigns = QStringLiteral("»");
    static const QString mathSigns = QStringLiteral("≈");
    QString text = latin;
    for (QChar &ch : text) {
        const qsizetype at = latinLetters.indexOf(ch);
        if (at >= 0)
            ch = greekLetters.at(at);
        else if (const qsizetype sign = latinSigns.indexOf(ch); sign >= 0)
            ch = mathSigns.at(sign);
    }
    return text;
}

} // namespace numivo
