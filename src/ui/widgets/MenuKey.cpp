#include "ui/widgets/MenuKey.h"
#include <QKeyEvent>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>

namespace numivo {

bool IsMenuKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu)
        return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

namespace {

// Greyed items are stops of the arrow keys, so a screen reader finds them (and
// says they are unavailable); choosing one still does nothing.
class GreyedItemsReachable : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle *MenuStyle()
{
    // Made when a menu first opens: the same style as the application's.
    static QStyle *style = [] {
        auto *proxy = new GreyedItemsReachable(QStyleFactory::create(QApplication::style()->name()));
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

} // namespace

void MakeMenuReachable(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (menu->style() != MenuStyle())
            menu->setStyle(MenuStyle());
    });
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
