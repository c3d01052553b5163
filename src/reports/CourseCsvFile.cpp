// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseCsvFile.h"

#include "platform/TextFile.h"
#include "reports/CourseCsv.h"
#include "text/PathText.h"

#include <algorithm>
#include <cctype>

namespace ostrelin
{

// Builds the course's CSV file in memory, writes it out, and completes a chosen file name with its
// extension. The byte-order mark comes first and every line, the last included, gets its line end
// here, since CourseCsvLines supplies none.
std::string CourseCsvBytes(const CourseState& state, char decimalSeparator)
{
    std::string bytes(Utf8ByteOrderMark);
    for (const std::string& line : CourseCsvLines(state, decimalSeparator)) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void WriteCourseCsvFile(const CourseState& state, char decimalSeparator,
                        const std::filesystem::path& name)
{
    // The lines are formed first, so that a rating that cannot be read writes nothing.
    WriteFileAtomically(name, CourseCsvBytes(state, decimalSeparator));
}

std::filesystem::path WithExtensionAdded(const std::filesystem::path& chosen,
                                         std::string_view extension)
{
    const std::string name = PathToUtf8(chosen);
    const auto lower = [](char c) {
        // The cast keeps bytes of accented UTF-8 letters from reaching tolower as negative values,
        // for which its behaviour is undefined.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    // The size test must come first, or the iterator would be moved before the start of a short
    // name.
    const bool hasIt = name.size() >= extension.size() &&
                       std::equal(extension.begin(), extension.end(),
                                  name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                                  [&](char a, char b) { return lower(a) == lower(b); });
    if (hasIt)
        return chosen;
    // The extension is added, not substituted: "Parcours.v2" with ".csv" becomes
    // "Parcours.v2.csv".
    return PathFromUtf8(name + std::string(extension));
}

} // namespace ostrelin
