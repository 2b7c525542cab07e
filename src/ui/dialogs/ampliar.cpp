/*
 * Mirrors a text panel in a separate window with a larger letter. Changes to the panel's document
 * or its vertical scroll bar reach followLater, which gathers a burst of them into one call of
 * follow. That copies the text when it differs, then lines up caret and scroll position by block
 * number. Replacing the text loses its character formats, so setLetterHeight runs again afterwards
 * and ends by restoring the fixed-pitch lines through copyFixedLines.
 */
#include "ui/dialogs/ampliar.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");
const QString FixedPitch = QStringLiteral("Courier New");
// Letter heights offered, from the panel's own to a projector's.
constexpr int Heights[] = {11, 14, 17, 20, 24, 28, 34, 40, 48};
// Must lie within Heights, which must stay in ascending order: the buttons search it for the next
// step and compare with its two ends.
constexpr int FirstHeight = 20;

} // namespace

// The panel must not be null: its document and scroll bar are connected here and its text is read
// before the constructor returns.
TAmpliar::TAmpliar(QPlainTextEdit *panel, QWidget *parent) : QDialog(parent), m_panel(panel)
{
    setObjectName(QStringLiteral("Ampliar"));
    numivo::SetUpDialog(this, {QStringLiteral("Informações"), QSize(640, 420), QPoint(120, 120), false, true});
    setModal(false);
    setMinimumSize(260, 160);
    setFont(numivo::UiFont(SansSerif, numivo::DialogFontHeight));

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // Comes after setReadOnly, which sets the interaction flags itself and would drop selection by
    // keyboard.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without wrapping each block is one line, so follow can use a block number as a scroll bar
    // value.
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setAccessibleName(QStringLiteral("Informações"));
    RichEdit1->setPalette(QApplication::palette(RichEdit1));

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("Letra &maior"));
    Button2 = button("Button2", QStringLiteral("Letra m&enor"));
    Button3 = button("Button3", QStringLiteral("&Copiar tudo"));
    Button4 = button("Button4", QStringLiteral("Fechar"));
    connect(Button1, &QPushButton::clicked, this, &TAmpliar::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAmpliar::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAmpliar::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);

    // Needed before follow: m_height is still 0, and an empty panel gives follow no text to copy,
    // so it would set no letter height.
    setLetterHeight(FirstHeight);
    connect(m_panel->document(), &QTextDocument::contentsChanged, this, &TAmpliar::followLater);
    connect(m_panel->verticalScrollBar(), &QScrollBar::valueChanged, this, &TAmpliar::followLater);
    follow();
}

void TAmpliar::setLetterHeight(int height)
{
    m_height = height;
    RichEdit1->setFont(numivo::UiFont(SansSerif, height));
    // At 48 the letter can grow no further and at 11 it can shrink no further, so the button
    // concerned is disabled.
    Button1->setEnabled(height < Heights[std::size(Heights) - 1]);
    Button2->setEnabled(height > Heights[0]);
    // The panel's tab stops, grown with the letter, keep its tables in line.
    const QFontMetricsF small(m_panel->font()), large(RichEdit1->font());
    const QString sample = QStringLiteral("0123456789 xi ni fi");
    // Scales by the ratio of the sample's widths in the two fonts. If the sample takes 100 pixels
    // in the panel and 180 here, a tab stop of 80 becomes 144.
    RichEdit1->setTabStopDistance(m_panel->tabStopDistance() * large.horizontalAdvance(sample)
                                  / small.horizontalAdvance(sample));
    // Those lines carry a font of their own, which the editor's setFont does not change, so they
    // need the new height too.
    copyFixedLines();
}

// Walks both documents block by block, so it relies on them holding the same lines; it stops at
// the end of the shorter one.
void TAmpliar::copyFixedLines()
{
    // The panel's lines are compared with the family UiFont really gives, which need not be the
    // name asked for.
    const QString fixedFamily = numivo::UiFont(FixedPitch, numivo::DialogFontHeight).family();
    QTextCharFormat fixed;
    fixed.setFont(numivo::UiFont(FixedPitch, m_height));
    QTextBlock line = RichEdit1->document()->begin();
    for (QTextBlock shown = m_panel->document()->begin(); shown.isValid() && line.isValid();
         shown = shown.next(), line = line.next()) {
        QTextCursor first(shown);
        // A cursor's charFormat describes the character before it, so it must stand after the
        // first one. In an empty line this step would land in the next block, which is why empty
        // lines are skipped. The first character decides for the whole line.
        first.movePosition(QTextCursor::NextCharacter);
        if (shown.text().isEmpty() || first.charFormat().font().family() != fixedFamily)
            continue;
        QTextCursor run(line);
        run.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        run.setCharFormat(fixed);
    }
}

// Takes the first height above the current one, so 20 becomes 24; at 48 nothing changes.
void TAmpliar::Button1Click()
{
    for (int h : Heights)
        if (h > m_height)
            return setLetterHeight(h);
}

// Searches from the largest down for the first height below the current one, so 20 becomes 17; at
// 11 nothing changes.
void TAmpliar::Button2Click()
{
    for (auto it = std::rbegin(Heights); it != std::rend(Heights); ++it)
        if (*it < m_height)
            return setLetterHeight(*it);
}

void TAmpliar::Button3Click() { QGuiApplication::clipboard()->setText(RichEdit1->toPlainText()); }

void TAmpliar::followLater()
{
    // Many lines are written at once: the window follows once they are all there.
    if (m_pending)
        return;
    m_pending = true;
    // A zero timer fires once control is back in the event loop. Having this window as context
    // cancels it if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before follow runs, so a change arriving meanwhile can schedule another pass.
        m_pending = false;
        follow();
    });
}

void TAmpliar::follow()
{
    const QString text = m_panel->toPlainText();
    // When the panel has only scrolled, the text is equal and the costly copy and formatting are
    // skipped.
    if (RichEdit1->toPlainText() != text) {
        RichEdit1->setPlainText(text);
        setLetterHeight(m_height);
    }
    // The panel's top line at the top here too, its caret line with the caret.
    const int top = m_panel->cursorForPosition(QPoint(1, 1)).blockNumber();
    const QTextBlock caret = RichEdit1->document()->findBlockByNumber(m_panel->textCursor().blockNumber());
    if (caret.isValid())
        RichEdit1->setTextCursor(QTextCursor(caret));
    // Set after the caret, because setTextCursor may scroll to bring the caret into view and would
    // undo this position.
    RichEdit1->verticalScrollBar()->setValue(top);
    RichEdit1->horizontalScrollBar()->setValue(0);
}
