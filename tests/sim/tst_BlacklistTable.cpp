/*
 * Exercises a SQLite table of face libraries keyed by device and library id, first through
 * Sim::BlacklistTable itself and then through the alarm interface that Sim::SimHalvikSdk hands
 * out. Writes take plain values, while reads take finished SQL text, so lookup builds that text
 * and the tests judge each write by what a later query returns. The keyed-rows test puts its table
 * in a temporary file, so that rowCount can open the same file with plain SQLite once the table
 * object is gone.
 */
#include <Sim/BlacklistTable.h>
#include <Sim/SimHalvikSdk.h>

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

/// The query text the pages build: the device as a number, the library id as a quoted literal.
std::string lookup(int64_t device, const std::string& groupId)
{
    // A quote inside a SQL literal is written twice: o'brien goes into the text as 'o''brien' and
    // remains one literal.
    std::string quoted;
    for (char c : groupId) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return "SELECT * FROM BlackListFaceDB WHERE DEVICE_CODE=" + std::to_string(device) +
           " AND GROUPID='" + quoted + "'";
}

// Gives -1 when no count can be read. If the table is missing, the prepare leaves the statement
// null and the step does not return SQLITE_ROW, so 0 can only mean a table that exists and is
// empty.
int rowCount(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM BlackListFaceDB", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

} // namespace

class tst_BlacklistTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsKeyedByDeviceAndLibrary_data();
    void rowsKeyedByDeviceAndLibrary();
    void queriesThatWouldChangeOrLeaveTheTableAreRefused_data();
    void queriesThatWouldChangeOrLeaveTheTableAreRefused();
    void alarmInterfaceKeepsTheTable();
};

void tst_BlacklistTable::rowsKeyedByDeviceAndLibrary_data()
{
    QTest::addColumn<QString>("groupId");
    QTest::newRow("plain") << "12";
    QTest::newRow("quote") << "o'brien";
    // Without the doubled quotes this id would end the literal early and make the condition true
    // for every row.
    QTest::newRow("injection") << "x' OR '1'='1";
    QTest::newRow("semicolon") << "1'; DROP TABLE BlackListFaceDB; --";
}

void tst_BlacklistTable::rowsKeyedByDeviceAndLibrary()
{
    QFETCH(QString, groupId);
    const std::string id = groupId.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath("blacklist.db");
    const int64_t bigDevice = 9007199254740993LL; // beyond a double's exact range
    {
        // The inner block destroys the table before rowCount opens the same file.
        Sim::BlacklistTable table(path);
        QVERIFY(table.IsOpen());
        QCOMPARE(table.Insert(id, "name", 1, bigDevice), 0);
        QCOMPARE(table.Insert(id, "other device", 0, 7), 0);
        // The pair of library id and device is the key, so device 7 cannot hold this id twice.
        QCOMPARE(table.Insert(id, "again", 0, 7), -1);

        int value = -1;
        QVERIFY(table.Query(lookup(bigDevice, id), &value));
        QCOMPARE(value, 1);
        value = -1;
        // As a double, 9007199254740993 rounds to 9007199254740992, which is the device asked for
        // here. A match would mean the id had lost its last digit on the way.
        QVERIFY(!table.Query(lookup(bigDevice - 1, id), &value));
        QVERIFY(!table.Query(lookup(bigDevice, id + "x"), &value));
        QCOMPARE(value, -1);

        QCOMPARE(table.Update(id, "renamed", 0, bigDevice), 0);
        QVERIFY(table.Query(lookup(bigDevice, id), &value));
        QCOMPARE(value, 0);
        // Updating an absent key fails and must not create a row.
        QCOMPARE(table.Update(id + "x", "none", 1, bigDevice), -1);

        QCOMPARE(table.Delete(id, bigDevice), 0);
        QCOMPARE(table.Delete(id, bigDevice), -1);
        QVERIFY(!table.Query(lookup(bigDevice, id), &value));
        QVERIFY(table.Query(lookup(7, id), &value));
    }
    QCOMPARE(rowCount(path), 1); // the other device's row, and the table itself, survive
}

void tst_BlacklistTable::queriesThatWouldChangeOrLeaveTheTableAreRefused_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("delete") << "DELETE FROM BlackListFaceDB";
    QTest::newRow("two statements") << "SELECT * FROM BlackListFaceDB; DELETE FROM BlackListFaceDB";
    QTest::newRow("attach") << "ATTACH DATABASE '/tmp/x.db' AS x";
    QTest::newRow("other table") << "SELECT * FROM sqlite_master";
    QTest::newRow("pragma") << "PRAGMA table_info(BlackListFaceDB)";
    QTest::newRow("malformed") << "SELECT * FROM BlackListFaceDB WHERE GROUPID='1";
}

void tst_BlacklistTable::queriesThatWouldChangeOrLeaveTheTableAreRefused()
{
    QFETCH(QString, query);
    Sim::BlacklistTable table;
    QCOMPARE(table.Insert("1", "n", 1, 5), 0);
    int value = -1;
    // A refused query returns false and leaves the output value as it was.
    QVERIFY(!table.Query(query.toStdString(), &value));
    QCOMPARE(value, -1);
    // One closing semicolon is still a single statement. Finding the row also shows that none of
    // the refused texts removed it.
    QVERIFY(table.Query("SELECT BLACKLIST FROM BlackListFaceDB WHERE DEVICE_CODE=5;", &value));
    QCOMPARE(value, 1);
}

void tst_BlacklistTable::alarmInterfaceKeepsTheTable()
{
    Sim::SimHalvikSdk sdk;
    auto* alarm =
        dynamic_cast<Halvik::IHalvikAlarm*>(sdk.GetFuncInterface(Halvik::HalvikFuncAlarm));
    QVERIFY(alarm);
    // The id is passed raw here; only the query text needs its quote doubled.
    QCOMPARE(alarm->InsertBlacklistGroup("a'b", "lib", 1, 42), 0);
    int value = -1;
    QVERIFY(alarm->QueryBlacklistGroup(lookup(42, "a'b"), &value));
    QCOMPARE(value, 1);
    QCOMPARE(alarm->UpdateBlacklistGroup("a'b", "lib", 0, 42), 0);
    QVERIFY(alarm->QueryBlacklistGroup(lookup(42, "a'b"), &value));
    QCOMPARE(value, 0);
    QCOMPARE(alarm->DeleteBlacklistGroup("a'b", "lib", 0, 42), 0);
    QVERIFY(!alarm->QueryBlacklistGroup(lookup(42, "a'b"), &value));
}

QTEST_MAIN(tst_BlacklistTable)
#include "tst_BlacklistTable.moc"
