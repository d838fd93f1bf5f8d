// bench_search: the capture search's first local page over a 1,000,000-row FaceRecognition table
// (64 cameras, 30 days), through the page's own local-search code, beside the raw indexed query
// of the same rows read into records. Prints one line: module and baseline milliseconds per
// search and their ratio.
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/CCaptureLocalSearch.h"

#include "BenchMeasures.h"

#include <Common/CGlobalDataCenter.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Creates and fills a recognition table, then runs the same condition through
// CCaptureLocalSearch::Run and through baseline in alternating rounds. Each round adds one sample
// per side and records how many rows each found. After the last round main compares the counts and
// reports medians only if they agree. fill, baseline and the condition in main depend on each
// other: they share the numbering of devices and channels, the time format and the order of the
// table's columns.
const int kRows = 1000000;
const int kDevices = 16;
const int kChannels = 4; // per device: 64 cameras
const int kDays = 30;
const int kRuns = 7;
// A fixed start instead of the current time gives the rows and the search window the same times on
// every run.
const QDateTime kFirst(QDate(2026, 11, 1), QTime(0, 0, 0));

/// One row as the baseline reads it: every column, as the module's record holds them.
struct RawRow
{
    std::string eventId;
    int sex, age, eyeState, attractive, mask, race, beard, candidates;
    int64_t device;
    int channel;
    std::string face, scene, time, channelName, express;
    int stranger, eventType;
};

// A NULL column reads as an empty string, and the length comes from SQLite rather than from a
// search for a terminating zero.
std::string text(sqlite3_stmt* st, int column)
{
    const unsigned char* t = sqlite3_column_text(st, column);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           size_t(sqlite3_column_bytes(st, column)))
             : std::string();
}

