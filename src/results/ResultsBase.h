// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/League.h"
#include "results/ScoresFile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace ostrelin
{

// A results base that cannot be opened, read or written, or a match it refuses: what() is the
// whole message in the language in use.
class ResultsBaseError : public std::runtime_error
{
public:
    explicit ResultsBaseError(const std::string& message) : std::runtime_error(message) {}
};

// A match that is already in the base, or whose name, date or season cannot be taken.
class MatchRefusedError : public ResultsBaseError
{
public:
    using ResultsBaseError::ResultsBaseError;
};

struct MatchRecord {
    long long id = 0;
    std::string name;
    std::string date; // AAAA-MM-JJ
    std::string season;
    Discipline discipline = Discipline::FT;
    bool operator==(const MatchRecord&) const = default;
};

struct NewMatch {
    std::string name;
    std::string date;
    std::string season;
    Discipline discipline = Discipline::FT;
    std::string courseBytes; // the course file as saved
};

// Whether the text is a calendar date written AAAA-MM-JJ.
bool IsMatchDate(std::string_view text);

// Where the results base lies unless the user chooses another file:
// $XDG_DATA_HOME/ostrelin/resultats.sqlite, or ~/.local/share/ostrelin/resultats.sqlite. Empty
// when no home folder is known.
std::filesystem::path DefaultResultsBasePath();

// The club's results base: an SQLite file of matches (with the course file they were shot on),
// shooters and scores. Each change is one transaction: a process killed in the middle leaves
// the base as it was before it.
class ResultsBase
{
public:
    // The schema version this program writes; older bases are upgraded when opened.
    static constexpr int SchemaVersion = 1;

    enum class Opening { CreateIfMissing, ExistingOnly };
    // Opens (or creates) the base. Throws ResultsBaseError: a missing file with ExistingOnly,
    // a file that is not a results base, a base from a newer version of the program.
    explicit ResultsBase(const std::filesystem::path& file,
                         Opening opening = Opening::CreateIfMissing);
    ~ResultsBase();
    ResultsBase(const ResultsBase&) = delete;
    ResultsBase& operator=(const ResultsBase&) = delete;

    // Adds a match and its scores in one transaction; `afterShooter` (when given) is called
    // after each shooter's scores are written, inside the transaction. Returns the match's id.
    // Throws MatchRefusedError for a match already there (same season and name) or an
    // invalid name, date or season.
    long long importMatch(const NewMatch& match, const MatchScores& scores,
                          const std::function<void(std::size_t)>& afterShooter = {});
    // Every match, by season, date and name; or those of one season, by date and name.
    std::vector<MatchRecord> matches() const;
    std::vector<MatchRecord> seasonMatches(std::string_view season) const;
    // A match's scores, shooters in the order they were imported.
    MatchScores scores(long long matchId) const;
    std::string courseBytes(long long matchId) const;
    // Sets one score of a shooter of a match (one transaction).
    void setScore(long long matchId, std::string_view shooter, int line, int score);
    // Adds a shooter at the end of a match, every score 0. Throws MatchRefusedError when the
    // name is empty, holds a control character or is already in the match.
    void addShooter(long long matchId, std::string_view shooter, std::string_view className);
    void setShooterClass(long long matchId, std::string_view shooter, std::string_view className);
    void removeShooter(long long matchId, std::string_view shooter);
    // Replaces every shooter of a match with those of `scores` (whose lines must be the
    // match's), in one transaction.
    void replaceShooters(long long matchId, const MatchScores& scores);
    // Removes a match with its scores; shooters who shot nothing else go too.
    void deleteMatch(long long matchId);

    // The season's league: each match's results, then the best `best` percentages summed.
    std::vector<LeagueGroup> league(std::string_view season, int best) const;

private:
    sqlite3* m_db = nullptr;
    std::string m_name; // the file's name, for messages
};

} // namespace ostrelin
