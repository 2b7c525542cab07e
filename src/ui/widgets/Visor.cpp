#include "ui/widgets/Visor.h"
#include <QAccessible>
#include <QAccessibleWidget>

namespace numivo {

namespace {

// The Visor as a screen reader finds it: a text, read-only and not editable.
// Qt's own line edit is reported editable even when read-only, and Orca
// then speaks each new value of the focused display itself, which the
// window's own message repeats.
class VisorFace : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit VisorFace(Visor *visor) : QAccessibleWidget(visor, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return visor()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    // The text, its caret and its selection are the line edit's.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && visor()->hasSelectedText()) {
            *start = visor()->selectionStart();
            *end = *start + int(visor()->selectedText().size());
        }
    }
    int selectionCount() const override { return visor()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { visor()->deselect(); }
    void setSelection(int, int start, int end) override { visor()->setSelection(start, end - start); }
    int cursorPosition() const override { return visor()->cursorPosition(); }
    void setCursorPosition(int position) override { visor()->setCursorPosition(position); }
    QString text(int start, int end) const override { return visor()->text().mid(start, end - start); }
    int characterCount() const override { return int(visor()->text().size()); }
    // One line: the whole value, wherever the caret is (after a new value
    // it stands at the end, where a line would be empty).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
            || boundary == QAccessible::NoBoundary) {
            *start = 0;
            *end = characterCount();
            return visor()->text();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }
    QRect characterRect(int) const override
    {
        return QRect(visor()->mapToGlobal(QPoint(0, 0)), visor()->size());
    }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole value (a screen reader
    // reads the text run by run).
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Visor *visor() const { return static_cast<Visor *>(widget()); }
};

QAccessibleInterface *VisorFaces(const QString &, QObject *object)
{
    if (auto *visor = qobject_cast<Visor *>(object))
        return new VisorFace(visor);
    return nullptr;
}

} // namespace

Visor::Visor(QWidget *parent) : QLineEdit(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(VisorFaces);
        return true;
    }();
    Q_UNUSED(installed);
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
