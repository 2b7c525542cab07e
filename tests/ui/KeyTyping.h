#pragma once
// Keys typed one after another at whatever has the focus, as a user types
// them ('\r' is Enter), each handled before the next.
#include <QApplication>
#include <QTest>
#include <QWidget>

inline void TypeKeys(QWidget *window, const char *keys, int pauseMs = 0)
{
    for (const char *key = keys; *key; ++key) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        if (*key == '\r')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, *key);
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
        else
            QCoreApplication::processEvents();
    }
}
