// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The course as the user's documents: each new course, loaded file or recovered course is a
// document of its own, with the file it was last loaded from or saved to and what it held then
// (to tell whether it has unsaved changes). The steps of the course's history name the document
// their sheet belongs to, so that undoing a load brings back the earlier document's file too.

#include "sheet/CourseSheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

class CourseDocument
{
public:
    // One step of the course's history: the sheet and the document it belongs to.
    struct Step {
        TCourseSheet sheet;
        int document = 0;
        bool operator==(const Step&) const = default;
    };

    // At start-up: a new course holding `sheet`, no file, nothing unsaved.
    explicit CourseDocument(const TCourseSheet& sheet = TCourseSheet());

    // A new document without a file; the sheet is unsaved wherever it differs from `baseline`
    // (the sheet itself for a new course, an empty one for an import).
    void startedAnew(const TCourseSheet& baseline);
    // A new document: the sheet was loaded from `file`.
    void opened(const TCourseSheet& sheet, const std::filesystem::path& file);
    // The document in use was saved to `file`, which now holds the sheet.
    void matchesFile(const TCourseSheet& sheet, const std::filesystem::path& file);
    // A new document from a recovery copy: nothing on the disk holds it, so it is unsaved.
    void recovered();

    // The document in use, as a step names it; `show` makes a step's document the one in use
    // again (after an undo or a redo).
    int current() const { return m_current; }
    void show(int document);

    // Whether the sheet differs, in what a course file keeps, from what the document in use
    // last loaded, saved or started anew.
    bool isModified(const TCourseSheet& sheet) const;

    // The course file of the document in use, if any; its name alone (UTF-8) for the title.
    const std::optional<std::filesystem::path>& file() const;
    std::string fileName() const;

private:
    struct Version {
        TCourseSheet baseline;
        bool onDisk = true; // false after a recovery: modified whatever the sheet holds
        std::optional<std::filesystem::path> file;
    };

    void add(Version version);

    std::vector<Version> m_documents;
    int m_current = 0;
};

// Two steps are one when they hold the same course in the same document.
bool SameStoredCells(const CourseDocument::Step& a, const CourseDocument::Step& b, int lastColumn);

} // namespace ostrelin
