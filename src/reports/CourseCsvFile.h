// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrelin
{

struct CourseState;

// The byte-order mark that tells spreadsheets the file is UTF-8, so the accents show.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The bytes of the course CSV file: the mark, then each line of CourseCsvLines ended by CR LF.
// Throws ConversionError like CourseCsvLines.
std::string CourseCsvBytes(const CourseState& state, char decimalSeparator);

// Writes the course CSV file atomically: a failure leaves an existing file as it was. Throws
// ConversionError (nothing written) or FileError.
void WriteCourseCsvFile(const CourseState& state, char decimalSeparator,
                        const std::filesystem::path& name);

// The chosen name with `extension` (".csv", ".pdf", ".png") appended unless it already ends with
// it, in any case: "Parcours.CSV" stays as it is.
std::filesystem::path WithExtensionAdded(const std::filesystem::path& chosen,
                                         std::string_view extension);

} // namespace ostrelin
