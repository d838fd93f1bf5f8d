// The local recognition search over a small FaceCandidate table: the page's statement with the
// time window in SQL against the same search filtered in plain code, the bounds of each
// condition, bound values, long channel choices and the index that serves the search.
#include "Common/LocalText.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/CRecognitionSearchDataMgr.h"
#include "Search/CRecognitionSearchQuery.h"

#include "FaceRecords.h"
#include "Notices.h"
#include "TestEnvironment.h"

#include <ZtGUI/ZtMessageNotify.h>

#include <QRegularExpression>
#include <QtTest>

#include <sqlite3.h>

using Orlenta::CRecognitionSearchCondition;
using Orlenta::CRecognitionSearchQuery;

// Runs each search condition twice, through the SQL that CRecognitionSearchQuery builds and
// through filteredInCode, and compares both with a written list of event ids. initTestCase stores
// the thirteen rows once and no test changes them afterwards, so the tests do not depend on each
// other. The remaining tests look at the texts a match carries, the age check in the data manager,
// and the statement itself: its bound values, its length and its query plan. The declaration here
// lets a condition travel through the QTest data columns to QFETCH.
Q_DECLARE_METATYPE(CRecognitionSearchCondition)

using TestSupport::EventIds;

namespace {

using Pair = QPair<int64_t, int>;

// A text that does not fit the format gives an invalid QDateTime, which filteredInCode relies on
// to drop rows such as e09.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

struct Row
{
    const char* id;
    int64_t device;
    int channel;
    const char* time;
    int sex;
    int age;
    int cardType;
    const char* name; ///< UTF-8
    const char* province;
    const char* city;
};

// Inserted in this order; the window of most cases is 2024-05-01 00:00:00 .. 2024-05-07 23:59:59.
const Row kRows[] = {
    {"e01", 101, 0, "2024-05-01 00:00:00", 1, 30, 1, "Zhang San", "Zhejiang", "Hangzhou"},
    {"e02", 101, 0, "2024-05-01 00:00:01", 2, 0, 1, "zhang si", "Zhejiang", "Ningbo"},
    {"e03", 101, 1, "2024-05-02 08:30:00", 1, 200, 2, "Li_Wei", "Jiangsu", "Nanjing"},
    {"e04", 102, 0, "2024-05-03 09:00:00", 0, 201, 0, "100% Wang", "Zhejiang", "Hangzhou"},
    {"e05", 102, 0, "2024-05-07 23:59:58", 2, 31, 2, "\xe7\x8e\x8b\xe4\xba\x94", "Zhejiang", ""},
    {"e06", 102, 0, "2024-05-07 23:59:59", 1, 30, 1, "Zhang Wu", "Zhejiang", "Hangzhou"},
    {"e07", 103, 4, "2024-05-04 10:00:00", 1, 30, 1, "Zhang Liu", "Jiangsu", "Suzhou"},
    {"e08", 101, 0, "2024-5-4 10:00:00", 1, 30, 1, "Zhang Qi", "Zhejiang", "Hangzhou"},
    {"e09", 101, 0, "garbage", 1, 30, 1, "Zhang Ba", "Zhejiang", "Hangzhou"},
    {"e10", 101, 1, "2024-05-05 12:00:00", 2, 45, 0, "", "Zhejiang", "Hangzhou"},
    {"e11", 102, 1, "2024-05-05 12:00:00", 1, 45, 1, "Xu Jiu", "Zhejiang", "Hangzhou"},
    {"e12", 101, 0, "2024-04-30 23:59:59", 1, 30, 1, "Zhang Shi", "Zhejiang", "Hangzhou"},
    {"e13", 101, 0, "2024-05-03 25:00:00", 1, 30, 1, "Zhang Shisan", "Zhejiang", "Hangzhou"},
};

// Picks the five channels the rows use and leaves the other fields at their defaults. The cases
// below show that those include ages 0 to 200 and the further conditions switched on.
CRecognitionSearchCondition baseCondition()
{
    CRecognitionSearchCondition c;
    c.channels = {Pair(101, 0), Pair(101, 1), Pair(102, 0), Pair(102, 1), Pair(103, 4)};
    c.startTime = at("2024-05-01 00:00:00");
    c.endTime = at("2024-05-07 23:59:59");
    return c;
}

/// SQLite's LIKE for these names: "%" any run, "_" any one character, ASCII case ignored.
bool likeMatches(const QString& value, const QString& pattern)
{
    QString rx;
    for (const QChar c : pattern)
        rx += c == '%'   ? QStringLiteral(".*")
              : c == '_' ? QStringLiteral(".")
                         : QRegularExpression::escape(c);
    // Anchored at both ends because LIKE matches the whole value. The name "_" becomes the pattern
    // "%_%" and then "^.*..*$", which needs at least one character, so the empty name of e10
    // fails.
    return QRegularExpression("^" + rx + "$", QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption)
        .match(value)
        .hasMatch();
}

/// The same search done the plain way: every row, each condition checked in code.
QStringList filteredInCode(CFaceDataBaseManager* db, const CRecognitionSearchCondition& c)
{
    std::vector<CandidateRecord> rows;
    db->QueryCandidate(std::string(), "select * from FaceCandidate", {}, &rows);
    QStringList out;
    // Last stored row first, so "newest" means insertion order and not CANDIDATE_TIME: e07 of 4
    // May comes before e05 of 7 May.
    for (auto r = rows.crbegin(); r != rows.crend(); ++r) {
        if (!c.channels.contains(Pair(r->DEVICE_CODE, r->DEVICE_CHANNEL)))
            continue;
        if (c.sex >= 0 && r->CANDIDATE_SEX != c.sex)
            continue;
        // Card type, age, name and, further down, province count only while this switch is on;
        // channel, sex and time always apply.
        if (c.moreConditions) {
            if (c.cardType >= 0 && r->CANDIDATE_CARDTYPE != c.cardType)
                continue;
            if (r->CANDIDATE_AGE < c.startAge || r->CANDIDATE_AGE > c.endAge)
                continue;
            if (!likeMatches(QString::fromStdString(r->CANDIDATE_NAME), "%" + c.name + "%"))
                continue;
        }
        // A time not in the form the intake writes counts as one that does not parse.
        const QDateTime t = at(r->CANDIDATE_TIME.c_str());
        // A lenient parser could accept "2024-5-4 10:00:00" from e08. Written out again it gives
        // "2024-05-04 10:00:00", which differs from the stored text, so the row is dropped either
        // way.
        const bool parses = t.isValid() && t.toString("yyyy-MM-dd hh:mm:ss") ==
                                               QString::fromStdString(r->CANDIDATE_TIME);
        if (!parses || !(c.startTime < t && t < c.endTime))
            continue;
        const QString province =
            Orlenta::FromLocal8Bit(QByteArray::fromStdString(r->CANDIDATE_PROVINCE));
        const QString city = Orlenta::FromLocal8Bit(QByteArray::fromStdString(r->CANDIDATE_CITY));
        // Index 0 stands for no choice. The city is looked at only under a chosen province.
        if (c.moreConditions && c.provinceIndex != 0 &&
            (province != c.provinceName || (c.cityIndex != 0 && city != c.cityName)))
            continue;
        out << QString::fromStdString(r->EVENTID);
    }
    return out;
}

} // namespace

