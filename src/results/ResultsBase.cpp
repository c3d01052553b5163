// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsBase.h"

#include "platform/FileError.h"
#include "platform/Platform.h"
#include "results/MatchResults.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace ostrelin
{

// Keeps the matches of all seasons in an SQLite file and reads them back as MatchScores. Opening a
// base creates or upgrades its tables. The methods that change data work inside InTransaction,
// which counts on failures arriving as exceptions: Statement and Execute turn SQLite's error codes
// into them. SQLite itself is reached through the function table that Sqlite() fills at run time.
// League tables are not stored but computed from the scores at each call.
bool IsMatchDate(std::string_view t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return false;
    // Covers the positions other than the two dashes, so that the conversions below meet digits
    // only and cannot throw.
    for (std::size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[k] < '0' || t[k] > '9')
            return false;
    const auto number = [&](std::size_t from, std::size_t n) {
        return std::stoi(std::string(t.substr(from, n)));
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month was checked above, so the index stays in the table. 2024-02-29 passes with 28 + 1
    // days, while 1900-02-29 fails because 1900 is divisible by 100 but not by 400.
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::filesystem::path DefaultResultsBasePath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as is a relative HOME below, so the path does not depend on
    // the current directory.
    if (data != nullptr && data[0] == '/')
        return std::filesystem::path(data) / "ostrelin" / "resultats.sqlite";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "ostrelin" / "resultats.sqlite";
    // An empty path means that neither variable gave an absolute directory.
    return {};
}

namespace
{

// The tables of schema version 1. A match keeps its course file's bytes, so that later edits
// of that file change nothing in the base; its target lines and the class each shooter shot
// in are the match's own.
constexpr const char* SchemaVersion1 = R"sql(
CREATE TABLE matches (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL CHECK (name <> ''),
    date TEXT NOT NULL,
    season TEXT NOT NULL CHECK (season <> ''),
    discipline TEXT NOT NULL CHECK (discipline IN ('ft', 'hft')),
    course_file BLOB NOT NULL,
    UNIQUE (season, name)
);
CREATE TABLE match_lines (
    match_id INTEGER NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
    line INTEGER NOT NULL CHECK (line BETWEEN 1 AND 50),
    PRIMARY KEY (match_id, line)
);
CREATE TABLE shooters (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL CHECK (name <> ''),
    club TEXT NOT NULL DEFAULT '',
    class TEXT NOT NULL DEFAULT '',
    UNIQUE (name, club)
);
CREATE TABLE entries (
    match_id INTEGER NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
    shooter_id INTEGER NOT NULL REFERENCES shooters (id),
    position INTEGER NOT NULL,
    class TEXT NOT NULL,
    PRIMARY KEY (match_id, shooter_id)
);
CREATE TABLE scores (
    match_id INTEGER NOT NULL,
    shooter_id INTEGER NOT NULL,
    line INTEGER NOT NULL,
    score INTEGER NOT NULL CHECK (score BETWEEN 0 AND 2),
    PRIMARY KEY (match_id, shooter_id, line),
    FOREIGN KEY (match_id, shooter_id) REFERENCES entries (match_id, shooter_id)
        ON DELETE CASCADE,
    FOREIGN KEY (match_id, line) REFERENCES match_lines (match_id, line) ON DELETE CASCADE
);
CREATE INDEX entries_by_shooter ON entries (shooter_id);
)sql";

// The steps from each version to the next: step k takes a base of version k to version k + 1.
constexpr const char* SchemaSteps[] = {SchemaVersion1};
// A step added without raising SchemaVersion, or the reverse, fails to build.
static_assert(std::size(SchemaSteps) == ResultsBase::SchemaVersion);

// SQLite's functions, from the system's library, loaded the first time a base is opened rather
// than with the programs at every start: the window program mostly never opens one. A library
// that cannot be loaded is said as the base's opening failure; the next opening tries again.
struct SqliteFunctions {
    // decltype takes the exact signatures from SQLite's header without calling for the symbols at
    // link time. A new member also needs its find line in Sqlite(), or it stays null.
    decltype(&::sqlite3_bind_blob) bind_blob;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_changes) changes;
    decltype(&::sqlite3_clear_bindings) clear_bindings;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_errcode) errcode;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_free) free;
    decltype(&::sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_step) step;
};

