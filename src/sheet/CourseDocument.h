// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The course as a document: the file it was last loaded from or saved to, what it held then
// (to tell whether it has unsaved changes), and the history of its changes for undo and redo.

#include "sheet/CourseSheet.h"
#include "sheet/UndoHistory.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrelin
{

class CourseDocument
{
public:
    // A new course (also the state at start-up): no file, nothing unsaved. The history stays:
    // a new course can be undone like any other change.
    void startedAnew(const TCourseSheet& sheet);
    // The sheet now holds `file` as it is on the disk: loaded from it, or saved to it.
    void matchesFile(const TCourseSheet& sheet, const std::filesystem::path& file);
    // The sheet came from a recovery copy: nothing on the disk holds it, so it is unsaved.
    void recovered();

    // Whether the sheet differs, in what a course file keeps, from what was last loaded, saved
    // or started anew.
    bool isModified(const TCourseSheet& sheet) const;

    // The course file in use, if any; its name alone (UTF-8) for the window's title.
    const std::optional<std::filesystem::path>& file() const { return m_file; }
    std::string fileName() const;

    UndoHistory<TCourseSheet>& history() { return m_history; }
    const UndoHistory<TCourseSheet>& history() const { return m_history; }

private:
    TCourseSheet m_baseline;
    bool m_baselineOnDisk = true; // false after a recovery: modified whatever the sheet holds
    std::optional<std::filesystem::path> m_file;
    UndoHistory<TCourseSheet> m_history;
};

} // namespace ostrelin
