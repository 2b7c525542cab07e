// Keystroke latency in the data grid while the recovery copy is kept: keys
// come at a typist's pace on a timer, and each key's latency runs from the
// moment it was due to the moment the grid had handled it, so a recovery
// write that holds up the event loop shows as a late key.
#include "table/DataTable.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Latencies {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Latencies Summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto at = [&values](double q) { return values[std::min(values.size() - 1, size_t(q * double(values.size())))]; };
    return {at(0.5), at(0.99), values.back()};
}

// Types `keys` keystrokes into column 3, one every `paceMs`, Enter after every
// fourth, and gives each key's latency in milliseconds.
std::vector<double> Type(TForm1 &window, int keys, int paceMs)
{
    window.Grid->setCurrentCell(3, 1);
    window.Grid->setFocus();
    std::vector<double> latencies;
    latencies.reserve(size_t(keys));
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < keys; ++k) {
        const qint64 due = qint64(k + 1) * paceMs * 1000000;
        QEventLoop wait;
        QTimer::singleShot(std::max<qint64>(0, (due - clock.nsecsElapsed()) / 1000000), Qt::PreciseTimer, &wait,
                           &QEventLoop::quit);
        wait.exec();
        while (clock.nsecsElapsed() < due) // a timer may end a little early
            ;
        QWidget *focus = QApplication::focusWidget();
        if (k % 5 == 4)
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, char('0' + k % 10));
        latencies.push_back(double(clock.nsecsElapsed() - due) / 1e6);
    }
    return latencies;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The copies go to a folder of the benchmark's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::printf("Keystroke latency in the grid, from the key being due to its handling (ms)\n");
    for (const bool full : {false, true}) {
        for (const int pace : {40, 150}) {
            TForm1 window;
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
            window.Grfica1Click();
            if (full) {
                for (int c = 1; c <= 2; ++c)
                    for (int r = 1; r <= 200; ++r)
                        window.table.setCell(c, r, QString::number(r * 1.25 + c, 'f', 2));
            }
            const Latencies l = Summary(Type(window, 120, pace));
            std::printf("  %-11s one key every %3d ms: median %.3f  99%% %.3f  max %.3f\n",
                        full ? "full table" : "empty table", pace, l.median, l.p99, l.max);
        }
    }
    return 0;
}
