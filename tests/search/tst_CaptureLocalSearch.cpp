/*
 * Runs the local capture search against a recognition database set up afresh for each case. Rows
 * go in through CFaceDataBaseManager, and Run returns those that meet a Condition, the last
 * inserted first. Hand-picked conditions cover the edges of each filter, random rows compare the
 * search with a filter written in code, and the query plan shows that the search uses its index.
 */
#include "Search/CCaptureLocalSearch.h"

#include "FaceDataManager/CFaceDataBaseManager.h"

#include "FaceRecords.h"
#include "TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

using namespace Orlenta;
using Condition = CCaptureLocalSearch::Condition;

// QtTest keeps column values in its data table by meta type, so the Condition column and its
// QFETCH need this declaration.
Q_DECLARE_METATYPE(Condition)

using TestSupport::EventIds;

namespace {

// The window covers seven whole days, and both of its ends belong to it.
const QDateTime kStart(QDate(2026, 12, 20), QTime(0, 0, 0));
const QDateTime kEnd(QDate(2026, 12, 26), QTime(23, 59, 59));

// The defaults give a row of sex 1, age 30 and no expression or glasses codes, so a test names
// just the values it is about.
FaceData_info row(const char* id, int64_t device, int channel, const QString& time,
                  const char* express = "", int sex = 1, int age = 30)
{
    FaceData_info r;
    r.EVENTID = id;
    r.DEVICE_CODE = device;
    r.DEVICE_CHANNEL = channel;
    r.DETECTTIME = time.toStdString();
    r.FACE_EXPRESS = express;
    r.SEX = sex;
    r.AGE = age;
    r.RACE = 2;
    r.BEARD = 2;
    r.MASK = 2;
    r.EVENTTYPE = 0;
    return r;
}

QString at(const QDateTime& t)
{
    // This is the text form of stored times. Its fields have fixed widths, so for years 1 to 9999
    // the order of the texts is the order of the times.
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

Condition base()
{
    Condition c;
    c.device = 7;
    c.channels = {1, 2};
    c.start = kStart;
    c.end = kEnd;
    return c;
}

// A value of -1 leaves a filter unset, while expression or glasses 0 asks for unknown. The default
// ages 0 to 200 let every test row through.
Condition withAttributes(int sex, int expression, int glasses, int startAge = 0, int endAge = 200)
{
    Condition c = base();
    c.attributes = true;
    c.sex = sex;
    c.expression = expression;
    c.glasses = glasses;
    c.startAge = startAge;
    c.endAge = endAge;
    return c;
}

// The rules of the search applied to every row in code, for comparison.
bool matches(const FaceData_info& r, const Condition& c)
{
    if (r.DEVICE_CODE != c.device || !c.channels.contains(r.DEVICE_CHANNEL))
        return false;
    if (c.attributes) {
        for (auto pair : {std::make_pair(c.sex, r.SEX), std::make_pair(c.beard, r.BEARD),
                          std::make_pair(c.mask, r.MASK), std::make_pair(c.race, r.RACE)})
            if (pair.first != -1 && pair.first != pair.second)
                return false;
        // The age filter counts when both bounds are set; -1 to 5 therefore filters nothing. Both
        // bounds are included.
        if (c.startAge >= 0 && c.endAge >= 0 && (r.AGE < c.startAge || r.AGE > c.endAge))
            return false;
    }
    // The time window and the expression and glasses codes are left to the search's own Accepts,
    // so the comparison cannot show an error in those rules. The fixed expectations in
    // filters_data cover them.
    return CCaptureLocalSearch::Accepts(r, c);
}

} // namespace

class tst_CaptureLocalSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filters_data();
    void filters();
    void sameRowsAsFilteringInCode();
    void timeWindowUsesTheIndex();

private:
    // A failing QCOMPARE returns from this helper alone: the test is marked as failed but goes on
    // with the next row.
    void insert(const FaceData_info& r) { QCOMPARE(m_db->InsertRecognition(&r, 0), 0); }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<CFaceDataBaseManager> m_db;
};

// QtTest calls this before each test function and each data row, so filters can insert the same
// ids every time into an empty database.
void tst_CaptureLocalSearch::init()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
    m_db = std::make_unique<CFaceDataBaseManager>();
    QCOMPARE(m_db->InitRecognitionDB(), 0);
}

