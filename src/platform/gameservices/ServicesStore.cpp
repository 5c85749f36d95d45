/*
 * Keeps the accounts, achievements, scores and saved games of the local services in one SQLite
 * file. The constructor prepares the tables before anything else can run. The rules on which value
 * wins are written into the upserts, so comparing and writing are one transaction and no other
 * process can come between them. The converters take columns by position and have to match the
 * order in the SELECTs that feed them.
 */
#include "platform/gameservices/ServicesStore.h"

#include "engine/core/Format.h"
#include "platform/device/Identity.h"

#include <algorithm>

namespace {

using Row = Database::Row;

// Runs in this order at each opening. On a file that has the tables already the CREATE statements
// change nothing, so an edited column would reach only new files.
constexpr Database::Sql SetUp[] = {
    // With a write-ahead log no frame waits for the disk, and a second game can read while this one writes.
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    R"(CREATE TABLE IF NOT EXISTS achievements (user TEXT, id TEXT, percent REAL NOT NULL, reported TEXT,
       PRIMARY KEY (user, id)))",
    R"(CREATE TABLE IF NOT EXISTS scores (board TEXT, user TEXT, value INTEGER NOT NULL, arrival INTEGER NOT NULL,
       PRIMARY KEY (board, user)))",
    R"(CREATE VIEW IF NOT EXISTS ranks AS SELECT board, user, value,
       row_number() OVER (PARTITION BY board ORDER BY value DESC, arrival) AS place FROM scores)",
    R"(CREATE TABLE IF NOT EXISTS saves (user TEXT, name TEXT, data BLOB, played INTEGER NOT NULL, description TEXT,
       cover BLOB, revision INTEGER NOT NULL, PRIMARY KEY (user, name)))",
};

template <class T>
std::vector<T> Each(const std::vector<Row>& rows, T (*convert)(const Row&)) {
    std::vector<T> items;
    std::ranges::transform(rows, std::back_inserter(items), convert);
    return items;
}

UserProfile ToProfile(const Row& row) {
    return {row.Text(0), row.Text(1)};
}

Achievement ToAchievement(const Row& row) {
    return {row.Text(0), row.Maybe<double>(1).value_or(0), row.Text(2)};
}

BoardScore ToScore(const Row& row) {
    return {int(row.Int(0)), row.Int(1), Format("{0:N0}", row.Int(1)), row.Text(2)};
}

template <class T>
Database::Value OrNull(const std::optional<T>& value) {
    return value ? Database::Value(*value) : Database::Value();
}

} // namespace

ServicesStore::ServicesStore(const std::filesystem::path& path) : File(path) {
    for (const Database::Sql statement : SetUp)
        File.Run(statement);
}

UserProfile ServicesStore::Account(const std::string& name) {
    // A known name hits the conflict and keeps its row: with (A, Ann) stored, inserting (B, Ann)
    // gives back A, and B is dropped. The update changes nothing but is needed, since RETURNING
    // yields no row after DO NOTHING.
    const std::vector<Row> rows =
        File.Run("INSERT INTO users VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET name = ?2 RETURNING id, name",
                 {RandomIdentifier(), name});
    if (rows.empty())
        throw Database::Error("the account was not stored");
    return ToProfile(rows.front());
}

std::vector<UserProfile> ServicesStore::OtherUsers(const std::string& userId) {
    return Each(File.Run("SELECT id, name FROM users WHERE id != ?1 ORDER BY name", {userId}), ToProfile);
}

std::vector<UserProfile> ServicesStore::Users(const std::vector<std::string>& userIds) {
    std::vector<UserProfile> users;
    for (const std::string& id : userIds)
        for (const Row& row : File.Run("SELECT id, name FROM users WHERE id = ?1", {id}))
            users.push_back(ToProfile(row));
    return users;
}

std::vector<Achievement> ServicesStore::Achievements(const std::string& userId) {
    return Each(File.Run("SELECT id, percent, reported FROM achievements WHERE user = ?1 ORDER BY id", {userId}),
                ToAchievement);
}

