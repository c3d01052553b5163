// SPDX-License-Identifier: GPL-3.0-or-later
// The results, calibration and league reports and the scores file's messages in both languages:
// the same cases, French as the reports have always been, English from the catalogue. What the
// program writes to be read back (the scores file, the CSV cells) is the same in both.
#include "results/Calibration.h"
#include "results/League.h"
#include "results/MatchResults.h"
#include "results/ResultsReport.h"
#include "results/ScoresFile.h"
#include "sheet/CourseSheet.h"
#include "text/Translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

// Puts the language back as the other tests expect it.
class ResultsLanguage : public ::testing::Test
{
protected:
    // The language is one setting for the whole process, and GoogleTest runs TearDown after a
    // failed ASSERT as well, so a test that stops early does not leave English to the next one.
    void TearDown() override { SetLanguage(Language::French); }
};

// Two classes, one of them the empty one, and a tie in the whole field.
const MatchScores kScores{{1, 2, 3},
                          {{"Anne", "Sénior", {1, 0, 1}},
                           {"Bruno", std::string(NoClassName), {0, 1, 1}},
                           {"Chloé", "Sénior", {0, 0, 1}}}};

Calibration ScoresCalibration()
{
    // 15.625 and 35.3125 have exact binary values, so no representation error enters their
    // rounding: the exact tie 15.625 is expected as 15.62, and 42.5 is shown without a padding
    // zero.
    return CalibrateCourse({{1, 15.625}, {2, 35.3125}, {3, 42.5}}, kScores, Discipline::FT);
}

