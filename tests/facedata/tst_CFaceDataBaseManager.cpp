/*
 * Checks the face database manager against real SQLite files in a test configuration folder.
 * Before each test the folder is reset and a new manager opens its two databases, one for events
 * and one for candidates. Records go in through the insert calls and come back through queries
 * with bound values; column() and tableInfo() read the same connections directly to see what was
 * really stored. The rest covers refused calls, the all-or-nothing storing of an event with its
 * candidates, unusable or older files, and inserts from several threads.
 */
#include "Common/LocalText.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceRecords.h"
#include "TestEnvironment.h"

#include <Common/CGlobalDataCenter.h>

#include <QFile>
#include <QPoint>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace {

using Columns = QList<QPair<QString, QString>>;

// Compared as a list with what tableInfo() reads, so names, declared types and order all count. A
// column without NOT NULL would show as NULLABLE and not match.
const Columns kRecognitionColumns = {{"EVENTID", "varchar(100)"},
                                     {"SEX", "INTEGER"},
                                     {"AGE", "INTEGER"},
                                     {"EYESTATE", "INTEGER"},
                                     {"ATTRACTIVE", "INTEGER"},
                                     {"MASK", "INTEGER"},
                                     {"RACE", "INTEGER"},
                                     {"BEARD", "INTEGER"},
                                     {"CANDIDATENUM", "INTEGER"},
                                     {"DEVICE_CODE", "INTEGER"},
                                     {"DEVICE_CHANNEL", "INTEGER"},
                                     {"DETECT_PICPATH", "varchar(200)"},
                                     {"DETECT_GLOBALPICPATH", "varchar(200)"},
                                     {"DETECTTIME", "varchar(200)"},
                                     {"CHANNELNAME", "varchar(100)"},
                                     {"FACE_EXPRESS", "varchar(64)"},
                                     {"STRANGER", "INTEGER"},
                                     {"EVENTTYPE", "INTERGER"},
                                     {"DELETETIME", "sqlite_int64"}};

// SQLite does not enforce lengths such as varchar(25). The test compares the declared text and
// says nothing about how long a value may be.
const Columns kCandidateColumns = {{"EVENTID", "varchar(200)"},
                                   {"CANDIDATE_SIMILATY", "INTEGER"},
                                   {"CANDIDATE_NAME", "varchar(100)"},
                                   {"CANDIDATE_SEX", "INTEGER"},
                                   {"CANDIDATE_AGE", "INTEGER"},
                                   {"CANDIDATE_BIRTHDAY", "varchar(25)"},
                                   {"CANDIDATE_PROVINCE", "varchar(25)"},
                                   {"CANDIDATE_CITY", "varchar(25)"},
                                   {"CANDIDATE_CARDTYPE", "INTEGER"},
                                   {"CANDIDATE_CARDID", "varchar(25)"},
                                   {"DEVICE_CODE", "INTEGER"},
                                   {"DEVICE_CHANNEL", "INTEGER"},
                                   {"CANDIDATE_PICPATH", "varchar(200)"},
                                   {"CANDIDATE_ADDRESS", "varchar(200)"},
                                   {"CANDIDATE_TIME", "varchar(200)"},
                                   {"DETECT_PICPATH", "varchar(200)"},
                                   {"CANDIDATE_GROUPNAME", "varchar(200)"},
                                   {"DELETETIME", "sqlite_int64"}};

const QString kByEvent = QStringLiteral("select * from FaceRecognition where EVENTID = ?");
// The rowid order returns an event's candidates in the order they were inserted.
const QString kCandidatesByEvent =
    QStringLiteral("select * from FaceCandidate where EVENTID = ? order by rowid");