// The database manager goes before the environment it was created in, the reverse of init.
void tst_CaptureLocalSearch::cleanup()
{
    m_db.reset();
    m_env.reset();
}

void tst_CaptureLocalSearch::filters_data()
{
    QTest::addColumn<Condition>("condition");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("range and channels, newest first")
        << base() << QStringList{"end", "smile", "glasses", "plain", "start"};
    Condition one = base();
    one.channels = {2};
    QTest::newRow("one channel") << one << QStringList{"smile"};
    QTest::newRow("sex") << withAttributes(2, -1, -1) << QStringList{"glasses"};
    // Ages 30 (end, start), 35 (plain) and 40 (smile) are inside; glasses, at 50, is not.
    QTest::newRow("age bounds included")
        << withAttributes(-1, -1, -1, 30, 40) << QStringList{"end", "smile", "plain", "start"};
    QTest::newRow("age equal bounds") << withAttributes(-1, -1, -1, 40, 40) << QStringList{"smile"};
    QTest::newRow("age unset") << withAttributes(-1, -1, -1, -1, 5)
                               << QStringList{"end", "smile", "glasses", "plain", "start"};
    // Codes are compared as numbers: 2 finds the "+02" of "+02+10", and in the next row glasses 1
    // finds the "+01" of "+08+01".
    QTest::newRow("expression code") << withAttributes(-1, 2, -1) << QStringList{"smile"};
    QTest::newRow("glasses code") << withAttributes(-1, -1, 1) << QStringList{"glasses"};
    QTest::newRow("expression unknown takes rows without codes")
        << withAttributes(-1, 0, -1) << QStringList{"end", "plain", "start"};
    QTest::newRow("both unknown: each row once")
        << withAttributes(-1, 0, 0) << QStringList{"end", "plain", "start"};
    // Rows with empty codes are expected through the unknown expression although glasses 1 is
    // asked for. The row named glasses has that code but a known expression, 8, and stays out.
    QTest::newRow("expression unknown, glasses yes")
        << withAttributes(-1, 0, 1) << QStringList{"end", "plain", "start"};
    // No test row is aged 90 to 95, so if the flag were ignored the result would be empty.
    Condition off = withAttributes(2, 2, 1, 90, 95);
    off.attributes = false;
    QTest::newRow("attribute flag off ignores the values")
        << off << QStringList{"end", "smile", "glasses", "plain", "start"};
    Condition none = base();
    // An empty channel list means no channel, not all of them.
    none.channels.clear();
    QTest::newRow("no channel") << none << QStringList{};
    // Windows reaching past the years a stored time can have compare as times, not as texts.
    const QDateTime year10000(QDate(10000, 1, 1), QTime(0, 0));
    // As a text, year 10000 begins with "1" and sorts before "2026", so comparing texts would
    // leave this window empty.
    Condition open = base();
    open.end = year10000;
    QTest::newRow("window ending in year 10000")
        << open << QStringList{"after", "end", "smile", "glasses", "plain", "start"};
    open.start = QDateTime(QDate(-44, 3, 15), QTime(12, 0));
    QTest::newRow("window starting before year 1")
        << open
        << QStringList{"after", "end", "smile", "glasses", "plain", "start", "before", "year 5"};
    Condition ancient = base();
    ancient.start = QDateTime(QDate(5, 3, 1), QTime(0, 0));
    ancient.end = QDateTime(QDate(5, 3, 2), QTime(0, 0));
    QTest::newRow("window in year 5") << ancient << QStringList{"year 5"};
    Condition late = base();
    late.start = year10000;
    late.end = year10000.addYears(1);
    QTest::newRow("window after year 9999") << late << QStringList{};
    Condition early = base();
    early.start = QDateTime(QDate(-5, 1, 1), QTime(0, 0));
    early.end = QDateTime(QDate(-4, 1, 1), QTime(0, 0));
    QTest::newRow("window before year 1") << early << QStringList{};
}

