// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetLook.h"

#include "rating/Conversion.h"
#include "sheet/CourseSheet.h"

namespace ostrelin::ui
{

std::optional<CellLook> DataCellLook(const TCourseSheet& sheet, int column, int row,
                                     char decimalSeparator)
{
    if (row <= 0 || column <= 0 || row >= TCourseSheet::Rows || column >= TCourseSheet::Columns)
        return std::nullopt;

    if (column == col::Rating) {
        const std::string_view text = sheet.trimmed(column, row);
        if (text.empty())
            return CellLook{colours::White, colours::Black};
        double value = 0.0;
        try {
            value = StrToFloat(text, decimalSeparator);
        } catch (const ConversionError&) {
            return std::nullopt; // only the calculation writes here; never fail a paint
        }
        const auto cls = ClassifyTarget(value);
        if (!cls)
            return std::nullopt;
        return CellLook{ClassBackground(*cls), ClassTextColour(*cls)};
    }

    // Columns alternate by group: hit zone, positions and slope on the pale background in
    // black; distance, wind and light on the deeper one in blue.
    switch (column) {
    case col::Distance:
    case col::Venteux:
    case col::VenteuxPP:
    case col::Luminosite:
        return CellLook{colours::SheetAltBackground, colours::Blue};
    default:
        return CellLook{colours::SheetBackground, colours::Black};
    }
}

CellLook SelectedCellLook(const CellLook& look)
{
    const auto blend = [](int base, int tint) {
        return (base * (100 - SelectionTintPercent) + tint * SelectionTintPercent + 50) / 100;
    };
    const TColor b = look.background;
    const TColor t = SelectionTint;
    return CellLook{
        Rgb(blend(RedOf(b), RedOf(t)), blend(GreenOf(b), GreenOf(t)), blend(BlueOf(b), BlueOf(t))),
        look.text};
}

} // namespace ostrelin::ui
