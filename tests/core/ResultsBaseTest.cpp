// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsBase.h"
#include "text/Translation.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace ostrelin
{
namespace
{

MatchScores Scores(std::vector<std::pair<std::string, std::vector<int>>> rows,
                   std::string cls = "Sénior")
{
    MatchScores scores{{1, 3, 4}, {}};
    for (auto& [name, s] : rows)
        scores.shooters.push_back({name, cls, s});
    return scores;
}

NewMatch Match(std::string name, std::string date, std::string season = "2026")
{
    // The length is given because the bytes hold a NUL, where a plain C string would end: 34
    // characters of text, CR, LF, 00 and FF make 38. FF is not UTF-8, so the course reads back
    // intact only if it is kept as raw bytes.
    return {std::move(name), std::move(date), std::move(season), Discipline::FT,
            std::string("||35||40||x||-||-||-||-||-||-||-||\r\n\x00\xFF", 38)};
}

// A raw query on the file, beside the program's own connection.
long long Count(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Stays -1 when the query gives no row, so a failed query cannot pass for a count of 0.
    long long value = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    // The statement goes before the connection: sqlite3_close refuses to close one that still has
    // an open statement.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

TEST(ResultsBase, ImportedMatchReadsBackWithItsCourseBytes)
{
    testing::TempDir dir;
    const auto file = dir / "base.sqlite";
    const MatchScores scores = Scores({{"Anne", {1, 0, 1}}, {"Bruno", {0, 0, 0}}});
    long long id = 0;
    {
        // The block closes this first connection, so what follows is read from the file and not
        // from anything the first object held.
        ResultsBase base(file);
        id = base.importMatch(Match("Printemps", "2026-04-12"), scores);
    }
    ResultsBase base(file, ResultsBase::Opening::ExistingOnly);
    EXPECT_EQ(base.matches(),
              (std::vector<MatchRecord>{{id, "Printemps", "2026-04-12", "2026", Discipline::FT}}));
    EXPECT_EQ(base.scores(id), scores);
    EXPECT_EQ(base.courseBytes(id), Match("", "").courseBytes);
    EXPECT_EQ(Count(file, "PRAGMA user_version"), ResultsBase::SchemaVersion);
    // Two shooters by three lines: a miss is stored as a row too.
    EXPECT_EQ(Count(file, "SELECT count(*) FROM scores"), 6);

    base.setScore(id, "Bruno", 3, 1);
    EXPECT_EQ(base.scores(id).shooters[1].scores, (std::vector<int>{0, 1, 0}));
    EXPECT_THROW(base.setScore(id, "Bruno", 3, 2), MatchRefusedError); // FT: 0 or 1
    EXPECT_THROW(base.setScore(id, "Zoé", 3, 1), ResultsBaseError);
    base.deleteMatch(id);
    EXPECT_TRUE(base.matches().empty());
    // Deleting the match must take its shooters with it, or their rows would stay behind, out of
    // sight of matches().
    EXPECT_EQ(Count(file, "SELECT count(*) FROM shooters"), 0);
}

TEST(ResultsBase, ShootersTypedIntoAMatch)
{
    testing::TempDir dir;
    ResultsBase base(dir / "base.sqlite");
    const long long id =
        base.importMatch(Match("Printemps", "2026-04-12"), MatchScores{{1, 3, 4}, {}});
    // A shooter added by hand starts with 0 on every line of the match, and an empty class is
    // stored as NoClassName.
    base.addShooter(id, "Anne", "Sénior");
    base.addShooter(id, "Bruno", "");
    base.setScore(id, "Bruno", 4, 1);
    // Names are unique within a match whatever the class, since setScore and removeShooter are
    // given a name and no class to find a shooter by.
    EXPECT_THROW(base.addShooter(id, "Anne", "Junior"), MatchRefusedError);
    EXPECT_THROW(base.addShooter(id, "", "Junior"), MatchRefusedError);
    base.setShooterClass(id, "Anne", "Junior");
    EXPECT_EQ(base.scores(id), (MatchScores{{1, 3, 4},
                                            {{"Anne", "Junior", {0, 0, 0}},
                                             {"Bruno", std::string(NoClassName), {0, 0, 1}}}}));
    // With Anne gone, Bruno moves to index 0 and the newcomer takes index 1: shooters keep the
    // order in which they were added.
    base.removeShooter(id, "Anne");
    base.addShooter(id, "Chloé", "Junior"); // after Bruno
    EXPECT_EQ(base.scores(id).shooters[1].name, "Chloé");

    const MatchScores imported = Scores({{"Zoé", {1, 1, 1}}, {"Bruno", {0, 1, 0}}});
    // Zoé stands before Bruno in the new list, so the equality below also requires that the order
    // is kept and not sorted by name. The count of 2 shows that the former rows of Bruno and Chloé
    // are gone.
    base.replaceShooters(id, imported);
    EXPECT_EQ(base.scores(id), imported);
    EXPECT_EQ(Count(dir / "base.sqlite", "SELECT count(*) FROM shooters"), 2);
    // Scores of other lines than the match's are refused, the match unchanged.
    EXPECT_THROW(base.replaceShooters(id, MatchScores{{1, 2}, {{"X", "", {1, 1}}}}),
                 MatchRefusedError);
    EXPECT_EQ(base.scores(id), imported);
}

// The first refused match has another date than the stored one, so name and season alone make a
// duplicate. An empty name and a name with a control character share one message.
TEST(ResultsBase, RefusedMatchesLeaveTheBaseAsItWas)
{
    testing::TempDir dir;
    ResultsBase base(dir / "base.sqlite");
    base.importMatch(Match("Printemps", "2026-04-12"), Scores({{"Anne", {1, 1, 1}}}));
    const std::pair<NewMatch, const char*> refused[] = {
        {Match("Printemps", "2026-05-01"), "Le match « Printemps » de la saison « 2026 » est déjà"},
        {Match("Été", "2026-02-30"), "« 2026-02-30 » n'est pas une date AAAA-MM-JJ."},
        {Match("Été", "12/04/2026"), "« 12/04/2026 » n'est pas une date"},
        {Match("", "2026-04-12"), "Le nom du match est vide"},
        {Match("Été", "2026-04-12", ""), "Le nom de la saison est vide"},
        {Match("Été\x1B", "2026-04-12"), "Le nom du match est vide ou contient un caractère"},
    };
    for (const auto& [match, message] : refused) {
        try {
            base.importMatch(match, Scores({{"Bruno", {0, 0, 0}}}));
            ADD_FAILURE() << "accepted " << match.name << " " << match.date;
        } catch (const MatchRefusedError& e) {
            // Searching backwards from position 0 can match at the start alone, so this checks a
            // prefix; some of the expected texts leave off the end of the message.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(base.matches().size(), 1u);
    EXPECT_EQ(Count(dir / "base.sqlite", "SELECT count(*) FROM shooters"), 1);
    // The same name in another season is another match; 29 February of a leap year is a date.
    EXPECT_NO_THROW(
        base.importMatch(Match("Printemps", "2028-02-29", "2028"), Scores({{"Anne", {1, 1, 1}}})));
}

// The base's refusals in both languages; what it keeps (a shooter's class, the course's bytes)
// is the same whatever the language it was written in.
TEST(ResultsBase, MessagesInTheLanguageInUseAndTheSameDataInBoth)
{
    testing::TempDir dir;
    testing::WriteBytes(dir / "text.sqlite", "ceci n'est pas une base\n");
    const struct {
        Language language;
        const char* duplicate;
        const char* badDate;
        const char* absent; // after the file name, as notABase
        const char* notABase;
    } cases[] = {
        {Language::French, "Le match « Printemps » de la saison « 2026 » est déjà dans la base.",
         "« 2026-02-30 » n'est pas une date AAAA-MM-JJ.", " : Fichier introuvable",
         " : ce n'est pas une base de résultats lisible."},
        {Language::English, "Match \"Printemps\" of season \"2026\" is already in the base.",
         "\"2026-02-30\" is not a date YYYY-MM-DD.",
         // The file error's own text is the platform's.
         ": ", ": this is not a readable results base."},
    };
    std::vector<MatchScores> stored;
    for (const auto& c : cases) {
        SetLanguage(c.language);
        // One base for each language, named by its code, so that the second round does not meet
        // the first one's match as a duplicate.
        const auto file = dir / (std::string(LanguageCode(c.language)) + ".sqlite");
        const MatchScores scores{{1, 3, 4}, {{"Anne", std::string(NoClassName), {1, 0, 1}}}};
        {
            ResultsBase base(file);
            const long long id = base.importMatch(Match("Printemps", "2026-04-12"), scores);
            base.addShooter(id, "Bruno", "");
            stored.push_back(base.scores(id));
            EXPECT_EQ(base.courseBytes(id), Match("", "").courseBytes);
            const auto refusal = [&](const NewMatch& match) -> std::string {
                try {
                    base.importMatch(match, scores);
                } catch (const MatchRefusedError& e) {
                    return e.what();
                }
                return "accepted";
            };
            EXPECT_EQ(refusal(Match("Printemps", "2026-05-01")), c.duplicate);
            EXPECT_EQ(refusal(Match("Été", "2026-02-30")), c.badDate);
        }
        const auto opening = [&](const char* name) -> std::string {
            try {
                ResultsBase base(dir / name, ResultsBase::Opening::ExistingOnly);
            } catch (const ResultsBaseError& e) {
                return e.what();
            }
            return "opened";
        };
        // Each message starts with the file's name as given.
        const std::string absent = (dir / "absent.sqlite").string() + c.absent;
        EXPECT_EQ(opening("absent.sqlite").rfind(absent, 0), 0u) << opening("absent.sqlite");
        EXPECT_EQ(opening("text.sqlite"), (dir / "text.sqlite").string() + c.notABase);
    }
    // The language is shared by the whole process. It goes back to French before the ASSERT, which
    // leaves the test at once on failure and would otherwise hand English to later tests.
    SetLanguage(Language::French);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], stored[0]);
    // Bruno was added with an empty class while English was in use, and the stored name is still
    // the fixed one, so a base written in one language reads the same in the other.
    EXPECT_EQ(stored[1].shooters[1].className, NoClassName);
}

// A match's percentage is relative to the best score of the class, not to the number of lines: in
// "Trois" A leads with 2 hits of 3 and gets 100, and B's single hit gives 50.
TEST(ResultsBase, LeagueOfASeasonInDateOrder)
{
    testing::TempDir dir;
    ResultsBase base(dir / "base.sqlite");
    // Imported out of date order; the other season does not count.
    base.importMatch(Match("Deux", "2026-06-01"), Scores({{"A", {0, 0, 0}}, {"B", {1, 1, 1}}}));
    base.importMatch(Match("Un", "2026-04-01"), Scores({{"A", {1, 1, 1}}, {"B", {1, 0, 1}}}));
    base.importMatch(Match("Trois", "2026-09-01"), Scores({{"A", {1, 1, 0}}, {"B", {1, 0, 0}}}));
    base.importMatch(Match("Autre", "2025-09-01", "2025"), Scores({{"B", {1, 1, 1}}}));
    EXPECT_EQ(base.seasonMatches("2026").front().name, "Un");
    // A: 100, 0, 100; B: 66.67, 100, 50. Best two: A 200, B 166.67.
    const std::vector<LeagueGroup> league = base.league("2026", 2);
    ASSERT_EQ(league.size(), 1u);
    // Points are in hundredths: 100 + 100 is 20000, and 100 + 66.67 gives 16667. The last two
    // numbers are the matches counted and the matches shot.
    EXPECT_EQ(league[0].rows,
              (std::vector<LeagueRow>{{1, "A", 20000, 2, 3}, {2, "B", 16667, 2, 3}}));
    EXPECT_TRUE(base.league("1999", 2).empty());
}

// A refused opening has to leave the disk as it found it: no file appears for a missing name,
// though SQLite creates one by default, and the text file keeps its bytes.
TEST(ResultsBase, FilesThatAreNotItsBaseAreRefusedUntouched)
{
    testing::TempDir dir;
    EXPECT_THROW(ResultsBase(dir / "absent.sqlite", ResultsBase::Opening::ExistingOnly),
                 ResultsBaseError);
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.sqlite"));

    testing::WriteBytes(dir / "text.sqlite", "Tireur;Classe\nceci n'est pas une base\n");
    EXPECT_THROW(ResultsBase(dir / "text.sqlite"), ResultsBaseError);
    EXPECT_EQ(testing::ReadBytes(dir / "text.sqlite"), "Tireur;Classe\nceci n'est pas une base\n");

    // Another program's SQLite file, and a base of a newer schema.
    for (const char* sql : {"CREATE TABLE other (x)", "PRAGMA user_version = 99"}) {
        const auto file = dir / (std::string(sql).substr(0, 6) + ".sqlite");
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        // Changes nothing in the first file, which already has the table, and gives the second one
        // its table. Both then hold exactly one schema entry, and the count at the end of the loop
        // shows that the refused opening added no tables.
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS other (x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        try {
            ResultsBase base(file);
            ADD_FAILURE() << "opened " << sql;
        } catch (const ResultsBaseError& e) {
            // The first letter of the statement tells the two cases apart: P for the newer schema
            // version, C for the foreign table.
            EXPECT_NE(std::string(e.what()).find(sql[0] == 'P' ? "version plus récente"
                                                               : "d'un autre programme"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(Count(file, "SELECT count(*) FROM sqlite_schema"), 1);
    }
}

TEST(ResultsBase, KillDuringAnImportLeavesNoHalfMatch)
{
    testing::TempDir dir;
    const auto file = dir / "base.sqlite";
    MatchScores big{{1, 3, 4}, {}};
    for (int k = 0; k < 200; ++k)
        big.shooters.push_back({"Tireur " + std::to_string(k), "Sénior", {1, 0, 1}});
    {
        // The block closes this connection before the fork, because a SQLite connection must not
        // be carried into a child process.
        ResultsBase base(file);
        base.importMatch(Match("Avant", "2026-03-01"), Scores({{"Anne", {1, 1, 1}}}));
    }
    // The child writes one byte into the pipe at k = 100 of 200 shooters, and the parent's read
    // blocks until it comes. The kill thus falls in the middle of the import without relying on a
    // delay.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Half the shooters written, the parent is told and the child waits to be killed.
        ResultsBase base(file);
        base.importMatch(Match("Pendant", "2026-04-01"), big, [&](std::size_t k) {
            if (k == 100) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                ::pause();
            }
        });
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // SIGKILL cannot be caught, so no destructor or rollback runs in the child. Waiting for it
    // ensures that the process and its file locks are gone before the base is reopened, and this
    // check shows that it had not reached _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(ready[0]);
    ::close(ready[1]);

    ResultsBase base(file);
    ASSERT_EQ(base.matches().size(), 1u);
    EXPECT_EQ(base.matches()[0].name, "Avant");
    // What remains is the earlier match: one shooter with three scores. Rows left by the
    // interrupted import would raise these counts even if its match were not listed.
    EXPECT_EQ(Count(file, "SELECT count(*) FROM shooters"), 1);
    EXPECT_EQ(Count(file, "SELECT count(*) FROM scores"), 3);
    // The base takes the same match again, whole.
    const long long id = base.importMatch(Match("Pendant", "2026-04-01"), big);
    EXPECT_EQ(base.scores(id), big);
}

TEST(ResultsBase, DefaultFileInTheUsersDataFolder)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv, which may invalidate the pointer from getenv. Later the
    // pointer serves just to tell a variable that was unset from one that was set, perhaps to an
    // empty text.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/u", 1);
    EXPECT_EQ(DefaultResultsBasePath(), std::filesystem::path("/data/u/ostrelin/resultats.sqlite"));
    ::setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    const std::filesystem::path home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (home.is_absolute()) {
        EXPECT_EQ(DefaultResultsBasePath(), home / ".local/share/ostrelin/resultats.sqlite");
    }
    if (saved)
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace ostrelin
