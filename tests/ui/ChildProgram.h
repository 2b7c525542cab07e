#pragma once
// A window test that is also the second program it starts: run with
// `variable` set, the program is that child instead of the tests.
#include "ui/window/Calculad.h"
#include <QApplication>
#include <QTest>

// The child's window, shown, active and in the graphic mode.
inline bool ShowInGraphicMode(TForm1 &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.Grfica1Click();
    return true;
}

#define NUMIVO_TEST_MAIN_WITH_CHILD(TestObject, variable, child)                                                     \
    int main(int argc, char **argv)                                                                                \
    {                                                                                                              \
        if (qEnvironmentVariableIsSet(variable))                                                                   \
            return child(argc, argv);                                                                              \
        QApplication app(argc, argv);                                                                              \
        TestObject test;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
