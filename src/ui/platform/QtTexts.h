#pragma once
// Qt's own texts (file, print and message dialogs, context menus, what a screen
// reader hears of Qt's actions) in Portuguese (Portugal), whatever the system
// language: the program speaks nothing else.

namespace numivo {

// Installs the translators into the running application; later calls do nothing.
// Call before the first window is built.
void InstallQtTexts();

} // namespace numivo