// Column widths follow the longest text, heading included, so "Shooter" moves the English columns
// one place further than "Tireur". Widths count characters and not bytes: "Chloé" takes five
// places although its é is two bytes in UTF-8.
TEST_F(ResultsLanguage, ReportsInTheLanguageInUse)
{
    const struct {
        Language language;
        // Ranks restart in each group, and percentages are relative to the group's best total:
        // Chloé's 1 against Anne's 2 is 50 %, not 33 %. In the whole field Anne and Bruno share
        // rank 1 and Chloé is third, rank 2 being skipped.
        std::vector<std::string> results;
        std::vector<std::string> calibration;
        // The league has a group for each class and none for the whole field. The same match is
        // passed twice and one result is kept, hence 1 of 2.
        std::vector<std::string> league;
        std::vector<std::string> emptyLeague;
    } cases[] = {
        {Language::French,
         {"Résultats FT : 3 lignes de cibles, 3 tireurs", "", "Sénior",
          "  Rang  Tireur  Total  Maximum  Pourcentage",
          "     1  Anne        2        3     100.00 %",
          "     2  Chloé       1        3      50.00 %", "", "Sans classe",
          "  Rang  Tireur  Total  Maximum  Pourcentage",
          "     1  Bruno       2        3     100.00 %", "", "Toutes classes",
          "  Rang  Tireur  Total  Maximum  Pourcentage",
          "     1  Anne        2        3     100.00 %",
          "     1  Bruno       2        3     100.00 %",
          "     3  Chloé       1        3      50.00 %"},
         {"Calibration du parcours : 3 lignes de cibles, 3 tireurs", "",
          "  Ligne  Troyer Rating  Classe          Réussite (%)  Rang rating  Rang observé  Écart  "
          "Verdict",
          "      1          15.62  Facile                  33.3            1           2.5    1.5  "
          "a été plus difficile que son rating",
          "      2          35.31  Difficile               33.3            2           2.5    0.5",
          "      3           42.5  Très difficile         100.0            3             1     -2  "
          "a été plus facile que son rating",
          "", "Corrélation de Spearman entre rating et difficulté observée : -0.87",
          "Difficulté observée du parcours (taux d'échec moyen) : 44.4 %"},
         {"Classement de la saison 2026 : les 1 meilleurs pourcentages de chaque tireur", "",
          "Sénior", "  Rang  Tireur  Points  Matchs retenus",
          "     1  Anne    100,00         1 sur 2", "     2  Chloé    50,00         1 sur 2", "",
          "Sans classe", "  Rang  Tireur  Points  Matchs retenus",
          "     1  Bruno   100,00         1 sur 2"},
         {"Classement de la saison 2026 : les 3 meilleurs pourcentages de chaque tireur",
          "Aucun match dans cette saison."}},
        {Language::English,
         {"FT results: 3 target lines, 3 shooters", "", "Sénior",
          "  Rank  Shooter  Total  Maximum  Percentage",
          "     1  Anne         2        3     100.00%",
          "     2  Chloé        1        3      50.00%", "", "No class",
          "  Rank  Shooter  Total  Maximum  Percentage",
          "     1  Bruno        2        3     100.00%", "", "All classes",
          "  Rank  Shooter  Total  Maximum  Percentage",
          "     1  Anne         2        3     100.00%",
          "     1  Bruno        2        3     100.00%",
          "     3  Chloé        1        3      50.00%"},
         {"Course calibration: 3 target lines, 3 shooters", "",
          "  Line  Troyer Rating  Class           Success (%)  Rating rank  Observed rank  Gap  "
          "Verdict",
          "     1          15.62  Easy                   33.3            1            2.5  1.5  "
          "played harder than its rating",
          "     2          35.31  Difficult              33.3            2            2.5  0.5",
          "     3           42.5  Very difficult        100.0            3              1   -2  "
          "played easier than its rating",
          "", "Spearman correlation between rating and observed difficulty: -0.87",
          "Observed difficulty of the course (mean failure rate): 44.4%"},
         {"League of season 2026: the best 1 percentages of each shooter", "", "Sénior",
          "  Rank  Shooter  Points  Matches counted", "     1  Anne     100,00           1 of 2",
          "     2  Chloé     50,00           1 of 2", "", "No class",
          "  Rank  Shooter  Points  Matches counted", "     1  Bruno    100,00           1 of 2"},
         {"League of season 2026: the best 3 percentages of each shooter",
          "No match in this season."}},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        const std::vector<ResultGroup> groups = MatchResults(kScores, Discipline::FT);
        EXPECT_EQ(ResultsReportLines(groups, Discipline::FT, 3, '.'), c.results);
        // The correlation follows from the rating ranks 1, 2, 3 against the observed ranks 2.5,
        // 2.5, 1: -1.5 / sqrt(2 x 1.5) = -0.87. The mean failure rate is (66.7 + 66.7 + 0) / 3 =
        // 44.4.
        EXPECT_EQ(CalibrationReportLines(ScoresCalibration(), 3, '.'), c.calibration);
        // The decimal sign is an argument and does not follow the language: the English league
        // shows 100,00 because a comma is passed, while the reports above get a point.
        EXPECT_EQ(LeagueReportLines(BuildLeague({groups, groups}, 1), "2026", 1, ','), c.league);
        EXPECT_EQ(LeagueReportLines({}, "2026", 3, ','), c.emptyLeague);
        // The printed tables say the same as the text reports.
        const ReportTable table = ResultsTable(groups, Discipline::FT, 3, '.');
        // The table's rows leave out the blank lines and repeated headings of the text report. Row
        // 0 names the first group and two shooters follow, so the second group's name is at row 3;
        // one more shooter puts the third at row 5. In the text these names are entries 7 and 11.
        EXPECT_EQ(table.title, c.results[0]);
        EXPECT_EQ(table.rows[3][0], c.results[7]); // the group of the shooters without a class
        EXPECT_EQ(table.rows[5][0], c.results[11]);
        const ReportTable calibration = CalibrationTable(ScoresCalibration(), 3, '.');
        EXPECT_EQ(calibration.title, c.calibration[0]);
        // The last two report lines, the correlation and the mean failure rate, become the table's
        // notes.
        EXPECT_EQ(calibration.notes,
                  std::vector<std::string>(c.calibration.end() - 2, c.calibration.end()));
    }
}

