#include "ui/widgets/Grid.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/MenuKey.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>

using numivo::DataTable;

namespace {

// The widths and heights are the cells' own, with the grid lines drawn between
// them; a Qt section holds its cell and the line at its right or bottom edge.
constexpr int GridLine = 1;
constexpr int HeadingWidth = 28 + GridLine;
constexpr int RowHeight = 20 + GridLine;
constexpr int OtherColumnWidth = 64 + GridLine; // columns beyond the normal three, after opening a file
const QVector<int> ColumnWidths{93 + GridLine, 95 + GridLine, 92 + GridLine};

constexpr const char *OriginalText = "numivoOriginalText";

// Both headings have a fixed thickness; Qt's own hint would measure the text
// of up to 200 sections each time the model changes.
class FixedHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override { return {minimumWidth(), minimumHeight()}; }
};

// Keys that end the editing and then act on the grid, as the grid's own keys.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(TDataGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A screen reader names the cell being typed into.
        editor->setAccessibleName(m_grid->cellName(index.column() + 1, index.row() + 1));
        editor->setValidator(new numivo::SingleLineValidator(editor));
        // The cell holds what is typed as it is typed, so a command started while
        // the editor is still open (a button, a shortcut) reads the cell as shown.
        auto *self = const_cast<CellDelegate *>(this);
        connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
        return editor;
    }

    // The cell's text when the editor opens, and after any change the table
    // makes itself: only a different text reaches the editor, so the caret
    // stays where the user is typing, and Escape takes back the typing alone.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (line && line->text() == text)
            return;
        editor->setProperty(OriginalText, text);
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown: {
                const int code = key->key();
                const Qt::KeyboardModifiers modifiers = key->modifiers();
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_grid->keyFromEditor(code, modifiers);
                return true;
            }
            case Qt::Key_Escape: {
                // The typing went into the cell already: Escape puts the text back.
                auto *line = qobject_cast<QLineEdit *>(editor);
                if (line) {
                    line->setText(line->property(OriginalText).toString());
                    emit commitData(editor);
                }
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return true;
            }
            default:
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TDataGrid *m_grid;
};

} // namespace

// Model row r, column c is table cell (c + 1, r + 1); the headings go to the headers.
class TDataGridModel : public QAbstractTableModel {
public:
    TDataGridModel(DataTable &table, QObject *parent) : QAbstractTableModel(parent), m_table(&table)
    {
        connect(&table, &DataTable::cellChanged, this, &TDataGridModel::tableCellChanged);
        // The window may destroy its table before the grid; from then on the grid is empty.
        connect(&table, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_table = nullptr;
            endResetModel();
        });
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_table ? 0 : std::max(0, m_table->rowCount() - 1);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_table ? 0 : std::max(0, m_table->columnCount() - 1);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_table || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_table->cell(index.column() + 1, index.row() + 1);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!m_table || !index.isValid() || role != Qt::EditRole)
            return false;
        if (write)
            write(index.column() + 1, index.row() + 1, value.toString());
        else
            m_table->setCell(index.column() + 1, index.row() + 1, value.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!m_table || role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? m_table->cell(section + 1, 0) : m_table->cell(0, section + 1);
    }

    void tableReset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    void tableCellChanged(int column, int row)
    {
        if (column >= 1 && row >= 1) {
            const QModelIndex at = index(row - 1, column - 1);
            emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        } else if (row == 0 && column >= 1) {
            emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
        } else if (column == 0 && row >= 1) {
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        }
    }

    DataTable *m_table;

public:
    TDataGrid::CellWriter write;
};

