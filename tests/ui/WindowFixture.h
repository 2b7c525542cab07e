#pragma once
// A fresh, shown and activated main window for each test, with a beep counter.
#include "core/Report.h"
#include "ui/window/Calculad.h"
#include "ui/platform/QtTexts.h"
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

class CountingBeeper : public numivo::Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

struct WindowFixture {
    std::unique_ptr<TForm1> window;
    CountingBeeper beeper;

    bool open()
    {
        beeper.count = 0;
        numivo::InstallQtTexts(); // Qt's texts as the program shows them
        window = std::make_unique<TForm1>();
        window->setBeeper(&beeper);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    void close() { window.reset(); }

    QToolButton *key(const QString &name) const { return window->findChild<QToolButton *>(name); }
    void click(const QString &name) const
    {
        QToolButton *button = key(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString upper() const { return window->Label1->text(); }
    QString lower() const { return window->Label2->text(); }
    QString indicator() const { return window->Label3->text(); }
};

// What a modal box showed, read and closed by a timer while it runs.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Runs `act` on the next modal window as soon as one is shown.
inline void WhenModal(std::function<void(QWidget *)> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), poll] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act(modal);
        *poll = nullptr; // break the cycle
    };
    QTimer::singleShot(10, *poll);
}

// Records and closes the next modal message box.
inline void CloseNextBox(SeenBox &seen)
{
    WhenModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
}

// Cancels the next modal dialog and records its caption.
inline void CancelNextDialog(QString &caption)
{
    WhenModal([&caption](QWidget *modal) {
        caption = modal->windowTitle();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
}

// Key names on the keypad, by the caption a user reads.
inline QString KeyFor(QChar caption)
{
    switch (caption.unicode()) {
    case '7': return QStringLiteral("SpeedButton1");
    case '8': return QStringLiteral("SpeedButton2");
    case '9': return QStringLiteral("SpeedButton3");
    case '4': return QStringLiteral("SpeedButton4");
    case '5': return QStringLiteral("SpeedButton5");
    case '6': return QStringLiteral("SpeedButton6");
    case '1': return QStringLiteral("SpeedButton7");
    case '2': return QStringLiteral("SpeedButton8");
    case '3': return QStringLiteral("SpeedButton9");
    case '0': return QStringLiteral("SpeedButton10");
    case 'Z': return QStringLiteral("SpeedButton11"); // "00"
    case '.': return QStringLiteral("SpeedButton12");
    case 'x': return QStringLiteral("SpeedButton13");
    case '/': return QStringLiteral("SpeedButton14");
    case '+': return QStringLiteral("SpeedButton15");
    case '-': return QStringLiteral("SpeedButton16");
    case 'C': return QStringLiteral("SpeedButton17");
    case 'E': return QStringLiteral("SpeedButton18");
    case '=': return QStringLiteral("SpeedButton20");
    case '%': return QStringLiteral("SpeedButton21");
    case 'S': return QStringLiteral("SpeedButton28"); // "- +"
    }
    return {};
}
