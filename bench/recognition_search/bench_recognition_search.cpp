// bench_recognition_search: a FaceCandidate table of 1,000,000 rows over 64 cameras and 30 days;
// the page's own local search (statement, row checks, matches) for four cameras over seven days,
// beside the raw indexed statement that reads the same rows with plain SQLite calls. Prints one
// line: module and baseline milliseconds per search and their ratio (target at most 2).
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/CRecognitionSearchQuery.h"

#include <Common/CGlobalDataCenter.h>
#include <ztl/DPrintLog.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using Orlenta::CRecognitionSearchCondition;
using Orlenta::CRecognitionSearchQuery;

namespace {

// Builds a candidate table in a temporary folder, then times one search over it in two ways. main
// initialises the database, lets fill write the rows in a single transaction, builds one condition
// and hands each side to bestOf. The module side runs the condition, while baseline executes the
// statement that Build made from that same condition. The figures are printed only when both sides
// return the same non-zero count. The constants shape the data, so the cameras and the time window
// picked in main must stay within what fill writes.
constexpr int kRows = 1000000;
constexpr int kDevices = 8;
constexpr int kChannels = 8;
constexpr int kDays = 30;
constexpr int kRuns = 5;

// Nine of the eighteen values are parameters, and the literals between them shift the numbering:
// DEVICE_CODE is column 11 but parameter 5, and CANDIDATE_TIME is column 15 but parameter 8. A
// literal turned into a parameter renumbers every bind after it in fill.
const char kInsert[] =
    "INSERT INTO FaceCandidate(EVENTID, CANDIDATE_SIMILATY, CANDIDATE_NAME, CANDIDATE_SEX, "
    "CANDIDATE_AGE, CANDIDATE_BIRTHDAY, CANDIDATE_PROVINCE, CANDIDATE_CITY, CANDIDATE_CARDTYPE, "
    "CANDIDATE_CARDID, DEVICE_CODE, DEVICE_CHANNEL, CANDIDATE_PICPATH, CANDIDATE_ADDRESS, "
    "CANDIDATE_TIME, DETECT_PICPATH, CANDIDATE_GROUPNAME, DELETETIME) "
    "VALUES(?, ?, ?, ?, 30, '1990 - 1 - 1', 'Zhejiang', 'Hangzhou', 1, '330100199001011234', ?, ?, "
    "?, '', ?, ?, 'VIP', 0)";

bool fill(sqlite3* db, const QDateTime& start)
{
    // One transaction around all the inserts spares SQLite a commit for each of the million rows.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr) != SQLITE_OK)
        return false;
    // The cast comes first because 30 * 86400 * 1000 is 2,592,000,000, more than a 32-bit int
    // holds. The result is 2592 ms between rows, and step * i below stays 64-bit for the same
    // reason.
    const qint64 step = qint64(kDays) * 86400 * 1000 / kRows; // milliseconds between rows
    bool ok = true;
    for (int i = 0; i < kRows && ok; ++i) {
        // Consecutive rows go to consecutive cameras, so each of the 64 cameras gets 15,625 rows
        // spread evenly over the whole period.
        const int camera = i % (kDevices * kChannels);
        const std::string id = "ev" + std::to_string(i);
        const std::string time =
            start.addMSecs(step * i).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        const std::string picture = "/faces/Hall/" + id + ".jpg";
        // SQLITE_TRANSIENT makes SQLite copy the text, since the string is rebuilt on each pass.
        // The fixed name below can be bound as SQLITE_STATIC because a literal outlives the
        // statement.
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, 60 + i % 40);
        sqlite3_bind_text(insert, 3, "Person", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, 1 + i % 2);
        // Row 101 falls on camera 101 % 64 = 37, which becomes device 3001 + 37 / 8 = 3005 and
        // channel 37 % 8 = 5.
        sqlite3_bind_int64(insert, 5, 3001 + camera / kChannels);
        sqlite3_bind_int(insert, 6, camera % kChannels);
        sqlite3_bind_text(insert, 7, picture.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 8, time.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 9, picture.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it can take new bindings for the
        // next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // A failed insert ends the loop and turns the commit into a rollback; the trailing ok keeps
    // the result false even when that rollback succeeds.
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK &&
           ok;
}

// Turns an SQL NULL into an empty string. The byte count is asked for after the text, so it is the
// length of the UTF-8 form just fetched.
std::string text(sqlite3_stmt* st, int column)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, column))) : std::string();
}

