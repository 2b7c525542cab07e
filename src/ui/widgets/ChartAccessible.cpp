/*
 * Gives assistive technology a picture with one child per chart element. ChartFactory makes a
 * ChartAccessible for a ChartImage, which makes its children on request and keeps them until
 * renew() drops them. A child stores just the picture and an index, and reads its sentence, area
 * and state from the picture's current account at each call. Indexes thus mean something for one
 * chart only, and renew() must run when the account changes.
 */
#include "ui/widgets/ChartAccessible.h"
#include "ui/widgets/ChartImage.h"
#include <QWidget>
#include <QWindow>

namespace numivo {

namespace {

// One element of the chart: its sentence as its name, its place in the
// picture as its rectangle.
class ElementAccessible : public QAccessibleInterface {
public:
    ElementAccessible(ChartImage *image, int index) : m_image(image), m_index(index) {}

    // The picture may be gone or its account shorter than when this was made; the methods that
    // read an element ask this first.
    bool isValid() const override { return m_image && m_index < m_image->account().elements.size(); }
    // An element is no QObject, so events about it are sent for the picture with the child's
    // index.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_image && m_image->window() ? m_image->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_image); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return m_image->account().elements[m_index].sentence;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect area = m_image->account().elements[m_index].area;
        // Areas are kept in the picture's own coordinates: with the picture at (100, 200) on
        // screen, an area at (10, 20) is reported at (110, 220), its size unchanged.
        return QRect(m_image->mapToGlobal(area.topLeft()), area.size());
    }
    // An item of the chart: a screen reader says its sentence and no role word.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // The current element stays selected when the picture loses the focus, but is focused only
        // while the picture has it and has passed it on to the element.
        const bool current = m_image->currentElement() == m_index;
        state.selected = current;
        state.focused = current && m_image->hasFocus() && m_image->elementHasFocus();
        state.invisible = !m_image->isVisible();
        return state;
    }

private:
    // Becomes null when the picture is destroyed, as a client may still hold this interface.
    QPointer<ChartImage> m_image;
    int m_index;
};

// Null for other classes leaves them to Qt's other factories. The name is compared with its
// namespace.
QAccessibleInterface *ChartFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("numivo::ChartImage") && object && object->isWidgetType())
        return new ChartAccessible(static_cast<ChartImage *>(object));
    return nullptr;
}

} // namespace

void InstallChartAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ChartFactory);
}

ChartAccessible::ChartAccessible(ChartImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

// The children are registered with QAccessible, so they are released through it.
ChartAccessible::~ChartAccessible() { renew(); }

ChartImage *ChartAccessible::image() const { return static_cast<ChartImage *>(widget()); }

int ChartAccessible::childCount() const { return int(image()->account().elements.size()); }

QAccessibleInterface *ChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Asking first for child 3 makes four places, with 0 to 2 null until they are wanted.
    if (m_children.size() <= index)
        m_children.resize(index + 1, nullptr);
    if (!m_children[index]) {
        m_children[index] = new ElementAccessible(image(), index);
        // Registering gives the child its id and hands its ownership to QAccessible; m_children
        // merely remembers it, so repeated calls return the same object.
        QAccessible::registerAccessibleInterface(m_children[index]);
    }
    return m_children[index];
}

int ChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const qsizetype at = m_children.indexOf(const_cast<QAccessibleInterface *>(child));
    // An unknown child gives -1, as does one whose index is past the current elements.
    return at < childCount() ? int(at) : -1;
}

QAccessibleInterface *ChartAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates. Where areas overlap, the first element in order wins;
    // between elements there is no child.
    const QPoint local = image()->mapFromGlobal(QPoint(x, y));
    const auto &elements = image()->account().elements;
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i].area.contains(local))
            return child(i);
    return nullptr;
}

void ChartAccessible::renew()
{
    // Deleting by id frees the object too, so the list is emptied at once and later calls to
    // child() build afresh.
    for (QAccessibleInterface *child : std::as_const(m_children))
        if (child)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    m_children.clear();
}

} // namespace numivo
