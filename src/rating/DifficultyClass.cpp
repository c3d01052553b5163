#include "rating/DifficultyClass.h"

namespace ostrelin
{

std::string_view ClassName(TDifficultyClass c)
{
    switch (c) {
    case TDifficultyClass::Facile:
        return "Facile";
    case TDifficultyClass::Modere:
        return "Modéré";
    case TDifficultyClass::Difficile:
        return "Difficile";
    case TDifficultyClass::TresDifficile:
        return "Très difficile";
    case TDifficultyClass::SansObjet:
        break;
    }
    return "Sans objet";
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

std::optional<TDifficultyClass> ClassifyTarget(double r)
{
    // Zero, negative and not-a-number ratings have no target class.
    if (!(r > 0)) {
        return std::nullopt;
    }
    if (r < 20) {
        return TDifficultyClass::Facile;
    }
    if (r < 30) {
        return TDifficultyClass::Modere;
    }
    if (r < 40) {
        return TDifficultyClass::Difficile;
    }
    return TDifficultyClass::TresDifficile;
}

std::optional<TDifficultyClass> ClassifyCourse(double m)
{
    if (m == 0) {
        return TDifficultyClass::SansObjet;
    }
    if (m > 0 && m < 25) {
        return TDifficultyClass::Facile;
    }
    if (m >= 25 && m < 30) {
        return TDifficultyClass::Modere;
    }
    if (m >= 30 && m < 36) {
        return TDifficultyClass::Difficile;
    }
    if (m >= 36) {
        return TDifficultyClass::TresDifficile;
    }
    return std::nullopt;
}

} // namespace ostrelin
