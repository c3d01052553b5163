// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo for every kind of change of a sheet, whoever makes it: the window shows the
// tracker the sheet after each command, key or edit, and each difference in what a file keeps
// becomes one step of the history; the keys typed while a cell editor is open make one step
// together. Padding a cell or writing ratings is no step of its own.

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

    // The sheet as it is now; true when it changed since the last look. Outside an edit the
    // change is recorded as a new step; during an edit it waits for the edit's end.
    bool observe(const Sheet& now)
    {
        if (SameStoredCells(now, m_last, m_lastColumn)) {
            m_last = now;
            return false;
        }
        if (!m_editStart)
            m_history.record(m_last, now);
        m_last = now;
        return true;
    }

    // A cell editor opened on the sheet `now`: every change until endEdit() is one step, so
    // that typing "20" is undone at once, not one key at a time.
    void beginEdit(const Sheet& now)
    {
        if (m_editStart)
            return;
        observe(now);
        m_editStart = m_last;
    }
    // The editor closed: what the edit changed becomes one step; true when there was a change.
    bool endEdit(const Sheet& now)
    {
        if (!m_editStart)
            return observe(now);
        observe(now);
        const Sheet start = std::move(*m_editStart);
        m_editStart.reset();
        if (SameStoredCells(start, now, m_lastColumn))
            return false;
        m_history.record(start, now);
        return true;
    }
    bool editing() const { return m_editStart.has_value(); }

    bool canUndo(const Sheet& now) const
    {
        return m_history.canUndo() || !SameStoredCells(now, stepStart(), m_lastColumn);
    }
    bool canRedo(const Sheet& now) const
    {
        return m_history.canRedo() && SameStoredCells(now, stepStart(), m_lastColumn);
    }

    // The sheet before the last change (a change not yet looked at, or an edit still open,
    // counts as the last one); std::nullopt when there is nothing to undo.
    std::optional<Sheet> undo(const Sheet& now)
    {
        endEdit(now);
        auto previous = m_history.undo(now);
        if (previous)
            m_last = *previous;
        return previous;
    }
    std::optional<Sheet> redo(const Sheet& now)
    {
        endEdit(now);
        auto next = m_history.redo(now);
        if (next)
            m_last = *next;
        return next;
    }

private:
    // Where the step being made started: the sheet when the edit opened, else the last look.
    const Sheet& stepStart() const { return m_editStart ? *m_editStart : m_last; }

    UndoHistory<Sheet> m_history;
    Sheet m_last;
    std::optional<Sheet> m_editStart;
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

    // Looks at the sheet after a change of any kind; true when it changed.
    bool observe() { return m_tracker.observe(m_sheet); }
    // A cell edit, from its editor's opening to its closing, is one step.
    void beginEdit() { m_tracker.beginEdit(m_sheet); }
    bool endEdit() { return m_tracker.endEdit(m_sheet); }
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
