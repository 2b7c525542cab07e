#include "ui/dialogs/SomaCol.h"
#include "stats/Statistics.h"
#include "ui/platform/ColumnNames.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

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
        QLabel *total = label(i + 4, QString(), {TotalsLeft, TotalsTop + TotalsPitch * i, 0, 0});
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
    QLabel *titles[] = {Label1, Label2, Label3};
    for (int c = 1; c <= 3; ++c) {
        // A sum beyond the double range is reported, and that column reads "0".
        totals[c - 1]->setText(QStringLiteral("0"));
        QString text = QStringLiteral("0");
        m_guard([&] { text = numivo::ColumnTotal(*m_table, c, separator, *m_beeper, *m_panel); });
        ShowTotal(c - 1, text);
        totals[c - 1]->setAccessibleName(QStringLiteral("%1: %2").arg(numivo::SpokenColumnName(c), text));
        titles[c - 1]->setAccessibleName(numivo::SpokenColumnName(c));
    }
}

// Every total is read in full inside the frame: grouped where that fits, else
// the same number as a general number text, in a smaller type where even that
// is too wide. The spoken name keeps the grouped form.
void TSomaDasColunas::ShowTotal(int row, const QString &text)
{
    QLabel *const totals[] = {Label4, Label5, Label6};
    QLabel *total = totals[row];
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    // The bold font waits for the box to be used: it is a font file of its own.
    const QFont bold = numivo::UiFont(sansSerif, TotalFontHeight, true);
    const int room = TotalsRoom();
    auto fits = [total, room] { return total->sizeHint().width() <= room; };
    total->setFont(bold);
    total->setText(text);
    if (!fits()) {
        total->setText(numivo::TotalGeneralText(text));
        for (int height = TotalFontHeight; !fits() && height > SmallestTotalFontHeight;)
            total->setFont(numivo::UiFont(sansSerif, --height, true));
    }
    total->adjustSize();
    // A smaller type sits on the same middle line as the others.
    const int top = TotalsTop + TotalsPitch * row;
    const int lift = (QFontMetrics(bold).height() - total->height()) / 2;
    total->move(TotalsLeft, top + std::max(0, lift));
}

// From the totals' left edge to the inside of the frame's right border.
int TSomaDasColunas::TotalsRoom() const { return Bevel1->geometry().right() - 1 - TotalsLeft; }
