// The chart picture in the real window: its life from creation to "Apagar
// gráfico", the pop-up menu by mouse and keyboard, copying, the panel, and
// the bar chart and histogram drawn from the window's own buttons.
#include "../WindowFixture.h"
#include "charts/BarChart.h"
#include "charts/Histogram.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Fonts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Swallows the sound, so that drawing the expected chart directly adds nothing to f.beeper.count.
struct NullBeeper : numivo::Beeper {
    void beep() override {}
};
// Drops the explanation lines for the same reason: the comparison chart must leave no text in the
// window's own panel.
struct NullPanel : numivo::InfoPanel {
    void appendLine(const QString &) override {}
};

// Writes the cells straight into the window's table, from row 1 down, because row 0 holds the
// column's title. Only as many rows are written as there are cells, so a shorter second filling
// would not touch the rows below it.
void Fill(TForm1 &w, int column, const QStringList &cells)
{
    for (int r = 0; r < cells.size(); ++r)
        w.table.setCell(column, r + 1, cells.at(r));
}

// The panel's text cut at its line ends. An empty panel still gives one entry, an empty string,
// because split keeps empty parts.
QStringList PanelLines(const TForm1 &w) { return w.RichEdit1->toPlainText().split(u'\n'); }

} // namespace

// Each test gets a window of its own: init opens it through the fixture and cleanup closes it.
// Columns are chosen with the check boxes and charts drawn by clicking the real buttons by object
// name, so the tests cover the wiring from button to picture, panel, menu and beeper.
class ChartWindowTest : public QObject {
    Q_OBJECT
    WindowFixture f;

private slots:
    // The picture belongs to the graphic mode, so each test starts there. Emptying the clipboard
    // keeps one test's copy from being taken for the next one's.
    void init()
    {
        QVERIFY(f.open());
        f.click(QStringLiteral("SpeedButton19")); // the graphic mode
        QGuiApplication::clipboard()->clear();
    }
    // Runs after a failed test too. A menu left open, as menuOpensOnTheRightButton leaves it after
    // a right click, is closed before the window that owns it.
    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        f.close();
    }

    void startsEmptyWithItsBitmapMade()
    {
        TForm1 &w = *f.window;
        QCOMPARE(w.ChartBitmap.size(), QSize(335, 153));
        // The mask drops the alpha byte, so the pixel counts as white whatever the bitmap's format
        // puts there.
        QCOMPARE(w.ChartBitmap.pixel(100, 100) & 0xFFFFFF, 0xFFFFFFu);
        // Activation emptied the picture again: the window's silver shows.
        QVERIFY(w.Image1->isEmpty());
        QVERIFY(w.ChartPicture().isNull());
        QVERIFY(w.Image1->accessibleDescription().isEmpty());
        // The grab shows what is painted, not what is stored; (160, 70) lies near the middle of
        // the 335 x 153 area, clear of its edges.
        const QImage shown = w.Image1->grab().toImage();
        QCOMPARE(QColor(shown.pixel(160, 70)), w.Image1->palette().color(QPalette::Window));
        QCOMPARE(w.LastChart, quint8(0));
    }

    // Checks the order of the items as well as their texts. The size comes first because a failed
    // QCOMPARE leaves the test, so the indexes up to 6 cannot run past the list. An ampersand in a
    // text marks the letter that picks the item from the keyboard.
    void menuItems()
    {
        TForm1 &w = *f.window;
        const QList<QAction *> items = w.PopupMenu1->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[0], w.Copiarogrficoparaoclipboard1);
        QCOMPARE(items[0]->objectName(), "Copiarogrficoparaoclipboard1");
        QCOMPARE(items[0]->text(), "&Copiar o gráfico para o 'Clipboard'");
        QVERIFY(items[0]->isEnabled());
        QCOMPARE(items[1]->objectName(), "N4");
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->objectName(), "Grficocomcoordenadas1");
        QCOMPARE(items[2]->text(), "&Gráfico com coordenadas");
        // No line chart or scatter plot has been drawn yet, so there is nothing to redraw with
        // coordinates.
        QVERIFY(!items[2]->isEnabled());
        // Saving the chart comes after the menu's own items.
        QCOMPARE(items[3]->objectName(), "Gravargrficocomo1");
        QCOMPARE(items[3]->text(), "Gra&var gráfico como…");
        // Then hearing the chart and reading its numbers.
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5], w.Ouviroogrfico1);
        QCOMPARE(items[5]->objectName(), "Ouviroogrfico1");
        QCOMPARE(items[5]->text(), "&Ouvir o gráfico");
        QCOMPARE(items[6], w.Vercomotabela1);
        QCOMPARE(items[6]->objectName(), "Vercomotabela1");
        QCOMPARE(items[6]->text(), "Ver como &tabela");
    }

    void barChartFromTheWindow()
    {
        TForm1 &w = *f.window;
        // The value 3 occurs three times, 1 and 2 once each: 5 values in 3 bars, the highest at 3.
        // The description below must give these numbers.
        Fill(w, 1, {"3", "1", "3", "2", "3"});
        w.CheckBox1->setChecked(true);
        // Enabled by hand; otherwise the check after the click would pass even if the button left
        // the item alone.
        w.Grficocomcoordenadas1->setEnabled(true); // as after a line chart
        f.click(QStringLiteral("SpeedButton31"));
        QVERIFY(!w.Grficocomcoordenadas1->isEnabled());
        QCOMPARE(f.beeper.count, 1);

        // The expected picture is drawn from the same table, with the same single tick and the
        // same size, but past the window. Equal pictures show that the button handed over the
        // right columns and stored the result unchanged.
        NullBeeper beeper;
        NullPanel panel;
        const numivo::ChartResult expected =
            numivo::DrawBarChart(w.table, {true, false, false}, QSize(335, 153), beeper, panel);
        QCOMPARE(w.ChartPicture(), expected.picture);
        QCOMPARE(w.Image1->accessibleDescription(),
                 "Gráfico de barras de Coluna 1: 5 valores em 3 barras, de 1 a 3; a barra mais alta é 3, com 3 valores.");
        QCOMPARE(w.Image1->caption(), "Gráfico de barras — Coluna 1");
        QCOMPARE(PanelLines(w), (QStringList{QString(60, u'-'), "Neste gráfico de barras, as barras",
                                             "são dispostas verticalmente, sendo", "a altura de cada barra igual à",
                                             "frequência absoluta."}));
        // The picture on the screen is the bitmap, pixel for pixel.
        QCOMPARE(w.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 335, 153),
                 expected.picture.convertToFormat(QImage::Format_RGB32));
        // Caret at the end, nothing selected.
        const QTextCursor caret = w.RichEdit1->textCursor();
        QVERIFY(!caret.hasSelection());
        QVERIFY(caret.atEnd());
    }

    // Tab onto the chart shows a dotted frame round it, a pixel clear of the
    // picture; the chart's 335 x 153 pixels stay as drawn, and Tab leaves it
    // as it was.
    void focusShownRoundThePicture()
    {
        // Compares two grabs of the area round the picture, before and after focus arrives, pixel
        // by pixel. A chart has to be there first, so that a frame painted over it would be
        // noticed.
        TForm1 &w = *f.window;
        Fill(w, 1, {"3", "1", "3", "2", "3"});
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        const QImage chart = w.ChartPicture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!chart.isNull());
        // Four pixels on each side make room for the whole check: two outside the frame, the ring
        // itself, and the clear pixel next to the picture. The grab is therefore 343 x 161, with
        // the chart starting at (4, 4).
        constexpr int Margin = 4;
        const QRect around = w.Image1->geometry().adjusted(-Margin, -Margin, Margin, Margin);
        // Grabs the parent, because the frame lies outside Image1's own rectangle and a grab of
        // Image1 alone would miss it.
        auto shown = [&] { return w.Image1->parentWidget()->grab(around).toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage unfocused = shown();
        QCOMPARE(unfocused.copy(Margin, Margin, 335, 153), chart);

        // Reached by Tab, as a keyboard user reaches it for its menu.
        QVERIFY(w.Image1->focusPolicy() & Qt::TabFocus);
        // Starts from another control, so that the focus has to travel to the chart along the
        // window's real tab order.
        w.CheckBox1->setFocus(Qt::TabFocusReason);
        // Each Tab goes to the widget that has the focus at that moment. The limit of 60 turns a
        // chart that Tab cannot reach into a failed check instead of an endless loop.
        for (int tabs = 0; tabs < 60 && !w.Image1->hasFocus(); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.Image1->hasFocus());
        QVERIFY(w.Image1->focusFrame());
        QTRY_VERIFY(w.Image1->focusFrame()->isVisible());
        const QImage focused = shown();
        QCOMPARE(focused.copy(Margin, Margin, 335, 153), chart);

        // The frame: dotted on the ring two pixels out, nothing on the pixel
        // between it and the picture, nothing further out.
        const QColor ink = w.palette().color(QPalette::WindowText);
        // Covers x from 2 to 340 and y from 2 to 158. The chart covers x from 4 to 338 and y from
        // 4 to 156, which leaves exactly one pixel between them.
        const QRect ring(Margin - 2, Margin - 2, 335 + 4, 153 + 4);
        // The ring has 2 x (339 + 157) - 4 = 988 pixels, so dots on every other one come to about
        // 494. The limits below ask for more than 329 and fewer than 988, which rules out both a
        // missing frame and a solid one.
        int inked = 0, ringPixels = 0;
        // Counted by side so that a frame lacking one side cannot pass on its total. A dot in a
        // corner counts for both sides that meet there.
        int sides[4] = {0, 0, 0, 0}; // left, right, top, bottom
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const bool within = ring.contains(x, y);
                // QRect's right() and bottom() are the last pixels inside the rectangle, not the
                // first ones outside, so they can be compared with x and y directly.
                const bool onRing = within && (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom());
                if (onRing) {
                    ++ringPixels;
                    const bool dot = QColor(focused.pixel(x, y)) == ink;
                    inked += dot;
                    sides[0] += dot && x == ring.left();
                    sides[1] += dot && x == ring.right();
                    sides[2] += dot && y == ring.top();
                    sides[3] += dot && y == ring.bottom();
                } else {
                    // Everything off the ring must be as it was without focus: the chart, the
                    // clear pixel and the area outside. The message gives the first pixel that
                    // differs.
                    QVERIFY2(focused.pixel(x, y) == unfocused.pixel(x, y),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                }
            }
        }
        // Dotted: about every other pixel of the ring, on all four sides.
        QVERIFY2(inked > ringPixels / 3 && inked < ringPixels, qPrintable(QString::number(inked)));
        // The sides are 157 pixels high and 339 wide, so about 78 and 170 dots are expected. The
        // limits of 50 and 100 leave room for another dot pattern.
        QVERIFY(sides[0] > 50 && sides[1] > 50 && sides[2] > 100 && sides[3] > 100);

        // Tab leaves the chart: the frame goes, the window is as before.
        QTest::keyClick(w.Image1, Qt::Key_Tab);
        QVERIFY(!w.Image1->hasFocus());
        // Waits, since the frame may be hidden only once events have been processed; the grab
        // after it must not catch the frame still on the screen.
        QTRY_VERIFY(!w.Image1->focusFrame()->isVisible());
        QCOMPARE(shown(), unfocused);
        // The frame takes no clicks: a right click on the picture's edge still opens the menu.
        QVERIFY(w.Image1->focusFrame()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void histogramWithTheApproximatelyEqualSign()
    {
        TForm1 &w = *f.window;
        // With a width of 2,6 from 2, the classes begin at 2, 4,6, 7,2 and 9,8 and end at 12,4.
        // They hold 3 values (2, 3, 3), 2 (5, 7), 3 (8, 8, 9) and 2 (10, 12). Two classes thus
        // share the highest count, and the last one has 2 of 10 values, the 20% in the panel's
        // final line.
        Fill(w, 2, {"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"});
        w.CheckBox2->setChecked(true);
        f.click(QStringLiteral("SpeedButton34"));
        QVERIFY(!w.Image1->isEmpty());
        QCOMPARE(w.Image1->accessibleDescription(),
                 "Histograma de Coluna 2: 10 valores em 4 classes de amplitude 2,6, de 2 a 12,4; as classes com mais "
                 "valores são as de 2 a 4,6 e de 7,2 a 9,8, com 3 valores cada.");
        const QStringList lines = PanelLines(w);
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[2], "nº de classes (k): 4");
        QCOMPARE(lines[7], "h ≈ ----------------------------- ≈ 2,6");
        QCOMPARE(lines[16], "[9,8; 12,4[ - 20%");

        // The two signs and the blanks before them are in the "Symbol" font's
        // stand-in; the rest of the line is in the panel's own font.
        const QTextBlock line8 = w.RichEdit1->document()->findBlockByNumber(7);
        const QString symbolFamily = numivo::UiFont(QStringLiteral("Symbol"), 11).family();
        const QString panelFamily = w.RichEdit1->font().family();
        // If both names led to the same family, the loop below could not tell the signs from the
        // rest.
        QVERIFY(symbolFamily != panelFamily);
        // Positions in the line: "h" is 0, the blank before the first sign 1 and the sign 2; the
        // second blank and sign are 33 and 34. The blank after a sign is not listed and must have
        // the panel's font.
        const int signs[] = {1, 2, 33, 34};
        // A block's length counts its closing separator, which is no character of the line, hence
        // one less.
        for (int at = 0; at < line8.length() - 1; ++at) {
            QTextCursor cursor(line8);
            // A cursor reports the format of the character before it, so it is placed one past the
            // character under test.
            cursor.setPosition(line8.position() + at + 1);
            const bool symbol = std::find(std::begin(signs), std::end(signs), at) != std::end(signs);
            QVERIFY2(cursor.charFormat().font().family() == (symbol ? symbolFamily : panelFamily), qPrintable(QString::number(at)));
        }
    }

    // A chart that cannot be drawn must leave the earlier picture and its description in place and
    // say why in the panel. The bar chart drawn first supplies the picture to be kept.
    void refusedChartKeepsThePicture()
    {
        TForm1 &w = *f.window;
        Fill(w, 1, {"1", "2"});
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        const QImage before = w.ChartPicture();
        const QString description = w.Image1->accessibleDescription();
        QVERIFY(!before.isNull());
        // CheckBox1 is still ticked, so three columns are now chosen where the histogram takes
        // one.
        w.CheckBox2->setChecked(true);
        w.CheckBox3->setChecked(true);
        // Set by hand to a value other than the starting 0, so that a reset by the histogram
        // button would show.
        w.LastChart = 2;
        w.Grficocomcoordenadas1->setEnabled(true); // as after a line chart
        f.click(QStringLiteral("SpeedButton34"));
        QVERIFY(!w.Grficocomcoordenadas1->isEnabled()); // disabled on the refused path too
        QCOMPARE(w.LastChart, quint8(2));               // and the last point chart is remembered
        QCOMPARE(w.ChartPicture(), before);
        QCOMPARE(w.Image1->accessibleDescription(), description);
        QCOMPARE(PanelLines(w).last(), "Só pode seleccionar 1 coluna.");
        // One beep for the bar chart, one for the refusal.
        QCOMPARE(f.beeper.count, 2);
    }

    // The two clearing buttons work apart: SpeedButton35 empties the picture and leaves the text,
    // SpeedButton30 empties the text and leaves the picture. Each half compares the part that must
    // survive with a copy taken before the click.
    void clearingTheChartAndThePanel()
    {
        TForm1 &w = *f.window;
        Fill(w, 1, {"1", "2"});
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        const QString panel = w.RichEdit1->toPlainText();
        w.Grficocomcoordenadas1->setEnabled(true);
        f.click(QStringLiteral("SpeedButton35"));
        QVERIFY(w.Image1->isEmpty());
        QVERIFY(w.Image1->accessibleDescription().isEmpty());
        QVERIFY(!w.Grficocomcoordenadas1->isEnabled());
        QCOMPARE(w.RichEdit1->toPlainText(), panel);
        // The second click must do no harm when there is nothing left to clear.
        f.click(QStringLiteral("SpeedButton35")); // on an empty picture
        QVERIFY(w.Image1->isEmpty());

        f.click(QStringLiteral("SpeedButton31"));
        const QImage chart = w.ChartPicture();
        f.click(QStringLiteral("SpeedButton30"));
        QVERIFY(w.RichEdit1->toPlainText().isEmpty());
        QCOMPARE(w.ChartPicture(), chart);
        f.click(QStringLiteral("SpeedButton31")); // the first line after clearing is line one
        QCOMPARE(PanelLines(w).first(), QString(60, u'-'));
    }

    void copyingTheChart()
    {
        TForm1 &w = *f.window;
        QClipboard *clipboard = QGuiApplication::clipboard();
        Fill(w, 1, {"1", "2", "2"});
        w.CheckBox1->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        // Text is placed first so that the check for no text shows the copy replacing the old
        // contents, not adding to them.
        clipboard->setText(QStringLiteral("antes"));
        w.Copiarogrficoparaoclipboard1->trigger();
        // The clipboard may belong to the window system and change a little later, so the test
        // waits for the image.
        QTRY_VERIFY(clipboard->mimeData()->hasImage());
        // Both sides are brought to one format, because an image may come back from the clipboard
        // in another format than it was put there.
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32),
                 w.ChartPicture().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!clipboard->mimeData()->hasText());

        // Copying with no chart shown empties the clipboard: the image copied above must not stay
        // behind as if it were the current one.
        f.click(QStringLiteral("SpeedButton35"));
        w.Copiarogrficoparaoclipboard1->trigger();
        // An empty clipboard may give no data object at all or one without formats. Both are
        // accepted, and the null test has to come first.
        QTRY_VERIFY(!clipboard->mimeData() || clipboard->mimeData()->formats().isEmpty());
    }

    void menuOpensOnTheRightButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << int(Qt::RightButton) << true;
        QTest::newRow("left") << int(Qt::LeftButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    }
    void menuOpensOnTheRightButton()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        TForm1 &w = *f.window;
        // A point inside Image1. The menu is expected at (224 + 50 + 3, 200 + 40 + 15) = (277,
        // 255) from the window's outer corner.
        const QPoint at(50, 40);
        QTest::mousePress(w.Image1, Qt::MouseButton(button), {}, at);
        QTest::mouseRelease(w.Image1, Qt::MouseButton(button), {}, at);
        if (!opens) {
            // A menu that must not open gives nothing to wait for, so a short pause lets a late
            // one appear before the check.
            QTest::qWait(50);
            QVERIFY(!w.PopupMenu1->isVisible());
            return;
        }
        QTRY_VERIFY(w.PopupMenu1->isVisible());
        // Window's outer corner + Image1's place in the client area + X + 3, Y + 15.
        QCOMPARE(w.PopupMenu1->pos(), w.frameGeometry().topLeft() + QPoint(224, 200) + at + QPoint(3, 15));
        QVERIFY(!w.Grficocomcoordenadas1->isEnabled()); // shown greyed out
    }

    void menuOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TForm1 &w = *f.window;
        // The key reaches the picture only while it has the focus, which is given here as Tab
        // would give it.
        w.Image1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.Image1->hasFocus());
        QTest::keyClick(w.Image1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(w.PopupMenu1->isVisible());
        // Without a mouse position the place is reckoned from the picture's own corner, as if X
        // and Y were 0: (227, 215) from the window's corner.
        QCOMPARE(w.PopupMenu1->pos(), w.frameGeometry().topLeft() + QPoint(224, 200) + QPoint(3, 15));
        // A screen reader finds the items by what they say.
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(w.PopupMenu1);
        QVERIFY(menu);
        QStringList names;
        // The names come without the ampersands that the items' texts carry, which is why the
        // strings looked for below have none.
        for (int i = 0; i < menu->childCount(); ++i)
            names << menu->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains("Copiar o gráfico para o 'Clipboard'"), qPrintable(names.join(u'|')));
        QVERIFY2(names.contains("Gráfico com coordenadas"), qPrintable(names.join(u'|')));
        // Escape must close the menu, so that a keyboard user can leave it without choosing an
        // item.
        QTest::keyClick(w.PopupMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!w.PopupMenu1->isVisible());
    }

    void pictureTellsAScreenReaderWhatItShows()
    {
        TForm1 &w = *f.window;
        // Column 1 holds the values and column 3 how often each occurs: 1 four times and 2 once.
        // That makes 5 values from two rows, with the highest bar at 1.
        Fill(w, 1, {"1", "2"});
        Fill(w, 3, {"4", "1"});
        // Row 0 is the title. Column 3 is therefore named "Vezes" in the description, while column
        // 1, left untitled, appears as "Coluna 1".
        w.table.setCell(3, 0, QStringLiteral("Vezes"));
        w.CheckBox1->setChecked(true);
        w.CheckBox3->setChecked(true);
        f.click(QStringLiteral("SpeedButton31"));
        // The same interface is asked again after the picture is cleared, so its description has
        // to follow the widget's present state.
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w.Image1);
        QCOMPARE(picture->text(QAccessible::Name), "Gráfico");
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description),
                 "Gráfico de barras de Coluna 1 (frequências em Vezes): 5 valores em 2 barras, de 1 a 2; a barra mais "
                 "alta é 1, com 4 valores.");
        f.click(QStringLiteral("SpeedButton35"));
        QVERIFY(picture->text(QAccessible::Description).isEmpty());
    }

    // The white bitmap counts as a picture once it is set, although nothing is drawn on it. That
    // gives FormActivate something to remove, which the test of the starting state cannot show by
    // itself.
    void activationEmptiesThePicture()
    {
        TForm1 &w = *f.window;
        w.SetChartPicture(w.ChartBitmap);
        QVERIFY(!w.Image1->isEmpty());
        w.FormActivate();
        QVERIFY(w.Image1->isEmpty());
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file included after it holds
// the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(ChartWindowTest)
#include "tst_chartwindow.moc"
