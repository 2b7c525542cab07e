#include "ui/widgets/Visor.h"

namespace numivo {

Visor::Visor(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Visor"));
    setAccessibleName(QStringLiteral("Visor"));
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Visor::setValue(const QString &value)
{
    if (text() != value)
        setText(value);
}

void Visor::paintEvent(QPaintEvent *) {}

} // namespace numivo
