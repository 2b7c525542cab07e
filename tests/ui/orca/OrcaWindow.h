#pragma once
// The window of a test heard by the real Orca: opened in the session
// with-orca.sh made, its beeps silent (they would be spoken as nothing).
#include "OrcaSpeech.h"
#include "WindowFixture.h"

// Fails the calling test function when there is no Orca or no window.
inline void OpenUnderOrca(WindowFixture &f)
{
    QVERIFY2(OrcaSpeech::available(), "run under tests/ui/orca/with-orca.sh");
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(f.open());
    f.window->setBeeper(nullptr);
}
