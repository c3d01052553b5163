// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/DifficultyClass.h"

#include "text/Translation.h"

namespace ostrelin
{

// Turns ratings into difficulty classes, and classes into names, colours and legend texts.
// FrenchClassName is the base of the naming: ClassName translates its result into the language in
// use, while ClassNamed goes the other way, comparing a text with the translated name of each
// class. The classifiers and the legend builders both work from a ClassScale, so a legend agrees
// with a classifier only when it is given the same scale. Nothing is kept between calls.
const char* FrenchClassName(TDifficultyClass c)
{
    switch (c) {
    case TDifficultyClass::Facile:
        return TrNoop("rating", "Facile");
    case TDifficultyClass::Modere:
        return TrNoop("rating", "Modéré");
    case TDifficultyClass::Difficile:
        return TrNoop("rating", "Difficile");
    case TDifficultyClass::TresDifficile:
        return TrNoop("rating", "Très difficile");
    case TDifficultyClass::SansObjet:
        break;
    }
    // Reached for SansObjet and for a value outside the enumeration, so the result is never null.
    return TrNoop("rating", "Sans objet");
}

std::string_view ClassName(TDifficultyClass c)
{
    return Translated(FrenchClassName(c));
}

// Tries each class in turn and needs an exact match, case and accents included. A class added to
// the enumeration must be added to this list too, or its name is never found.
std::optional<TDifficultyClass> ClassNamed(std::string_view name, Language language)
{
    for (const auto c :
         {TDifficultyClass::Facile, TDifficultyClass::Modere, TDifficultyClass::Difficile,
          TDifficultyClass::TresDifficile, TDifficultyClass::SansObjet}) {
        if (name == TranslatedInto(language, FrenchClassName(c)))
            return c;
    }
    return std::nullopt;
}

TColor ClassBackground(TDifficultyClass c)
{
    switch (c) {
    case TDifficultyClass::Facile:
        return 13041609; // RGB(201,255,198)
    case TDifficultyClass::Modere:
        return 47484; // RGB(124,185,0)
    case TDifficultyClass::Difficile:
        return 40434; // RGB(242,157,0)
    case TDifficultyClass::TresDifficile:
        return 3947775; // RGB(255,60,60)
    case TDifficultyClass::SansObjet:
        break;
    }
    return colours::White;
}

TColor ClassTextColour(TDifficultyClass c)
{
    return c == TDifficultyClass::TresDifficile ? colours::White : colours::Black;
}

std::array<ClassRange, 4> ClassRanges(const ClassScale& scale)
{
    // The upper end is one below the next class's start: the course scale 25, 30, 36 gives "0 -
    // 24", "25 - 29", "30 - 35" and "36+". A rating of 24.5 falls between two printed ranges but
    // is classed as Facile.
    const auto range = [](int from, int next) {
        return std::to_string(from) + " - " + std::to_string(next - 1);
    };
    return {{{TDifficultyClass::Facile, range(0, scale.modere)},
             {TDifficultyClass::Modere, range(scale.modere, scale.difficile)},
             {TDifficultyClass::Difficile, range(scale.difficile, scale.tresDifficile)},
             {TDifficultyClass::TresDifficile, std::to_string(scale.tresDifficile) + "+"}}};
}

std::string ClassRangesSentence(const ClassScale& scale)
{
    const auto between = [](TDifficultyClass c, int from, int next) {
        return FormatText(Tr("rating", "%1 de %2 à %3"),
                          {ClassName(c), std::to_string(from), std::to_string(next - 1)});
    };
    // The first three values are phrases already formed by the lambda; the order of this list must
    // match the numbered places in the pattern.
    return FormatText(Tr("rating", "%1, %2, %3, %4 à partir de %5"),
                      {between(TDifficultyClass::Facile, 0, scale.modere),
                       between(TDifficultyClass::Modere, scale.modere, scale.difficile),
                       between(TDifficultyClass::Difficile, scale.difficile, scale.tresDifficile),
                       ClassName(TDifficultyClass::TresDifficile),
                       std::to_string(scale.tresDifficile)});
}

std::optional<TDifficultyClass> ClassifyTarget(double r)
{
    constexpr ClassScale s = TargetScale;
    // Zero, negative and not-a-number ratings have no target class.
    if (!(r > 0)) {
        return std::nullopt;
    }
    // Each limit belongs to the class it opens: 19.99 is Facile, 20 is Modere. The tests rely on
    // the earlier ones having failed, so they must stay in rising order.
    if (r < s.modere) {
        return TDifficultyClass::Facile;
    }
    if (r < s.difficile) {
        return TDifficultyClass::Modere;
    }
    if (r < s.tresDifficile) {
        return TDifficultyClass::Difficile;
    }
    return TDifficultyClass::TresDifficile;
}

std::optional<TDifficultyClass> ClassifyCourse(double m)
{
    constexpr ClassScale s = CourseScale;
    if (m == 0) {
        return TDifficultyClass::SansObjet;
    }
    if (m > 0 && m < s.modere) {
        return TDifficultyClass::Facile;
    }
    if (m >= s.modere && m < s.difficile) {
        return TDifficultyClass::Modere;
    }
    if (m >= s.difficile && m < s.tresDifficile) {
        return TDifficultyClass::Difficile;
    }
    if (m >= s.tresDifficile) {
        return TDifficultyClass::TresDifficile;
    }
    // Left for negative means and for not-a-number, which fails every comparison above.
    return std::nullopt;
}

} // namespace ostrelin
