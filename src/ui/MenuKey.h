#pragma once
// The keys that open a control's pop-up menu from the keyboard.
class QKeyEvent;

namespace numivo {

// The Menu key, or Shift+F10.
bool IsMenuKey(const QKeyEvent &event);

} // namespace numivo
