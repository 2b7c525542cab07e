#include "ui/widgets/MenuKey.h"
#include <QKeyEvent>
#include <QMenu>

namespace numivo {

bool IsMenuKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu)
        return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

void MakeMenuReachable(QMenu *menu)
{
    // A click hides the menu before the item runs; an item triggered any other
    // way would leave it open over the window.
    QObject::connect(menu, &QMenu::triggered, menu, [menu] {
        if (menu->isVisible())
            menu->hide();
    });
}

void ChooseFirstItem(QMenu *menu)
{
    if (!menu->isVisible())
        return;
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            return;
        }
    }
}

void PopUpFromKeyboard(QMenu *menu, const QPoint &global)
{
    menu->popup(global);
    ChooseFirstItem(menu);
}

} // namespace numivo
