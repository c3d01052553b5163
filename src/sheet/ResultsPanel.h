// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"

#include <string>

namespace ostrelin
{

class TCourseSheet;

// What the main window's results panel shows: seven texts, the colours of the two course
// fields and the enabled state of the three result commands (btnImprimer, btnInventaire,
// popMenuInventaire), which always go together.
struct ResultsPanel {
    std::string troyerRating;    // sttTroyerRating
    std::string classification;  // sttClassification
    std::string nbCiblesTotal;   // sttNbCiblesTotal
    std::string nbFacile;        // sttNbFacile
    std::string nbModere;        // sttNbModere
    std::string nbDifficile;     // sttNbDifficile
    std::string nbTresDifficile; // sttNbTresDifficile
    TColor troyerRatingBackground = colours::White;
    TColor classificationBackground = colours::White;
    TColor troyerRatingTextColour = colours::Black;
    TColor classificationTextColour = colours::Black;
    bool resultCommandsEnabled = false;

    bool operator==(const ResultsPanel&) const = default;
};

// Shows a course rating: its text, then the class of the unrounded value with its colours. A
// negative mean has no class: the class text is left as it is and the colours are unchanged.
void ShowCourseRating(ResultsPanel& panel, double m, char decimalSeparator);

// Counts the non-blank rating texts of column 11 per target class into the four count fields.
// A text that is not a number throws ConversionError.
void ShowTargetStatistics(ResultsPanel& panel, const TCourseSheet& sheet, char decimalSeparator);

// The course rating: the mean of the unrounded ratings, each addition and the division formed in
// long double and stored as double; 0 when there is none.
double CourseMean(const double* ratings, int count);

} // namespace ostrelin
