#pragma once
// Typing into the data grid as a user does: a click on a cell, then keys.
#include "ui/widgets/Grid.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Cell (column, row) of the table, data cells from 1, 1.
inline void ClickCell(TDataGrid *grid, int column, int row)
{
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Each character to the focused control; a line feed is Enter.
inline void TypeText(const QString &text)
{
    for (QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
}

// The cell editor is open on the current cell.
inline bool Editing() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }
