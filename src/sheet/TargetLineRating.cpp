// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/TargetLineRating.h"

#include "rating/Conversion.h"
#include "rating/TargetRating.h"
#include "sheet/CourseSheet.h"

namespace ostrelin
{

// Gathers the line's texts and marks and leaves the formula to RateTargetMarks. The sheet is only
// read, so storing the result is up to the caller.
double ComputeTargetRating(const TCourseSheet& sheet, int line, char decimalSeparator)
{
    // The hit zone is converted first: when both texts are invalid, its error is the one thrown,
    // before any mark is read.
    const double hitZone = StrToFloat(sheet.trimmed(col::HitZone, line), decimalSeparator);
    const double distance = StrToFloat(sheet.trimmed(col::Distance, line), decimalSeparator);
    // Each mark adds its own term; the free position (column 3) adds nothing.
    TargetMarks marks;
    // Each mark is read independently, so several can be set at once.
    marks.kneeling = sheet.isMark(col::PosGenou, line);
    marks.standing = sheet.isMark(col::PosDebout, line);
    marks.venteux = sheet.isMark(col::Venteux, line);
    marks.venteuxPP = sheet.isMark(col::VenteuxPP, line);
    marks.denivele = sheet.isMark(col::Denivele, line);
    marks.denivelePP = sheet.isMark(col::DenivelePP, line);
    marks.luminosite = sheet.isMark(col::Luminosite, line);
    return RateTargetMarks(hitZone, distance, marks);
}

} // namespace ostrelin
