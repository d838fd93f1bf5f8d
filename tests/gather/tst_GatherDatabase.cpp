/*
 * Runs the database class on real SQLite files in temporary folders, where the photos lie beside
 * Gather.db and a row is found by its photo's file name. init gives each test a new folder with an
 * open database and cleanup discards both, so rows never carry over. Rows are mostly made through
 * add, which writes the photo before saving, because Save refuses a record whose photo is absent.
 * In the codes compared here 0 is success, and other values tell the kinds of failure apart.
 */
#include "FaceGather/GatherDatabase.h"

#include <QtTest>

#include <sqlite3.h>

using namespace Orlenta;

namespace {

// The ten texts Save takes, without the file name. A row read by QueryPage has the file name in
// front of them and the sync state behind, which makes twelve.
QStringList details(const QString& name, const QString& address = QStringLiteral("Road 1"))
{
    return {name, "1", "19900407", "1", "X123", "China", "Zhejiang", "Hangzhou", address, "42"};
}

// The file is closed by QFile's destructor, so its three bytes are written out by the time the
// caller goes on to use the photo.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("jpg") == 3;
}

} // namespace

class tst_GatherDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newFolderCreatesAnEmptyTable();
    void insertKeepsQuotesAndListsNewestFirst();
    void saveRefusesWhatItCannotStore_data();
    void saveRefusesWhatItCannotStore();
    void updateRenamesAndKeepsCreateTimeAndState();
    void updateOfAMissingRowFails();
    void photoThatStaysKeepsItsRow();
    void deleteAllRemovesRowsAndPhotosTogether();
    void namelessRowsGoWithTheirPhotos();
    void hostileStoredNamesNeverLeaveTheFolder();
    void olderFileWithoutIndexOpens();
    void pagesAreCutByLimitAndOffset();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<GatherDatabase> m_db;
    QString photo(const QString& name) const { return m_dir->path() + '/' + name; }
    // An empty first argument makes Save insert a new row; a file name there makes it update that
    // row. A failed check in this helper returns from the helper alone, so the calling test is
    // marked as failed but runs on.
    void add(const QString& name, const QString& person)
    {
        QVERIFY(touch(photo(name)));
        QCOMPARE(m_db->Save(QString(), name, details(person)), 0);
    }
};

void tst_GatherDatabase::init()
{
    m_dir.reset(new QTemporaryDir);
    m_db.reset(new GatherDatabase(m_dir->path()));
    QCOMPARE(m_db->Open(), 0);
}

void tst_GatherDatabase::cleanup()
{
    // The database must go before the folder: QTemporaryDir deletes its contents when destroyed,
    // and some platforms do not delete a file that is still open.
    m_db.reset();
    m_dir.reset();
}

void tst_GatherDatabase::newFolderCreatesAnEmptyTable()
{
    QVERIFY(QFileInfo::exists(photo("Gather.db")));
    QCOMPARE(m_db->Count(), 0);
    QCOMPARE(m_db->Open(), 1); // already open
    QCOMPARE(m_db->Close(), 0);
    QCOMPARE(m_db->Close(), 1);
    // A negative count lets callers tell a closed database from an empty one, which gives 0.
    QCOMPARE(m_db->Count(), -2);
}

void tst_GatherDatabase::insertKeepsQuotesAndListsNewestFirst()
{
    add("O'Brien#S1.jpg", "O'Brien");
    // The quote and the SQL in this name would end or change the statement if they were pasted
    // into its text. They must come back letter for letter.
    add("Li#S1.jpg", "Li'); DROP TABLE GatherTable;--");
    QList<QStringList> rows;
    QVERIFY(m_db->QueryPage(1, 50, &rows));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0], QStringLiteral("Li#S1.jpg"));
    QCOMPARE(rows[0][1], QStringLiteral("Li'); DROP TABLE GatherTable;--"));
    QCOMPARE(rows[1][0], QStringLiteral("O'Brien#S1.jpg"));
    QCOMPARE(rows[1].size(), GatherDatabase::kRowTexts);
    // Skipping the file name at index 0 and taking ten texts leaves out the state at index 11, so
    // the rest must equal what was saved.
    QCOMPARE(rows[1].mid(1, 10), details("O'Brien"));
    QCOMPARE(rows[1][11], QString()); // SYNC_STATE is NULL until synced
}

