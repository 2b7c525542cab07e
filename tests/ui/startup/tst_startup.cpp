// Start-up: the first window draws and measures only what it shows; the rest
// waits for its first showing. A data file named on the command line opens as
// "Ficheiro > Abrir" opens it.
#include "../WindowFixture.h"
#include "table/DataFile.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"
#include "ui/widgets/Logo.h"
#include "ui/start/Startup.h"
#include "ui/dialogs/about.h"
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The program's eight windows, as the program entry makes them.
struct ProgramWindows {
    ProgramWindows() { numivo::CreateProgramWindows(); }
    ~ProgramWindows()
    {
        // Form1 is the one window deleted here. Both globals are cleared so that nothing in the
        // next test follows a pointer to windows that are gone.
        delete Form1;
        Form1 = nullptr;
        AboutX = nullptr;
    }
    bool open()
    {
        Form1->show();
        Form1->activateWindow();
        // Activation is granted by the window system some time after it is requested, so the
        // result tells whether it came before the wait ran out.
        return QTest::qWaitForWindowActive(Form1);
    }
};

// Tells whether a widget reaches beyond the part of the window that Standard mode shows. The
// rectangle is taken in the central widget's coordinates, and a widget partly inside counts as
// outside.
bool OutsideStandardArea(QWidget *widget)
{
    const QRect standard(QPoint(0, 0), TForm1::StandardClientSize);
    return !standard.contains(QRect(widget->mapTo(Form1->centralWidget(), QPoint(0, 0)), widget->size()));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Tests here close their windows between runs; without this, closing the last one could ask
    // the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void standardModeDrawsOnlyWhatItShows()
    {
        // The count runs on through the whole process, so each check compares with the value taken
        // here.
        const int before = numivo::GlyphPicturesDrawn();
        ProgramWindows windows;
        QCOMPARE(numivo::GlyphPicturesDrawn(), before); // nothing at creation
        QVERIFY(windows.open());
        // The mode key is the one picture button the Standard mode shows.
        QTRY_VERIFY(numivo::GlyphPicturesDrawn() > before);
        // The wait above lets the first painting happen; the exact count then catches a second
        // picture drawn along with it.
        QCOMPARE(numivo::GlyphPicturesDrawn(), before + 1);
        for (const char *name : {"GIFImage1", "GIFImage2"})
            QVERIFY2(Form1->findChild<QLabel *>(name)->pixmap().isNull(), name);
        for (const char *name : {"GIFImage1", "GIFImage2", "GIFImage3"})
            QVERIFY2(AboutX->findChild<QLabel *>(name)->pixmap().isNull(), name);
        QVERIFY(!Form1->GIFImage1->isRunning());
        // The final fonts must not be set yet: fitting them is part of the work put off until a
        // widget is shown.
        QVERIFY(Form1->SpeedButton39->font() != numivo::UiFont(QStringLiteral("Symbol"), 19, true));
        QVERIFY(AboutX->Label1->font() != numivo::UiFont(QStringLiteral("MS Sans Serif"), 24, true));
        QVERIFY(Form1->RichEdit1->font() != numivo::UiFont(QStringLiteral("MS Sans Serif"), 11));
    }

    // A line written before the panel is ever shown is laid out in the panel's own font.
    void panelTakesItsFontWithItsFirstLine()
    {
        ProgramWindows windows;
        QVERIFY(windows.open());
        const QFont panel = numivo::UiFont(QStringLiteral("MS Sans Serif"), 11);
        QVERIFY(Form1->RichEdit1->font() != panel);
        // The window is still in Standard mode, so the panel has not been shown. Writing to it has
        // to bring the font by itself, and a line laid out in the default font would fail the
        // comparison below.
        Form1->infoPanel().appendLine(QStringLiteral("Primeira linha"));
        QCOMPARE(Form1->RichEdit1->font(), panel);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("Primeira linha"));
    }

    void graphicModeDrawsOnFirstShowing()
    {
        ProgramWindows windows;
        QVERIFY(windows.open());
        QTRY_VERIFY(numivo::GlyphPicturesDrawn() > 0);
        // Taken before the switch to graphic mode, so that the later difference covers just what
        // the switch brings into view.
        const int before = numivo::GlyphPicturesDrawn();
        Form1->Grfica1->trigger();
        QTRY_VERIFY(!Form1->GIFImage2->pixmap().isNull());
        QCOMPARE(Form1->GIFImage2->pixmap().deviceIndependentSize(), QSizeF(76, 45));
        // Either state will do: the animation may be running already or have a picture in place.
        QTRY_VERIFY(Form1->GIFImage1->isRunning() || !Form1->GIFImage1->pixmap().isNull());

        // Counts the picture buttons that the switch reveals. The mode key lies inside the
        // standard area and is left out, as its picture was drawn earlier.
        int shownGlyphs = 0;
        for (QToolButton *button : Form1->centralWidget()->findChildren<QToolButton *>())
            if (button->isVisible() && !button->icon().isNull() && OutsideStandardArea(button))
                ++shownGlyphs;
        // Guards the next check, which would pass with nothing drawn if no button were found.
        QVERIFY(shownGlyphs >= 8);
        // At least that many, not exactly, since other pictures may be drawn in the same switch.
        QTRY_VERIFY(numivo::GlyphPicturesDrawn() - before >= shownGlyphs);

        struct Expected {
            QWidget *widget;
            QFont font;
        };
        const Expected fonts[] = {
            {Form1->SpeedButton39, numivo::UiFont(QStringLiteral("Symbol"), 19, true)},
            {Form1->SpeedButton27, numivo::UiFont(QStringLiteral("System"), 19, true)},
            {Form1->RichEdit1, numivo::UiFont(QStringLiteral("MS Sans Serif"), 11)},
        };
        // Waited for, because each font arrives when its widget is first shown and not with the
        // trigger itself.
        for (const Expected &e : fonts)
            QTRY_COMPARE(e.widget->font(), e.font);
        // A key that stays hidden keeps waiting.
        QVERIFY(!Form1->SpeedButton38->isVisible());
        QVERIFY(Form1->SpeedButton38->font() != numivo::UiFont(QStringLiteral("MS Sans Serif"), 13, true));
        // Showing the key is enough to bring its font, with no further change of mode.
        Form1->SpeedButton38->show();
        QTRY_COMPARE(Form1->SpeedButton38->font(), numivo::UiFont(QStringLiteral("MS Sans Serif"), 13, true));
    }

    void aboutBoxDrawsOnFirstShowing()
    {
        ProgramWindows windows;
        QVERIFY(windows.open());
        Form1->Grfica1->trigger();
        // Filled while the box is open and compared after it closes, so a difference cannot leave
        // the box waiting for an answer.
        struct Seen {
            QList<QSizeF> pictures;
            QFont title;
        } seen;
        WhenModal([&seen](QWidget *modal) {
            QTRY_VERIFY(!AboutX->GIFImage3->pixmap().isNull());
            for (QLabel *picture : {AboutX->GIFImage1, AboutX->GIFImage2, AboutX->GIFImage3})
                seen.pictures << picture->pixmap().deviceIndependentSize();
            seen.title = AboutX->Label1->font();
            static_cast<QDialog *>(modal)->accept();
        });
        // The click opens the modal box and returns when it has closed, so the callback has to be
        // in place before it.
        QTest::mouseClick(Form1->GIFImage2, Qt::LeftButton);
        const QList<QSizeF> sizes{QSizeF(82, 52), QSizeF(203, 117), QSizeF(155, 37)};
        QCOMPARE(seen.pictures, sizes);
        QCOMPARE(seen.title, numivo::UiFont(QStringLiteral("MS Sans Serif"), 24, true));
    }

    // The keys draw themselves: caption colours, the greyed look and the pressed frame.
    void speedButtonLooks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("graphic");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<bool>("inkShown");
        QTest::newRow("digit in black") << "SpeedButton1" << false << QColor(Qt::black) << true;
        QTest::newRow("C in red") << "SpeedButton17" << false << QColor(255, 0, 0) << true;
        QTest::newRow("C has no black caption") << "SpeedButton17" << false << QColor(Qt::black) << false;
        QTest::newRow("disabled x greyed") << "SpeedButton13" << true << QColor(128, 128, 128) << true;
        QTest::newRow("disabled x not black") << "SpeedButton13" << true << QColor(Qt::black) << false;
    }
    void speedButtonLooks()
    {
        QFETCH(QString, key);
        QFETCH(bool, graphic);
        QFETCH(QColor, ink);
        QFETCH(bool, inkShown);
        WindowFixture f;
        QVERIFY(f.open());
        if (graphic)
            f.window->Grfica1->trigger();
        QToolButton *button = f.key(key);
        QVERIFY(button);
        const QImage picture = button->grab().toImage();
        // Inside the frame only: the raised frame has a black outer edge of its own.
        bool found = false;
        for (int y = 3; y < picture.height() - 3 && !found; ++y)
            for (int x = 3; x < picture.width() - 3 && !found; ++x)
            {
                // Near it: captions are smoothed into the face at their edges.
                const QColor c = picture.pixelColor(x, y);
                // Adds up the differences of the three channels. For black, (40, 20, 20) is 80
                // away and counts, while the grey (128, 128, 128) is 384 away, so a greyed caption
                // is not taken for a black one.
                found = qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 90;
            }
        QCOMPARE(found, inkShown);
        // Raised: light top-left edge, black bottom-right edge; pressed, the light edge goes.
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::black));
        // The graphic rows look at a disabled key, so the pressed frame is checked on the others.
        if (!graphic) {
            // Changes the look without a click, so the key's action does not run. The key is let
            // up before the comparisons, which leave the function when they fail.
            button->setDown(true);
            const QImage pressed = button->grab().toImage();
            button->setDown(false);
            QCOMPARE(pressed.pixelColor(0, 0), QColor(128, 128, 128));
            QVERIFY(pressed.pixelColor(pressed.width() - 1, pressed.height() - 1) != QColor(Qt::black));
        }
    }

    void fileFromTheCommandLine_data()
    {
        QTest::addColumn<bool>("activated");
        QTest::newRow("window activated") << true;
        // A window system that keeps the focus elsewhere (or none at all).
        QTest::newRow("window never activated") << false;
    }
    void fileFromTheCommandLine()
    {
        QFETCH(bool, activated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alturas.imp"));
        // Cells are addressed by column, then row. Row 0 holds the column names and column 0 the
        // row numbers, so (1, 0) renames the first column, and the entry at row 200 shows that the
        // far end of the table is read back too.
        numivo::DataTable saved;
        saved.writeHeadings();
        saved.setCell(1, 0, QStringLiteral("Alturas"));
        saved.setCell(1, 1, QStringLiteral("1,5"));
        saved.setCell(3, 200, QStringLiteral("último"));
        numivo::SaveDataFile(saved, path);

        ProgramWindows windows;
        // The path is handed over before the window is shown, as it is at a real start; the
        // caption below is waited for because the opening may come after the showing.
        Form1->OpenAtStart(path);
        if (activated) {
            QVERIFY(windows.open());
        } else {
            Form1->show();
            // Exposed is a weaker condition than active: the window is on the screen, though the
            // focus may be elsewhere. The file has to open all the same.
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
        }
        QTRY_COMPARE(Form1->windowTitle(), numivo::CaptionForFile(path));
        QCOMPARE(Form1->table.cell(1, 0), QStringLiteral("Alturas"));
        QCOMPARE(Form1->table.cell(1, 1), QStringLiteral("1,5"));
        QCOMPARE(Form1->table.cell(3, 200), QStringLiteral("último"));
        QCOMPARE(Form1->table.cell(0, 7), QStringLiteral("7"));
        // Shown as after "Ficheiro > Abrir": in the graphic mode, with the name remembered.
        QCOMPARE(Form1->GraphicMode, quint8(1));
        QVERIFY(Form1->Gravar1->isEnabled());
        QCOMPARE(Form1->OpenFileName, path);
    }

    void refusedFileFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << "";
        QTest::newRow("not a data file") << "text" << "não é um ficheiro de dados";
        QTest::newRow("a folder") << "folder" << "";
    }
    void refusedFileFromTheCommandLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notas.imp"));
        // The "missing" row takes neither branch, so nothing exists at the path.
        if (kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("notas do teste\r\n");
        } else if (kind == "folder") {
            // A folder bearing a data file's name: the path exists but cannot be read as a file.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("notas.imp")));
        }

        ProgramWindows windows;
        Form1->OpenAtStart(path);
        // Set up before the window is shown, because the message box is modal and would otherwise
        // wait for an answer.
        SeenBox box;
        CloseNextBox(box);
        // The box takes the activation; the window need not get it back.
        Form1->show();
        Form1->activateWindow();
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.text.endsWith(u'.'));
        QVERIFY2(box.text.contains(message), qPrintable(box.text));
        // The table stays as the start left it.
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Numivo v1.0"));
        QCOMPARE(Form1->table.cell(1, 0), QStringLiteral("Coluna 1"));
        QCOMPARE(Form1->table.cell(1, 1), QString());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
