#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// An SQLite file that other processes may be using too. Every failure is a `Database::Error`.
class Database {
public:
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& what, bool damaged = false) : std::runtime_error(what), Damaged(damaged) {}

        /// Whether the file is no database, or is damaged, rather than busy or out of reach.
        bool Damaged;
    };

    using Blob = std::vector<std::uint8_t>;
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    /// A statement that was written in the source, so that no value can become part of one.
    struct Sql {
        consteval Sql(const char* text) : Text(text) {}
        const char* Text;
    };

    struct Row {
        std::vector<Value> Columns;

        /// Empty for NULL, and for whatever else a damaged file may hold there.
        template <class T>
        std::optional<T> Maybe(int column) const {
            const T* value = std::get_if<T>(&Columns.at(column));
            return value ? std::optional(*value) : std::nullopt;
        }
        std::int64_t Int(int column) const { return Maybe<std::int64_t>(column).value_or(0); }
        std::string Text(int column) const { return Maybe<std::string>(column).value_or(""); }
    };

    /// Makes the file if it is missing, and refuses one that is no regular file or is far too large, as damaged.
    explicit Database(const std::filesystem::path& path);

    /// Runs one statement, as a transaction of its own, with `values` bound to ?1, ?2 and so on.
    std::vector<Row> Run(Sql sql, const std::vector<Value>& values = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> Handle;
};
