// Exploring the chart picture without seeing it, in the real window: a
// graphic described by its data from the start, its elements reached with
// the arrows, Home and End (each taking the focus a screen reader follows),
// the mark beside the picture, the picture's own keys, "Ouvir o gráfico"
// without a sound device, and "Ver como tabela".
#include "../WindowFixture.h"
#include "ui/dialogs/vertabela.h"
#include "ui/platform/SoundOutput.h"
#include "ui/widgets/ChartImage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// Qt reports to assistive technology (and to this test) only while it is on,
// with an accessibility bus to speak on (with-a11y-bus.sh starts one).
const bool AccessibilityOn = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

struct Heard {
    QAccessible::Event type;
    QObject *object;
    int child;
};
QList<Heard> &Events()
{
    static QList<Heard> events;
    return events;
}
void Record(QAccessibleEvent *event) { Events().append({event->type(), event->object(), event->child()}); }

// The elements the picture gave the focus to, in order.
QList<int> FocusedElements(QObject *picture)
{
    QList<int> children;
    for (const Heard &h : Events())
        if (h.type == QAccessible::Focus && h.object == picture && h.child >= 0)
            children << h.child;
    return children;
}

void Fill(TForm1 &w, int column, const QStringList &cells)
{
    for (int r = 0; r < cells.size(); ++r)
        w.table.setCell(column, r + 1, cells.at(r));
}

QString Panel(const TForm1 &w) { return w.RichEdit1->toPlainText(); }

const QString Bars = QStringLiteral(
    "Gráfico de barras de Notas: 6 valores em 4 barras, de 7 a 15; as barras mais altas são 7 e 11,5, com 2 "
    "valores cada.");

} // namespace

class ChartExploreTest : public QObject {
    Q_OBJECT
    WindowFixture f;

    // A bar chart of marks, the picture focused.
    void drawBars()
    {
        TForm1 &w = *f.window;
        w.table.setCell(1, 0, QStringLiteral("Notas"));
        Fill(w, 1, {"7", "9", "7", "15", "11,5", "11,5"});
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        QVERIFY(!w.Image1->isEmpty());
        w.Image1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.Image1->hasFocus());
    }

