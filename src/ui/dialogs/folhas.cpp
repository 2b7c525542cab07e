#include "ui/dialogs/folhas.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

TFolhas *Folhas = nullptr;

TFolhas::TFolhas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Folhas"));
    numivo::SetUpDialog(this, {QStringLiteral("Importar folha de cálculo"), QSize(260, 196), QPoint(245, 200), true, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 8, 236, 40);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(12, 52, 236, 100);
    // Named by its label, as a screen reader says it.
    Label1->setBuddy(ListBox1);

    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("OK"), {47, 162, 75, 25},
                                  numivo::Drawn::WhenShown);
    BitBtn1->setDefault(true);
    BitBtn2 = numivo::GlyphButton(this, "BitBtn2", numivo::Glyph::Cancel, QStringLiteral("Cancelar"),
                                  {138, 162, 75, 25}, numivo::Drawn::WhenShown);
    BitBtn2->setAutoDefault(false);

    setTabOrder(ListBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TFolhas::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFolhas::reject);
    // A double click, or Enter on the list, takes the sheet.
    connect(ListBox1, &QListWidget::itemActivated, this, &TFolhas::BitBtn1Click);
}

void TFolhas::offer(const QString &fileName, const QStringList &sheets)
{
    const QString count = QString::number(sheets.size());
    Label1->setText(QStringLiteral("O ficheiro '%1' tem %2 folhas. Escolha a &folha a importar:")
                        .arg(QString(fileName).replace(u'&', QStringLiteral("&&")), count));
    // Qt gives a list no name from its label: a screen reader said only
    // "lista com 3 itens", not what it chooses.
    ListBox1->setAccessibleName(
        QStringLiteral("O ficheiro '%1' tem %2 folhas. Escolha a folha a importar:").arg(fileName, count));
    ListBox1->clear();
    ListBox1->addItems(sheets);
    ListBox1->setCurrentRow(0);
}

void TFolhas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_firstSheetDue = true;
    ListBox1->setFocus();
}

void TFolhas::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The first sheet is made current again once the dialog is active and the
    // list has the focus, so a screen reader says which sheet is chosen, as
    // after a move, and not only the list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_firstSheetDue) {
        m_firstSheetDue = false;
        QTimer::singleShot(0, this, [this] {
            if (!ListBox1->hasFocus() || ListBox1->count() == 0)
                return;
            const int row = std::max(0, ListBox1->currentRow());
            ListBox1->setCurrentRow(-1);
            ListBox1->setCurrentRow(row);
        });
    }
}

void TFolhas::BitBtn1Click() { done(ListBox1->currentRow() + 1); }

void TFolhas::reject() { done(0); }