void tst_CaptureLocalSearch::filters()
{
    QFETCH(Condition, condition);
    QFETCH(QStringList, expected);
    insert(row("year 5", 7, 1, "0005-03-01 00:00:00"));
    insert(row("before", 7, 1, at(kStart.addSecs(-1))));
    insert(row("start", 7, 1, at(kStart)));
    insert(row("plain", 7, 1, at(kStart.addDays(1)), "", 1, 35));
    insert(row("glasses", 7, 1, at(kStart.addDays(2)), "+08+01", 2, 50));
    insert(row("smile", 7, 2, at(kStart.addDays(3)), "+02+10", 1, 40));
    insert(row("other channel", 7, 3, at(kStart.addDays(3))));
    insert(row("other device", 8, 1, at(kStart.addDays(3))));
    // The seconds are missing. As a text this time lies inside the window, so a range check on
    // texts alone would let it in; no case expects it.
    insert(row("malformed time", 7, 1, "2026-12-22 10:00"));
    insert(row("end", 7, 1, at(kEnd)));
    insert(row("after", 7, 1, at(kEnd.addSecs(1))));
    QCOMPARE(EventIds(CCaptureLocalSearch::Run(m_db.get(), condition)), expected);
}

void tst_CaptureLocalSearch::sameRowsAsFilteringInCode()
{
    // The fixed seed repeats the same sequence of random numbers on each run, so a failure can be
    // reproduced.
    QRandomGenerator random(12);
    const char* expresses[] = {"", "+08+10", "+02+01", "14", "+05+10", "0"};
    for (int i = 0; i < 600; ++i) {
        // Devices 7 and 8, channels 1 to 4 and times from a day before the window to a day after
        // it put rows on both sides of each filter.
        FaceData_info r =
            row(QByteArray::number(i).constData(), 7 + random.bounded(2), 1 + random.bounded(4),
                at(kStart.addSecs(random.bounded(-86400, 8 * 86400))), expresses[random.bounded(6)],
                random.bounded(3), random.bounded(90));
        r.BEARD = 2 + random.bounded(2);
        r.MASK = 2 + random.bounded(2);
        insert(r);
    }
    // Reading the whole table with a plain statement gives the comparison its rows without going
    // through the search.
    std::vector<FaceData_info> all;
    QCOMPARE(m_db->QueryRecognition({}, "select * from FaceRecognition order by rowid", {}, &all),
             0);
    const QList<Condition> conditions = {base(), withAttributes(1, -1, -1, 20, 60),
                                         withAttributes(-1, 8, 10), withAttributes(2, 0, 0),
                                         withAttributes(0, -1, 1, 0, 0)};
    for (Condition c : conditions) {
        // Beard is 2 or 3 in the rows, so asking for 3 adds a filter that about half of them fail.
        c.beard = c.attributes ? 3 : -1;
        std::vector<FaceData_info> expected;
        // Walking the rows backwards by rowid expects the last inserted first. The times are
        // random here, so sorting by time would give another order.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (matches(*it, c))
                expected.push_back(*it);
        const std::vector<FaceData_info> found = CCaptureLocalSearch::Run(m_db.get(), c);
        QCOMPARE(EventIds(found), EventIds(expected));
        // Two empty lists would agree without testing anything, so a condition with a start age
        // above 0, such as 20 to 60, must find rows. A narrow one such as age 0 to 0 may find
        // none.
        QVERIFY(!found.empty() || c.startAge == 0);
    }
}

void tst_CaptureLocalSearch::timeWindowUsesTheIndex()
{
    QString sql;
    QVariantList values;
    CCaptureLocalSearch::BuildQuery(withAttributes(1, 2, 3), &sql, &values);
    // One placeholder for each value and no quote in the text show that the values are bound and
    // not written into the statement.
    QCOMPARE(sql.count(QLatin1Char('?')), values.size());
    QVERIFY(!sql.contains(QLatin1Char('\'')));
    sqlite3_stmt* plan = nullptr;
    // SQLite then describes how it would run the query instead of running it, so the placeholders
    // can stay unbound.
    const QByteArray explain = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    QCOMPARE(sqlite3_prepare_v2(m_db->GetRecognitionDB(), explain.constData(), -1, &plan, nullptr),
             SQLITE_OK);
    QString detail;
    // Column 3 of each plan row holds the readable description, which names the index in use.
    while (sqlite3_step(plan) == SQLITE_ROW)
        detail += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    // The plan must name the index on device and time; a scan of the whole table would return the
    // same rows, so the other tests would not notice. The plan is printed on failure.
    QVERIFY2(detail.contains(QStringLiteral("FaceRecognition_DEVICE_TIME")), qPrintable(detail));
}

QTEST_GUILESS_MAIN(tst_CaptureLocalSearch)
#include "tst_CaptureLocalSearch.moc"
