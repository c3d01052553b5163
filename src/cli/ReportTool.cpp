// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReportTool.h"

#include "files/CourseFile.h"
#include "files/Settings.h"
#include "files/StockFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "rating/Conversion.h"
#include "reports/CourseCsv.h"
#include "reports/Reports.h"
#include "reports/RuleCheckReport.h"
#include "results/ResultsReport.h"
#ifdef OSTRELIN_HAVE_RESULTS_BASE
#include "results/ResultsBase.h"
#endif
#include "results/ScoresFile.h"
#include "rules/RuleCheck.h"
#include "rules/RuleSetReader.h"
#include "setout/SetOutSheet.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace ostrelin::cli
{

namespace
{

// "name : message", the way every message of the tool starts with the file it is about.
std::string AboutFile(const std::string& name, std::string_view message)
{
    // The name goes through DisplayedName before it is shown, while the message is inserted as it
    // was given, so callers must already have made it fit for a terminal.
    return FormatText(Tr("cli", "%1 : %2"), {DisplayedName(name), message});
}

// Each line, the last one included, ends with a line feed; an empty vector prints nothing.
void PrintLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

// The calculation's messages break lines with a carriage return; a terminal wants line feeds.
std::string WithLineFeeds(std::string message)
{
    // Replaces one character for one, so "a\rb" becomes "a\nb" and the length stays the same. The
    // parameter is a copy, which leaves the caller's message untouched.
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

// What a command says of the failure that ended it, and its exit code. `reading` is the file it
// was reading. Rule-set, scores-file and results-base errors name their file in their message
// already; a conversion error is a line the calculation refuses.
int ReportedFailure(const std::exception& e, const std::string& reading, std::ostream& err)
{
    // The pointer form of dynamic_cast yields null on a mismatch, so the types can be tried one
    // after another. This branch prints reason() and not what(), because AboutFile puts the file
    // name in front itself.
    if (const auto* file = dynamic_cast<const FileError*>(&e)) {
        err << AboutFile(reading, file->reason()) << '\n';
        return ExitFileError;
    }
    bool namesItsFile = dynamic_cast<const RuleSetError*>(&e) != nullptr ||
                        dynamic_cast<const ScoresError*>(&e) != nullptr;
#ifdef OSTRELIN_HAVE_RESULTS_BASE
    // ResultsBaseError is declared only when the results base is built in, so this test has to
    // stay inside the same condition as its include.
    namesItsFile = namesItsFile || dynamic_cast<const ResultsBaseError*>(&e) != nullptr;
#endif
    if (namesItsFile) {
        // Printed without `reading` in front, since the message would otherwise name a file twice.
        err << e.what() << '\n';
        return ExitFileError;
    }
    // Gives the same exit code as a line refused through CalculationOutcome, so a script sees one
    // result for both ways the calculation can say no.
    if (dynamic_cast<const ConversionError*>(&e) != nullptr) {
        err << AboutFile(reading, WithLineFeeds(e.what())) << '\n';
        return ExitRefused;
    }
    // Whatever matched none of the types above, std::bad_alloc for example, ends here with code 70
    // and its raw what() text.
    err << FormatText(Tr("cli", "%1 : Erreur : %2"), {DisplayedName(reading), e.what()}) << '\n';
    return ExitInternal;
}

// Meant for a count above zero, which LoadAndCalculate checks before calling. The singular
// sentence has its number written out, so only the plural one takes a parameter.
std::string DroppedLinesNote(long long dropped)
{
    if (dropped == 1)
        return Tr("cli", "Attention : 1 ligne de cible au-delà de la 50e a été ignorée.");
    return FormatText(Tr("cli", "Attention : %1 lignes de cibles au-delà de la 50e ont été "
                                "ignorées."),
                      {std::to_string(dropped)});
}

// Loads the course file as the load command does and runs the calculation. Returns the exit
// code of a refused course, or nothing when the course was accepted.
int LoadAndCalculate(CourseState& state, const std::string& name, char decimalSeparator,
                     std::ostream& err)
{
    // An exception from the load is not caught here: it travels up to the handler of the running
    // command, which passes it to ReportedFailure.
    const LoadOutcome outcome = LoadCourse(state, PathFromUtf8(name));
    // Dropped lines are only a warning on `err`: the calculation still runs on the lines that were
    // kept, and the exit code is not affected.
    if (outcome.droppedLines > 0)
        err << AboutFile(name, DroppedLinesNote(outcome.droppedLines)) << '\n';
    // A refusal comes back as a value and not as an exception, so it is reported here and callers
    // must not report it again; they just return the code.
    const CalculationOutcome calculation = CalculateCourse(state, decimalSeparator);
    if (!calculation.accepted) {
        err << AboutFile(name, WithLineFeeds(calculation.message)) << '\n';
        return ExitRefused;
    }
    return ExitSuccess;
}

// Serves both course and csv, which differ only in the function that turns the calculated state
// into lines.
int CourseCommand(const std::string& name, char decimalSeparator, bool csv, std::ostream& out,
                  std::ostream& err)
{
    CourseState state;
    // Returning on a refused course keeps `out` empty, so a redirected report never holds a
    // half-calculated course.
    const int code = LoadAndCalculate(state, name, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    // Only the CSV form takes the decimal separator here; the text report is built from the state
    // alone.
    PrintLines(out, csv ? CourseCsvLines(state, decimalSeparator) : CourseReportLines(state));
    return ExitSuccess;
}

// Nothing is calculated for a stock, so this command has no refused result: it returns success or
// lets an exception through to RunReportTool.
int StockCommand(const std::string& name, std::ostream& out, std::ostream& err)
{
    StockState state;
    LoadStock(state, PathFromUtf8(name));
    // Lines past the 50th are announced on `err` and the report is printed all the same, still
    // with exit code 0.
    if (!state.extraLines.empty()) {
        const std::size_t extra = state.extraLines.count();
        err << AboutFile(name, FormatText(extra == 1 ? Tr("cli", "Attention : %1 ligne de cible "
                                                                 "au-delà de la 50e ne figure "
                                                                 "pas dans le rapport.")
                                                     : Tr("cli", "Attention : %1 lignes de "
                                                                 "cibles au-delà de la 50e ne "
                                                                 "figurent pas dans le rapport."),
                                          {std::to_string(extra)}))
            << '\n';
    }
    PrintLines(out, StockReportLines(state));
    return ExitSuccess;
}

// check and mise-en-place read two files: `reading` is set to the one being read, so that a
// failure names the file it comes from.
int CheckCommand(const std::string& ruleSetFile, const std::string& courseFile,
                 char decimalSeparator, std::ostream& out, std::ostream& err, std::string& reading)
{
    // The rule set first: an invalid one is reported whatever the course holds.
    reading = ruleSetFile;
    // An exception leaves the function at this point, before the course file is opened, and
    // `reading` still holds the rule set's name.
    const RuleSet rules = ReadRuleSetFile(PathFromUtf8(ruleSetFile));
    CourseState state;
    // Has to change before the load, otherwise an unreadable course would be reported under the
    // rule set's name.
    reading = courseFile;
    const int code = LoadAndCalculate(state, courseFile, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    // The check works on the sheet that LoadAndCalculate has just filled, so it must come after
    // the test of its exit code.
    const RuleSetCheck check = CheckRuleSet(rules, state.sheet, decimalSeparator);
    PrintLines(out, RuleCheckReportLines(rules, check, ruleSetFile, courseFile));
    // The report is printed whether or not the rules are respected; a broken rule shows in the
    // exit code, which is the one a refused line gives.
    return check.allRespected() ? ExitSuccess : ExitRefused;
}

int SetOutCommand(const std::string& courseFile, const std::string& stockFile,
                  const SetOutOptions& options, char decimalSeparator, std::ostream& out,
                  std::ostream& err, std::string& reading)
{
    CourseState course;
    reading = courseFile;
    const int code = LoadAndCalculate(course, courseFile, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    // The stock is opened only once the course has been accepted. With a refused course and an
    // unreadable stock, the user therefore hears about the course and gets code 1.
    StockState stock;
    reading = stockFile;
    LoadStock(stock, PathFromUtf8(stockFile));
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock, options);
    PrintLines(out, SetOutReportLines(sheet, courseFile, stockFile, options));
    return ExitSuccess;
}

// The arguments after the command name: "--regles FICHIER" or "--regles=FICHIER" and the
// options given, in any order, and the file names in their order. Nothing when an argument is
// not understood.
struct CommandArguments {
    // Empty means the option was not given. "--regles=" counts as given, with an empty file name.
    std::optional<std::string> ruleSet;
    // Set by --sans-retrait; RunToolCommand turns it round into allowReducerRemoval.
    bool keepReducers = false;
    bool help = false;
    std::vector<std::string> files;
};

// The two flags say which options the command accepts. An option meant for the other command
// matches no branch of its own and falls through to the one that rejects unknown dashes. The
// number of files is left for the caller to check.
std::optional<CommandArguments> ParseCommandArguments(const std::vector<std::string>& arguments,
                                                      bool takesRuleSet, bool takesKeep)
{
    CommandArguments parsed;
    // Starts at 1 because element 0 is the command name.
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        // Parsing goes on after a help request, so "check --help --autre" still returns nothing
        // and ends as a usage error, not as help.
        if (a == "--help" || a == "-h") {
            parsed.help = true;
        } else if (takesRuleSet && a == "--regles" && k + 1 < arguments.size() && !parsed.ruleSet) {
            // Steps over the value so that the loop does not take it for a course file. The value
            // is accepted as it stands, even with a leading dash. When --regles is the last
            // argument or comes a second time, the condition above fails and the argument is
            // rejected further down.
            parsed.ruleSet = arguments[++k];
        } else if (takesRuleSet && a.rfind("--regles=", 0) == 0 && !parsed.ruleSet) {
            // 9 is the length of "--regles=": "--regles=club.toml" gives "club.toml".
            parsed.ruleSet = a.substr(9);
        } else if (takesKeep && a == "--sans-retrait") {
            parsed.keepReducers = true;
        } else if (a == "--") {
            // Everything after "--" is a file name, which is how a name starting with a dash can
            // be given. If "--" comes last the range is empty. The cast gives the iterator
            // arithmetic a signed offset.
            parsed.files.insert(parsed.files.end(), arguments.begin() + static_cast<long>(k) + 1,
                                arguments.end());
            break;
        } else if (a.size() > 1 && a[0] == '-') {
            // Reached by unknown options and by a repeated --regles. The size test above lets a
            // lone "-" through as a file name.
            return std::nullopt;
        } else {
            parsed.files.push_back(a);
        }
    }
    return parsed;
}

// The options of the results commands: "--nom VALEUR" or "--nom=VALEUR" for those that take a
// value, "--csv", and the file names in their order. Nothing when an argument is not understood
// or an option is given twice.
struct ResultsArguments {
    // Keyed by the option name without its dashes. An option is present as soon as it has a key,
    // even if its value is empty.
    std::map<std::string, std::string> values;
    bool csv = false;
    bool help = false;
    std::vector<std::string> files;
};

// `names` lists, without dashes, the options that take a value; --csv and --help are accepted for
// all callers, and a command that has no CSV form must refuse it itself.
std::optional<ResultsArguments> ParseResultsArguments(const std::vector<std::string>& arguments,
                                                      const std::vector<std::string>& names)
{
    ResultsArguments parsed;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        if (a == "--help" || a == "-h") {
            parsed.help = true;
            continue;
        }
        if (a == "--csv") {
            parsed.csv = true;
            continue;
        }
        if (a == "--") {
            parsed.files.insert(parsed.files.end(), arguments.begin() + static_cast<long>(k) + 1,
                                arguments.end());
            break;
        }
        // An empty argument and a lone "-" are too short to be options and count as file names;
        // the size test also protects the access to a[0].
        if (a.size() < 2 || a[0] != '-') {
            parsed.files.push_back(a);
            continue;
        }
        // Without an equals sign `equals` is npos and substr keeps the whole argument as the name.
        // Only the first sign splits: "--match=A=B" gives the name "--match" and the value "A=B".
        const std::size_t equals = a.find('=');
        const std::string name = a.substr(0, equals);
        // The prefix test has to come first: "-=x" gives the name "-", on which substr(2) would
        // throw. After it, the name must be in the list and not yet have a value.
        if (name.rfind("--", 0) != 0 ||
            std::find(names.begin(), names.end(), name.substr(2)) == names.end() ||
            parsed.values.count(name.substr(2)) > 0)
            return std::nullopt;
        // The value is either the text after the sign or the whole next argument, which the loop
        // then skips. An option that ends the command line without a value makes the parse fail.
        if (equals != std::string::npos)
            parsed.values[name.substr(2)] = a.substr(equals + 1);
        else if (k + 1 < arguments.size())
            parsed.values[name.substr(2)] = arguments[++k];
        else
            return std::nullopt;
    }
    return parsed;
}

// resultats and calibration: the course calculated, its scores read, then the table.
int MatchCommand(bool calibration, const std::string& courseFile, const std::string& scoresFile,
                 Discipline discipline, bool csv, char decimalSeparator, std::ostream& out,
                 std::ostream& err, std::string& reading)
{
    CourseState state;
    reading = courseFile;
    const int code = LoadAndCalculate(state, courseFile, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    std::vector<LineRating> ratings;
    // Ratings are worked out before the scores are opened, so a course that lacks one is refused
    // whatever the scores file holds. The resultats command does not need them and skips this.
    if (calibration) {
        try {
            ratings = CourseLineRatings(state.sheet, decimalSeparator);
        } catch (const RatingMissingError& e) {
            // Caught on the spot to put the course's name in front of the message and return the
            // refused code.
            err << AboutFile(courseFile, e.what()) << '\n';
            return ExitRefused;
        }
    }
    reading = scoresFile;
    // The reader is given the course's target lines, so the course has to be loaded before its
    // scores.
    const MatchScores scores =
        ReadScoresFile(PathFromUtf8(scoresFile), CourseTargetLines(state.sheet), discipline);
    if (calibration) {
        const Calibration result = CalibrateCourse(ratings, scores, discipline);
        PrintLines(out,
                   csv ? CalibrationCsvLines(result, decimalSeparator)
                       : CalibrationReportLines(result, scores.shooters.size(), decimalSeparator));
    } else {
        const std::vector<ResultGroup> groups = MatchResults(scores, discipline);
        PrintLines(out, csv ? ResultsCsvLines(groups, decimalSeparator)
                            : ResultsReportLines(groups, discipline, scores.lines.size(),
                                                 decimalSeparator));
    }
    return ExitSuccess;
}

int RunResultsCommand(const std::vector<std::string>& arguments, char decimalSeparator,
                      std::ostream& out, std::ostream& err)
{
    // "discipline" is the only option with a value here; match, date and season belong to the base
    // commands.
    const std::optional<ResultsArguments> parsed = ParseResultsArguments(arguments, {"discipline"});
    // Tested before the completeness check, so help can be asked for without files or a
    // discipline.
    if (parsed && parsed->help) {
        out << UsageText();
        return ExitSuccess;
    }
    // Ends up empty in three cases: the arguments did not parse, the option is missing, or its key
    // is unknown. The single test below turns all three into a usage error.
    const auto discipline = parsed && parsed->values.count("discipline")
                                ? DisciplineFromKey(parsed->values.at("discipline"))
                                : std::nullopt;
    // `!parsed` must stay first, since the next operand dereferences it.
    if (!parsed || parsed->files.size() != 2 || !discipline) {
        err << UsageText();
        return ExitUsage;
    }
    // Declared outside the try block so that the handler can still read which file was open when
    // the exception was thrown.
    std::string reading;
    try {
        return MatchCommand(arguments[0] == "calibration", parsed->files[0], parsed->files[1],
                            *discipline, parsed->csv, decimalSeparator, out, err, reading);
    } catch (const std::exception& e) {
        return ReportedFailure(e, reading, err);
    }
}

#ifdef OSTRELIN_HAVE_RESULTS_BASE
// The largest course file kept in the base: a course of 50 lines is a few kilobytes.
constexpr std::size_t CourseFileMaxBytes = 1024 * 1024;

// importer: the course calculated and its scores read as for resultats, then the match added
// to the base with the course file's bytes.
int ImportCommand(const ResultsArguments& parsed, Discipline discipline, char decimalSeparator,
                  std::ostream& out, std::ostream& err, std::string& reading)
{
    // The order of the three names is the one the usage text gives: base, course, scores.
    const std::string& baseFile = parsed.files[0];
    const std::string& courseFile = parsed.files[1];
    const std::string& scoresFile = parsed.files[2];
    // at() cannot throw here because RunBaseCommand has checked that these options are present.
    // The course bytes start empty and are filled in once the file has been read.
    NewMatch match{parsed.values.at("match"),
                   parsed.values.at("date"),
                   parsed.values.at("saison"),
                   discipline,
                   {}};
    reading = courseFile;
    // Reads the file as raw bytes, so the base receives the course as it was written and not a
    // copy rebuilt from the parsed state. An empty optional is reported as a file too large; the
    // limit is 1,048,576 bytes.
    const std::optional<std::string> bytes =
        ReadFileBytes(PathFromUtf8(courseFile), CourseFileMaxBytes);
    if (!bytes)
        ThrowFileError(ErrorFileTooLarge);
    match.courseBytes = *bytes;
    CourseState state;
    const int code = LoadAndCalculate(state, courseFile, decimalSeparator, err);
    if (code != ExitSuccess)
        return code;
    reading = scoresFile;
    const MatchScores scores =
        ReadScoresFile(PathFromUtf8(scoresFile), CourseTargetLines(state.sheet), discipline);
    // The base is opened last: a refused course or a rejected scores file leaves the function
    // earlier, without touching the base.
    reading = baseFile;
    ResultsBase base(PathFromUtf8(baseFile));
    base.importMatch(match, scores);
    // Written only after importMatch has returned, so a failed import prints no confirmation. Name
    // and season go through DisplayedText; the date has already passed IsMatchDate.
    out << FormatText(Tr("cli", "Match « %1 » du %2 (saison « %3 ») ajouté à la base : %4, %5."),
                      {DisplayedText(match.name), match.date, DisplayedText(match.season),
                       ShooterCount(scores.shooters.size()), TargetLineCount(scores.lines.size())})
        << '\n';
    return ExitSuccess;
}

// The number of best matches: a whole number from 1 on.
std::optional<int> BestCount(const std::string& text)
{
    // At most four digits keeps the value at 9999 or below, so std::stoi cannot throw. Signs,
    // spaces and decimals are refused by the digit test.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(text);
    // "0" and "0000" pass the digit test and are refused here, while "0003" is accepted as 3.
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}
#endif

// importer and classement: the results base's commands.
int RunBaseCommand(const std::vector<std::string>& arguments, char decimalSeparator,
                   std::ostream& out, std::ostream& err)
{
    const bool import = arguments[0] == "importer";
    // Each command has its own list, so --meilleures given to importer fails in the parser and
    // needs no test later.
    const std::optional<ResultsArguments> parsed =
        import ? ParseResultsArguments(arguments, {"discipline", "match", "date", "saison"})
               : ParseResultsArguments(arguments, {"saison", "meilleures"});
    if (parsed && parsed->help) {
        out << UsageText();
        return ExitSuccess;
    }
    // Dereferences `parsed` without a check, so it may only be called where `parsed` is known to
    // hold a value.
    const auto has = [&](const char* name) { return parsed->values.count(name) > 0; };
    // Evaluated from left to right: nothing is read from `parsed` if the parse failed. The
    // discipline's key is tried out here, which is what allows it to be dereferenced without a
    // test further down.
    const bool complete =
        parsed &&
        (import ? parsed->files.size() == 3 && has("discipline") && has("match") && has("date") &&
                      has("saison") && DisciplineFromKey(parsed->values.at("discipline"))
                : parsed->files.size() == 1 && has("saison") && has("meilleures"));
    // importer prints a single confirmation and has no table, so --csv is refused for it although
    // the parser accepts it.
    if (!complete || (import && parsed->csv)) {
        err << UsageText();
        return ExitUsage;
    }
#ifdef OSTRELIN_HAVE_RESULTS_BASE
    // Checked before any file is opened, with a message of its own, because the general usage text
    // would not tell the user which value is wrong.
    if (import && !IsMatchDate(parsed->values.at("date"))) {
        err << FormatText(Tr("cli", "« %1 » n'est pas une date AAAA-MM-JJ (par exemple "
                                    "2026-04-12)."),
                          {DisplayedText(parsed->values.at("date"))})
            << '\n';
        return ExitUsage;
    }
    // importer has no --meilleures, and at() would throw for it; it gets 1, which it does not use.
    // The error below can therefore only concern classement.
    const std::optional<int> best = import ? 1 : BestCount(parsed->values.at("meilleures"));
    if (!best) {
        err << FormatText(Tr("cli", "--meilleures : « %1 » n'est pas un nombre entier de matchs "
                                    "(1 ou plus)."),
                          {DisplayedText(parsed->values.at("meilleures"))})
            << '\n';
        return ExitUsage;
    }
    // Starts with the base, the only file classement reads; ImportCommand moves it on as it goes
    // from file to file.
    std::string reading = parsed->files[0];
    try {
        if (import)
            return ImportCommand(*parsed, *DisciplineFromKey(parsed->values.at("discipline")),
                                 decimalSeparator, out, err, reading);
        // A ranking asks for an existing base, while the import uses the default opening, since it
        // may be the first to write to it.
        const ResultsBase base(PathFromUtf8(parsed->files[0]), ResultsBase::Opening::ExistingOnly);
        const std::string& season = parsed->values.at("saison");
        // The season is looked up exactly as typed; DisplayedText is applied only to the copy
        // shown in the report's heading.
        const std::vector<LeagueGroup> league = base.league(season, *best);
        PrintLines(out, parsed->csv ? LeagueCsvLines(league, decimalSeparator)
                                    : LeagueReportLines(league, DisplayedText(season), *best,
                                                        decimalSeparator));
        return ExitSuccess;
    } catch (const MatchRefusedError& e) {
        // Handlers are tried in order, so this one has to stand before the general one to give the
        // refused code to a match the base will not take.
        err << AboutFile(parsed->files[0], e.what()) << '\n';
        return ExitRefused;
    } catch (const std::exception& e) {
        return ReportedFailure(e, reading, err);
    }
#else
    (void)decimalSeparator;
    // Help and incomplete arguments are answered as in a build with the base; only a complete
    // command gets this message, and no file is opened.
    err << FormatText(Tr("cli", "%1 : la base de résultats n'existe pas dans cette version du "
                                "programme."),
                      {arguments[0]})
        << '\n';
    return ExitUsage;
#endif
}

} // namespace

// Printed on `out` when help is asked for and on `err` when the arguments are wrong. The text is
// one translatable string, so a new command, option or exit code has to be added here by hand to
// stay in step with the parsers and with the constants in the header.
std::string UsageText()
{
    return Tr("cli",
              "Usage : ostrelin-report COMMANDE FICHIER\n"
              "\n"
              "  course FICHIER.dat   calcule le parcours et affiche son rapport\n"
              "  stock FICHIER.stk    affiche le rapport du stock de cibles\n"
              "  csv FICHIER.dat      calcule le parcours et l'affiche en CSV (séparateur « ; »)\n"
              "  check --regles REGLEMENT.toml FICHIER.dat\n"
              "                       calcule le parcours et le vérifie règle par règle\n"
              "                       (code 0 si toutes sont respectées, 1 sinon)\n"
              "  mise-en-place [--sans-retrait] FICHIER.dat STOCK.stk\n"
              "                       calcule le parcours et affiche la fiche de mise en place :\n"
              "                       la cible du stock à poser sur chaque ligne ;\n"
              "                       --sans-retrait : les réducteurs restent en place\n"
              "  resultats FICHIER.dat SCORES.csv --discipline ft|hft [--csv]\n"
              "                       affiche les résultats du match par classe puis toutes\n"
              "                       classes : rang, total, maximum, pourcentage du vainqueur\n"
              "  calibration FICHIER.dat SCORES.csv --discipline ft|hft [--csv]\n"
              "                       compare le Troyer Rating de chaque ligne de cible au taux\n"
              "                       de réussite des tireurs\n"
              "  importer BASE.sqlite FICHIER.dat SCORES.csv --discipline ft|hft\n"
              "           --match NOM --date AAAA-MM-JJ --saison NOM\n"
              "                       ajoute le match, son parcours et ses scores à la base de\n"
              "                       résultats (créée si elle n'existe pas)\n"
              "  classement BASE.sqlite --saison NOM --meilleures N [--csv]\n"
              "                       classement de la saison par classe : la somme des N\n"
              "                       meilleurs pourcentages de chaque tireur\n"
              "  --help               affiche cette aide\n"
              "  --version            affiche la version\n"
              "\n"
              "Les nombres suivent le séparateur décimal de la langue de l'utilisateur.\n"
              "Codes de sortie : 0 réussite, 1 ligne refusée par le calcul, règle non respectée\n"
              "ou match déjà dans la base, 2 erreur de fichier, règlement non valide ou fichier\n"
              "de scores refusé, 64 arguments incorrects.\n");
}

namespace
{

// check and mise-en-place: their options, then the same failures as the other commands, and
// an invalid rule set as a file that cannot be used.
int RunToolCommand(const std::vector<std::string>& arguments, char decimalSeparator,
                   std::ostream& out, std::ostream& err)
{
    const bool check = arguments[0] == "check";
    // `check` and its opposite switch on exactly one option each: --regles for check,
    // --sans-retrait for mise-en-place.
    const std::optional<CommandArguments> parsed = ParseCommandArguments(arguments, check, !check);
    if (parsed && parsed->help) {
        out << UsageText();
        return ExitSuccess;
    }
    // check needs its rule set and one course; mise-en-place needs the course and then the stock.
    // The dereferences in the try block rely on this test.
    const bool complete = parsed && (check ? parsed->ruleSet && parsed->files.size() == 1
                                           : parsed->files.size() == 2);
    if (!complete) {
        err << UsageText();
        return ExitUsage;
    }
    std::string reading;
    try {
        if (check)
            return CheckCommand(*parsed->ruleSet, parsed->files[0], decimalSeparator, out, err,
                                reading);
        SetOutOptions options;
        // The option says that reducers stay in place, the field says that they may be removed,
        // hence the negation. Without the option, removal is allowed.
        options.allowReducerRemoval = !parsed->keepReducers;
        return SetOutCommand(parsed->files[0], parsed->files[1], options, decimalSeparator, out,
                             err, reading);
    } catch (const std::exception& e) {
        return ReportedFailure(e, reading, err);
    }
}

} // namespace

// Decides by the first argument alone which parser applies. The commands with options handle their
// own usage errors and exceptions; course, stock and csv are handled here.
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
    // The emptiness test protects arguments[0], which the functions called from here on read
    // without checking.
    if (!arguments.empty() && (arguments[0] == "check" || arguments[0] == "mise-en-place"))
        return RunToolCommand(arguments, decimalSeparator, out, err);
    if (!arguments.empty() && (arguments[0] == "resultats" || arguments[0] == "calibration"))
        return RunResultsCommand(arguments, decimalSeparator, out, err);
    if (!arguments.empty() && (arguments[0] == "importer" || arguments[0] == "classement"))
        return RunBaseCommand(arguments, decimalSeparator, out, err);
    // These three commands take no options: exactly one argument follows, and it is used as the
    // file name just as it is.
    const bool known = arguments.size() == 2 && (arguments[0] == "course" ||
                                                 arguments[0] == "stock" || arguments[0] == "csv");
    // Also catches an empty argument list and unknown command names.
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
    } catch (const std::exception& e) {
        // A hit zone that is not a whole number on a line without a distance stops the
        // calculation as a refused line would (a conversion error).
        return ReportedFailure(e, name, err);
    }
}

} // namespace ostrelin::cli
