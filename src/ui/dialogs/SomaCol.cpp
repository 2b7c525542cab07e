#include "ui/dialogs/SomaCol.h"
#include "stats/Statistics.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QLabel>
#include <QPushButton>

TSomaDasColunas *SomaDasColunas = nullptr;

TSomaDasColunas::TSomaDasColunas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SomaDasColunas"));
    numivo::SetUpDialog(this, {QStringLiteral("Soma das Colunas"), QSize(198, 154), QPoint(246, 233), true, true});
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    setFont(numivo::UiFont(sansSerif, numivo::DialogFontHeight));

    Bevel1 = new numivo::Bevel(numivo::Bevel::Shape::Box, numivo::Bevel::Style::Lowered, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(12, 14, 177, 83);

    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    auto label = [this](int number, const QString &text, const QRect &place) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label%1").arg(number));
        l->setGeometry(place);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    QLabel **titles[] = {&Label1, &Label2, &Label3};
    QLabel **totals[] = {&Label4, &Label5, &Label6};
    for (int i = 0; i < 3; ++i) {
        *titles[i] = label(i + 1, QStringLiteral("Coluna %1:").arg(i + 1), {28, 28 + 20 * i, 45, 13});
        QLabel *total = label(i + 4, QString(), {82, 26 + 20 * i, 0, 0});
        total->setPalette(blue);
        *totals[i] = total;
    }

    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("Aceitar"), {62, 112, 75, 25},
                                  numivo::Drawn::WhenShown);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TSomaDasColunas::setSource(const numivo::DataTable *table, numivo::Beeper *beeper, numivo::InfoPanel *panel,
                                Guard guard)
{
    m_table = table;
    m_beeper = beeper;
    m_panel = panel;
    m_guard = std::move(guard);
}

// Once per showing: coming back from another program repeats no messages.
void TSomaDasColunas::showEvent(QShowEvent *event)
{
    // Never narrower than its text, whatever font stands in; measured when first
    // seen, as measuring costs start-up time.
    if (!m_fitted) {
        m_fitted = true;
        for (QLabel *title : {Label1, Label2, Label3})
            title->resize(qMax(45, title->sizeHint().width()), 13);
    }
    // The bold font waits for the box to be used: it is a font file of its own.
    for (QLabel *total : {Label4, Label5, Label6})
        total->setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), 13, true));
    QDialog::showEvent(event);
    FormActivate();
    BitBtn1->setFocus();
}

void TSomaDasColunas::FormActivate()
{
    if (!m_table || !m_beeper || !m_panel || !m_guard)
        return;
    const QString separator = numivo::TotalsSeparator();
    QLabel *totals[] = {Label4, Label5, Label6};
    for (int c = 1; c <= 3; ++c) {
        QLabel *total = totals[c - 1];
        // A sum beyond the double range is reported, and that column reads "0".
        total->setText(QStringLiteral("0"));
        m_guard([&] { total->setText(numivo::ColumnTotal(*m_table, c, separator, *m_beeper, *m_panel)); });
        total->adjustSize();
        total->setAccessibleName(QStringLiteral("Coluna %1: %2").arg(c).arg(total->text()));
    }
}
