// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResults.h"
#include "results/Calibration.h"
#include "results/League.h"
#include "results/ResultsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

// Checks how shot scores become rankings, season standings, a course calibration and the CSV and
// printed tables made from them. Small matches are built in memory from shooters holding one score
// per line of targets, passed to the calculation, and the result goes on to the league or the
// report writers. Expected figures are exact because percentages are compared as integers in
// hundredths or tenths, and as finished text. The expected class names, headings and notes are
// French, so the tests need the core's texts to be in French. No state is shared between tests.
ShooterScores Shooter(std::string name, std::string cls, std::vector<int> scores)
{
    return {std::move(name), std::move(cls), std::move(scores)};
}

TEST(MatchResults, ClassesInFirstAppearanceOrderThenEveryone)
{
    // The lines are numbered 1, 2, 3 and each shooter's scores follow that order. In HFT a line
    // counts for up to 2 points, hence the maximum of 6 for three lines.
    const MatchScores scores{
        {1, 2, 3},
        {Shooter("Zoé", "Junior", {1, 1, 0}), Shooter("Éric", "Sénior", {1, 1, 1}),
         Shooter("Alain", "Junior", {1, 0, 0}), Shooter("Bea", "Sénior", {0, 0, 0})}};
    const std::vector<ResultGroup> groups = MatchResults(scores, Discipline::HFT);
    // The group count is asserted, not merely expected: the indexing below would run past the end
    // if a group were absent.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].className, "Junior");
    EXPECT_EQ(groups[1].className, "Sénior");
    EXPECT_EQ(groups[2].className, "Toutes classes");
    // Percentages are relative to the best of the group, not to the maximum: Zoé leads the juniors
    // with 2 of 6 and has 100.00 %, Alain with 1 has 1/2 = 50.00 %. Among everyone Éric's 3 is the
    // reference, so the same Zoé drops to 66.67 %.
    EXPECT_EQ(groups[0].rows,
              (std::vector<ResultRow>{{1, "Zoé", 2, 6, 10000}, {2, "Alain", 1, 6, 5000}}));
    EXPECT_EQ(groups[2].rows[0].name, "Éric");
    EXPECT_EQ(groups[2].rows[3].name, "Bea");
    EXPECT_EQ(groups[2].rows[1].percentHundredths, 6667); // 2/3, rounded half up
}

TEST(MatchResults, EqualTotalsShareARankListedByCodePoint)
{
    // "Éric" (U+00C9) comes after "Zoé" in code-point order; "alain" after "Zoé" too.
    const MatchScores scores{{1},
                             {Shooter("Éric", "", {1}), Shooter("Zoé", "", {1}),
                              Shooter("Marc", "", {0}), Shooter("alain", "", {1}),
                              Shooter("Anne", "", {0})}};
    // The group of everyone comes last, so back() reaches it whatever the number of classes before
    // it.
    const ResultGroup all = MatchResults(scores, Discipline::FT).back();
    std::vector<std::pair<int, std::string>> got;
    for (const ResultRow& r : all.rows)
        got.emplace_back(r.rank, r.name);
    // Three shooters share rank 1, so the next rank is 4, not 2. Within a tie the order is Z
    // (U+005A), a (U+0061), É (U+00C9); a locale-aware or case-insensitive sort would break this
    // expectation.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                       {1, "Zoé"}, {1, "alain"}, {1, "Éric"}, {4, "Anne"}, {4, "Marc"}}));
}

TEST(MatchResults, PercentagesOfTheWinnerWithTwoDecimals)
{
    struct Case {
        long long value, winner, hundredths;
        const char* text;
    };
    // 1 of 32 is 312.5 hundredths and must give 313, which rounding half to even would make 312. A
    // winner's total of 0 must give 0 instead of dividing by it.
    const Case cases[] = {
        {3, 3, 10000, "100.00"}, {1, 3, 3333, "33.33"}, {2, 3, 6667, "66.67"},
        {1, 8, 1250, "12.50"},   {1, 16, 625, "6.25"},  {1, 32, 313, "3.13"}, // 3.125 half up
        {0, 7, 0, "0.00"},       {0, 0, 0, "0.00"},     {29, 30, 9667, "96.67"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentHundredths(c.value, c.winner), c.hundredths) << c.value << "/" << c.winner;
        EXPECT_EQ(ScaledText(PercentHundredths(c.value, c.winner), 2, '.'), c.text);
    }
    EXPECT_EQ(ScaledText(1234, 2, ','), "12,34");
    // The whole part of -0.05 is zero and cannot carry a sign, so the minus has to be written
    // separately; the zero after the point has to be padded in as well.
    EXPECT_EQ(ScaledText(-5, 2, '.'), "-0.05");
    EXPECT_EQ(ScaledText(7, 1, '.'), "0.7");
}