TDataGrid::TDataGrid(DataTable &table, QWidget *parent)
    : QTableView(parent), m_table(table), m_model(new TDataGridModel(table, this)), m_widths(ColumnWidths)
{
    setObjectName(QStringLiteral("Grid"));
    // Nothing beside it names the table; a screen reader says what it holds.
    setAccessibleName(QStringLiteral("Tabela de dados"));
    setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedHeader(Qt::Vertical, this));
    setItemDelegate(new CellDelegate(this));

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // The right button opens the grid's own menu on release; nothing else may.
    setContextMenuPolicy(Qt::PreventContextMenu);

    QHeaderView *columns = horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setMinimumSectionSize(1);
    columns->setDefaultSectionSize(OtherColumnWidth);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(RowHeight);

    QHeaderView *rows = verticalHeader();
    rows->setSectionsClickable(false);
    rows->setHighlightSections(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(RowHeight);
    rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setFixedWidth(HeadingWidth);

    for (QHeaderView *header : {columns, rows}) {
        header->setContextMenuPolicy(Qt::PreventContextMenu);
        header->viewport()->installEventFilter(this);
    }
    // Qt's corner is a button without text; it shows cell (0, 0) as the other headings do theirs.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) {
        m_corner->installEventFilter(this);
        connect(&m_table, &DataTable::cellChanged, m_corner, [this](int column, int row) {
            if (column == 0 && row == 0)
                m_corner->update();
        });
    }
    // After the headings are fixed, so the view lays itself out once.
    setModel(m_model);

    applyColumnWidths();
    connect(columns, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    connect(&m_table, &DataTable::reset, this, &TDataGrid::tableReset);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });

    setCurrentCell(1, 1);
}

void TDataGrid::setCellWriter(CellWriter writer) { m_model->write = std::move(writer); }

QString TDataGrid::cellName(int column, int row) const
{
    QString title = m_table.cell(column, 0).trimmed();
    if (title.isEmpty())
        title = numivo::DefaultTitle(column);
    return QStringLiteral("%1, linha %2").arg(title).arg(row);
}

void TDataGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    reportCurrentCell();
    // Back from a menu the learner is where they were: a command of the menu speaks.
    if (state() != EditingState && event->reason() != Qt::PopupFocusReason)
        emit cellReached(m_column, m_row);
}

void TDataGrid::reportCurrentCell()
{
#if QT_CONFIG(accessibility)
    // The table alone has the focus for Qt: a screen reader is told the cell.
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !current.isValid() || !hasFocus() || state() == EditingState)
        return;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = face ? face->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(face->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
#endif
}

void TDataGrid::finishEditing()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TDataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    emit editingEnded();
}

int TDataGrid::currentColumn() const { return m_column; }
int TDataGrid::currentRow() const { return m_row; }

void TDataGrid::setCurrentCell(int column, int row)
{
    const QModelIndex at = m_model->index(row - 1, column - 1);
    if (at.isValid())
        setCurrentIndex(at);
}

void TDataGrid::selection(int &left, int &top, int &right, int &bottom) const
{
    const QItemSelection ranges = selectionModel()->selection();
    if (ranges.isEmpty()) {
        left = right = m_column;
        top = bottom = m_row;
        return;
    }
    left = top = INT_MAX;
    right = bottom = INT_MIN;
    for (const QItemSelectionRange &range : ranges) {
        left = std::min(left, range.left() + 1);
        top = std::min(top, range.top() + 1);
        right = std::max(right, range.right() + 1);
        bottom = std::max(bottom, range.bottom() + 1);
    }
}

void TDataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !m_resetting) {
        m_column = current.column() + 1;
        m_row = current.row() + 1;
        if (hasFocus() && state() != EditingState)
            emit cellReached(m_column, m_row);
    }
}

void TDataGrid::tableReset()
{
    const int column = m_column;
    const int row = m_row;
    // The reset would close the cell editor, and an editor hidden with the
    // focus hands the keyboard to the next control: the typing would go to the
    // calculator. Closed here, without its text going back, the grid keeps it.
    if (QWidget *focused = window()->focusWidget(); focused && focused != this && isAncestorOf(focused)) {
        if (QWidget *editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        setFocus(Qt::OtherFocusReason);
    }
    m_resetting = true;
    m_model->tableReset();
    applyColumnWidths();
    if (m_corner)
        m_corner->update();
    m_resetting = false;
    const int columns = m_model->columnCount();
    const int rows = m_model->rowCount();
    if (columns > 0 && rows > 0)
        setCurrentCell(std::clamp(column, 1, columns), std::clamp(row, 1, rows));
}

void TDataGrid::applyColumnWidths()
{
    QHeaderView *columns = horizontalHeader();
    for (int c = 0; c < m_model->columnCount(); ++c)
        columns->resizeSection(c, c < m_widths.size() ? m_widths[c] : OtherColumnWidth);
}

void TDataGrid::columnResized(int column, int width)
{
    if (m_resetting)
        return;
    if (column >= m_widths.size())
        m_widths.resize(column + 1, OtherColumnWidth);
    m_widths[column] = width;
}

void TDataGrid::enterAsDown(QKeyEvent *event)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, event->modifiers() & ~Qt::KeypadModifier);
    QTableView::keyPressEvent(&down);
    event->setAccepted(down.isAccepted());
}

