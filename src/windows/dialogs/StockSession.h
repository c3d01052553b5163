// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/StockFile.h"
#include "sheet/SheetChangeTracker.h"

#include <string>

namespace ostrelin::ui
{

// The stock sheet as the stock window's document, and the one owner of what goes with it: the
// stock file in use (held in the program's stock state, where the settings read it at the end)
// and the undo history of the sheet. The stock has no unsaved state of its own: it is written
// back to its file at the end.
class StockSession
{
public:
    // The history starts from the sheet as it is now (as loaded at start-up).
    explicit StockSession(StockState& stock);

    // Looks at the sheet after a change of any kind; a change becomes one undo step.
    void observe() { m_history.observe(); }
    // A cell editor opened (closed): the changes in between are one undo step.
    void beginEdit() { m_history.beginEdit(); }
    void endEdit() { m_history.endEdit(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The sheet written back in place; false when there is nothing to undo (redo).
    bool undo() { return m_history.undo(); }
    bool redo() { return m_history.redo(); }

    // The sheet holds a stock file as loaded: it is the stock in use from now on, written back
    // at the end, so a step that brought back the sheet of another file would be written into
    // it. The history starts again from the file.
    void opened();

    // The stock file in use, empty when there is none.
    const std::string& fileInUse() const { return m_stock.lastStockFile; }

private:
    StockState& m_stock;
    SheetHistory<TStockSheet> m_history;
};

} // namespace ostrelin::ui