class tst_RecognitionSearchQuery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void searchMatchesFilteringInCode_data();
    void searchMatchesFilteringInCode();
    void matchCarriesTheRowsTexts();
    void agesMustRise();
    void valuesAreBoundNotWritten();
    void longChannelChoiceGrowsTheStatement();
    void channelAndTimeIndexServesTheSearch();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<CFaceDataBaseManager> m_db;
};

void tst_RecognitionSearchQuery::initTestCase()
{
    m_env.reset(new TestSupport::TestEnvironment());
    m_db.reset(new CFaceDataBaseManager());
    QCOMPARE(m_db->InitCandidateDB(), 0);
    for (const Row& r : kRows) {
        CandidateRecord c;
        c.EVENTID = r.id;
        c.DEVICE_CODE = r.device;
        c.DEVICE_CHANNEL = r.channel;
        c.CANDIDATE_TIME = r.time;
        c.CANDIDATE_SEX = r.sex;
        c.CANDIDATE_AGE = r.age;
        c.CANDIDATE_CARDTYPE = r.cardType;
        // Names and places are stored in the local 8-bit encoding, so the literals are converted
        // from UTF-8 first.
        c.CANDIDATE_NAME = Orlenta::ToLocal8Bit(QString::fromUtf8(r.name)).toStdString();
        c.CANDIDATE_PROVINCE = Orlenta::ToLocal8Bit(QString::fromUtf8(r.province)).toStdString();
        c.CANDIDATE_CITY = Orlenta::ToLocal8Bit(QString::fromUtf8(r.city)).toStdString();
        c.CANDIDATE_SIMILATY = 80;
        c.DETECT_PICPATH = std::string("/faces/") + r.id + ".jpg";
        c.CANDIDATE_PICPATH = std::string("/faces/") + r.id + "-candidate.jpg";
        c.CANDIDATE_GROUPNAME = "VIP";
        // If an insert fails, QCOMPARE leaves initTestCase here and Qt Test runs none of the tests
        // on a partly filled table.
        QCOMPARE(m_db->InsertCandidate(&c, 0), 0);
    }
}

