#pragma once
// Charts draw text, and fonts need a GUI application; no display is used.
#include <QGuiApplication>

namespace fuzzgui {

inline void StartApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
}

} // namespace fuzzgui
