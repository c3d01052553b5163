// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Line operations shared by the course sheet and the stock sheet.

#include "sheet/CellText.h"
#include "text/Translation.h"

#include <string_view>

namespace ostrelin
{

// Why a line could not be inserted, in the language in use.
inline std::string_view InsertRefusedMessage()
{
    return Tr("sheet",
              "Impossible d'insérer une ligne : la dernière ligne du tableau n'est pas vide.");
}

// Whether every cell of a line, label apart, is blank.
template <typename Sheet> bool IsBlankLine(const Sheet& sheet, int line)
{
    for (int column = 1; column < Sheet::Columns; ++column)
        if (!IsBlank(sheet.cell(column, line)))
            return false;
    return true;
}

// Inserts a blank line at `line` (1 to the last line): the lines from there move down one and
// the labels are written again. Refused, and nothing changes, when the last line is not blank:
// it would fall off the sheet.
template <typename Sheet> bool InsertBlankLine(Sheet& sheet, int line)
{
    if (line < 1 || line > Sheet::Lines || !IsBlankLine(sheet, Sheet::Lines))
        return false;
    sheet.moveRow(Sheet::Lines, line);
    sheet.writeLabels();
    return true;
}

// Whether two sheets hold the same texts in the columns a file keeps (1 to `lastColumn`), once
// trimmed: padding a cell or computing ratings changes nothing that would be saved.
template <typename Sheet> bool SameStoredCells(const Sheet& a, const Sheet& b, int lastColumn)
{
    for (int line = 1; line <= Sheet::Lines; ++line)
        for (int column = 1; column <= lastColumn; ++column)
            if (TrimmedText(a.cell(column, line)) != TrimmedText(b.cell(column, line)))
                return false;
    return true;
}

} // namespace ostrelin