void tst_RecognitionSearchQuery::cleanupTestCase()
{
    m_db.reset();
    m_env.reset();
}

void tst_RecognitionSearchQuery::searchMatchesFilteringInCode_data()
{
    QTest::addColumn<CRecognitionSearchCondition>("condition");
    QTest::addColumn<QStringList>("expected");
    CRecognitionSearchCondition c = baseCondition();
    // Newest first; both window bounds excluded (e01, e06); malformed times dropped (e08, e09,
    // e13);
    // ages 0 and 200 included, 201 not (e04).
    QTest::newRow("defaults") << c << QStringList{"e11", "e10", "e07", "e05", "e03", "e02"};
    c = baseCondition();
    c.channels << Pair(102, 0) << Pair(101, 0);
    QTest::newRow("channels chosen twice count once")
        << c << QStringList{"e11", "e10", "e07", "e05", "e03", "e02"};
    c = baseCondition();
    // Channel 0 of device 102 holds e04, e05 and e06; e04 drops out for its age of 201 and e06 for
    // sitting on the end of the window.
    c.channels = {Pair(102, 0)};
    QTest::newRow("one channel") << c << QStringList{"e05"};
    c = baseCondition();
    c.sex = 2;
    QTest::newRow("female") << c << QStringList{"e10", "e05", "e02"};
    c = baseCondition();
    c.cardType = 2;
    QTest::newRow("passport") << c << QStringList{"e05", "e03"};
    c = baseCondition();
    // With the switch off, the card type and the range 100 to 101 are ignored, and e04 comes back
    // although its age is 201.
    c.moreConditions = false;
    c.cardType = 2;
    c.startAge = 100;
    c.endAge = 101;
    QTest::newRow("more conditions off")
        << c << QStringList{"e11", "e10", "e07", "e05", "e04", "e03", "e02"};
    c = baseCondition();
    // e07 is 30 and e05 is 31, so each end of the range has a row on it; e01, e06 and e12 are 30
    // too but fall outside the window.
    c.startAge = 30;
    c.endAge = 31;
    QTest::newRow("ages both included") << c << QStringList{"e07", "e05"};
    c = baseCondition();
    c.name = "ZHANG";
    QTest::newRow("name, case ignored") << c << QStringList{"e07", "e02"};
    c = baseCondition();
    c.name = "%";
    QTest::newRow("name %") << c << QStringList{"e11", "e10", "e07", "e05", "e03", "e02"};
    c = baseCondition();
    c.name = "_";
    QTest::newRow("name _ needs a character")
        << c << QStringList{"e11", "e07", "e05", "e03", "e02"};
    c = baseCondition();
    c.name = QString::fromUtf8("\xe7\x8e\x8b");
    QTest::newRow("name in Chinese") << c << QStringList{"e05"};
    c = baseCondition();
    c.provinceIndex = 3;
    c.provinceName = "Zhejiang";
    QTest::newRow("province") << c << QStringList{"e11", "e10", "e05", "e02"};
    // c keeps the province from the case above, so this adds the city: e02 is in Ningbo and e05
    // has none.
    c.cityIndex = 2;
    c.cityName = "Hangzhou";
    QTest::newRow("province and city") << c << QStringList{"e11", "e10"};
    c = baseCondition();
    // The bounds now lie beyond e12 and e06, so e01, e06 and e12 come in, while the malformed
    // times of e08, e09 and e13 stay out in any window.
    c.startTime = at("2024-04-30 00:00:00");
    c.endTime = at("2024-05-08 00:00:00");
    QTest::newRow("wider window") << c << QStringList{"e12", "e11", "e10", "e07", "e06",
                                                      "e05", "e03", "e02", "e01"};
    c = baseCondition();
    c.channels.clear();
    QTest::newRow("no channel") << c << QStringList{};
    // Windows reaching past the years a stored time can have compare as times, not as texts.
    c = baseCondition();
    // As text "10000-01-01" sorts before "2024-05-01", so a plain text comparison would find
    // nothing here. e06 comes in because the end has moved past it.
    c.endTime = QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    QTest::newRow("window ending in year 10000")
        << c << QStringList{"e11", "e10", "e07", "e06", "e05", "e03", "e02"};
    // The end in year 10000 is kept from the case before, so this window covers all rows whose
    // time parses; e04 is missing only for its age.
    c.startTime = QDateTime(QDate(-1, 12, 31), QTime(23, 59, 59));
    QTest::newRow("window from before year 1")
        << c << QStringList{"e12", "e11", "e10", "e07", "e06", "e05", "e03", "e02", "e01"};
    c.startTime = QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    c.endTime = QDateTime(QDate(10001, 1, 1), QTime(0, 0));
    QTest::newRow("window after year 9999") << c << QStringList{};
    // A NUL would end the pattern early and match every name.
    c = baseCondition();
    c.name = QString(QChar(0));
    QTest::newRow("name of one NUL") << c << QStringList{};
    c.name = QStringLiteral("Zhang") + QChar(0) + QStringLiteral("Si");
    QTest::newRow("name with a NUL inside") << c << QStringList{};
    c.moreConditions = false;
    QTest::newRow("name with a NUL, more conditions off")
        << c << QStringList{"e11", "e10", "e07", "e05", "e04", "e03", "e02"};
}

