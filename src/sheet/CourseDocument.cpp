// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseDocument.h"

#include "sheet/SheetLines.h"
#include "text/PathText.h"

namespace ostrelin
{

void CourseDocument::startedAnew(const TCourseSheet& sheet)
{
    m_baseline = sheet;
    m_baselineOnDisk = true;
    m_file.reset();
}

void CourseDocument::matchesFile(const TCourseSheet& sheet, const std::filesystem::path& file)
{
    m_baseline = sheet;
    m_baselineOnDisk = true;
    m_file = file;
}

void CourseDocument::recovered()
{
    m_baselineOnDisk = false;
    m_file.reset();
}

bool CourseDocument::isModified(const TCourseSheet& sheet) const
{
    return !m_baselineOnDisk || !SameStoredCells(sheet, m_baseline, col::Luminosite);
}

std::string CourseDocument::fileName() const
{
    return m_file ? PathToUtf8(m_file->filename()) : std::string();
}

} // namespace ostrelin