// Writes the rows in time order inside one transaction. baseline relies on that order, because it
// sorts by rowid and not by time.
bool fill(sqlite3* db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // EYESTATE, ATTRACTIVE and CANDIDATENUM are fixed at 0, which shifts the parameter numbers:
    // MASK is column 6 but parameter 4, and DEVICE_CODE is column 10 but parameter 7.
    sqlite3_prepare_v2(db,
                       "INSERT INTO FaceRecognition(EVENTID, SEX, AGE, EYESTATE, ATTRACTIVE, MASK, "
                       "RACE, BEARD, CANDIDATENUM, DEVICE_CODE, DEVICE_CHANNEL, DETECT_PICPATH, "
                       "DETECT_GLOBALPICPATH, DETECTTIME, CHANNELNAME, FACE_EXPRESS, STRANGER, "
                       "EVENTTYPE, DELETETIME) VALUES(?, ?, ?, 0, 0, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, "
                       "?, 0, 0, 0)",
                       -1, &insert, nullptr);
    const qint64 span = qint64(kDays) * 86400;
    for (int i = 0; i < kRows; ++i) {
        const int camera = i % (kDevices * kChannels);
        // Multiplying before dividing keeps the fraction of the 2.592 s spacing: row 1000 lands
        // 2592 s after the start, whereas dividing first would give 2000 s. span is 64-bit because
        // the product reaches about 2.6 * 10^12.
        const QDateTime time = kFirst.addSecs(span * i / kRows);
        const std::string id = "ev" + std::to_string(i);
        const std::string t = time.toString("yyyy-MM-dd hh:mm:ss").toStdString();
        const std::string face = "/faces/Hall/PersonFace" + std::to_string(i) + ".jpg";
        const std::string scene = "/faces/Hall/GlobalPic" + std::to_string(i) + ".jpg";
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, 1 + i % 2);
        sqlite3_bind_int(insert, 3, 20 + i % 50);
        sqlite3_bind_int(insert, 4, 2 + i % 2);
        sqlite3_bind_int(insert, 5, 2 + i % 3);
        sqlite3_bind_int(insert, 6, 2 + i % 2);
        // Row 90 falls on camera 90 % 64 = 26, which becomes device 5001 + 26 / 4 = 5007 and
        // channel 26 % 4 = 2.
        sqlite3_bind_int64(insert, 7, 5001 + camera / kChannels);
        sqlite3_bind_int(insert, 8, camera % kChannels);
        sqlite3_bind_text(insert, 9, face.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 10, scene.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 11, t.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 12, "Hall entrance", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 13, i % 3 ? "+08+10" : "+02+01", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            return false;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs one prepared query and copies each row into a RawRow, so the raw side also pays for
// building records. Preparing, binding and the final reversal all fall within the caller's timing.
std::vector<RawRow> baseline(sqlite3* db, const Orlenta::CCaptureLocalSearch::Condition& c)
{
    sqlite3_stmt* st = nullptr;
    // The four channel placeholders are written out by hand, so they must change together with
    // kChannels, as must the time parameters 6 and 7 that follow them. The condition has to hold
    // at least kChannels channels.
    sqlite3_prepare_v2(db,
                       "select * from FaceRecognition where DEVICE_CODE = ? and DEVICE_CHANNEL in "
                       "(?, ?, ?, ?) and DETECTTIME >= ? and DETECTTIME <= ? order by rowid",
                       -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, c.device);
    for (int i = 0; i < kChannels; ++i)
        sqlite3_bind_int(st, 2 + i, c.channels.at(i));
    // The times are compared as text, which works because this zero-padded form, year first, sorts
    // in time order. It must match the format that fill writes.
    const std::string start = c.start.toString("yyyy-MM-dd hh:mm:ss").toStdString();
    const std::string end = c.end.toString("yyyy-MM-dd hh:mm:ss").toStdString();
    // SQLITE_STATIC makes no copy, so start and end have to stay alive and unchanged until the
    // statement is finalized.
    sqlite3_bind_text(st, 6, start.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 7, end.c_str(), -1, SQLITE_STATIC);
    std::vector<RawRow> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        RawRow r;
        // With select * the fields are found by position, so these indexes follow the column order
        // of the table: the event id at 0, eight integers at 1 to 8, the device at 9, and so on up
        // to the event type at 17.
        r.eventId = text(st, 0);
        // The order of the pointers must match columns 1 to 8; for example, entry 2 is eyeState
        // and is read from column 3.
        int* ints[] = {&r.sex,  &r.age,  &r.eyeState, &r.attractive,
                       &r.mask, &r.race, &r.beard,    &r.candidates};
        for (int i = 0; i < 8; ++i)
            *ints[i] = sqlite3_column_int(st, 1 + i);
        r.device = sqlite3_column_int64(st, 9);
        r.channel = sqlite3_column_int(st, 10);
        r.face = text(st, 11);
        r.scene = text(st, 12);
        r.time = text(st, 13);
        r.channelName = text(st, 14);
        r.express = text(st, 15);
        r.stranger = sqlite3_column_int(st, 16);
        r.eventType = sqlite3_column_int(st, 17);
        rows.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    // fill inserts the oldest rows first, so reversing the rowid order puts the latest time at the
    // front.
    std::reverse(rows.begin(), rows.end()); // newest first, as the page lists them
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(folder.path().toStdString());
    CFaceDataBaseManager manager;
    // The short circuit means fill runs only after the database has been initialised successfully.
    if (manager.InitRecognitionDB() != 0 || !fill(manager.GetRecognitionDB())) {
        std::fprintf(stderr, "bench_search: cannot build the table\n");
        return 1;
    }
    // Gathers statistics for SQLite's query planner, which is useful only once the rows exist, and
    // runs before either side is timed.
    sqlite3_exec(manager.GetRecognitionDB(), "ANALYZE", nullptr, nullptr, nullptr);

    Orlenta::CCaptureLocalSearch::Condition c;
    // Device 5007 holds cameras 24 to 27, one for each of the four channels below.
    c.device = 5007;
    c.channels = {0, 1, 2, 3};
    c.start = kFirst.addDays(20);
    // 86399 s is 23:59:59, so with the inclusive upper bound the window covers seven whole days.
    // Four of 64 cameras over 7 of 30 days match about 14,583 rows.
    c.end = kFirst.addDays(26).addSecs(86399);

    std::vector<double> module;
    std::vector<double> raw;
    size_t found = 0;
    size_t expected = 0;
    // Alternating the two sides within each round spreads slow spells of the machine over both of
    // them.
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const std::vector<FaceData_info> rows = Orlenta::CCaptureLocalSearch::Run(&manager, c);
        // Copies at most 20 records, fewer if the search found fewer, and this copy counts towards
        // the module's time.
        const std::vector<FaceData_info> firstPage(
            rows.begin(), rows.begin() + std::min<size_t>(20, rows.size()));
        module.push_back(clock.nsecsElapsed() / 1e6);
        // The count covers the whole result and not just the page, because it is compared with the
        // full row count of the raw query.
        found = firstPage.empty() ? 0 : rows.size();
        clock.restart();
        const std::vector<RawRow> plain = baseline(manager.GetRecognitionDB(), c);
        raw.push_back(clock.nsecsElapsed() / 1e6);
        // plain and rows are still alive when their times are read, so releasing them is not part
        // of either sample.
        expected = plain.size();
    }
    // A median over two searches that returned different numbers of rows would compare unequal
    // work, so no figures are printed then.
    if (found != expected) {
        std::fprintf(stderr, "bench_search: %zu rows, %zu expected\n", found, expected);
        return 1;
    }
    const double m = Bench::Median(module);
    const double b = Bench::Median(raw);
    std::printf("capture local search: module %.1f ms, baseline %.1f ms, ratio %.2f (%zu of %d "
                "rows)\n",
                m, b, m / b, found, kRows);
    return 0;
}