/// The same rows read the plain way: the statement prepared, values bound, every column read.
size_t baseline(sqlite3* db, const CRecognitionSearchQuery::Statement& statement)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = statement.sql.toUtf8();
    // A statement that fails to prepare counts as zero rows, which main's check of the two counts
    // rejects.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return 0;
    // The values are indexed from 0 but SQLite numbers its parameters from 1, hence i + 1.
    for (int i = 0; i < statement.values.size(); ++i) {
        const QVariant& v = statement.values[i];
        // Strings are bound as UTF-8 text and every other value as a 64-bit integer, so a new kind
        // of value in the statement, such as a real number, would need its own branch here.
        if (v.type() == QVariant::String) {
            const QByteArray bytes = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    std::vector<std::vector<std::string>> rows;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(text(st, c));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows.size();
}

// Returns the shortest of kRuns timings in milliseconds, which drops the slower passes such as a
// first one with cold caches. The callable's result is ignored, so callers hand their counts out
// through captured variables. Both callers free their result rows inside the callable, so that
// cost is part of the time.
template <typename F> double bestOf(F run)
{
    double best = 1e100;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ztl::SetLogThreshold(ztl::DLogError);
    // Declared before the database object and therefore destroyed after it; QTemporaryDir deletes
    // its folder at that point.
    QTemporaryDir root;
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(root.path().toStdString());

    CFaceDataBaseManager database;
    if (database.InitCandidateDB() != 0) {
        std::fprintf(stderr, "bench_recognition_search: no candidate database\n");
        return 1;
    }
    const QDateTime start = QDateTime::currentDateTime().addDays(-kDays);
    if (!fill(database.GetCandidateDB(), start)) {
        std::fprintf(stderr, "bench_recognition_search: filling the table failed: %s\n",
                     sqlite3_errmsg(database.GetCandidateDB()));
        return 1;
    }

    CRecognitionSearchCondition condition;
    // With fill's numbering these are cameras 0, 11, 37 and 63; for example, device 3002 channel 3
    // is camera 1 * 8 + 3 = 11.
    condition.channels = {{3001, 0}, {3002, 3}, {3005, 5}, {3008, 7}};
    // Taken after the fill, so the end lies later than the last row. Seven of the thirty days on
    // four of the 64 cameras select about 14,580 rows.
    condition.endTime = QDateTime::currentDateTime();
    condition.startTime = condition.endTime.addDays(-7);
    // Built once outside the timing, so the raw side pays for preparing and running the SQL but
    // not for composing it.
    const CRecognitionSearchQuery::Statement statement = CRecognitionSearchQuery::Build(condition);

    size_t matches = 0;
    size_t rows = 0;
    const double module =
        bestOf([&] { matches = CRecognitionSearchQuery::Run(&database, condition).size(); });
    const double raw = bestOf([&] { rows = baseline(database.GetCandidateDB(), statement); });
    // Unequal counts would mean that the two sides did different work, and two empty results would
    // make the ratio meaningless, so both cases end without a figure.
    if (matches == 0 || matches != rows) {
        std::fprintf(stderr, "bench_recognition_search: %zu matches, %zu raw rows\n", matches,
                     rows);
        return 1;
    }
    std::printf("recognition_search: module %.1f ms, baseline %.1f ms, ratio %.2f (%zu matches "
                "of %d rows)\n",
                module, raw, module / raw, matches, kRows);
    return 0;
}
