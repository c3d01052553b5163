#include "cli/ReportTool.h"

#include "files/CourseFile.h"
#include "files/FileError.h"
#include "files/Settings.h"
#include "files/StockSheet.h"
#include "rating/Conversion.h"
#include "reports/CourseCsv.h"
#include "reports/Reports.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include <algorithm>
#include <filesystem>

namespace ostrelin::cli
{

namespace
{

void PrintLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

// The calculation's messages break lines with a carriage return; a terminal wants line feeds.
std::string WithLineFeeds(std::string message)
{
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

std::string DroppedLinesNote(long long dropped)
{
    if (dropped == 1)
        return "Attention : 1 ligne de cible au-delà de la 50e a été ignorée.";
    return "Attention : " + std::to_string(dropped) +
           " lignes de cibles au-delà de la 50e ont été ignorées.";
}

// Loads the course file as the load command does and runs the calculation. Returns the exit
// code of a refused course, or nothing when the course was accepted.
int LoadAndCalculate(CourseState& state, const std::string& name, char decimalSeparator,
                     std::ostream& err)
{
    const LoadOutcome outcome = LoadCourse(state, std::filesystem::path(name));
    if (outcome.droppedLines > 0)
        err << DroppedLinesNote(outcome.droppedLines) << '\n';
    const CalculationOutcome calculation = CalculateCourse(state, decimalSeparator);
    if (!calculation.accepted) {
        err << WithLineFeeds(calculation.message) << '\n';
        return ExitRefused;
    }
    return ExitSuccess;
}

int CourseCommand(const std::string& name, char decimalSeparator, bool csv, std::ostream& out,
                  std::ostream& err)
{
    CourseState state;
    const int code = LoadAndCalculate(state, name, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    PrintLines(out, csv ? CourseCsvLines(state, decimalSeparator) : CourseReportLines(state));
    return ExitSuccess;
}

int StockCommand(const std::string& name, std::ostream& out, std::ostream& err)
{
    StockState state;
    LoadStock(state, std::filesystem::path(name));
    if (!state.extraLines.empty()) {
        err << "Attention : " << state.extraLines.size()
            << (state.extraLines.size() == 1 ? " ligne de cible au-delà de la 50e ne figure"
                                             : " lignes de cibles au-delà de la 50e ne figurent")
            << " pas dans le rapport.\n";
    }
    PrintLines(out, StockReportLines(state));
    return ExitSuccess;
}

} // namespace

std::string UsageText()
{
    return "Usage : ostrelin-report COMMANDE FICHIER\n"
           "\n"
           "  course FICHIER.dat   calcule le parcours et affiche son rapport\n"
           "  stock FICHIER.stk    affiche le rapport du stock de cibles\n"
           "  csv FICHIER.dat      calcule le parcours et l'affiche en CSV (séparateur « ; »)\n"
           "  --help               affiche cette aide\n"
           "  --version            affiche la version\n"
           "\n"
           "Les nombres suivent le séparateur décimal de la langue de l'utilisateur.\n"
           "Codes de sortie : 0 réussite, 1 ligne refusée par le calcul, 2 erreur de fichier,\n"
           "64 arguments incorrects.\n";
}

int RunReportTool(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err)
{
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        out << UsageText();
        return ExitSuccess;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << GetVersionText() << '\n';
        return ExitSuccess;
    }
    const bool known = arguments.size() == 2 && (arguments[0] == "course" ||
                                                 arguments[0] == "stock" || arguments[0] == "csv");
    if (!known) {
        err << UsageText();
        return ExitUsage;
    }
    const std::string& command = arguments[0];
    const std::string& name = arguments[1];
    try {
        if (command == "stock")
            return StockCommand(name, out, err);
        return CourseCommand(name, decimalSeparator, command == "csv", out, err);
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return ExitFileError;
    } catch (const ConversionError& e) {
        // A hit zone that is not a whole number on a line without a distance stops the
        // calculation as a refused line would.
        err << WithLineFeeds(e.what()) << '\n';
        return ExitRefused;
    } catch (const std::exception& e) {
        err << "Erreur : " << e.what() << '\n';
        return ExitInternal;
    }
}

} // namespace ostrelin::cli