void tst_RecognitionSearchQuery::searchMatchesFilteringInCode()
{
    QFETCH(CRecognitionSearchCondition, condition);
    QFETCH(QStringList, expected);
    QCOMPARE(EventIds(CRecognitionSearchQuery::Run(m_db.get(), condition)), expected);
    QCOMPARE(filteredInCode(m_db.get(), condition), expected);
}

void tst_RecognitionSearchQuery::matchCarriesTheRowsTexts()
{
    CRecognitionSearchCondition c = baseCondition();
    // Leaves e05 alone, the row with the Chinese name, so the text conversion is checked both
    // ways.
    c.channels = {Pair(102, 0)};
    const std::vector<RecogInfo_e> matches = CRecognitionSearchQuery::Run(m_db.get(), c);
    QCOMPARE(matches.size(), size_t(1));
    const RecogInfo_e& m = matches[0];
    QCOMPARE(Orlenta::FromLocal8Bit(QByteArray::fromStdString(m.CANDIDATE_NAME)),
             QString::fromUtf8("\xe7\x8e\x8b\xe4\xba\x94"));
    QCOMPARE(m.DEVICE_CODE, int64_t(102));
    QCOMPARE(m.DEVICE_CHANNEL, 0);
    QCOMPARE(m.CANDIDATE_TIME, std::string("2024-05-07 23:59:58"));
    QCOMPARE(m.DETECT_PICPATH, std::string("/faces/e05.jpg"));
    QCOMPARE(m.CANDIDATE_PICPATH, std::string("/faces/e05-candidate.jpg"));
    QCOMPARE(m.CANDIDATE_GROUPNAME, std::string("VIP"));
    QCOMPARE(m.CANDIDATE_SIMILATY, 80);
}