TEST(MatchResults, WinnerWithNothingGivesZeroPercent)
{
    // Everyone ties on 0, so all are first, yet the percentage is 0 and not the 100 a winner
    // otherwise gets.
    const MatchScores scores{{1, 2}, {Shooter("A", "X", {0, 0}), Shooter("B", "X", {0, 0})}};
    const std::vector<ResultGroup> groups = MatchResults(scores, Discipline::FT);
    for (const ResultRow& r : groups[0].rows) {
        EXPECT_EQ(r.rank, 1);
        EXPECT_EQ(r.percentHundredths, 0);
    }
}

TEST(Calibration, AverageRanksForTies)
{
    EXPECT_EQ(AverageRanks({30, 10, 20}), (std::vector<double>{3, 1, 2}));
    // Equal values share the mean of the places they fill, and results stay in input order: 1
    // takes place 1, the three 5s fill places 2, 3 and 4, so each gets (2 + 3 + 4) / 3 = 3.
    EXPECT_EQ(AverageRanks({5, 5, 1, 5}), (std::vector<double>{3, 3, 1, 3}));
    EXPECT_EQ(AverageRanks({2, 1, 2, 1}), (std::vector<double>{3.5, 1.5, 3.5, 1.5}));
    EXPECT_EQ(AverageRanks({7, 7, 7}), (std::vector<double>{2, 2, 2}));
}

// Four lines rated 10, 20, 30, 40 (shown as rated, each in its own class) and ten FT shooters.
std::vector<LineRating> Ratings(std::vector<double> values)
{
    std::vector<LineRating> ratings;
    // Lines are numbered from 1 in the order of the values, the same numbering as ScoresWithHits,
    // so that ratings and scores speak of the same lines.
    for (std::size_t k = 0; k < values.size(); ++k)
        ratings.push_back({static_cast<int>(k) + 1, values[k]});
    return ratings;
}

// Shooters such that line k is hit by hits[k] of them.
MatchScores ScoresWithHits(const std::vector<int>& hits, int shooters, int perTarget = 1)
{
    MatchScores scores;
    for (std::size_t k = 0; k < hits.size(); ++k)
        scores.lines.push_back(static_cast<int>(k) + 1);
    for (int s = 0; s < shooters; ++s) {
        ShooterScores shooter{"T" + std::to_string(s), "", {}};
        // Shooter s hits a line when s is below its count: with 8 hits and 10 shooters, T0 to T7
        // hit and T8 and T9 miss. A count above the number of shooters would simply mean that all
        // hit.
        for (int h : hits)
            shooter.scores.push_back(s < h ? perTarget : 0);
        scores.shooters.push_back(shooter);
    }
    return scores;
}