// Rows of a one-column query on a raw connection.
QStringList column(sqlite3* db, const char* sql)
{
    QStringList values;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return {QStringLiteral("<error %1>").arg(sqlite3_errmsg(db))};
    while (sqlite3_step(st) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return values;
}

Columns tableInfo(sqlite3* db, const QString& table)
{
    Columns columns;
    const QByteArray sql = "PRAGMA table_info(" + table.toLatin1() + ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto text = [st](int i) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        };
        // cid, name, type, notnull, default, pk
        columns << qMakePair(text(1), sqlite3_column_int(st, 3) == 1 ? text(2) : "NULLABLE");
    }
    sqlite3_finalize(st);
    return columns;
}

/// What a FaceRecognition row gives back of an event: the fields that only live in memory come
/// back at their defaults.
FaceData_info storedForm(FaceData_info event)
{
    // Works on a copy, so the caller's event keeps its values. A new field that is not stored has
    // to be reset here as well, or recognitionRoundTrip() reports a difference as soon as the test
    // sets it.
    const FaceData_info defaults;
    event.SEARCH_CODE = defaults.SEARCH_CODE;
    event.RESERVED_TEXT.clear();
    event.EXTRA_STATE = 0;
    event.RESERVED_FLAG = 0;
    std::fill(std::begin(event.EXPRESS_CODES), std::end(event.EXPRESS_CODES), 0);
    event.SEARCH_EXPRESS = 0;
    event.EXPRESS_COUNT = 0;
    event.SEARCH_GLASSES = 0;
    return event;
}

/// What a FaceCandidate row gives back of a candidate: the name in UTF-8, the reserved fields
/// at their defaults.
CandidateRecord storedForm(CandidateRecord candidate, const std::string& utf8Name)
{
    // The name goes in as local 8-bit text and comes out as UTF-8, so the caller supplies the
    // expected form. The other texts are expected back byte for byte.
    candidate.CANDIDATE_NAME = utf8Name;
    candidate.RESERVED_INT_A = 0;
    candidate.RESERVED_INT_B = 0;
    candidate.RESERVED_TEXT_C.clear();
    return candidate;
}

// Gives a text the encoding in which these tests hand candidate texts to InsertCandidate().
std::string local8(const QString& text)
{
    return Orlenta::ToLocal8Bit(text).toStdString();
}

} // namespace

class tst_CFaceDataBaseManager : public QObject
{
    Q_OBJECT
private slots:
    // One environment serves the whole run; init() resets its folder for each test.
    void initTestCase() { m_env = std::make_unique<TestSupport::TestEnvironment>(); }

    // Runs before each test function and each data row, so every row starts with empty tables. The
    // folder is reset before the manager is created, because opening places the files there.
    void init()
    {
        QVERIFY(m_env->ResetConfig());
        m_db.reset(new CFaceDataBaseManager);
        QCOMPARE(m_db->InitRecognitionDB(), 0);
        QCOMPARE(m_db->InitCandidateDB(), 0);
    }

    // Dropping the manager closes its connections, so no file is in use when the next init()
    // resets the folder.
    void cleanup() { m_db.reset(); }