void tst_GatherDatabase::saveRefusesWhatItCannotStore_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("detailCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("nine details") << "a.jpg" << 9 << 2;
    QTest::newRow("missing photo") << "missing.jpg" << 10 << 2;
    QTest::newRow("path out of the folder") << "../a.jpg" << 10 << 2;
}

void tst_GatherDatabase::saveRefusesWhatItCannotStore()
{
    QFETCH(QString, file);
    QFETCH(int, detailCount);
    QVERIFY(touch(photo("a.jpg")));
    // Both a.jpg files exist, so the nine-detail case fails for its count alone and "../a.jpg" for
    // leaving the folder, not for a missing photo. The outer file lies outside the temporary
    // folder and has to be removed by hand.
    QVERIFY(touch(m_dir->path() + "/../a.jpg"));
    QTEST(m_db->Save(QString(), file, details("A").mid(0, detailCount)), "expected");
    QCOMPARE(m_db->Count(), 0);
    QFile::remove(m_dir->path() + "/../a.jpg");
}

void tst_GatherDatabase::updateRenamesAndKeepsCreateTimeAndState()
{
    add("A#S1.jpg", "A");
    QCOMPARE(m_db->SaveStatus("A#S1.jpg", 1), 0);
    // The photo is renamed on disk first, because Save looks for it under the new name.
    QVERIFY(QFile::rename(photo("A#S1.jpg"), photo("B#S2.jpg")));
    QCOMPARE(m_db->Save("A#S1.jpg", "B#S2.jpg", details("B")), 0);
    QList<QStringList> rows;
    QVERIFY(m_db->QueryPage(1, 50, &rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0], QStringLiteral("B#S2.jpg"));
    QCOMPARE(rows[0][1], QStringLiteral("B"));
    // The state set under the old file name survives the update, although the new details do not
    // contain it.
    QCOMPARE(rows[0][11], QStringLiteral("1"));
}

void tst_GatherDatabase::updateOfAMissingRowFails()
{
    QVERIFY(touch(photo("B.jpg")));
    // B.jpg exists, so code 1 comes from the row that was not found. The count of 0 shows that a
    // failed update does not turn into an insert.
    QCOMPARE(m_db->Save("Nobody.jpg", "B.jpg", details("B")), 1);
    QCOMPARE(m_db->SaveStatus("Nobody.jpg", 1), 1);
    QCOMPARE(m_db->Count(), 0);
}

void tst_GatherDatabase::photoThatStaysKeepsItsRow()
{
    add("A.jpg", "A");
    add("Keep.jpg", "Keep");
    // A non-empty folder under the photo's name cannot be removed, also when run as root.
    QVERIFY(QFile::remove(photo("Keep.jpg")));
    QVERIFY(QDir().mkpath(photo("Keep.jpg/inside")));
    // The result counts rows removed. A.jpg goes with its row, while the photo that cannot be
    // deleted keeps its own, so two names give 1.
    QCOMPARE(m_db->DeleteWithPhotos({"A.jpg", "Keep.jpg"}), 1);
    QCOMPARE(m_db->AllFileNames(), QStringList{"Keep.jpg"});
    QVERIFY(!QFileInfo::exists(photo("A.jpg")));
}

void tst_GatherDatabase::deleteAllRemovesRowsAndPhotosTogether()
{
    for (int i = 0; i < 5; ++i)
        add(QStringLiteral("P%1.jpg").arg(i), QStringLiteral("P%1").arg(i));
    QVERIFY(QFile::remove(photo("P3.jpg"))); // a photo gone before: its row goes too
    QCOMPARE(m_db->DeleteWithPhotos(m_db->AllFileNames()), 5);
    QCOMPARE(m_db->Count(), 0);
    // The filter leaves Gather.db out, which must of course remain.
    QCOMPARE(QDir(m_dir->path()).entryList({"*.jpg"}, QDir::Files), QStringList());
}

void tst_GatherDatabase::namelessRowsGoWithTheirPhotos()
{
    add("#S1#B18000101#T1.jpg", "");
    add("Named#S1.jpg", "Named");
    QCOMPARE(m_db->NamelessFileNames(), QStringList{"#S1#B18000101#T1.jpg"});
    QCOMPARE(m_db->DeleteWithPhotos(m_db->NamelessFileNames()), 1);
    QCOMPARE(m_db->AllFileNames(), QStringList{"Named#S1.jpg"});
}

