/*
 * Recognises the key presses that ask for a pop-up menu, with modifiers matched exactly:
 * Ctrl+Shift+F10 is refused.
 */
#include "ui/MenuKey.h"
#include <QKeyEvent>

namespace numivo {

bool IsMenuKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu)
        return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

} // namespace numivo