    void schema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Columns>("columns");
        QTest::newRow("FaceRecognition") << "FaceRecognition" << kRecognitionColumns;
        QTest::newRow("FaceCandidate") << "FaceCandidate" << kCandidateColumns;
    }

    void schema()
    {
        QFETCH(QString, table);
        QFETCH(Columns, columns);
        // Each table lives in a database of its own, so the connection has to match the table.
        sqlite3* db =
            table == "FaceRecognition" ? m_db->GetRecognitionDB() : m_db->GetCandidateDB();
        QVERIFY(db);
        QCOMPARE(tableInfo(db, table), columns);
        QCOMPARE(column(db, "PRAGMA journal_mode"), QStringList{"wal"});
        // 1 stands for NORMAL. SQLite keeps this setting per connection, not in the file, so it
        // has to be read on the manager's own connection; a fresh one would show its own default.
        QCOMPARE(column(db, "PRAGMA synchronous"), QStringList{"1"});
        // The EVENTID index of the detail dialogs; the searches add their own.
        const QStringList names = column(db, "select name from sqlite_master where type = 'index'");
        QVERIFY(names.contains(table + "_EVENTID"));
        const QByteArray info = "PRAGMA index_info(" + table.toLatin1() + "_EVENTID)";
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, info.constData(), -1, &st, nullptr), SQLITE_OK);
        // The first row describes the first column of the index, and field 2 holds its name.
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))),
                 QStringLiteral("EVENTID"));
        sqlite3_finalize(st);
        QVERIFY(QFile::exists(m_env->ConfigDir() + "/" + table + ".db"));
    }

    void initAgainKeepsConnection()
    {
        sqlite3* recognition = m_db->GetRecognitionDB();
        sqlite3* candidate = m_db->GetCandidateDB();
        // A repeated Init succeeds without opening again: pointers obtained earlier stay valid and
        // keep their value.
        QCOMPARE(m_db->InitRecognitionDB(), 0);
        QCOMPARE(m_db->InitCandidateDB(), 0);
        QCOMPARE(m_db->GetRecognitionDB(), recognition);
        QCOMPARE(m_db->GetCandidateDB(), candidate);

        // Closing and opening again finds the stored rows.
        const FaceData_info event = TestSupport::FullEvent("1");
        QCOMPARE(m_db->InsertRecognition(&event, 5), 0);
        m_db->CloseAll();
        QVERIFY(!m_db->GetRecognitionDB());
        std::vector<FaceData_info> rows;
        // With the databases closed, queries and inserts answer -1. They do not open the file by
        // themselves; that takes another Init call.
        QCOMPARE(m_db->QueryRecognition("1", kByEvent, {"1"}, &rows), -1);
        QCOMPARE(m_db->InsertRecognition(&event, 5), -1);
        QCOMPARE(m_db->InitRecognitionDB(), 0);
        QCOMPARE(m_db->QueryRecognition("1", kByEvent, {"1"}, &rows), 0);
        // Exactly one row: the event stored before closing. The insert refused in between was not
        // kept for later.
        QCOMPARE(rows.size(), size_t(1));
    }

    void recognitionRoundTrip_data()
    {
        QTest::addColumn<QString>("channelName");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qlonglong>("deviceCode");
        QTest::addColumn<bool>("stranger");
        QTest::newRow("plain") << "Gate"
                               << "/faces/Gate/a.jpg" << 7LL << false;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A code that
        // passed through a double would come back as 9007199254740992.
        QTest::newRow("apostrophe") << "O'Brien's door"
                                    << "/faces/O'Brien/a.jpg" << 9007199254740993LL << true;
        // Joined into the statement, this name would end its string and drop the table. As a bound
        // value it comes back like any other text.
        QTest::newRow("quotes and SQL") << "\"North\"'); DROP TABLE FaceRecognition;--"
                                        << "/faces/x/\";--.jpg" << -1LL << false;
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("入口 Café") << QString::fromUtf8("/人脸/入口/a.jpg")
            << qlonglong(INT64_MAX) << true;
        // The columns are NOT NULL, so an empty text has to be stored as an empty string; stored
        // as NULL it would make the insert fail. The code is the smallest 64-bit number.
        QTest::newRow("empty texts") << ""
                                     << "" << qlonglong(INT64_MIN) << false;
    }

    void recognitionRoundTrip()
    {
        QFETCH(QString, channelName);
        QFETCH(QString, path);
        QFETCH(qlonglong, deviceCode);
        QFETCH(bool, stranger);
        FaceData_info event = TestSupport::FullEvent("12345");
        event.CHANNELNAME = channelName.toStdString();
        event.DETECT_PICPATH = path.toStdString();
        // The added apostrophe makes the two paths differ, so storing or reading them in each
        // other's place would show.
        event.DETECT_GLOBALPICPATH = path.toStdString() + "'";
        event.DEVICE_CODE = deviceCode;
        event.STRANGER = stranger;
        // Fields without a column get values other than their defaults, so the comparison shows
        // that they are not stored and come back reset.
        event.EXPRESS_COUNT = 2;
        event.EXPRESS_CODES[0] = 5;
        event.EXTRA_STATE = 3;
        event.SEARCH_CODE = 4;
        QCOMPARE(m_db->InsertRecognition(&event, 1234567890123LL), 0);

        // The vector starts with one entry, and the row found is appended as rows[1]: a query adds
        // to the caller's vector and does not clear it.
        std::vector<FaceData_info> rows(1);
        QCOMPARE(m_db->QueryRecognition(event.EVENTID, kByEvent,
                                        {QString::fromStdString(event.EVENTID)}, &rows),
                 0);
        QCOMPARE(rows.size(), size_t(2)); // existing entries stay
        QCOMPARE(TestSupport::Differences(rows[1], storedForm(event)), QString());
        // The delete time is an argument of the insert and not part of the record, so it is read
        // from the table directly.
        QCOMPARE(column(m_db->GetRecognitionDB(), "select DELETETIME from FaceRecognition"),
                 QStringList{"1234567890123"});
        // The code has to be stored as a number, since SQLite would also accept a text or a real
        // in an INTEGER column.
        QCOMPARE(
            column(m_db->GetRecognitionDB(), "select typeof(DEVICE_CODE) from FaceRecognition"),
            QStringList{"integer"});

        // Found by the text itself too.
        rows.clear();
        // Matches when the insert and the query bind the text in the same encoding and the code as
        // the same 64-bit number.
        QCOMPARE(m_db->QueryRecognition(
                     "", "select * from FaceRecognition where CHANNELNAME = ? and DEVICE_CODE = ?",
                     {channelName, deviceCode}, &rows),
                 0);
        QCOMPARE(rows.size(), size_t(1));
    }

    void candidateRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("province");
        QTest::newRow("ASCII") << "Ann"
                               << "Hebei";
        QTest::newRow("apostrophe") << "D'Arcy \"Jo\""
                                    << "Xi'an";
        QTest::newRow("Chinese") << QString::fromUtf8("张三丰") << QString::fromUtf8("河北省");
        QTest::newRow("empty") << ""
                               << "";
    }

    void candidateRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, province);
        CandidateRecord c = TestSupport::FullCandidate("777");
        // The texts are converted to the local encoding before the insert, so the rows beyond
        // ASCII show whether the name is converted on the way in.
        c.CANDIDATE_NAME = local8(name);
        c.CANDIDATE_PROVINCE = local8(province);
        c.CANDIDATE_ADDRESS = local8(QString::fromUtf8("O'Neil Rd \"5\" 号"));
        c.RESERVED_INT_A = 3;
        QCOMPARE(m_db->InsertCandidate(&c, -9), 0);

        std::vector<CandidateRecord> rows;
        // The id is given as a QByteArray on purpose. SQLite never treats a blob as equal to a
        // text, so the row is found only if the bytes are bound as text.
        QCOMPARE(m_db->QueryCandidate("777", kCandidatesByEvent, {QByteArray("777")}, &rows), 0);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(TestSupport::Differences(rows[0], storedForm(c, name.toUtf8().toStdString())),
                 QString());
        // Stored in UTF-8; the other texts as the bytes given.
        QCOMPARE(column(m_db->GetCandidateDB(), "select CANDIDATE_NAME from FaceCandidate"),
                 QStringList{name});
        // A negative delete time is stored as given.
        QCOMPARE(column(m_db->GetCandidateDB(), "select DELETETIME from FaceCandidate"),
                 QStringList{"-9"});
    }

    // The expected ids refer to the three rows that queries() inserts. Where more than one row can
    // match, the statement fixes the order, since the ids are compared as a list.
    void queries_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("eventIds");
        const QString base = QStringLiteral("select * from FaceCandidate where ");
        // The device code does not fit in 32 bits. All three rows have it, so the channels decide:
        // 1 and 3 match, and e2 with channel 2 does not.
        QTest::newRow("device and channels")
            << base + "(DEVICE_CODE = ? and DEVICE_CHANNEL = ?) or (DEVICE_CODE = ? and "
                      "DEVICE_CHANNEL = ?) order by rowid"
            << QVariantList{qlonglong(8000000000LL), 1, qlonglong(8000000000LL), 3}
            << QStringList{"e1", "e3"};
        // Both age limits are included: e1 is 20 and e2 is 40. e3 fails on both conditions, with
        // sex 2 and age 41.
        QTest::newRow("sex and ages")
            << base +
                   "CANDIDATE_SEX = ? and CANDIDATE_AGE >= ? and CANDIDATE_AGE <= ? order by rowid"
            << QVariantList{1, 20, 40} << QStringList{"e1", "e2"};
        // Matches against the UTF-8 form in the table, although queries() hands the names over in
        // the local encoding.
        QTest::newRow("name like, non-ASCII")
            << base + "CANDIDATE_NAME like ? order by rowid"
            << QVariantList{QString::fromUtf8("%张%")} << QStringList{"e2", "e3"};
        QTest::newRow("name with apostrophe")
            << base + "CANDIDATE_NAME like ?" << QVariantList{"%'Brien%"} << QStringList{"e1"};
        // As a bound value the quote and the "or" are just characters to look for, so no row
        // matches. Taken as SQL, the condition would be true for every row.
        QTest::newRow("injection is a value")
            << base + "CANDIDATE_NAME like ?" << QVariantList{"x' or '1'='1"} << QStringList{};
        // true has to be bound as 1, which matches the card type of e1. The invalid QVariant has
        // to be bound as NULL, and "is" then finds nothing, because the column cannot hold NULL.
        QTest::newRow("bool and null")
            << base + "(CANDIDATE_CARDTYPE = ? or CANDIDATE_CARDID is ?) order by rowid"
            << QVariantList{true, QVariant()} << QStringList{"e1"};
        // A statement without placeholders takes an empty list, and the descending order has to
        // survive the way through the manager.
        QTest::newRow("no values")
            << base + "1 order by rowid desc" << QVariantList{} << QStringList{"e3", "e2", "e1"};
    }

    void queries()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, eventIds);
        const struct
        {
            const char* id;
            qlonglong device;
            int channel;
            int sex;
            int age;
            const char* name;
            int cardType;
        } rowsIn[] = {
            {"e1", 8000000000LL, 1, 1, 20, "Pat O'Brien", 1},
            {"e2", 8000000000LL, 2, 1, 40, "\xE5\xBC\xA0\xE4\xB8\x89", 2},
            {"e3", 8000000000LL, 3, 2, 41, "\xE6\x9D\x8E\xE5\xBC\xA0", 2},
        };
        for (const auto& in : rowsIn) {
            CandidateRecord c = TestSupport::FullCandidate(in.id);
            c.DEVICE_CODE = in.device;
            c.DEVICE_CHANNEL = in.channel;
            c.CANDIDATE_SEX = in.sex;
            c.CANDIDATE_AGE = in.age;
            // The literals hold UTF-8 and are converted to the local encoding that the insert is
            // given elsewhere too.
            c.CANDIDATE_NAME = local8(QString::fromUtf8(in.name));
            c.CANDIDATE_CARDTYPE = in.cardType;
            QCOMPARE(m_db->InsertCandidate(&c, 0), 0);
        }
        std::vector<CandidateRecord> rows;
        QCOMPARE(m_db->QueryCandidate("", sql, values, &rows), 0);
        QCOMPARE(TestSupport::EventIds(rows), eventIds);
    }

    // Each row fails at another stage: preparing the statement, checking its columns, binding the
    // values or stepping through the result.
    void queryErrors_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("not SQL") << "selec * from FaceRecognition" << QVariantList{};
        QTest::newRow("no such table") << "select * from Missing" << QVariantList{};
        // SQLite prepares an empty text without an error but yields no statement, so the success
        // code alone does not reveal this case.
        QTest::newRow("empty statement") << "" << QVariantList{};
        // Valid SQL, but a record is filled from the 19 columns of the table and two are not
        // enough.
        QTest::newRow("too few columns")
            << "select EVENTID, SEX from FaceRecognition" << QVariantList{};
        // SQLite treats an unbound placeholder as NULL and would quietly find nothing, so the
        // number of values has to be compared with the number of placeholders.
        QTest::newRow("value missing") << kByEvent << QVariantList{};
        QTest::newRow("value too many") << kByEvent << QVariantList{"1", "2"};
        // A QPoint has no matching SQLite type, so it cannot be bound.
        QTest::newRow("value of another type") << kByEvent << QVariantList{QPoint(1, 2)};
        // The positive counterpart of the smallest 64-bit number does not fit in 64 bits, so abs()
        // fails with an overflow. That happens while stepping, after preparing and binding have
        // succeeded.
        QTest::newRow("step error")
            << "select *, abs(?) from FaceRecognition" << QVariantList{qlonglong(INT64_MIN)};
    }

    // A failed query is reported and leaves the caller's rows as they were.
    void queryErrors()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        const FaceData_info event = TestSupport::FullEvent("1");
        // The step error needs this row: on an empty table abs() would never be evaluated and the
        // query would succeed.
        QCOMPARE(m_db->InsertRecognition(&event, 0), 0);
        std::vector<FaceData_info> rows(1);
        rows[0].EVENTID = "kept";
        QCOMPARE(m_db->QueryRecognition("1", sql, values, &rows), -1);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].EVENTID, std::string("kept"));
        // The statement and its value are correct here; only the missing vector makes the call
        // fail.
        QCOMPARE(m_db->QueryRecognition("1", kByEvent, {"1"}, nullptr), -1);
    }

    // A null record is refused before anything is written, so both tables stay empty.
    void nullRecords()
    {
        QCOMPARE(m_db->InsertRecognition(nullptr, 0), -1);
        QCOMPARE(m_db->InsertCandidate(nullptr, 0), -1);
        QCOMPARE(column(m_db->GetRecognitionDB(), "select count(*) from FaceRecognition"),
                 QStringList{"0"});
        QCOMPARE(column(m_db->GetCandidateDB(), "select count(*) from FaceCandidate"),
                 QStringList{"0"});
    }

    // An event's candidates are stored all or none, and the event row only after them.
    void eventWithCandidates_data()
    {
        QTest::addColumn<QString>("failing"); // the candidate name whose insert fails, or ""
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("candidates");
        QTest::newRow("all stored") << "" << 0 << 1 << 3;
        // The first candidate is already inserted when the second fails, so a count of 0 shows
        // that it was taken back. The event is not stored either.
        QTest::newRow("second candidate fails") << "second" << -1 << 0 << 0;
    }

    void eventWithCandidates()
    {
        QFETCH(QString, failing);
        QFETCH(int, result);
        QFETCH(int, events);
        QFETCH(int, candidates);
        // Makes the insert of one chosen candidate fail. ABORT undoes just the failing statement
        // and leaves a surrounding transaction open, so the manager has to roll back the earlier
        // candidates itself.
        const QByteArray trigger = "CREATE TRIGGER fail BEFORE INSERT ON FaceCandidate WHEN "
                                   "NEW.CANDIDATE_NAME = '" +
                                   failing.toLatin1() + "' BEGIN SELECT RAISE(ABORT, 'fail'); END";
        if (!failing.isEmpty())
            QCOMPARE(sqlite3_exec(m_db->GetCandidateDB(), trigger.constData(), nullptr, nullptr,
                                  nullptr),
                     SQLITE_OK);
        std::vector<CandidateRecord> rows(3, TestSupport::FullCandidate("e1"));
        rows[0].CANDIDATE_NAME = "first";
        rows[1].CANDIDATE_NAME = "second";
        rows[2].CANDIDATE_NAME = "third";
        // The three candidates share the event's id and are told apart by name, which is what the
        // trigger looks at.
        QCOMPARE(m_db->InsertRecognitionEvent(TestSupport::FullEvent("e1"), rows, 7), result);
        QCOMPARE(column(m_db->GetRecognitionDB(), "select count(*) from FaceRecognition"),
                 QStringList{QString::number(events)});
        QCOMPARE(column(m_db->GetCandidateDB(), "select count(*) from FaceCandidate"),
                 QStringList{QString::number(candidates)});
        // The connection takes the next event as usual.
        QCOMPARE(m_db->InsertRecognitionEvent(TestSupport::FullEvent("e2"),
                                              {TestSupport::FullCandidate("e2")}, 7),
                 0);
    }

    // The configuration folder cannot be written (its parent is a file): every call says so.
    void unwritableFolder()
    {
        // A folder cannot be created below a plain file, whatever rights the user has, so this
        // works even where write protection would be ignored.
        const QString blocker = m_env->ConfigDir() + "/blocker";
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The path belongs to the whole process and is therefore put back further down. The
        // manager of the fixture opened its files before this change.
        Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(
            (blocker + "/config").toStdString());

        // A manager of its own, since m_db already has its databases open.
        CFaceDataBaseManager db;
        QCOMPARE(db.InitRecognitionDB(), -1);
        QCOMPARE(db.InitCandidateDB(), -1);
        QVERIFY(!db.GetRecognitionDB());
        QVERIFY(!db.GetCandidateDB());
        const FaceData_info event = TestSupport::FullEvent("1");
        const CandidateRecord candidate = TestSupport::FullCandidate("1");
        QCOMPARE(db.InsertRecognition(&event, 0), -1);
        QCOMPARE(db.InsertCandidate(&candidate, 0), -1);
        std::vector<CandidateRecord> rows;
        QCOMPARE(db.QueryCandidate("1", kCandidatesByEvent, {"1"}, &rows), -1);
        QVERIFY(rows.empty());

        // Once the folder can be written, the next Init opens it.
        Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(
            m_env->ConfigDir().toStdString());
        // The failed attempts do not stick: the same object opens the database as soon as the path
        // is usable.
        QCOMPARE(db.InitRecognitionDB(), 0);
        QCOMPARE(db.InsertRecognition(&event, 0), 0);
    }

    // An older file whose table lacks a column is used unchanged; inserts into it fail.
    void existingTableLackingColumn()
    {
        // Closes the connection before the file is removed and replaced.
        m_db.reset();
        QFile::remove(m_env->ConfigDir() + "/FaceRecognition.db");
        sqlite3* raw = nullptr;
        QCOMPARE(
            sqlite3_open((m_env->ConfigDir() + "/FaceRecognition.db").toUtf8().constData(), &raw),
            SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "CREATE TABLE FaceRecognition(EVENTID varchar(100) NOT NULL, "
                              "SEX INTEGER NOT NULL); INSERT INTO FaceRecognition VALUES('old', 1)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The raw connection is closed before the manager opens the same file.
        sqlite3_close(raw);

        m_db.reset(new CFaceDataBaseManager);
        // Init succeeds although most columns are missing: the existing table is neither extended
        // nor replaced, as the layout read below confirms.
        QCOMPARE(m_db->InitRecognitionDB(), 0);
        const Columns old = {{"EVENTID", "varchar(100)"}, {"SEX", "INTEGER"}};
        QCOMPARE(tableInfo(m_db->GetRecognitionDB(), "FaceRecognition"), old);
        const FaceData_info event = TestSupport::FullEvent("new");
        QCOMPARE(m_db->InsertRecognition(&event, 0), -1);
        // Tried twice, because the second insert must fail in the same way whatever the first
        // failure left behind.
        QCOMPARE(m_db->InsertRecognition(&event, 0), -1);
        QCOMPARE(column(m_db->GetRecognitionDB(), "select EVENTID from FaceRecognition"),
                 QStringList{"old"});
    }

    // The intake inserts from several platform threads while the pages query on the main thread.
    void concurrentInserts()
    {
        // 6 threads with 300 events each make 1800 rows per table. The ids run from "0-0" to
        // "5-299", so none occurs twice.
        const int threadCount = 6;
        const int perThread = 300;
        std::atomic<int> failures{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < threadCount; ++t) {
            // The number t is copied because the loop changes it, while failures is shared by
            // reference and outlives the threads. The workers just count failures: a QCOMPARE
            // would merely return from the lambda, and the main thread does the checking.
            threads.emplace_back(QThread::create([this, t, &failures] {
                for (int i = 0; i < perThread; ++i) {
                    const std::string id = std::to_string(t) + "-" + std::to_string(i);
                    FaceData_info event = TestSupport::FullEvent(id);
                    event.CHANNELNAME = "T" + std::to_string(t) + "'s";
                    CandidateRecord candidate = TestSupport::FullCandidate(id);
                    candidate.CANDIDATE_NAME = local8(QString::fromUtf8("张%1").arg(t));
                    // Both inserts use the one manager shared by all threads. An event whose first
                    // insert fails skips the second and counts once.
                    if (m_db->InsertRecognition(&event,
                                                CFaceDataBaseManager::CurrentDeleteTime()) ||
                        m_db->InsertCandidate(&candidate,
                                              CFaceDataBaseManager::CurrentDeleteTime()))
                        ++failures;
                }
            }));
        }
        for (auto& thread : threads)
            thread->start();
        int queries = 0;
        bool running = true;
        // Queries go on until every thread has finished. How many rows a pass finds depends on
        // timing, so just the success of the call is checked.
        while (running) {
            std::vector<FaceData_info> rows;
            QCOMPARE(m_db->QueryRecognition("",
                                            "select * from FaceRecognition where DEVICE_CODE = ?",
                                            {qlonglong(9007199254740993LL)}, &rows),
                     0);
            ++queries;
            running = false;
            for (auto& thread : threads)
                running = running || !thread->isFinished();
        }
        // At most a minute per thread, so that a deadlock fails the test and does not hang it.
        for (auto& thread : threads)
            QVERIFY(thread->wait(60000));
        QCOMPARE(failures.load(), 0);
        QVERIFY(queries > 0);

        const int total = threadCount * perThread;
        std::vector<FaceData_info> events;
        QCOMPARE(m_db->QueryRecognition("", "select * from FaceRecognition", {}, &events), 0);
        QCOMPARE(int(events.size()), total);
        std::vector<CandidateRecord> candidates;
        QCOMPARE(m_db->QueryCandidate("", "select * from FaceCandidate", {}, &candidates), 0);
        QCOMPARE(int(candidates.size()), total);
        // 1800 different ids in 1800 rows mean that no insert was stored twice or under the id of
        // another thread.
        QSet<QString> ids;
        for (const FaceData_info& e : events)
            ids.insert(QString::fromStdString(e.EVENTID));
        QCOMPARE(ids.size(), total);
        // Each name was converted to UTF-8 during its insert, on several threads at once; a
        // mixed-up conversion would lose the first character.
        for (const CandidateRecord& c : candidates)
            QVERIFY(QString::fromStdString(c.CANDIDATE_NAME).startsWith(QString::fromUtf8("张")));
    }

private:
    // Declared before m_db and so destroyed after it: a manager still alive at the end closes its
    // files while the environment exists.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<CFaceDataBaseManager> m_db;
};

// No widgets are used, so an application without a GUI is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(tst_CFaceDataBaseManager)
#include "tst_CFaceDataBaseManager.moc"