const SqliteFunctions& Sqlite()
{
    // Initialised once, even with several threads calling. If the lambda throws, the static stays
    // uninitialised and the next call runs it again.
    static const SqliteFunctions functions = [] {
        // The addresses found here are used long after this local object is gone, so the library
        // must stay loaded past its destruction.
        const platform::SystemLibrary library("libsqlite3.so.0");
        SqliteFunctions f{};
        const auto find = [&library](auto& function, const char* name) {
            void* address = library.function(name);
            static_assert(sizeof function == sizeof address);
            // Copies the bits of the address, because C++ does not promise a cast from an object
            // pointer to a function pointer. The assertion above makes sure that both have the
            // same size.
            std::memcpy(&function, &address, sizeof function);
        };
        find(f.bind_blob, "sqlite3_bind_blob");
        find(f.bind_int64, "sqlite3_bind_int64");
        find(f.bind_text, "sqlite3_bind_text");
        find(f.busy_timeout, "sqlite3_busy_timeout");
        find(f.changes, "sqlite3_changes");
        find(f.clear_bindings, "sqlite3_clear_bindings");
        find(f.close, "sqlite3_close");
        find(f.column_blob, "sqlite3_column_blob");
        find(f.column_bytes, "sqlite3_column_bytes");
        find(f.column_int64, "sqlite3_column_int64");
        find(f.errcode, "sqlite3_errcode");
        find(f.errmsg, "sqlite3_errmsg");
        find(f.exec, "sqlite3_exec");
        find(f.finalize, "sqlite3_finalize");
        find(f.free, "sqlite3_free");
        find(f.last_insert_rowid, "sqlite3_last_insert_rowid");
        find(f.open_v2, "sqlite3_open_v2");
        find(f.prepare_v2, "sqlite3_prepare_v2");
        find(f.reset, "sqlite3_reset");
        find(f.step, "sqlite3_step");
        return f;
    }();
    return functions;
}

// The base's last failure as a message naming the file: a file that is not an SQLite base (or
// a damaged one) says so in plain words.
[[noreturn]] void ThrowBaseError(sqlite3* db, const std::string& name, const std::string& detail)
{
    // This is the code of the latest call on the connection, so the function must be reached
    // before another call replaces it.
    const int code = Sqlite().errcode(db);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw ResultsBaseError(
            FormatText(Tr("results", "%1 : ce n'est pas une base de résultats lisible."), {name}));
    throw ResultsBaseError(
        FormatText(Tr("results", "%1 : erreur de la base de résultats : %2"), {name, detail}));
}