// A class the scores file names is the club's own text: shown as written in every language,
// even when it reads like one of the program's groups in the other language.
TEST_F(ResultsLanguage, OnlyTheProgramsOwnGroupsAreTranslated)
{
    SetLanguage(Language::English);
    EXPECT_EQ(GroupName(NoClassName), "No class");
    EXPECT_EQ(GroupName(AllClassesName), "All classes");
    // The comparison is exact: "Sans classe " with its trailing space counts as a club's own
    // class, and an empty name stays empty instead of turning into the group without a class.
    for (const char* club : {"Sénior", "No class", "All classes", "Sans classe ", ""})
        EXPECT_EQ(GroupName(club), club);
}

TEST_F(ResultsLanguage, CsvHeadingsFollowTheLanguageAndTheirCellsDoNot)
{
    // The groups and the league are computed once, before the switch to English, so a difference
    // between the two sets of lines can come only from the CSV functions and the calibration.
    const std::vector<ResultGroup> groups = MatchResults(kScores, Discipline::FT);
    const std::vector<LeagueGroup> league = BuildLeague({groups}, 2);
    const auto csvs = [&] {
        return std::vector<std::vector<std::string>>{ResultsCsvLines(groups, ','),
                                                     CalibrationCsvLines(ScoresCalibration(), ','),
                                                     LeagueCsvLines(league, ',')};
    };
    const std::vector<std::vector<std::string>> french = csvs();
    // Taken while French is in use, to be compared byte for byte with what is written after the
    // switch.
    const std::string scoresFile = ScoresFileBytes(kScores);
    SetLanguage(Language::English);
    const std::vector<std::vector<std::string>> english = csvs();
    const std::vector<std::string> headings{
        "Class;Rank;Shooter;Total;Maximum;Percentage",
        "Line;Troyer Rating;Class;Success (%);Rating rank;Observed rank;Gap;Verdict",
        "Class;Rank;Shooter;Points;Matches counted"};
    ASSERT_EQ(english.size(), headings.size());
    for (std::size_t k = 0; k < english.size(); ++k) {
        EXPECT_EQ(english[k].front(), headings[k]);
        // The French heading has to differ, or two untranslated files would pass the comparison of
        // the remaining lines just as well.
        EXPECT_NE(french[k].front(), headings[k]);
        EXPECT_EQ(std::vector<std::string>(english[k].begin() + 1, english[k].end()),
                  std::vector<std::string>(french[k].begin() + 1, french[k].end()))
            << headings[k];
    }
    // Index 3 comes after the heading and the two Sénior shooters. Group, class and verdict keep
    // their French wording under English headings, so a reader of the file meets one spelling for
    // each value.
    EXPECT_EQ(english[0][3], "Sans classe;1;Bruno;2;3;100,00");
    EXPECT_EQ(english[1][1], "1;15,62;Facile;33,3;1;2,5;1,5;a été plus difficile que son rating");
    // The scores file the program writes reads back in any language: the same bytes.
    EXPECT_EQ(ScoresFileBytes(kScores), scoresFile);
    EXPECT_EQ(ParseScores(scoresFile, "s.csv", {1, 2, 3}, Discipline::FT), kScores);
}

