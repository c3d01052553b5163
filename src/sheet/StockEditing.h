// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrelin
{

class TStockSheet;

// The cell of the stock grid that last became the current cell: row (line) and column. Both are
// 0 until the user selects a cell; a deletion or a line move leaves them as they are.
struct StockDesignatedCell {
    int line = 0;
    int column = 0;
};

// A cell becomes the current cell of the stock grid: it is the designated cell from now on.
void StockSelectCell(StockDesignatedCell& designated, int column, int row);

// The Delete key: the whole designated cell is emptied. Nothing happens before a cell has been
// selected, or when the designated cell is a heading or a label. True when a cell was emptied.
bool StockDeleteDesignatedCell(TStockSheet& sheet, const StockDesignatedCell& designated);

// "Effacer la ligne désignée": the lines below the designated line move up by one and line 50
// ends empty; the labels stay in place. Nothing happens before a cell has been selected. True
// when a line was deleted.
bool StockDeleteDesignatedLine(TStockSheet& sheet, const StockDesignatedCell& designated);

// A line dragged by its label from row `from` to row `to` (1 to 50): the whole row moves, the
// rows in between shift by one, and the labels are written again so that they read 1 to 50 from
// the top.
void StockMoveLine(TStockSheet& sheet, int from, int to);

} // namespace ostrelin
