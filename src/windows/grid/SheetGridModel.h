// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

namespace ostrelin::ui
{

// What the sheet grid view needs of a table model over a sheet of the core: the sheet keeps its
// heading row and label column in row 0 and column 0, which the model gives as header data, so
// that model row i, column j is sheet line i + 1, column j + 1. The models are thin adapters:
// the core's sheet stays the one store of the cells.
class SheetGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A sheet of `lines` lines and `columns` columns, label column included.
    SheetGridModel(int lines, int columns, QObject* parent)
        : QAbstractTableModel(parent), m_lines(lines), m_columns(columns - 1)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_lines;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    // Whether the index is one of the model's cells.
    bool isCell(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < m_lines && index.column() < m_columns;
    }

    // Sheet coordinates of a model index and back.
    static int sheetColumn(const QModelIndex& index) { return index.column() + 1; }
    static int sheetRow(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex indexOf(int sheetColumn, int sheetRow) const;

    // The core changed the cells of the lines.
    void sheetChanged();
    // The core changed the headings or the labels (a line was moved).
    void labelsChanged();
    // The core changed one cell.
    void cellChanged(int sheetColumn, int sheetRow);

private:
    int m_lines;
    int m_columns;
};

} // namespace ostrelin::ui
