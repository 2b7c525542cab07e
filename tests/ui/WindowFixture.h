#pragma once
// A fresh, shown and activated main window for each test, with a beep counter;
// a watchdog for modal windows that nobody waits for.
#include "core/Report.h"
#include "ui/window/Calculad.h"
#include "ui/platform/AppFont.h"
#include "ui/platform/QtTexts.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

// A modal window that no test waits for blocks the test in its event loop
// until CTest gives up, and says nothing of why. The watchdog closes one that
// has stood for `patience` with nobody attending to it, and fails the running
// test with its caption and text.
//
// A box is attended while a WhenModal action waits for it or runs, while an
// ExpectingModal guard lives, or while input reaches it (a test typing into a
// dialog of its own accord).
class ModalWatchdog : public QObject {
public:
    // Lives as long as the application.
    static ModalWatchdog &instance()
    {
        if (!s_instance)
            s_instance = new ModalWatchdog(qApp);
        return *s_instance;
    }
    // Started with the application in every test that includes this header.
    static void start()
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            instance();
    }

    int patience = 4000; // milliseconds
    int attending = 0;   // handlers waiting for a modal window, or acting on one
    // What a box that nobody attended showed, each as the failure reported it.
    QStringList closed;

    static QString Describe(QWidget *modal)
    {
        QStringList texts;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts << box->text();
            if (!box->informativeText().isEmpty())
                texts << box->informativeText();
        } else {
            for (const QLabel *label : modal->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
        }
        return QStringLiteral("\"%1\" (%2): %3")
            .arg(modal->windowTitle(), modal->objectName(), texts.join(QStringLiteral(" / ")));
    }

private:
    explicit ModalWatchdog(QObject *parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (m_modal && watched->isWidgetType() && m_modal->isAncestorOf(static_cast<QWidget *>(watched)))
                m_quiet.restart();
            else if (m_modal && watched == m_modal)
                m_quiet.restart();
            break;
        default:
            break;
        }
        return false;
    }

    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != m_modal) {
            m_modal = modal;
            m_quiet.restart();
            return;
        }
        if (!modal || attending > 0) {
            m_quiet.restart();
            return;
        }
        if (m_quiet.elapsed() < patience)
            return;
        const QString seen = Describe(modal);
        closed << seen;
        m_modal = nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTest::qFail(qPrintable(QStringLiteral("a modal window that no test waited for, closed after %1 ms: %2")
                                    .arg(patience)
                                    .arg(seen)),
                     __FILE__, __LINE__);
    }

    static inline QPointer<ModalWatchdog> s_instance;
    QTimer m_timer;
    QPointer<QWidget> m_modal;
    QElapsedTimer m_quiet;
};
inline void StartModalWatchdog() { ModalWatchdog::start(); }
Q_COREAPP_STARTUP_FUNCTION(StartModalWatchdog)

// While it lives, a modal window is expected and left to the test.
struct ExpectingModal {
    ExpectingModal() : watchdog(&ModalWatchdog::instance()) { ++watchdog->attending; }
    ~ExpectingModal()
    {
        if (watchdog) // not after the application
            --watchdog->attending;
    }
    QPointer<ModalWatchdog> watchdog;
    ExpectingModal(const ExpectingModal &) = delete;
    ExpectingModal &operator=(const ExpectingModal &) = delete;
};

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
        numivo::InstallApplicationFont(); // and its font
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
    // The column's cells from row 1.
    void fill(int column, const QStringList &values) const
    {
        for (int r = 0; r < values.size(); ++r)
            window->table.setCell(column, r + 1, values[r]);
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

    void record(const QMessageBox *box)
    {
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
    }
};

// Runs `act` on the next modal window as soon as one is shown; the window is
// expected from now until `act` returns.
inline void WhenModal(std::function<void(QWidget *)> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    auto expecting = std::make_shared<ExpectingModal>();
    *poll = [act = std::move(act), poll, expecting]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act(modal);
        expecting.reset();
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
        seen.record(box);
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