// One prepared statement; values are always bound, never pasted into the SQL text.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql, const std::string& baseName)
        : m_db(db), m_name(baseName)
    {
        // Compiles a single statement, reading the text up to its terminating zero. On failure
        // SQLite leaves m_stmt null, so nothing leaks although the destructor of a half-built
        // object does not run.
        if (Sqlite().prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    // Also ends a query left in the middle of its rows, as when a caller takes just the first one.
    ~Statement() { Sqlite().finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in ?1, while result columns count from 0. Returning the
    // statement lets the binds be chained.
    Statement& bind(int k, long long value)
    {
        check(Sqlite().bind_int64(m_stmt, k, value));
        return *this;
    }
    Statement& bind(int k, std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text may vanish
        // before the statement runs.
        check(Sqlite().bind_text(m_stmt, k, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bindBlob(int k, std::string_view bytes)
    {
        check(Sqlite().bind_blob(m_stmt, k, bytes.data(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT));
        return *this;
    }
    // Steps once: true while there is a row.
    bool step()
    {
        const int rc = Sqlite().step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        // Whatever is neither a row nor the end is a failure, such as a broken constraint or a
        // lock still held after the busy timeout.
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    // For statements whose rows do not matter. It runs to the end and resets, so that the
    // statement holds no lock, but the bound values stay until reset().
    void run()
    {
        while (step()) {
        }
        Sqlite().reset(m_stmt);
    }
    // Needed before binding again, since SQLite refuses a bind on a statement that has been
    // stepped and not reset. Clearing the bindings keeps a value of the previous round from
    // slipping into the next.
    void reset()
    {
        Sqlite().reset(m_stmt);
        Sqlite().clear_bindings(m_stmt);
    }
    long long integer(int column) const { return Sqlite().column_int64(m_stmt, column); }
    std::string text(int column) const
    {
        // Read as a blob with its size, so that zero bytes inside a course file survive. The
        // pointer is null for NULL and for an empty blob, and both become an empty string.
        const void* data = Sqlite().column_blob(m_stmt, column);
        const int size = Sqlite().column_bytes(m_stmt, column);
        return data == nullptr
                   ? std::string()
                   : std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            fail();
    }
    [[noreturn]] void fail() const { ThrowBaseError(m_db, m_name, Sqlite().errmsg(m_db)); }

    // Borrowed from the ResultsBase, which closes it.
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    // A reference, so the name must outlive the statement; a temporary string must not be passed
    // to the constructor.
    const std::string& m_name;
};

// Unlike Statement, exec runs several statements from one text, which the schema needs. It binds
// no values, so the SQL must hold no text that comes from a user.
void Execute(sqlite3* db, const char* sql, const std::string& name)
{
    char* message = nullptr;
    if (Sqlite().exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the message is freed. Freeing a null message does nothing.
        const std::string text = message != nullptr ? message : Sqlite().errmsg(db);
        Sqlite().free(message);
        ThrowBaseError(db, name, text);
    }
}

// Runs `body` in one transaction: committed when it returns, rolled back when it throws.
template <class Body> auto InTransaction(sqlite3* db, const std::string& name, Body body)
{
    // IMMEDIATE takes the write lock at the start, so what the body reads cannot be changed by
    // another process before the body writes. It stands outside the try because a failed BEGIN
    // leaves nothing to roll back. SQLite does not nest transactions, so a body must not call a
    // method that opens its own.
    Execute(db, "BEGIN IMMEDIATE", name);
    try {
        // A void result cannot be kept in a variable across the COMMIT, hence the two branches.
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            Execute(db, "COMMIT", name);
        } else {
            auto result = body();
            Execute(db, "COMMIT", name);
            return result;
        }
    } catch (...) {
        // The outcome is ignored on purpose: SQLite may already have rolled back by itself, and
        // the caller must get the first error, not one from here.
        Sqlite().exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int UserVersion(sqlite3* db, const std::string& name)
{
    // SQLite gives a new base the version 0, which makes the creation of the tables simply step 0
    // of the upgrade.
    Statement version(db, "PRAGMA user_version", name);
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

// Refuses an empty text or one that holds a control character, with `refusal`.
void CheckMatchText(std::string_view text, const char* refusal)
{
    // A text passes only when DisplayedText gives it back unchanged.
    if (text.empty() || DisplayedText(text) != text)
        throw MatchRefusedError(refusal);
}

const char* ShooterNameRefused()
{
    return Tr("results", "Le nom du tireur est vide ou contient un caractère de contrôle.");
}

// Writes the shooters of `scores` into match `id`, from entry position `first` on, each with
// its scores; a shooter already known (by name) is found again and takes the new class.
void InsertShooters(sqlite3* db, const std::string& name, long long id, const MatchScores& scores,
                    long long first, const std::function<void(std::size_t)>& afterShooter)
{
    // Prepared once and reused for each shooter. The caller must have opened a transaction and
    // written the match's lines, since every score row refers to one. The search asks for an empty
    // club because the insert below leaves the club at its default, the empty text.
    Statement findShooter(db, "SELECT id FROM shooters WHERE name = ?1 AND club = ''", name);
    Statement insertShooter(db, "INSERT INTO shooters (name, class) VALUES (?1, ?2)", name);
    Statement updateClass(db, "UPDATE shooters SET class = ?2 WHERE id = ?1", name);
    Statement insertEntry(
        db, "INSERT INTO entries (match_id, shooter_id, position, class) VALUES (?1, ?2, ?3, ?4)",
        name);
    Statement insertScore(
        db, "INSERT INTO scores (match_id, shooter_id, line, score) VALUES (?1, ?2, ?3, ?4)", name);
    for (std::size_t k = 0; k < scores.shooters.size(); ++k) {
        const ShooterScores& s = scores.shooters[k];
        CheckMatchText(s.name, ShooterNameRefused());
        findShooter.reset();
        findShooter.bind(1, s.name);
        long long shooterId = 0;
        if (findShooter.step()) {
            shooterId = findShooter.integer(0);
            updateClass.reset();
            updateClass.bind(1, shooterId).bind(2, s.className).run();
        } else {
            insertShooter.reset();
            insertShooter.bind(1, s.name).bind(2, s.className).run();
            // Read at once: the inserts into entries and scores below would replace it.
            shooterId = Sqlite().last_insert_rowid(db);
        }
        // The entry goes in before its scores, which refer to it. A name that occurs twice finds
        // the same shooter again, breaks the primary key of entries and so undoes the whole
        // transaction.
        insertEntry.reset();
        insertEntry.bind(1, id).bind(2, shooterId).bind(3, first + static_cast<long long>(k));
        insertEntry.bind(4, s.className).run();
        // Scores are matched to lines by index, so s.scores needs at least as many values as there
        // are lines.
        for (std::size_t j = 0; j < scores.lines.size(); ++j) {
            insertScore.reset();
            insertScore.bind(1, id).bind(2, shooterId).bind(3, scores.lines[j]);
            insertScore.bind(4, s.scores[j]).run();
        }
        // Called inside the transaction, so an exception thrown by the callback takes back
        // everything written so far.
        if (afterShooter)
            afterShooter(k);
    }
}

void RemoveUnusedShooters(sqlite3* db, const std::string& name)
{
    // Counts the entries of all matches, so a shooter stays while one match still has them. It has
    // to run after the entries are deleted.
    Execute(db, "DELETE FROM shooters WHERE id NOT IN (SELECT shooter_id FROM entries)", name);
}

} // namespace

// A constructor that throws gets no destructor call, so each failing path after the open closes
// the connection itself.
ResultsBase::ResultsBase(const std::filesystem::path& file, Opening opening)
    : m_name(DisplayedName(PathToUtf8(file)))
{
    std::error_code error;
    if (opening == Opening::ExistingOnly && !std::filesystem::exists(file, error))
        throw ResultsBaseError(
            FormatText(Tr("results", "%1 : %2"), {m_name, FileErrorMessage(ENOENT)}));
    // A missing file passes this test, so that it can still be created below.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw ResultsBaseError(
            FormatText(Tr("results", "%1 : %2"), {m_name, FileErrorMessage(ErrorNotARegularFile)}));
    // FULLMUTEX makes each single SQLite call exclusive, but not a pair such as a step followed by
    // changes() or last_insert_rowid().
    const int flags = SQLITE_OPEN_READWRITE |
                      (opening == Opening::CreateIfMissing ? SQLITE_OPEN_CREATE : 0) |
                      SQLITE_OPEN_FULLMUTEX;
    try {
        // Called only to load the library here, so that a load failure is reported as a failure to
        // open this base.
        Sqlite();
    } catch (const std::runtime_error& e) {
        throw ResultsBaseError(
            FormatText(Tr("results", "%1 : ouverture impossible de la base de résultats : %2"),
                       {m_name, e.what()}));
    }
    // SQLite usually hands out a connection even when the open fails. It carries the message and
    // still has to be closed; it is null only when memory ran out.
    if (Sqlite().open_v2(PathToUtf8(file).c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string message =
            m_db != nullptr ? Sqlite().errmsg(m_db) : Tr("results", "mémoire");
        Sqlite().close(m_db);
        throw ResultsBaseError(
            FormatText(Tr("results", "%1 : ouverture impossible de la base de résultats : %2"),
                       {m_name, message}));
    }
    try {
        // Waits up to 5000 ms for a lock held by another process. Set first, so that the schema
        // work below waits as well.
        Sqlite().busy_timeout(m_db, 5000);
        // SQLite keeps this setting per connection and ignores it inside a transaction. Without it
        // the ON DELETE CASCADE clauses that the removing methods count on may not act.
        Execute(m_db, "PRAGMA foreign_keys = ON", m_name);
        // Reading the schema is the first access to the file: a file that is not a base
        // says so here.
        const int version = UserVersion(m_db, m_name);
        // Tested before the journal mode and the upgrade, so that a newer base is left as it was.
        if (version > SchemaVersion)
            throw ResultsBaseError(
                FormatText(Tr("results", "%1 : cette base de résultats vient d'une version plus "
                                         "récente du programme (schéma %2) ; elle n'est pas "
                                         "modifiée."),
                           {m_name, std::to_string(version)}));
        // Version 0 is either an empty file or a base that never set its version. One entry in the
        // schema is enough to tell them apart, and a base with such an entry is refused before a
        // table is added to it.
        if (version == 0) {
            Statement tables(m_db, "SELECT count(*) FROM sqlite_schema", m_name);
            if (tables.step() && tables.integer(0) > 0)
                throw ResultsBaseError(
                    FormatText(Tr("results", "%1 : ce n'est pas une base de résultats (une base "
                                             "SQLite d'un autre programme)."),
                               {m_name}));
        }
        // With write-ahead logging, readers can go on while another connection writes. The mode
        // cannot be switched inside a transaction, so it comes before the upgrade.
        Execute(m_db, "PRAGMA journal_mode = WAL", m_name);
        if (version < SchemaVersion) {
            InTransaction(m_db, m_name, [&] {
                // Read again inside the transaction: another process may have upgraded it.
                for (int v = UserVersion(m_db, m_name); v < SchemaVersion; ++v) {
                    // With v = 0 this runs the first step, after which the version becomes 1.
                    Execute(m_db, SchemaSteps[v], m_name);
                    Execute(m_db, ("PRAGMA user_version = " + std::to_string(v + 1)).c_str(),
                            m_name);
                }
            });
        }
    } catch (...) {
        Sqlite().close(m_db);
        throw;
    }
}

ResultsBase::~ResultsBase()
{
    // SQLite refuses to close a connection that still has statements. Here they are locals of the
    // methods and are finalized before those return.
    Sqlite().close(m_db);
}

long long ResultsBase::importMatch(const NewMatch& match, const MatchScores& scores,
                                   const std::function<void(std::size_t)>& afterShooter)
{
    // The match's own texts and date are checked before the transaction, while shooter names are
    // checked as they are written, where a refusal rolls the whole import back.
    CheckMatchText(match.name,
                   Tr("results", "Le nom du match est vide ou contient un caractère de contrôle."));
    CheckMatchText(match.season, Tr("results", "Le nom de la saison est vide ou contient un "
                                               "caractère de contrôle."));
    if (!IsMatchDate(match.date))
        throw MatchRefusedError(FormatText(Tr("results", "« %1 » n'est pas une date AAAA-MM-JJ."),
                                           {DisplayedText(match.date)}));
    return InTransaction(m_db, m_name, [&] {
        // Looked up under the write lock, so no other process can add the same match in between.
        // The UNIQUE constraint would stop a duplicate too, but with a less helpful message.
        Statement existing(m_db, "SELECT 1 FROM matches WHERE season = ?1 AND name = ?2", m_name);
        existing.bind(1, match.season).bind(2, match.name);
        if (existing.step())
            throw MatchRefusedError(FormatText(
                Tr("results", "Le match « %1 » de la saison « %2 » est déjà dans la base."),
                {match.name, match.season}));
        Statement insertMatch(m_db,
                              "INSERT INTO matches (name, date, season, discipline, course_file) "
                              "VALUES (?1, ?2, ?3, ?4, ?5)",
                              m_name);
        insertMatch.bind(1, match.name).bind(2, match.date).bind(3, match.season);
        insertMatch.bind(4, DisciplineKey(match.discipline)).bindBlob(5, match.courseBytes);
        insertMatch.run();
        // Kept now, because the inserts that follow change the last row id.
        const long long id = Sqlite().last_insert_rowid(m_db);
        Statement insertLine(m_db, "INSERT INTO match_lines (match_id, line) VALUES (?1, ?2)",
                             m_name);
        // The lines must be there before InsertShooters, whose score rows refer to them. A
        // repeated line or one outside 1 to 50 breaks a constraint and undoes the import.
        for (int line : scores.lines) {
            insertLine.reset();
            insertLine.bind(1, id).bind(2, line).run();
        }
        InsertShooters(m_db, m_name, id, scores, 0, afterShooter);
        return id;
    });
}

namespace
{

std::vector<MatchRecord> MatchRows(Statement& query)
{
    std::vector<MatchRecord> list;
    // The columns are read by number: a query given to this function must select id, name, date,
    // season and discipline in that order. An unknown discipline key reads as FT.
    while (query.step())
        list.push_back({query.integer(0), query.text(1), query.text(2), query.text(3),
                        DisciplineFromKey(query.text(4)).value_or(Discipline::FT)});
    return list;
}

} // namespace

std::vector<MatchRecord> ResultsBase::matches() const
{
    // Dates are stored as YYYY-MM-DD, so their text order is their time order.
    Statement query(m_db,
                    "SELECT id, name, date, season, discipline FROM matches "
                    "ORDER BY season, date, name",
                    m_name);
    return MatchRows(query);
}

std::vector<MatchRecord> ResultsBase::seasonMatches(std::string_view season) const
{
    Statement query(m_db,
                    "SELECT id, name, date, season, discipline FROM matches WHERE season = ?1 "
                    "ORDER BY date, name",
                    m_name);
    // The date order of this query decides the order in which a league's classes first appear.
    query.bind(1, season);
    return MatchRows(query);
}

MatchScores ResultsBase::scores(long long matchId) const
{
    // An unknown match is no error: both lists come back empty.
    MatchScores scores;
    Statement lines(m_db, "SELECT line FROM match_lines WHERE match_id = ?1 ORDER BY line", m_name);
    lines.bind(1, matchId);
    while (lines.step())
        scores.lines.push_back(static_cast<int>(lines.integer(0)));
    // Gives one row per score. Ordering by position keeps a shooter's rows together, and ordering
    // by line makes the scores follow the same order as scores.lines.
    Statement rows(m_db,
                   "SELECT s.name, e.class, c.line, c.score FROM entries e "
                   "JOIN shooters s ON s.id = e.shooter_id "
                   "JOIN scores c ON c.match_id = e.match_id AND c.shooter_id = e.shooter_id "
                   "WHERE e.match_id = ?1 ORDER BY e.position, c.line",
                   m_name);
    rows.bind(1, matchId);
    while (rows.step()) {
        // A change of name starts the next shooter: with 2 shooters on 3 lines, rows 1 and 4 of
        // the 6 do so.
        if (scores.shooters.empty() || scores.shooters.back().name != rows.text(0))
            scores.shooters.push_back({rows.text(0), rows.text(1), {}});
        scores.shooters.back().scores.push_back(static_cast<int>(rows.integer(3)));
    }
    return scores;
}

std::string ResultsBase::courseBytes(long long matchId) const
{
    Statement query(m_db, "SELECT course_file FROM matches WHERE id = ?1", m_name);
    query.bind(1, matchId);
    // An unknown match gives an empty string, just as an empty course file would.
    return query.step() ? query.text(0) : std::string();
}

void ResultsBase::setScore(long long matchId, std::string_view shooter, int line, int score)
{
    InTransaction(m_db, m_name, [&] {
        // The table's own check allows 0 to 2 whatever the discipline, so the limit for this match
        // has to come from its row.
        Statement discipline(m_db, "SELECT discipline FROM matches WHERE id = ?1", m_name);
        discipline.bind(1, matchId);
        if (!discipline.step())
            throw ResultsBaseError(
                FormatText(Tr("results", "%1 : ce match n'est pas dans la base."), {m_name}));
        const Discipline d = DisciplineFromKey(discipline.text(0)).value_or(Discipline::FT);
        if (score < 0 || score > MaximumPerTarget(d))
            throw MatchRefusedError(
                FormatText(Tr("results", "Un score %1 va de 0 à %2."),
                           {DisciplineTitle(d), std::to_string(MaximumPerTarget(d))}));
        Statement update(m_db,
                         "UPDATE scores SET score = ?4 WHERE match_id = ?1 AND line = ?3 AND "
                         "shooter_id = (SELECT id FROM shooters WHERE name = ?2 AND club = '')",
                         m_name);
        update.bind(1, matchId).bind(2, shooter).bind(3, line).bind(4, score).run();
        // SQLite counts a matched row even when the score was already the same, so 0 means that
        // the match has no such shooter or line. The exception rolls back.
        if (Sqlite().changes(m_db) != 1)
            throw ResultsBaseError(FormatText(
                Tr("results", "%1 : le score à changer n'est pas dans la base."), {m_name}));
    });
}

void ResultsBase::addShooter(long long matchId, std::string_view shooter,
                             std::string_view className)
{
    CheckMatchText(shooter, ShooterNameRefused());
    // Gives the match's lines and allows a clear refusal. Should the shooter be added by another
    // process before the transaction starts, the primary key of entries still refuses the second
    // entry.
    const MatchScores current = scores(matchId);
    for (const ShooterScores& s : current.shooters)
        if (s.name == shooter)
            throw MatchRefusedError(
                FormatText(Tr("results", "Le tireur « %1 » est déjà dans ce match."), {shooter}));
    // The newcomer gets a 0 on each line. These rows are needed because setScore updates existing
    // scores and does not insert new ones.
    MatchScores added{current.lines,
                      {{std::string(shooter),
                        className.empty() ? std::string(NoClassName) : std::string(className),
                        std::vector<int>(current.lines.size(), 0)}}};
    InTransaction(m_db, m_name, [&] {
        // The -1 stands for a match without entries, so that its first shooter gets position 0.
        // Removed shooters leave gaps: after 0, 1 and 4 comes 5, which is enough since positions
        // only order.
        Statement last(m_db, "SELECT coalesce(max(position), -1) FROM entries WHERE match_id = ?1",
                       m_name);
        last.bind(1, matchId);
        const long long position = last.step() ? last.integer(0) + 1 : 0;
        InsertShooters(m_db, m_name, matchId, added, position, {});
    });
}

void ResultsBase::setShooterClass(long long matchId, std::string_view shooter,
                                  std::string_view className)
{
    // An empty class is stored as NoClassName, as in addShooter, so only a control character can
    // make the check below fail.
    const std::string cls = className.empty() ? std::string(NoClassName) : std::string(className);
    CheckMatchText(cls, Tr("results", "Le nom de la classe est vide ou contient un caractère de "
                                      "contrôle."));
    InTransaction(m_db, m_name, [&] {
        // Changes the class in this match alone. The class kept with the shooter stays, whereas
        // InsertShooters overwrites it.
        Statement update(m_db,
                         "UPDATE entries SET class = ?3 WHERE match_id = ?1 AND shooter_id = "
                         "(SELECT id FROM shooters WHERE name = ?2 AND club = '')",
                         m_name);
        update.bind(1, matchId).bind(2, shooter).bind(3, cls).run();
        if (Sqlite().changes(m_db) != 1)
            throw ResultsBaseError(
                FormatText(Tr("results", "%1 : ce tireur n'est pas dans le match."), {m_name}));
    });
}

void ResultsBase::removeShooter(long long matchId, std::string_view shooter)
{
    InTransaction(m_db, m_name, [&] {
        // The scores go with the entry through the cascade. A shooter who is not in the match is
        // no error here: nothing is deleted.
        Statement remove(m_db,
                         "DELETE FROM entries WHERE match_id = ?1 AND shooter_id = "
                         "(SELECT id FROM shooters WHERE name = ?2 AND club = '')",
                         m_name);
        remove.bind(1, matchId).bind(2, shooter).run();
        RemoveUnusedShooters(m_db, m_name);
    });
}

void ResultsBase::replaceShooters(long long matchId, const MatchScores& replacement)
{
    InTransaction(m_db, m_name, [&] {
        Statement lines(m_db, "SELECT line FROM match_lines WHERE match_id = ?1 ORDER BY line",
                        m_name);
        lines.bind(1, matchId);
        std::vector<int> matchLines;
        while (lines.step())
            matchLines.push_back(static_cast<int>(lines.integer(0)));
        // The stored lines are read in ascending order and compared as a list, so the replacement
        // must list the same lines in ascending order too.
        if (matchLines != replacement.lines)
            throw MatchRefusedError(
                Tr("results", "Les lignes de cible des scores ne sont pas celles du match."));
        // The old entries go first, or a shooter present in both lists would break the primary
        // key.
        Statement remove(m_db, "DELETE FROM entries WHERE match_id = ?1", m_name);
        remove.bind(1, matchId).run();
        InsertShooters(m_db, m_name, matchId, replacement, 0, {});
        // Last on purpose: a shooter who is in both lists has an entry again by now and keeps the
        // same id.
        RemoveUnusedShooters(m_db, m_name);
    });
}

void ResultsBase::deleteMatch(long long matchId)
{
    InTransaction(m_db, m_name, [&] {
        // The cascade takes the match's lines, entries and scores along. An unknown id deletes no
        // match.
        Statement remove(m_db, "DELETE FROM matches WHERE id = ?1", m_name);
        remove.bind(1, matchId).run();
        // Comes after the match, since its entries would otherwise still hold its shooters.
        Execute(m_db, "DELETE FROM shooters WHERE id NOT IN (SELECT shooter_id FROM entries)",
                m_name);
    });
}

std::vector<LeagueGroup> ResultsBase::league(std::string_view season, int best) const
{
    std::vector<std::vector<ResultGroup>> results;
    // Ranks each match afresh from its stored scores, so a corrected score shows in the next
    // league without further upkeep.
    for (const MatchRecord& match : seasonMatches(season))
        results.push_back(MatchResults(scores(match.id), match.discipline));
    return BuildLeague(results, best);
}

} // namespace ostrelin