TEST(Calibration, SpearmanWithTiesAndItsSansObjetCases)
{
    struct Case {
        std::vector<double> ratings;
        std::vector<int> hits; // of 10 shooters
        const char* spearman;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 8, 5, 1}, "1.00"},  // played exactly as rated
        {{10, 20, 30, 40}, {1, 5, 8, 10}, "-1.00"}, // the reverse
        // Ties in both lists: ratings ranks 1.5 1.5 3 4, failure ranks 1 2.5 2.5 4.
        {{20, 20, 30, 40}, {9, 7, 7, 2}, "0.83"},
        {{10, 20, 30}, {5, 5, 5}, "Sans objet"},     // every line played the same
        {{25, 25, 25}, {9, 5, 1}, "Sans objet"},     // every line rated the same
        {{10, 20}, {9, 1}, "Sans objet"},            // fewer than 3 lines
        {{19.996, 20, 30}, {9, 5, 1}, "Sans objet"}, // 19.996 shows as 20: tied, then ...
    };
    // The loop stops one entry early, as the last entry's ratings are examined on their own below.
    // A new case therefore belongs before that last entry.
    for (std::size_t k = 0; k + 1 < std::size(cases); ++k) {
        const Case& c = cases[k];
        const Calibration cal =
            CalibrateCourse(Ratings(c.ratings), ScoresWithHits(c.hits, 10), Discipline::FT);
        EXPECT_EQ(SpearmanText(cal, '.'), c.spearman) << "case " << k;
    }
    // ... ranked as shown: 1.5, 1.5, 3 against 1, 2, 3.
    const Calibration shown =
        CalibrateCourse(Ratings({19.996, 20, 30}), ScoresWithHits({9, 5, 1}, 10), Discipline::FT);
    // 19.996 and 20 both read 20.00 with two decimals, so they share places 1 and 2, hence 1.5
    // each. Ranking the raw values would give 1, 2, 3 and a correlation of 1.00 instead of 0.87.
    EXPECT_EQ(shown.rows[0].ratingRank, 1.5);
    EXPECT_EQ(shown.rows[1].ratingRank, 1.5);
    EXPECT_EQ(shown.rows[0].ratingClass, TDifficultyClass::Modere);
    EXPECT_EQ(SpearmanText(shown, '.'), "0.87");
}

TEST(Calibration, SuccessRatesAndTheObservedDifficulty)
{
    // HFT, 3 shooters: line 1 gets 2+2+1 = 5 of 6, line 2 gets 1 of 6, line 3 nothing.
    MatchScores scores{
        {3, 5, 9},
        {Shooter("A", "", {2, 1, 0}), Shooter("B", "", {2, 0, 0}), Shooter("C", "", {1, 0, 0})}};
    // Ratings are given as line number and value. The numbers 3, 5 and 9 leave gaps on purpose of
    // the check below: a row must carry the line's number, not its position.
    const Calibration cal = CalibrateCourse({{3, 12.5}, {5, 25}, {9, 41}}, scores, Discipline::HFT);
    ASSERT_EQ(cal.rows.size(), 3u);
    EXPECT_EQ(cal.rows[0].line, 3);
    // Rates are in tenths of a percent, over what all shooters together could score on the line: 3
    // shooters at 2 points make 6, and 5/6 gives 833.
    EXPECT_EQ(cal.rows[0].successTenths, 833); // 83.33 %
    EXPECT_EQ(cal.rows[1].successTenths, 167); // 16.67 %
    EXPECT_EQ(cal.rows[2].successTenths, 0);
    EXPECT_EQ(cal.meanFailureTenths, 667); // 12 points missed of 18
    EXPECT_EQ(cal.rows[2].ratingClass, TDifficultyClass::TresDifficile);
}