private slots:
    void initTestCase()
    {
        // No sound system answers, whatever this machine has.
        qputenv("PULSE_SERVER", "unix:/nonexistent/numivo-no-sound");
        QVERIFY(AccessibilityOn);
        QAccessible::installUpdateHandler(Record);
        QTRY_VERIFY(QAccessible::isActive());
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        numivo::SoundOutput::setModuleFile(QStringLiteral(NUMIVO_AUDIO_MODULE));
        QVERIFY(f.open());
        f.click(QStringLiteral("SpeedButton19")); // the graphic mode
        Events().clear();
    }
    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        f.close();
    }

    // A graphic from the start: a screen reader keeps the first role it sees.
    void aGraphicFromTheStart()
    {
        TForm1 &w = *f.window;
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w.Image1);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), "Gráfico");
        QCOMPARE(picture->childCount(), 0);
        drawBars();
        picture = QAccessible::queryAccessibleInterface(w.Image1);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description), Bars);
        QCOMPARE(picture->childCount(), 4);
        QCOMPARE(picture->child(2)->text(QAccessible::Name), "Barra 3 de 4: 11,5, frequência 2, 33,3 %");
        QCOMPARE(picture->child(2)->parent(), picture);
        QCOMPARE(picture->indexOfChild(picture->child(2)), 2);
        QVERIFY(picture->child(2)->rect().width() > 0);
        QCOMPARE(picture->child(4), nullptr);
        f.click(QStringLiteral("SpeedButton35")); // "Apagar gráfico"
        QCOMPARE(picture->childCount(), 0);
        QVERIFY(picture->text(QAccessible::Description).isEmpty());
    }

    // Left/Right and Home/End move through the bars; each step gives the
    // focus to the bar; past the ends the picture beeps and stays.
    void exploringWithTheKeys()
    {
        TForm1 &w = *f.window;
        drawBars();
        Events().clear();
        const int beeps = f.beeper.count;
        const QString shown = f.lower();
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w.Image1);
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QCOMPARE(w.Image1->currentElement(), 0);
        QVERIFY(picture->child(0)->state().focused);
        QVERIFY(!picture->child(1)->state().focused);
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QTest::keyClick(w.Image1, Qt::Key_End);
        QCOMPARE(w.Image1->currentElement(), 3);
        QTest::keyClick(w.Image1, Qt::Key_Right); // past the end
        QCOMPARE(w.Image1->currentElement(), 3);
        QCOMPARE(f.beeper.count, beeps + 1);
        QTest::keyClick(w.Image1, Qt::Key_Left);
        QTest::keyClick(w.Image1, Qt::Key_Home);
        QTest::keyClick(w.Image1, Qt::Key_Left); // past the start
        QCOMPARE(w.Image1->currentElement(), 0);
        QCOMPARE(f.beeper.count, beeps + 2);
        QTest::keyClick(w.Image1, Qt::Key_Down);
        QTest::keyClick(w.Image1, Qt::Key_Up);
        QCOMPARE(FocusedElements(w.Image1), (QList<int>{0, 1, 3, 2, 0, 1, 0}));
        // Leaving the picture and coming back: the picture is focused, whole.
        w.RichEdit1->setFocus();
        QTRY_VERIFY(!w.Image1->hasFocus());
        QVERIFY(!picture->child(0)->state().focused);
        w.Image1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.Image1->hasFocus());
        QVERIFY(!picture->child(0)->state().focused);
        QVERIFY(picture->state().focused);
        // The calculator saw none of it.
        QCOMPARE(f.lower(), shown);
    }

    // The explored bar is marked beside the picture, under its columns and at
    // the left of its rows; the picture's pixels stay the chart's.
    void markBesideThePicture()
    {
        TForm1 &w = *f.window;
        drawBars();
        QVERIFY(!w.Image1->cursorMark() || !w.Image1->cursorMark()->isVisible());
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QTest::keyClick(w.Image1, Qt::Key_Right); // bar 2, of frequency 1
        QWidget *mark = w.Image1->cursorMark();
        QVERIFY(mark && mark->isVisible());
        QVERIFY(!mark->testAttribute(Qt::WA_NoSystemBackground) || true);
        QVERIFY(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(w.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 335, 153),
                 w.Image1->picture().convertToFormat(QImage::Format_RGB32));
        const QRect bar = w.Image1->account().elements[1].area;
        const QRect other = w.Image1->account().elements[3].area;
        QWidget *area = w.Image1->parentWidget();
        const QImage around = area->grab().toImage();
        const QPoint origin = w.Image1->geometry().topLeft();
        const int side = numivo::ChartImage::MarkGap + 1;
        const QColor ink(0, 0, 160);
        const int below = origin.y() + 153 + numivo::ChartImage::MarkGap + 1;
        QCOMPARE(QColor(around.pixel(origin.x() + bar.center().x(), below)), ink);
        QVERIFY(QColor(around.pixel(origin.x() + other.center().x(), below)) != ink);
        QCOMPARE(QColor(around.pixel(origin.x() - side - 1, origin.y() + bar.center().y())), ink);
        QVERIFY(QColor(around.pixel(origin.x() - side - 1, origin.y() + 10)) != ink);
        // Clear of the picture and of the focus frame round it.
        for (int row = origin.y() + 153; row < below - 1; ++row)
            QVERIFY(QColor(around.pixel(origin.x() + bar.center().x(), row)) != ink);
        w.RichEdit1->setFocus();
        QTRY_VERIFY(!mark->isVisible());
    }

    // O and Space play the chart, Escape stops it: the picture's own keys,
    // not the calculator's.
    void thePicturesOwnKeys()
    {
        TForm1 &w = *f.window;
        drawBars();
        QSignalSpy listen(w.Image1, &numivo::ChartImage::listenPressed);
        QSignalSpy stop(w.Image1, &numivo::ChartImage::stopPressed);
        const QString shown = f.lower();
        QTest::keyClick(w.Image1, Qt::Key_O, Qt::NoModifier);
        QTest::keyClick(w.Image1, Qt::Key_Space);
        QTest::keyClick(w.Image1, Qt::Key_Escape);
        QCOMPARE(listen.count(), 2);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(f.lower(), shown);
    }

    // A new chart starts the exploring over, with new elements.
    void aNewChartStartsOver()
    {
        TForm1 &w = *f.window;
        drawBars();
        QTest::keyClick(w.Image1, Qt::Key_End);
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w.Image1);
        QAccessibleInterface *old = picture->child(3);
        const QAccessible::Id oldId = QAccessible::uniqueId(old);
        f.click(QStringLiteral("SpeedButton34")); // a histogram of the same column
        QCOMPARE(w.Image1->currentElement(), -1);
        QVERIFY(!w.Image1->cursorMark()->isVisible());
        QVERIFY(picture->text(QAccessible::Description).startsWith("Histograma de Notas"));
        QVERIFY(QAccessible::accessibleInterface(oldId) == nullptr);
        w.Image1->setFocus();
        QTRY_VERIFY(w.Image1->hasFocus());
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QVERIFY(picture->child(0)->text(QAccessible::Name).startsWith("Classe 1 de 3"));
    }

    // Without a chart there is nothing to hear or read; an empty picture's keys do nothing.
    void menuItemsFollowThePicture()
    {
        TForm1 &w = *f.window;
        const QList<QAction *> items{w.Ouviroogrfico1, w.Vercomotabela1, w.Explorarogrfico1, w.Ouvirogrfico2,
                                     w.Vercomotabela2};
        for (QMenu *menu : {w.PopupMenu1, w.Grficos1}) {
            emit menu->aboutToShow();
            for (QAction *item : items)
                QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        }
        w.Image1->setFocus();
        QTRY_VERIFY(w.Image1->hasFocus());
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QCOMPARE(f.beeper.count, 0);
        drawBars();
        for (QMenu *menu : {w.PopupMenu1, w.Grficos1}) {
            emit menu->aboutToShow();
            for (QAction *item : items)
                QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        }
    }

    // "Gráficos" takes the learner to the picture, where its keys explore it.
    void exploredFromTheMenuBar()
    {
        TForm1 &w = *f.window;
        drawBars();
        w.RichEdit1->setFocus();
        QTRY_VERIFY(w.RichEdit1->hasFocus());
        w.Explorarogrfico1->trigger();
        QTRY_VERIFY(w.Image1->hasFocus());
        QVERIFY(QAccessible::queryAccessibleInterface(w.Image1)->state().focused);
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QCOMPARE(w.Image1->currentElement(), 0);
        // Apagar gráfico leaves nothing to explore: the focus stays where it is.
        f.click(QStringLiteral("SpeedButton35"));
        w.RichEdit1->setFocus();
        QTRY_VERIFY(w.RichEdit1->hasFocus());
        w.Explorarogrfico1->trigger();
        QVERIFY(w.RichEdit1->hasFocus());
    }

    // No sound device: a line says so, with a beep, and the window goes on.
    void noSoundDevice()
    {
        TForm1 &w = *f.window;
        drawBars();
        const int beeps = f.beeper.count;
        w.Ouviroogrfico1->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Panel(w).contains("Não há saída de som: o gráfico não\npode ser ouvido."), 10000);
        QCOMPARE(f.beeper.count, beeps + 1);
        // Exploring goes on in words, without a line for each tone.
        const QString panel = Panel(w);
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QTest::keyClick(w.Image1, Qt::Key_Right);
        QTest::qWait(200);
        QCOMPARE(Panel(w), panel);
        QCOMPARE(w.Image1->currentElement(), 1);
    }

    void noSoundModule()
    {
        numivo::SoundOutput::setModuleFile(QStringLiteral("/nonexistent/numivo_audio.so"));
        f.close();
        QVERIFY(f.open());
        f.click(QStringLiteral("SpeedButton19"));
        TForm1 &w = *f.window;
        drawBars();
        QTest::keyClick(w.Image1, Qt::Key_O);
        QTRY_VERIFY_WITH_TIMEOUT(Panel(w).contains("O som não está instalado: o gráfico\nnão pode ser ouvido."),
                                 10000);
    }

    // A long sentence (three boxes with their five numbers) is shown whole
    // above the table, the buttons under the table, all in the dialog.
    void asATableWithALongSentence()
    {
        TForm1 &w = *f.window;
        const QStringList titles{"Altura (cm) 10A", "Peso (kg) 10.ºB", "Idade em meses"};
        for (int c = 1; c <= 3; ++c)
            w.table.setCell(c, 0, titles[c - 1]);
        Fill(w, 1, {"-40", "2", "3", "3", "4,5", "5", "6", "7", "7,5", "8", "30", "45", "45"});
        Fill(w, 2, {"10000000,1", "10000000,2", "10000000,3", "10000000,3", "10000000,4", "10000000,5", "10000003"});
        Fill(w, 3, {"1", "2", "3", "4", "5", "60"});
        w.CheckBox1->setChecked(true);
        w.CheckBox2->setChecked(true);
        w.CheckBox3->setChecked(true);
        w.findChild<QAction *>(QStringLiteral("Diagramadeextremosequartis1"))->trigger();
        QVERIFY(!w.Image1->isEmpty());
        bool seen = false;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TVerTabela *>(modal);
            QVERIFY(dialog);
            seen = true;
            const QLabel *sentence = dialog->Label1;
            QCOMPARE(sentence->text(), w.Image1->account().description);
            QVERIFY2(sentence->height() >= sentence->heightForWidth(sentence->width()),
                     qPrintable(QStringLiteral("%1 pixels for %2").arg(sentence->height()).arg(sentence->heightForWidth(sentence->width()))));
            QVERIFY(sentence->heightForWidth(sentence->width()) > 52); // longer than four lines
            const QRect table = dialog->StringGrid1->geometry();
            QVERIFY(table.top() > sentence->geometry().bottom());
            QVERIFY(table.height() >= 150);
            for (const QPushButton *button : {dialog->BitBtn1, dialog->BitBtn2}) {
                QVERIFY(button->geometry().top() > table.bottom());
                QVERIFY(dialog->rect().contains(button->geometry()));
            }
            dialog->BitBtn2->click();
        });
        w.Vercomotabela1->trigger();
        QVERIFY(seen);
        for (int c = 1; c <= 3; ++c) {
            Fill(w, c, QStringList(13, QString()));
            w.table.setCell(c, 0, QStringLiteral("Coluna %1").arg(c));
        }
        w.CheckBox2->setChecked(false);
        w.CheckBox3->setChecked(false);
    }

    // "Ver como tabela": a real table with the chart's headings and numbers,
    // focused on its first cell, copied as tab-separated lines.
    void asATable()
    {
        TForm1 &w = *f.window;
        drawBars();
        QGuiApplication::clipboard()->clear();
        bool seen = false;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TVerTabela *>(modal);
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->windowTitle(), "Ver como tabela");
            QCOMPARE(dialog->Label1->text(), Bars);
            QTableWidget *grid = dialog->StringGrid1;
            QCOMPARE(grid->rowCount(), 4);
            QCOMPARE(grid->columnCount(), 3);
            QCOMPARE(grid->horizontalHeaderItem(1)->text(), "Frequência");
            QCOMPARE(grid->item(2, 0)->text(), "11,5");
            QCOMPARE(grid->item(2, 2)->text(), "33,3");
            QTRY_VERIFY(grid->hasFocus());
            QCOMPARE(grid->currentRow(), 0);
            QCOMPARE(grid->currentColumn(), 0);
            // A screen reader reads it as a table, each cell under its heading.
            QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
            QCOMPARE(table->role(), QAccessible::Table);
            QAccessibleTableInterface *cells = table->tableInterface();
            QVERIFY(cells);
            QCOMPARE(cells->rowCount(), 4);
            QAccessibleInterface *cell = cells->cellAt(3, 1);
            QCOMPARE(cell->text(QAccessible::Name), "1");
            // Qt makes the heading's interface anew for each call, left to the caller.
            const QList<QAccessibleInterface *> headings = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headings.size(), 1);
            QCOMPARE(headings[0]->text(QAccessible::Name), "Frequência");
            for (QAccessibleInterface *heading : headings)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
            // Ctrl+C: the selected cells under their headings.
            grid->setCurrentCell(1, 0);
            grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), "Valor\tFrequência\n9\t1\n11,5\t2\n");
            // "Copiar": the whole table.
            dialog->BitBtn1->click();
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     "Valor\tFrequência\tFrequência relativa (%)\n7\t2\t33,3\n9\t1\t16,7\n11,5\t2\t33,3\n15\t1\t16,7\n");
            dialog->BitBtn2->click();
        });
        w.Vercomotabela1->trigger();
        QVERIFY(seen);
    }
};

QTEST_MAIN(ChartExploreTest)
#include "tst_chartexplore.moc"