void ServicesStore::RaiseProgress(const std::string& userId, const std::string& achievementId, double percent) {
    // With 40 stored, a report of 25 or 40 leaves both the percent and its time alone, and 60
    // replaces both.
    File.Run("INSERT INTO achievements VALUES (?1, ?2, ?3, ?4)"
             " ON CONFLICT DO UPDATE SET percent = ?3, reported = ?4 WHERE percent < ?3",
             {userId, achievementId, percent, UtcTimestamp()});
}

void ServicesStore::RaiseScore(const std::string& userId, const std::string& boardId, std::int64_t score) {
    // A raised score takes a new arrival number. If A has 80 with arrival 1 and B has 100 with
    // arrival 2, then A reaching 100 gets arrival 3 and B stays first; with its old number A would
    // pass B.
    File.Run("INSERT INTO scores VALUES (?1, ?2, ?3, (SELECT coalesce(max(arrival), 0) + 1 FROM scores))"
             " ON CONFLICT DO UPDATE SET value = ?3, arrival = excluded.arrival WHERE value < ?3",
             {boardId, userId, score});
}

std::vector<BoardScore> ServicesStore::ScoresOfUser(const std::string& boardId, const std::string& userId) {
    return Each(File.Run("SELECT place, value, user FROM ranks WHERE board = ?1 AND user = ?2", {boardId, userId}),
                ToScore);
}

std::vector<BoardScore> ServicesStore::ScoresByRank(const std::string& boardId, int firstRank, int rows) {
    // SQLite reads a negative LIMIT as no limit, hence the lower bound of 0. A first rank below 1
    // simply starts at place 1.
    return Each(
        File.Run("SELECT place, value, user FROM ranks WHERE board = ?1 AND place >= ?2 ORDER BY place LIMIT ?3",
                 {boardId, firstRank, std::max(rows, 0)}),
        ToScore);
}

SavedGameMetadata ServicesStore::Describe(const std::string& userId, const std::string& name) {
    // The cover itself is not loaded: for a save named slot1 that has one, the column holds
    // cover:slot1.
    const std::vector<Row> rows =
        File.Run("SELECT played, description, iif(cover IS NULL, NULL, 'cover:' || name), revision FROM saves"
                 " WHERE user = ?1 AND name = ?2",
                 {userId, name});
    if (rows.empty())
        return {name};
    const Row& row = rows.front();
    return {name, row.Int(0), row.Maybe<std::string>(1), row.Maybe<std::string>(2), row.Int(3)};
}

SavedGames::Data ServicesStore::Read(const std::string& userId, const std::string& name) {
    const std::vector<Row> rows = File.Run("SELECT data FROM saves WHERE user = ?1 AND name = ?2", {userId, name});
    return rows.empty() ? SavedGames::Data() : rows.front().Maybe<Database::Blob>(0).value_or(SavedGames::Data());
}

bool ServicesStore::Write(const std::string& userId, const SavedGameMetadata& game, const SavedGameUpdate& update,
                          const SavedGames::Data& data) {
    // No returned row means the stored version stayed. Opened at revision 3, with revision 4 and
    // 500 seconds stored since: a commit with 450 fails both tests and gives false, while 500 wins
    // the tie. At an unchanged revision the played time does not matter, so it may also go down. A
    // missing row is inserted at revision 1.
    return !File.Run("INSERT INTO saves VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1) ON CONFLICT DO UPDATE SET data = ?3,"
                     " played = ?4, description = coalesce(?5, description), cover = coalesce(?6, cover),"
                     " revision = revision + 1 WHERE revision = ?7 OR played <= ?4 RETURNING revision",
                     {userId, game.Name, data, update.PlayedSeconds, OrNull(update.Description),
                      OrNull(update.CoverPng), game.Revision})
                .empty();
}

void ServicesStore::Delete(const std::string& userId, const std::string& name) {
    // A name without a row is no error, and a later commit under a deleted name starts again at
    // revision 1.
    File.Run("DELETE FROM saves WHERE user = ?1 AND name = ?2", {userId, name});
}
