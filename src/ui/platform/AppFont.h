#pragma once
// The font of everything the program's own controls do not set: menus, tool
// tips and Qt's dialogs (files, printing, message boxes).

namespace numivo {

// The carried Liberation Sans ("Numivo Sans"), at the size the platform
// gives: the system's "sans-serif" may be anything, even a monospace face on
// a minimal machine, and its "Liberation Sans" any version of it. Called once
// the application exists, before any window.
void InstallApplicationFont();

} // namespace numivo