void TDataGrid::keyPressEvent(QKeyEvent *event)
{
    if (numivo::IsMenuKey(*event)) {
        event->accept();
        emit menuKeyPressed();
        return;
    }
    // Qt's own copy would take the current cell's text alone.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        emit copyKeyPressed();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        emit pasteKeyPressed();
        return;
    }
    // GridKeyDown: Enter reaching the grid itself moves one row down.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        enterAsDown(event);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TDataGrid::keyFromEditor(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        focusNextPrevChild(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return;
    }
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterAsDown(&event);
    else
        QTableView::keyPressEvent(&event);
}

void TDataGrid::mousePressEvent(QMouseEvent *event)
{
    // Only the left button moves the current cell, so a right click keeps the
    // selection that the pop-up menu copies.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TDataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightButtonReleased(viewport()->mapTo(this, event->position().toPoint()));
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TDataGrid::paintCorner()
{
    // As Qt paints its corner, with the cell's text; the button is disabled so
    // that a click selects nothing, but its text reads as the other headings'.
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    option.state = QStyle::State_Enabled;
    option.palette = horizontalHeader()->palette();
    if (m_corner->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.rect = m_corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_table.cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(m_corner);
    m_corner->style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
}

// The line at the left end of the heading row, between the row numbers and
// column 1, is dragged as Qt's own heading lines are.
bool TDataGrid::sizeRowNumbers(QMouseEvent *event)
{
    constexpr int Grip = 3;
    QWidget *headings = horizontalHeader()->viewport();
    const int x = qRound(event->position().x());
    const int screenX = qRound(event->globalPosition().x());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton || x >= Grip)
            return false;
        m_sizingFrom = screenX;
        m_sizingWidth = verticalHeader()->width();
        return true;
    case QEvent::MouseMove:
        if (m_sizingFrom >= 0) {
            verticalHeader()->setFixedWidth(std::max(1, m_sizingWidth + screenX - m_sizingFrom));
            updateGeometries();
            return true;
        }
        if (x >= Grip || event->buttons() != Qt::NoButton) {
            // Qt's heading leaves alone a cursor it did not set.
            if (m_gripCursor)
                headings->unsetCursor();
            m_gripCursor = false;
            return false;
        }
        headings->setCursor(Qt::SplitHCursor);
        m_gripCursor = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (m_sizingFrom < 0 || event->button() != Qt::LeftButton)
            return false;
        m_sizingFrom = -1;
        return true;
    default:
        return false;
    }
}

// Releases over the headings count as releases over the grid.
bool TDataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    if (watched == horizontalHeader()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
            || event->type() == QEvent::MouseButtonRelease)
        && sizeRowNumbers(static_cast<QMouseEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *heading = qobject_cast<QWidget *>(watched);
        if (heading && mouse->button() == Qt::RightButton) {
            emit rightButtonReleased(heading->mapTo(this, mouse->position().toPoint()));
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The flag follows the focus between the grid (with its cell editor) and the
// other controls of its window; menus, dialogs and other programs taking the
// focus for a while change nothing, as the window's focused control stays.
void TDataGrid::focusMoved(QWidget *now)
{
    if (!now || now->window() != window())
        return;
    const bool inside = now == this || isAncestorOf(now);
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside)
        emit entered();
    else
        emit exited();
}
