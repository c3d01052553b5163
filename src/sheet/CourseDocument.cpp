// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseDocument.h"

#include "sheet/SheetLines.h"
#include "text/PathText.h"

#include <utility>

namespace ostrelin
{

// Keeps a list of documents that only grows, and the index of the one in use. The constructor adds
// the first entry, so the lookups by index need no check for an empty list. New, loaded and
// recovered courses are appended through add, while a save rewrites the entry in use. Since no
// entry is erased, the document numbers held by history steps stay valid.
CourseDocument::CourseDocument(const TCourseSheet& sheet)
{
    add({sheet, true, std::nullopt});
}

void CourseDocument::add(Version version)
{
    m_documents.push_back(std::move(version));
    m_current = static_cast<int>(m_documents.size()) - 1;
}

void CourseDocument::startedAnew(const TCourseSheet& baseline)
{
    add({baseline, true, std::nullopt});
}

void CourseDocument::opened(const TCourseSheet& sheet, const std::filesystem::path& file)
{
    add({sheet, true, file});
}

void CourseDocument::matchesFile(const TCourseSheet& sheet, const std::filesystem::path& file)
{
    Version& version = m_documents[static_cast<std::size_t>(m_current)];
    version.baseline = sheet;
    version.onDisk = true;
    version.file = file;
}

void CourseDocument::recovered()
{
    // The empty baseline is not compared: isModified answers from onDisk first, until matchesFile
    // replaces both.
    add({TCourseSheet(), false, std::nullopt});
}

void CourseDocument::show(int document)
{
    if (document >= 0 && document < static_cast<int>(m_documents.size()))
        m_current = document;
}

bool CourseDocument::isModified(const TCourseSheet& sheet) const
{
    const Version& version = m_documents[static_cast<std::size_t>(m_current)];
    // The comparison stops at Luminosite, so ratings written to column 11 do not make the course
    // modified.
    return !version.onDisk || !SameStoredCells(sheet, version.baseline, col::Luminosite);
}

const std::optional<std::filesystem::path>& CourseDocument::file() const
{
    return m_documents[static_cast<std::size_t>(m_current)].file;
}

std::string CourseDocument::fileName() const
{
    const auto& f = file();
    return f ? PathToUtf8(f->filename()) : std::string();
}

bool SameStoredCells(const CourseDocument::Step& a, const CourseDocument::Step& b, int lastColumn)
{
    return a.document == b.document && SameStoredCells(a.sheet, b.sheet, lastColumn);
}

} // namespace ostrelin