void tst_GatherDatabase::hostileStoredNamesNeverLeaveTheFolder()
{
    QTemporaryDir outside;
    QVERIFY(touch(outside.path() + "/victim.jpg"));
    // A relative name that climbs out of the database folder to a file that really exists, so a
    // wrong path would have a visible effect.
    const QString relative = QDir(m_dir->path()).relativeFilePath(outside.path() + "/victim.jpg");
    QVERIFY(relative.startsWith(".."));
    QCOMPARE(m_db->PhotoPath(relative), QString());
    QCOMPARE(m_db->PhotoPath(".."), QString());
    QCOMPARE(m_db->PhotoPath(outside.path() + "/victim.jpg"), QString());
    // The link's own name is an ordinary one inside the folder; its target lies outside. Looking
    // at the name alone would not reveal that.
    QVERIFY(QFile::link(outside.path() + "/victim.jpg", photo("link.jpg")));
    QCOMPARE(m_db->PhotoPath("link.jpg"), QString());
    m_db->DeleteWithPhotos({relative, "link.jpg"});
    QVERIFY(QFileInfo::exists(outside.path() + "/victim.jpg"));
    // ok.jpg was never created, so PhotoPath gives a path for an acceptable name whether or not
    // the photo exists.
    QCOMPARE(m_db->PhotoPath("ok.jpg"), photo("ok.jpg"));
}

void tst_GatherDatabase::olderFileWithoutIndexOpens()
{
    m_db.reset();
    QTemporaryDir dir;
    sqlite3* raw = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.path() + "/Gather.db").constData(), &raw),
             SQLITE_OK);
    // The table is made with plain SQL, without the class, and its row has no update time or
    // state. Open must accept such a file and keep the row.
    QCOMPARE(sqlite3_exec(raw,
                          "CREATE TABLE GatherTable(FILE_NAME varchar(200) NOT NULL , PERSON_NAME "
                          "varchar(200) NOT NULL , GENDER varchar(200) NOT NULL , BIRTHDAY "
                          "varchar(200) NOT NULL , CERTIFICATE_TYPE varchar(200) NOT NULL , "
                          "CERTIFICATE_ID varchar(200) NOT NULL , COUNTRY varchar(200) NOT NULL , "
                          "PROVINCE varchar(200) NOT NULL , CITY varchar(200) NOT NULL , ADDRESS "
                          "varchar(200) NOT NULL , PERSON_ID varchar(200) NOT NULL , CREATE_TIME "
                          "varchar(200) , UPDATE_TIME varchar(200) ,SYNC_STATE INTEGER );"
                          "INSERT INTO GatherTable VALUES('old.jpg','Old','1','19900101','1','',"
                          "'','','','','','260101000000000',NULL,NULL);",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // Closed before GatherDatabase opens the file, so that no second connection is left on it.
    sqlite3_close(raw);
    GatherDatabase db(dir.path());
    QCOMPARE(db.Open(), 0);
    QCOMPARE(db.Count(), 1);
    QCOMPARE(db.AllFileNames(), QStringList{"old.jpg"});
}

void tst_GatherDatabase::pagesAreCutByLimitAndOffset()
{
    for (int i = 0; i < 5; ++i) {
        add(QStringLiteral("P%1.jpg").arg(i), QStringLiteral("P%1").arg(i));
    }
    QList<QStringList> rows;
    // Newest first, the pages of two are P4 P3, P2 P1 and P0. Page 2 skips (2 - 1) * 2 = 2 rows.
    QVERIFY(m_db->QueryPage(2, 2, &rows));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0], QStringLiteral("P2.jpg"));
    QCOMPARE(rows[1][0], QStringLiteral("P1.jpg"));
    // The list still holds page 2 here; a size of 1 afterwards shows that QueryPage replaces its
    // contents.
    QVERIFY(m_db->QueryPage(3, 2, &rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0], QStringLiteral("P0.jpg"));
}

QTEST_GUILESS_MAIN(tst_GatherDatabase)
#include "tst_GatherDatabase.moc"