TEST(Calibration, VerdictAtAThirdOfTheLinesRoundedUp)
{
    // 7 lines: the threshold is 3 ranks; the ratings rank the lines 1 to 7 in line order.
    struct Case {
        // Fewer hits mean more failures and so a higher failure rank. The gap is the failure rank
        // minus the rating rank: positive when the line played harder than rated, negative when
        // easier.
        std::vector<int> hits; // of 10 shooters, lines rated 10, 15, ..., 40
        std::vector<Verdict> verdicts;
    };
    using V = Verdict;
    const Case cases[] = {
        // failure ranks 4 1 2 3 5 6 7: line 1 gap +3 (harder), lines 2-4 gap -1.
        {{6, 10, 9, 8, 5, 4, 3},
         {V::Harder, V::AsRated, V::AsRated, V::AsRated, V::AsRated, V::AsRated, V::AsRated}},
        // failure ranks 3 1 2 4 5 6 7: line 1 gap +2, below the threshold.
        {{8, 10, 9, 7, 5, 4, 3}, std::vector<V>(7, V::AsRated)},
        // failure ranks 1 2 3 7 4 5 6: line 4 gap +3, lines 5-7 gap -1.
        {{10, 9, 8, 1, 6, 5, 4},
         {V::AsRated, V::AsRated, V::AsRated, V::Harder, V::AsRated, V::AsRated, V::AsRated}},
        // failure ranks 1 2 3.5 5 6 7, line 7 at 3.5 with line 3: gap -3.5 (easier).
        {{10, 9, 7, 6, 5, 4, 7},
         {V::AsRated, V::AsRated, V::AsRated, V::AsRated, V::AsRated, V::AsRated, V::Easier}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Calibration cal = CalibrateCourse(Ratings({10, 15, 20, 25, 30, 35, 40}),
                                                ScoresWithHits(cases[k].hits, 10), Discipline::FT);
        std::vector<Verdict> got;
        for (const CalibrationRow& r : cal.rows)
            got.push_back(r.verdict);
        EXPECT_EQ(got, cases[k].verdicts) << "case " << k;
    }
    // Six lines: a third is exactly 2; a gap of 2 is enough.
    const Calibration six = CalibrateCourse(
        Ratings({10, 15, 20, 25, 30, 35}), ScoresWithHits({8, 10, 9, 7, 6, 5}, 10), Discipline::FT);
    EXPECT_EQ(six.rows[0].gap, 2);
    EXPECT_EQ(six.rows[0].verdict, Verdict::Harder);
}

TEST(League, BestMatchPercentagesSummedPerClass)
{
    const MatchScores m1{{1, 2},
                         {Shooter("A", "Sénior", {1, 1}), Shooter("B", "Sénior", {1, 0}),
                          Shooter("C", "Junior", {0, 1})}};
    const MatchScores m2{{1, 2}, {Shooter("B", "Sénior", {1, 1}), Shooter("A", "Sénior", {0, 0})}};
    const MatchScores m3{{1, 2}, {Shooter("A", "Sénior", {1, 0}), Shooter("B", "Sénior", {1, 0})}};
    // Each match is ranked first, and the league works from those groups. Every match also ends
    // with the group of everyone, which must not become a league class: only two groups are
    // expected below.
    const std::vector<std::vector<ResultGroup>> season{MatchResults(m1, Discipline::FT),
                                                       MatchResults(m2, Discipline::FT),
                                                       MatchResults(m3, Discipline::FT)};
    // A: 100, 0, 100; B: 50, 100, 100.
    struct Case {
        int best;
        // A row reads rank, name, summed hundredths of a percent, matches counted, matches shot.
        std::vector<LeagueRow> senior;
    };
    // With the best 2, A has 100 + 100 and B 100 + 100, a tie; with 3, B's 50 is added and A's 0
    // changes nothing, so B leads 250 to 200. Asking for 5 counts only the 3 that were shot.
    const Case cases[] = {
        {1, {{1, "A", 10000, 1, 3}, {1, "B", 10000, 1, 3}}},
        {2, {{1, "A", 20000, 2, 3}, {1, "B", 20000, 2, 3}}},
        {3, {{1, "B", 25000, 3, 3}, {2, "A", 20000, 3, 3}}},
        {5, {{1, "B", 25000, 3, 3}, {2, "A", 20000, 3, 3}}},
    };
    for (const Case& c : cases) {
        const std::vector<LeagueGroup> league = BuildLeague(season, c.best);
        ASSERT_EQ(league.size(), 2u);
        EXPECT_EQ(league[0].className, "Sénior");
        EXPECT_EQ(league[0].rows, c.senior) << "best " << c.best;
        // C shot only the first match, so one match counts whatever the limit. The 100 % is the
        // one earned among the juniors; against everyone C had 1 of 2, or 50 %.
        EXPECT_EQ(league[1].rows, (std::vector<LeagueRow>{{1, "C", 10000, 1, 1}}));
    }
}

TEST(ResultsReport, CsvHeadersAndRows)
{
    const std::string none(NoClassName);
    const MatchScores scores{{1, 2},
                             {Shooter("Dupont; Jo", none, {1, 0}), Shooter("B", none, {1, 1})}};
    // The semicolon separates the fields, so a name containing one must be quoted or its row would
    // gain a column. The decimal sign is a separate choice, here a comma.
    EXPECT_EQ(ResultsCsvLines(MatchResults(scores, Discipline::FT), ','),
              (std::vector<std::string>{
                  "Classe;Rang;Tireur;Total;Maximum;Pourcentage", "Sans classe;1;B;2;2;100,00",
                  "Sans classe;2;\"Dupont; Jo\";1;2;50,00", "Toutes classes;1;B;2;2;100,00",
                  "Toutes classes;2;\"Dupont; Jo\";1;2;50,00"}));
    const Calibration cal = CalibrateCourse({{1, 15.625}, {2, 35.3125}}, scores, Discipline::FT);
    // 15.625 is exact in binary and is expected as 15.62, so this tie is not rounded up, unlike in
    // the percentages of the results. The verdict stays empty when a line plays as rated, leaving
    // the final semicolon.
    EXPECT_EQ(CalibrationCsvLines(cal, '.'),
              (std::vector<std::string>{
                  "Ligne;Troyer Rating;Classe;Réussite (%);Rang rating;Rang observé;Écart;Verdict",
                  "1;15.62;Facile;100.0;1;1;0;", "2;35.31;Difficile;50.0;2;2;0;"}));
    // Shared ranks can end in a half, so ranks and gaps need one decimal; -0.5 must keep its minus
    // although its whole part is zero.
    EXPECT_EQ(RankText(2.5, ','), "2,5");
    EXPECT_EQ(RankText(-1.5, '.'), "-1.5");
    EXPECT_EQ(RankText(-0.5, '.'), "-0.5");
}

// The printed tables hold the figures of the text report: each class heads its shooters, then
// every shooter together; the calibration's two summary lines follow its table as notes.
TEST(ResultsReport, PrintedTables)
{
    const MatchScores scores{{1, 2, 3},
                             {Shooter("Martin", "Junior", {1, 1, 0}),
                              Shooter("Aubert", "Sénior", {1, 0, 0}),
                              Shooter("Bailly", "Junior", {1, 1, 0})}};
    const ReportTable results =
        ResultsTable(MatchResults(scores, Discipline::FT), Discipline::FT, 3, ',');
    EXPECT_EQ(results.title, "Résultats FT : 3 lignes de cibles, 3 tireurs");
    EXPECT_EQ(results.headings,
              (std::vector<std::string>{"Rang", "Tireur", "Total", "Maximum", "Pourcentage"}));
    const std::vector<std::vector<std::string>> rows{{"Junior", "", "", "", ""},
                                                     {"1", "Bailly", "2", "3", "100,00 %"},
                                                     {"1", "Martin", "2", "3", "100,00 %"},
                                                     {"Sénior", "", "", "", ""},
                                                     {"1", "Aubert", "1", "3", "100,00 %"},
                                                     {"Toutes classes", "", "", "", ""},
                                                     {"1", "Bailly", "2", "3", "100,00 %"},
                                                     {"1", "Martin", "2", "3", "100,00 %"},
                                                     {"3", "Aubert", "1", "3", "50,00 %"}};
    EXPECT_EQ(results.rows, rows);
    // One flag per row, true for the class headings, whose other cells are empty. The flags must
    // stay in step with the rows.
    EXPECT_EQ(results.groupRows,
              (std::vector<bool>{true, false, false, true, false, true, false, false, false}));
    EXPECT_TRUE(results.notes.empty());

    const Calibration cal =
        CalibrateCourse({{1, 15.625}, {2, 35.3125}, {3, 42.5}}, scores, Discipline::FT);
    const ReportTable table = CalibrationTable(cal, scores.shooters.size(), '.');
    EXPECT_EQ(table.title, "Calibration du parcours : 3 lignes de cibles, 3 tireurs");
    EXPECT_EQ(table.headings.size(), 8u);
    EXPECT_EQ(table.headings[3], "Réussite (%)");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[1],
              (std::vector<std::string>{"2", "35.31", "Difficile", "66.7", "2", "2", "0", ""}));
    EXPECT_EQ(table.groupRows, (std::vector<bool>(3, false)));
    // The shooters hit 2 + 1 + 2 = 5 of 9 targets, so 4 of 9 were missed: 44.4 %. Hits of 3, 2 and
    // 0 follow the rising ratings exactly, which gives 1.00.
    EXPECT_EQ(table.notes, (std::vector<std::string>{
                               "Corrélation de Spearman entre rating et difficulté observée : 1.00",
                               "Difficulté observée du parcours (taux d'échec moyen) : 44.4 %"}));
    // The text report ends with the same two lines.
    const std::vector<std::string> lines = CalibrationReportLines(cal, 3, '.');
    // Going back two from the end requires a report of at least two lines.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), table.notes);
}

} // namespace
} // namespace ostrelin
