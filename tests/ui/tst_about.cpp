// The About box and its opening from the main window.
#include "ui/window/Calculad.h"
#include "ui/widgets/Controls.h"
#include "ui/dialogs/about.h"
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Receives the addresses that the links open instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot taking one QUrl, as QDesktopServices calls the handler by the slot's name.
    void open(const QUrl &url) { opened << url; }
};

// The tests share one About box through the global AboutX, so each test that shows it has to leave
// it hidden for the next.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tests show and hide windows again and again; without this, hiding the last one could
        // make the application quit.
        QApplication::setQuitOnLastWindowClosed(false);
        AboutX = new TAboutX;
    }
    void cleanupTestCase()
    {
        delete AboutX;
        // Cleared so that nothing can reach the deleted box through the global.
        AboutX = nullptr;
    }

    // Runs before the tests that show the box, so place and size are those it was built with.
    // Equal minimum and maximum sizes mean that the user cannot resize it.
    void frame()
    {
        QCOMPARE(AboutX->windowTitle(), QStringLiteral("Sobre a Numivo"));
        QCOMPARE(AboutX->size(), QSize(585, 290));
        QCOMPARE(AboutX->minimumSize(), AboutX->maximumSize());
        QCOMPARE(AboutX->pos(), QPoint(272, 176));
        QVERIFY(!AboutX->isVisible());
    }

    void texts_data()
    {
        // Widgets are found by object name. Each place is x, y, width and height within the
        // parent, and the spaces in a text count, such as the one at the end of the first slogan.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::newRow("name") << "Label1" << "Numivo" << QRect(117, 36, 116, 29);
        QTest::newRow("version") << "Label2" << "Versão 1.0 - Maio de 2001" << QRect(237, 48, 125, 13);
        QTest::newRow("author") << "Label3" << "Programação: Inês Correia" << QRect(126, 69, 223, 13);
        QTest::newRow("slogan") << "Label4" << "Numivo - Uma calculadora sempre ao pé de ti! " << QRect(12, 185, 233, 13);
        QTest::newRow("slogan 2") << "Label5" << "Importa-a para o teu PC e transporta-a contigo para todo o lado!"
                                  << QRect(12, 200, 301, 13);
        QTest::newRow("OK") << "BitBtn1" << "OK" << QRect(255, 254, 75, 25);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        auto *widget = AboutX->findChild<QWidget *>(name);
        QVERIFY(widget);
        // Labels and the button have no common text() in QWidget, so the found widget is cast to
        // whichever of the two it is.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
        QCOMPARE(widget->geometry(), place);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small logo") << "GIFImage1" << QSize(82, 52);
        QTest::newRow("large picture") << "GIFImage2" << QSize(203, 117);
        QTest::newRow("banner") << "GIFImage3" << QSize(155, 37);
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // A box of its own: the pictures wait for its first showing.
        TAboutX box;
        auto *picture = box.findChild<QLabel *>(name);
        QVERIFY(picture);
        QCOMPARE(picture->size(), size);
        QVERIFY(picture->pixmap().isNull());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Tries again for a while, because a picture may be set some time after the window is
        // exposed.
        QTRY_COMPARE(picture->pixmap().size(), size);
        box.hide();
    }

    void links_data()
    {
        // Address and text are separate columns because the mail link opens a "mailto:" address
        // but shows it without that prefix.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("text");
        QTest::newRow("web") << "WebLink" << QUrl("https://numivo.example.org") << "https://numivo.example.org";
        QTest::newRow("mail") << "MailLink" << QUrl("mailto:numivo@example.org") << "numivo@example.org";
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QUrl, url);
        QFETCH(QString, text);
        UrlCatcher catcher;
        // The handler is set for the one scheme under test, "https" or "mailto", so the click ends
        // in the catcher and starts no other program.
        QDesktopServices::setUrlHandler(url.scheme(), &catcher, "open");
        // The links are sized when the box is first shown.
        AboutX->show();
        auto *link = AboutX->findChild<QLabel *>(name);
        QCOMPARE(link->text(), text);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->toolTip(), url.toString());
        // The whole text is shown, inside the window.
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
        // right() is the last column inside the link, so it has to be less than the window's
        // width, not equal to it.
        QVERIFY(link->geometry().right() < AboutX->width());
        QCOMPARE(link->y(), name == "WebLink" ? 201 : 219);
        QTest::mouseClick(link, Qt::LeftButton);
        // Removed before the catcher, a local object, goes out of scope.
        QDesktopServices::unsetUrlHandler(url.scheme());
        QCOMPARE(catcher.opened, QList<QUrl>{url});
        AboutX->hide();
    }

    // Where no browser or mail program opens the address, the user is told
    // which address it was, and can copy it from the message.
    void linkThatCannotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << "WebLink" << "https://numivo.example.org";
        QTest::newRow("mail") << "MailLink" << "numivo@example.org";
    }
    void linkThatCannotOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        const numivo::AddressOpener systemOpener = numivo::OpenAddress;
        QList<QUrl> tried;
        // Notes the address and reports failure, which brings up the message without depending on
        // the programs installed on the machine.
        numivo::OpenAddress = [&tried](const QUrl &url) {
            tried << url;
            return false;
        };
        AboutX->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutX));
        QString shownText;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool selectable = false;
        QTimer::singleShot(3000, [] { // only if no box came
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();
        });
        bool seen = false;
        // The message box may keep the click below from returning, so its contents are read from a
        // timer, which also runs in the box's own event loop.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            // Set before the button is clicked, so that another tick of the timer does not handle
            // the box twice. The texts are copied now because the box may be gone afterwards.
            seen = true;
            shownText = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        QTest::mouseClick(AboutX->findChild<QLabel *>(name), Qt::LeftButton);
        // Also covers a box that opens only after the click has returned; the timer goes on until
        // it has been seen.
        QTRY_VERIFY(seen);
        poll.stop();
        numivo::OpenAddress = systemOpener;
        // One click must try the address once, with no second attempt after the failure.
        QCOMPARE(tried.size(), 1);
        QCOMPARE(caption, QStringLiteral("Sobre a Numivo"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(shownText, QStringLiteral("Não foi possível abrir %1.").arg(address));
        QVERIFY(selectable);
        // The box is still open after the message.
        QVERIFY(AboutX->isVisible());
        AboutX->hide();
    }

    void onlyOkTakesTheFocus()
    {
        // Covers nested children too. With the OK button alone taking the focus, Tab cannot move
        // it to a link or a picture; a failure names the widget at fault.
        const auto widgets = AboutX->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (widget->objectName() == "BitBtn1")
                QVERIFY(widget->focusPolicy() != Qt::NoFocus);
            else
                QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
        }
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "close";
    }
    void closing()
    {
        QFETCH(QString, how);
        // A main window of its own, since the box has to be opened by a click there and not by
        // calling show().
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool wasOpen = false;
        // Set before the click, which does not return while the box is open. Whether the box was
        // up has to be noted in here, as it is closed again by the time the checks run.
        QTimer::singleShot(50, [&] {
            wasOpen = QApplication::activeModalWidget() == AboutX;
            if (how == "ok")
                QTest::mouseClick(AboutX->BitBtn1, Qt::LeftButton);
            else if (how == "enter")
                QTest::keyClick(AboutX, Qt::Key_Return);
            else
                AboutX->close();
        });
        QTimer::singleShot(3000, AboutX, &QDialog::reject); // only if the box stayed open
        // The click on the picture that opens the box is made in the graphic mode, so the window
        // is switched to it first.
        window.Grfica1->trigger();
        QTest::mouseClick(window.GIFImage2, Qt::LeftButton);
        QVERIFY(wasOpen);
        QVERIFY(!AboutX->isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
