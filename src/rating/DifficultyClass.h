// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Language.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelin
{

// A colour as a 24-bit value with blue in the high byte and red in the low byte.
using TColor = std::uint32_t;

constexpr int RedOf(TColor c)
{
    return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
constexpr TColor Rgb(int r, int g, int b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

namespace colours
{
constexpr TColor White = 16777215;
constexpr TColor Black = 0;
constexpr TColor Blue = 16711680;               // RGB(0,0,255)
constexpr TColor Navy = 8388608;                // RGB(0,0,128)
constexpr TColor Green = 32768;                 // RGB(0,128,0)
constexpr TColor DarkGreen = 22784;             // RGB(0,89,0)
constexpr TColor SheetBackground = 16056319;    // RGB(255,255,244)
constexpr TColor SheetAltBackground = 15400959; // RGB(255,255,234)
constexpr TColor FixedBackground = 26127;       // RGB(15,102,0)
constexpr TColor FixedText = 2882303;           // RGB(255,250,43)
constexpr TColor RangeBackground = 15925246;    // RGB(254,255,242)
} // namespace colours

// The difficulty classes shared by targets and courses.
enum class TDifficultyClass { Facile, Modere, Difficile, TresDifficile, SansObjet };

// The class's name in the language in use, and in French, the language of the code.
std::string_view ClassName(TDifficultyClass c);
const char* FrenchClassName(TDifficultyClass c);
// The class whose name in `language` is `name`; none for any other text.
std::optional<TDifficultyClass> ClassNamed(std::string_view name, Language language);
TColor ClassBackground(TDifficultyClass c);
TColor ClassTextColour(TDifficultyClass c);

// Where a scale of classes starts each class above "Facile": whole ratings, so that the class
// ranges read "0 - 19", "20 - 29"... The classifiers below and every legend use these.
struct ClassScale {
    int modere;
    int difficile;
    int tresDifficile;
};
inline constexpr ClassScale TargetScale{20, 30, 40};
inline constexpr ClassScale CourseScale{25, 30, 36};

// One class of a scale and the ratings it covers, as a legend shows them: "0 - 24", "36+".
struct ClassRange {
    TDifficultyClass cls;
    std::string text;
};
std::array<ClassRange, 4> ClassRanges(const ClassScale& scale);

// The scale in words, for screen readers: "Facile de 0 à 24, Modéré de 25 à 29, Difficile de 30
// à 35, Très difficile à partir de 36".
std::string ClassRangesSentence(const ClassScale& scale);

// Target classes at 20, 30 and 40; a rating of 0 or less (or not a number) has no class.
std::optional<TDifficultyClass> ClassifyTarget(double r);

// Course classes at 25, 30 and 36; exactly 0 is "Sans objet"; a negative mean has no class.
std::optional<TDifficultyClass> ClassifyCourse(double m);

} // namespace ostrelin
