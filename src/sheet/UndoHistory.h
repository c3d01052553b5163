// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo for a sheet: the history keeps whole copies of the sheet (a few kilobytes each),
// so that every kind of change, however it was made, is undone the same way. The copies are kept
// in lists, which hold nothing until the first change: a double-ended queue would make room for
// one copy on each side as soon as the history exists, before anything is typed.

#include <cstddef>
#include <list>
#include <optional>
#include <utility>

namespace ostrelin
{

template <typename Sheet> class UndoHistory
{
public:
    // How many changes can be undone; the oldest go first.
    static constexpr std::size_t Levels = 200;

    // A change is about to be made: `before` is the sheet as it is now. The changes undone so
    // far can no longer be redone. A change that changes nothing is not recorded.
    void record(const Sheet& before, const Sheet& after)
    {
        if (before == after)
            return;
        m_undo.push_back(before);
        if (m_undo.size() > Levels)
            m_undo.pop_front();
        m_redo.clear();
    }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The sheet before the last change, or nothing; `current` can then be redone.
    std::optional<Sheet> undo(const Sheet& current) { return step(m_undo, m_redo, current); }
    // The sheet of the last change undone, or nothing; `current` can then be undone again.
    std::optional<Sheet> redo(const Sheet& current) { return step(m_redo, m_undo, current); }

    void clear()
    {
        m_undo.clear();
        m_redo.clear();
    }

private:
    static std::optional<Sheet> step(std::list<Sheet>& from, std::list<Sheet>& to,
                                     const Sheet& current)
    {
        if (from.empty())
            return std::nullopt;
        Sheet target = std::move(from.back());
        from.pop_back();
        to.push_back(current);
        return target;
    }

    std::list<Sheet> m_undo;
    std::list<Sheet> m_redo;
};

} // namespace ostrelin
