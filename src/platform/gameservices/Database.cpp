#include "platform/gameservices/Database.h"

#include "engine/core/Files.h"

#include <sqlite3.h>

namespace {

/// Far beyond the scores and saves of any player, where the bound of the game's other files is not.
constexpr std::size_t MaxBytes = std::size_t(1) << 30;

/// Far longer than another game's write takes, and short enough to pass as one slow frame.
constexpr int LockWaitMs = 200;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* blob = std::get_if<Database::Blob>(&value))
        return blob->empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return std::int64_t(sqlite3_column_int64(statement, index));
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, index);
    const auto* begin = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
    const auto* end = begin + sqlite3_column_bytes(statement, index);
    if (type == SQLITE_TEXT)
        return std::string(begin, end);
    return Database::Blob(begin, end);
}

/// Whether what is there is no file the game could have made: a folder, a device or a pipe, a link to nothing, or a
/// file far too large. One that cannot be opened for now, as for want of access, is none of these.
bool IsImpostor(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A link to nothing, or to itself, is; one whose target is out of reach for now may not be.
    if (error)
        return error == std::errc::no_such_file_or_directory || error == std::errc::too_many_symbolic_link_levels;
    return !std::filesystem::is_regular_file(status) || std::filesystem::file_size(path, error) > MaxBytes;
}

} // namespace

Database::Database(const std::filesystem::path& path) : Handle(nullptr, sqlite3_close) {
    // SQLite would wait on a named pipe, and take a device for an empty file that it may write to.
    if (const std::string problem = FileRefusal(path, MaxBytes); !problem.empty())
        throw Error(problem, IsImpostor(path));
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    Handle.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, LockWaitMs);
}

std::vector<Database::Row> Database::Run(Sql sql, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(Handle.get(), sql.Text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 0; const Value& value : values)
        Check(Bind(prepared, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index)
            row.Columns.push_back(Column(prepared, index));
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Error(sqlite3_errmsg(Handle.get()),
                    (result & 0xFF) == SQLITE_CORRUPT || (result & 0xFF) == SQLITE_NOTADB);
}
