// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseCalculation.h"

#include "rating/TargetRating.h"
#include "sheet/CourseState.h"
#include "sheet/HitZoneInventory.h"
#include "sheet/ResultsPanel.h"
#include "sheet/RowValidation.h"
#include "sheet/TargetLineRating.h"
#include "text/Translation.h"

#include <array>
#include <string>

namespace ostrelin
{

namespace
{

// The message box breaks lines with a single carriage return.
constexpr std::string_view Br = "\r";

// Both reminders stay in French here; Ending passes them through Translated each time a message is
// built.
constexpr const char* WholeNumbersOnly = TrNoop("sheet", "Entrez uniquement des valeurs entières.");
constexpr const char* LowerCaseX = TrNoop("sheet", "\"x\" doit être saisi en minuscule.");

// The explanation for one refusal code. Codes 1 to 3 give a single sentence; 4 to 6 give an
// introduction and its rules, separated by Br. The last rule has no break after it, because Ending
// supplies the spacing that follows. Any other code gives an empty text.
std::string Body(int code)
{
    std::string b;
    switch (code) {
    case 1:
        return Tr("sheet", "La diamètre de la Hit Zone (en mm) doit être compris entre 10 et 45.");
    case 2:
        return Tr("sheet", "La distance de la cible (en m) doit être comprise entre 7 et 50.");
    case 3:
        return Tr(
            "sheet",
            "Vous devez cocher obligatoirement avec un \"x\" une et une seule position de tir.");
    case 4:
        b.append(Tr("sheet", "Pour paramétrer le vent, vous devez :")).append(Br);
        b.append(Tr("sheet", "- ne rien cocher si le vent n'est pas gênant,")).append(Br);
        b.append(
             Tr("sheet",
                "- cocher d'un x \"Venteux\" si le vent n'est gênant qu'à grandes distances de tir "
                "et la position de tir reste stable,"))
            .append(Br);
        b.append(
             Tr("sheet",
                "- cocher d'un x \"Venteux++\" si le vent est gêant à toutes les distances de tir "
                "et la position de tir devient instable,"))
            .append(Br);
        b.append(
            Tr("sheet",
               "- dans tous les cas, il ne peut y avoir qu'une seule case cochée pour le vent (ou "
               "aucune case)."));
        return b;
    case 5:
        b.append(Tr("sheet", "Pour paramétrer le tir en dénivelé, vous devez :")).append(Br);
        b.append(
             Tr("sheet", "- ne rien cocher si le dénivelé n'est pas suffisamment significatif,"))
            .append(Br);
        b.append(Tr("sheet", "- cocher d'un x \"Dénivelé\" si le dénivelé est significatif,"))
            .append(Br);
        b.append(Tr("sheet", "- cocher d'un x \"Dénivelé++\" si le dénivelé est très important,"))
            .append(Br);
        b.append(
            Tr("sheet",
               "- dans tous les cas, il ne peut y avoir qu'une seule case cochée pour le dénivelé "
               "(ou aucune case)."));
        return b;
    case 6:
        b.append(Tr("sheet",
                    "Pour paramétrer le tir en condition de luminosité particulière, vous devez :"))
            .append(Br);
        b.append(Tr("sheet", "- ne rien cocher si la luminosité est normale,")).append(Br);
        b.append(Tr("sheet",
                    "- cocher d'un x \"Luminosité\" si la cible est dans une zone sombre ou très "
                    "lumineuse."));
        return b;
    default:
        return b;
    }
}

// The closing reminder with the breaks that set it apart from the body: whole numbers for codes 1
// and 2, the lower-case mark for 3 to 6. Two breaks leave one empty line and the three of code 6
// leave two. Other codes add nothing.
std::string Ending(int code)
{
    std::string e;
    switch (code) {
    case 1:
    case 2:
        e.append(Br).append(Br).append(Translated(WholeNumbersOnly));
        break;
    case 3:
    case 4:
    case 5:
        e.append(Br).append(Br).append(Translated(LowerCaseX));
        break;
    case 6:
        e.append(Br).append(Br).append(Br).append(Translated(LowerCaseX));
        break;
    default:
        break;
    }
    return e;
}

} // namespace

// Joins the heading with the line number, an empty line, the body and the ending. A code outside 1
// to 6 leaves just the heading and its two breaks.
std::string RefusalMessage(int code, int line)
{
    std::string message =
        FormatText(Tr("sheet", "Erreur de saisie ligne n° %1 :"), {std::to_string(line)});
    message.append(Br).append(Br);
    message.append(Body(code));
    message.append(Ending(code));
    return message;
}

// A code about a group of cells, such as the wind marks of code 4, still gives a single column of
// that group. An unknown code gives 0.
int FocusColumnForCode(int code)
{
    switch (code) {
    case 1:
        return col::HitZone;
    case 2:
        return col::Distance;
    case 3:
        return col::PosLibre;
    case 4:
        return col::Venteux;
    case 5:
        return col::Denivele;
    case 6:
        return col::Luminosite;
    default:
        return 0;
    }
}

// Checks every complete line before rating any, and changes the state in place. A refusal is
// reported through the outcome, but the command state and the cell padding are still updated.
CalculationOutcome CalculateCourse(CourseState& state, char decimalSeparator)
{
    TCourseSheet& sheet = state.sheet;
    CalculationOutcome outcome;

    // Comes before the checks, so a refused calculation has been reset as well.
    ResetResults(state);

    // Targets are the lines with a distance; the last of them bounds the checks and the rating.
    int targets = 0;
    int lastLine = 1;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(col::Distance, line)) {
            ++targets;
            lastLine = line;
        }
    }

    // The first faulty line stops the checks; nothing is rated then, not even the lines before.
    for (int line = 1; line <= lastLine; ++line) {
        // A line missing either value is passed over unchecked, so wrong marks on it do not cause
        // a refusal.
        if (sheet.isBlank(col::HitZone, line) || sheet.isBlank(col::Distance, line)) {
            continue;
        }
        const int code = ValidateRow(sheet, line);
        if (code > 0) {
            outcome.accepted = false;
            outcome.line = line;
            outcome.code = code;
            outcome.focusColumn = FocusColumnForCode(code);
            outcome.message = RefusalMessage(code, line);
            break;
        }
    }

    if (outcome.accepted) {
        // Ratings are packed from index 0 without gaps for skipped lines, and one place per sheet
        // line is enough for all of them. The mean must therefore be given rated as its length,
        // not lastLine or targets.
        std::array<double, TCourseSheet::Lines> ratings{};
        int rated = 0;
        for (int line = 1; line <= lastLine; ++line) {
            if (sheet.isBlank(col::Distance, line) || sheet.isBlank(col::HitZone, line)) {
                continue;
            }
            const double r = ComputeTargetRating(sheet, line, decimalSeparator);
            ratings[static_cast<std::size_t>(rated)] = r;
            ++rated;
            // The sheet gets the formatted text, while the mean is worked out from the unformatted
            // number kept in the array.
            sheet.setCell(col::Rating, line, FormatRating(r, decimalSeparator));
        }
        state.panel.nbCiblesTotal = std::to_string(targets);
        ShowTargetStatistics(state.panel, sheet, decimalSeparator);
        ShowCourseRating(state.panel, CourseMean(ratings.data(), rated), decimalSeparator);
        BuildHitZoneInventory(sheet, state.inventory);
    }

    // The result commands follow the hit zones, whatever the outcome of the checks.
    bool anyHitZone = false;
    // Searches the whole sheet rather than stopping at lastLine, so a hit zone below the last
    // distance also enables the commands.
    for (int line = 1; line <= TCourseSheet::Lines && !anyHitZone; ++line) {
        anyHitZone = !sheet.isBlank(col::HitZone, line);
    }
    state.panel.resultCommandsEnabled = anyHitZone;

    // Done on both outcomes, after the checks and ratings have read the cells.
    PadSheetCells(sheet);
    return outcome;
}

} // namespace ostrelin
