#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvex::engine {

/// What every call below throws when SQLite refuses it.
class SqliteError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,     ///< The file is not a sound database.
        Statement,   ///< The SQL is wrong, or does not fit the tables.
        Constraint,  ///< The row breaks a rule of its table.
        Busy,        ///< Another connection holds the lock.
        Disk,        ///< Full, read-only, missing or failing.
    };

    SqliteError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

    Cause cause;
};

/// The bytes of a blob, which are not text.
using SqliteBlob = std::vector<std::byte>;

/// One cell, as it is typed in the file. Nulls read as the empty alternative.
using SqliteValue = std::variant<std::monostate, std::int64_t, double, std::string, SqliteBlob>;

/// A prepared statement with its parameters bound. It must not outlive its database.
class SqliteStatement {
public:
    /// Moves to the next row; false when there is none left.
    bool Step();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    SqliteValue Value(int column) const;

private:
    friend class SqliteDatabase;

    struct Finalizer {
        void operator()(sqlite3_stmt* finished) const;
    };

    SqliteStatement(sqlite3* database, std::string_view sql);

    void Bind(int index, std::monostate);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void Bind(int index, const SqliteBlob& value);
    void Bind(int index, std::integral auto value) { Bind(index, static_cast<std::int64_t>(value)); }
    void Bind(int index, const std::same_as<SqliteValue> auto& value) {
        std::visit([&](const auto& held) { Bind(index, held); }, value);
    }
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement;
};

/// A connection to one SQLite file (or ":memory:"), for one thread at a time.
class SqliteDatabase {
public:
    enum class Access {
        ReadWrite,  ///< Creates the file when it is missing.
        Snapshot,   ///< Reads the main file alone, without locks or side files, as a read-only disk demands.
    };

    explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite);

    /// Runs any number of statements that take no parameters.
    void ExecuteScript(const std::string& sql);

    /// Prepares one statement and binds copies of the arguments to its `?` marks.
    template <typename... Args>
    [[nodiscard]] SqliteStatement Query(std::string_view sql, const Args&... args) {
        SqliteStatement statement(connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, args), ...);
        return statement;
    }

    /// Runs one statement to its end, and answers how many rows an insert, update or delete touched.
    template <typename... Args>
    int Execute(std::string_view sql, const Args&... args) {
        for (auto statement = Query(sql, args...); statement.Step();) {
        }
        return ChangedRows();
    }

private:
    friend class SqliteTransaction;

    struct Closer {
        void operator()(sqlite3* finished) const;
    };

    int ChangedRows() const;

    std::unique_ptr<sqlite3, Closer> connection;
};

/// Holds the write lock, and undoes everything done under it unless it is committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& target);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& database;
    bool committed = false;
};

}  // namespace quorvex::engine
