// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo for every kind of change of a sheet, whoever makes it: the window shows the
// tracker the sheet after each command, key or edit, and each difference in what a file keeps
// becomes one step of the history. Padding a cell or writing ratings is no step of its own.

#include "sheet/SheetLines.h"
#include "sheet/UndoHistory.h"

#include <optional>
#include <utility>

namespace ostrelin
{

template <typename Sheet> class SheetChangeTracker
{
public:
    // `lastColumn`: the last column a file keeps (the course's ratings are not kept).
    SheetChangeTracker(const Sheet& sheet, int lastColumn) : m_last(sheet), m_lastColumn(lastColumn)
    {
    }

    // The sheet as it is now; true when it changed since the last look, a new step recorded.
    bool observe(const Sheet& now)
    {
        if (SameStoredCells(now, m_last, m_lastColumn)) {
            m_last = now;
            return false;
        }
        m_history.record(m_last, now);
        m_last = now;
        return true;
    }

    bool canUndo(const Sheet& now) const
    {
        return m_history.canUndo() || !SameStoredCells(now, m_last, m_lastColumn);
    }
    bool canRedo(const Sheet& now) const
    {
        return m_history.canRedo() && SameStoredCells(now, m_last, m_lastColumn);
    }

    // The sheet before the last change (a change not yet looked at counts as the last one);
    // std::nullopt when there is nothing to undo.
    std::optional<Sheet> undo(const Sheet& now)
    {
        observe(now);
        auto previous = m_history.undo(now);
        if (previous)
            m_last = *previous;
        return previous;
    }
    std::optional<Sheet> redo(const Sheet& now)
    {
        observe(now);
        auto next = m_history.redo(now);
        if (next)
            m_last = *next;
        return next;
    }

private:
    UndoHistory<Sheet> m_history;
    Sheet m_last;
    int m_lastColumn;
};

// The history of a sheet that is no user document: its tracker over the sheet itself, undo and
// redo writing the sheet back in place.
template <typename Sheet> class SheetHistory
{
public:
    SheetHistory(Sheet& sheet, int lastColumn)
        : m_sheet(sheet), m_lastColumn(lastColumn), m_tracker(sheet, lastColumn)
    {
    }

    // Forgets every step: the sheet as it is now is where the history starts again.
    void startAfresh() { m_tracker = SheetChangeTracker<Sheet>(m_sheet, m_lastColumn); }

    // Looks at the sheet after a change of any kind; true when it became a new step.
    bool observe() { return m_tracker.observe(m_sheet); }
    bool canUndo() const { return m_tracker.canUndo(m_sheet); }
    bool canRedo() const { return m_tracker.canRedo(m_sheet); }
    // False when there is nothing to undo (redo); the sheet is unchanged then.
    bool undo() { return restore(m_tracker.undo(m_sheet)); }
    bool redo() { return restore(m_tracker.redo(m_sheet)); }

private:
    bool restore(std::optional<Sheet> sheet)
    {
        if (!sheet)
            return false;
        m_sheet = std::move(*sheet);
        return true;
    }

    Sheet& m_sheet;
    int m_lastColumn;
    SheetChangeTracker<Sheet> m_tracker;
};

} // namespace ostrelin
