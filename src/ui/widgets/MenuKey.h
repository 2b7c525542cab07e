#pragma once
// Pop-up menus without a mouse: the keys that open them, and opening them so
// that the keyboard and a screen reader can work their items.
class QKeyEvent;
class QMenu;
class QPoint;

namespace numivo {

// The Menu key, or Shift+F10.
bool IsMenuKey(const QKeyEvent &event);

// Once, when the menu is made: an item a screen reader activates closes the
// menu, as a click on it does, and the arrow keys stop on greyed items too,
// so a screen reader finds them.
void MakeMenuReachable(QMenu *menu);

// Opens the menu at the global point with its first usable item chosen, so
// the arrow keys start there and a screen reader is told which item it is on.
void PopUpFromKeyboard(QMenu *menu, const QPoint &global);

// The same choice for a menu its handler has just opened.
void ChooseFirstItem(QMenu *menu);

} // namespace numivo