// Rows and columns in the messages count from 1, with the header as row 1 and the name and class
// as columns 1 and 2. In the header "1;2;2;3" the first 2 is therefore column 4 and the repeated
// one column 5. "Tireur" and "Classe" stay as they are in the English messages, because the file
// format does not change with the language.
TEST_F(ResultsLanguage, ScoresRefusalsInTheLanguageInUse)
{
    const struct {
        const char* bytes;
        // The discipline sets the scores accepted: 0 or 1 for FT, 0 to 2 for HFT, so the HFT case
        // takes a 3 to be refused.
        Discipline discipline;
        const char* french;
        const char* english;
    } cases[] = {
        {"", Discipline::FT,
         "s.csv, ligne 1 : l'en-tête manque : « Tireur », « Classe » puis une colonne par ligne "
         "de cible, séparées par « ; » ou une tabulation.",
         "s.csv, row 1: the header is missing: \"Tireur\", \"Classe\", then one column per target "
         "line, separated by \";\" or a tab."},
        {"Nom;Classe;1;2;3\nA;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 1 : « Nom » au lieu de « Tireur ».",
         "s.csv, row 1, column 1: \"Nom\" instead of \"Tireur\"."},
        {"Tireur\n", Discipline::FT, "s.csv, ligne 1, colonne 2 : rien au lieu de « Classe ».",
         "s.csv, row 1, column 2: nothing instead of \"Classe\"."},
        {"Tireur;Classe;1;2;2;3\nA;;1;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 5 : la ligne 2 a déjà sa colonne (colonne 4).",
         "s.csv, row 1, column 5: line 2 already has its column (column 4)."},
        {"Tireur;Classe;1;2;3\nA;;1;1;1;0\n", Discipline::FT,
         "s.csv, ligne 2, colonne 6 : champ en trop : la ligne a 6 champs, l'en-tête 5.",
         "s.csv, row 2, column 6: extra field: the row has 6 fields, the header 5."},
        {"Tireur;Classe;1;2;3\nA;;1;1;1\nA;;0;1;0\n", Discipline::FT,
         "s.csv, ligne 3, colonne 1 : le tireur « A » figure déjà ligne 2.",
         "s.csv, row 3, column 1: shooter \"A\" is already on row 2."},
        {"Tireur;Classe;1;2;3\nA;;1;;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 4 : score vide : un score FT est 1 (tombée) ou 0.",
         "s.csv, row 2, column 4: empty score: an FT score is 1 (down) or 0."},
        {"Tireur;Classe;1;2;3\nA;;1;3;1\n", Discipline::HFT,
         "s.csv, ligne 2, colonne 4 : « 3 » : un score HFT est 2 (tombée), 1 (plaque ou face "
         "touchée) ou 0.",
         "s.csv, row 2, column 4: \"3\": an HFT score is 2 (down), 1 (plate or face hit) or 0."},
    };
    for (const Language language : {Language::French, Language::English}) {
        SetLanguage(language);
        for (const auto& c : cases) {
            try {
                ParseScores(c.bytes, "s.csv", {1, 2, 3}, c.discipline);
                ADD_FAILURE() << "accepted: " << c.bytes;
            } catch (const ScoresError& e) {
                // Compared whole and not as a prefix, so the position, the quoted text and the
                // quotation marks of each language are all fixed.
                EXPECT_STREQ(e.what(), language == Language::French ? c.french : c.english);
            }
        }
    }
}

TEST_F(ResultsLanguage, ALineWithoutAHitZoneStopsTheCalibrationInTheLanguageInUse)
{
    TCourseSheet sheet;
    // One filled cell is enough to make row 1 a target line, and without a hit zone it has no
    // rating. The calibration then refuses the course instead of ranking the lines that remain.
    sheet.setCell(2, 1, "20");
    for (const Language language : {Language::French, Language::English}) {
        SetLanguage(language);
        try {
            CourseLineRatings(sheet, '.');
            // Reached when no exception comes; without it, a calibration that accepted the line
            // would let the test pass with nothing checked.
            ADD_FAILURE() << "a rating without a hit zone";
        } catch (const RatingMissingError& e) {
            EXPECT_STREQ(e.what(), language == Language::French
                                       ? "la ligne de cible 1 n'a pas de Hit Zone, donc pas de "
                                         "Troyer Rating : la calibration demande un rating pour "
                                         "chaque ligne de cible."
                                       : "target line 1 has no hit zone, so no Troyer Rating: the "
                                         "calibration needs a rating for every target line.");
        }
    }
}

} // namespace
} // namespace ostrelin
