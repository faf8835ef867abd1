/*
 * Checks that an exception between two inserts undoes the whole transaction, and that the error
 * names its cause.
 */
#include "engine/storage/sqlite.h"

#include <gmock/gmock.h>

namespace quorvex::engine {
namespace {

TEST(Sqlite, ATransactionThatFailsHalfWayLeavesNothing) {
    SqliteDatabase database(":memory:");
    database.ExecuteScript("CREATE TABLE scores(name TEXT PRIMARY KEY, score)");
    EXPECT_EQ(database.Execute("INSERT INTO scores VALUES(?, ?)", "Ada", 1), 1);

    const auto insertTwo = [&] {
        SqliteTransaction transaction(database);
        database.Execute("INSERT INTO scores VALUES(?, ?)", std::string("Bora"), 2.5);
        // Ada is already a primary key, so this throws before Commit is reached. The transaction's
        // destructor then rolls Bora back as well, leaving the single row with score 1.
        database.Execute("INSERT INTO scores VALUES(?, ?)", "Ada", true);
        transaction.Commit();
    };
    EXPECT_THAT(insertTwo,
                testing::Throws<SqliteError>(testing::Field(&SqliteError::cause, SqliteError::Cause::Constraint)));

    auto row = database.Query("SELECT name, score FROM scores");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0), "Ada");
    EXPECT_EQ(row.Integer(1), 1);
    EXPECT_FALSE(row.Step());
}

}  // namespace
}  // namespace quorvex::engine