void tst_RecognitionSearchQuery::agesMustRise()
{
    auto* notify = TestSupport::Notices();
    notify->ClearNotifications();
    Orlenta::CRecognitionSearchDataMgr manager(nullptr, m_db.get());
    QSignalSpy results(&manager, &Orlenta::CRecognitionSearchDataMgr::sgnUpdateViewInfo);
    manager.Condition() = baseCondition();
    // Equal ages are refused as well: the end must be above the start. The manager then gives a
    // notice and sends no result.
    manager.Condition().startAge = 30;
    manager.Condition().endAge = 30;
    manager.SearchLocalCandidates();
    QCOMPARE(results.count(), 0);
    QCOMPARE(notify->Notifications().value(0).text,
             QStringLiteral("start age can not pass end age!"));

    manager.Condition().startAge = 0;
    manager.Condition().endAge = 200;
    manager.SearchLocalCandidates();
    QCOMPARE(results.count(), 1);
    // The second argument of the signal is the number of matches, six as in the defaults case. The
    // notice count stays at the one from the refused search.
    QCOMPARE(results[0][1].toInt(), 6);
    QCOMPARE(notify->Notifications().size(), 1);
}

void tst_RecognitionSearchQuery::valuesAreBoundNotWritten()
{
    CRecognitionSearchCondition c = baseCondition();
    c.name = "x' OR '1'='1";
    const CRecognitionSearchQuery::Statement s = CRecognitionSearchQuery::Build(c);
    QVERIFY(!s.sql.contains("OR '1'"));
    QVERIFY(!s.sql.contains("101"));
    QVERIFY(!s.sql.contains("2024"));
    // Five channels give two values each, the window gives two and the other conditions three: 10
    // + 2 + 3 = 15.
    QCOMPARE(s.values.size(), 5 * 2 + 2 + 3);
    // Pasted into the statement, the quote would end the literal and the OR would change the
    // condition. Bound, the text is just a name that no row has, while the base condition still
    // finds its six.
    QVERIFY(CRecognitionSearchQuery::Run(m_db.get(), c).empty());
    QCOMPARE(CRecognitionSearchQuery::Run(m_db.get(), baseCondition()).size(), size_t(6));
}

void tst_RecognitionSearchQuery::longChannelChoiceGrowsTheStatement()
{
    CRecognitionSearchCondition c = baseCondition();
    // Devices 5000 to 7999 have no rows, so the choice grows to 3005 pairs while the result has to
    // stay the same.
    for (int i = 0; i < 3000; ++i)
        c.channels.append(Pair(5000 + i, i % 16));
    const CRecognitionSearchQuery::Statement s = CRecognitionSearchQuery::Build(c);
    QVERIFY(s.sql.toUtf8().size() > 4096);
    QCOMPARE(EventIds(CRecognitionSearchQuery::Run(m_db.get(), c)),
             EventIds(CRecognitionSearchQuery::Run(m_db.get(), baseCondition())));
}

void tst_RecognitionSearchQuery::channelAndTimeIndexServesTheSearch()
{
    CRecognitionSearchCondition c = baseCondition();
    c.channels = {Pair(101, 0), Pair(102, 0)};
    // EXPLAIN QUERY PLAN reports how SQLite would search without running the search, so the
    // placeholders can stay unbound.
    const QByteArray sql = "EXPLAIN QUERY PLAN " + CRecognitionSearchQuery::Build(c).sql.toUtf8();
    sqlite3_stmt* plan = nullptr;
    QCOMPARE(sqlite3_prepare_v2(m_db->GetCandidateDB(), sql.constData(), -1, &plan, nullptr),
             SQLITE_OK);
    QString details;
    while (sqlite3_step(plan) == SQLITE_ROW)
        details +=
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3))) + "\n";
    // Done before the checks, as a failing one returns from the function and would leave the
    // statement open.
    sqlite3_finalize(plan);
    QVERIFY2(details.contains("FaceCandidate_CHANNEL_TIME"), qPrintable(details));
    // The time bound has to be part of the index lookup; the index could otherwise serve the
    // channels alone and leave the time to be filtered row by row.
    QVERIFY2(details.contains("CANDIDATE_TIME>?"), qPrintable(details));
    QVERIFY2(!details.contains("SCAN F"), qPrintable(details));
}

QTEST_MAIN(tst_RecognitionSearchQuery)
#include "tst_RecognitionSearchQuery.moc"
