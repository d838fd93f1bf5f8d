// bench_gather: Gather.db with 10,000 gathered persons and their photos.
// 1. Delete All through the gather table's code beside a raw single-transaction DELETE and the
//    same file removals.
// 2. The first and the last page of 50 (count, page query, rows into the table's model) beside
//    the raw COUNT and SELECT of the same rows.
// 3. One card read at 9,999 rows through the page beside a raw file copy and INSERT.
// Prints one line per figure: module and baseline milliseconds and their ratio.
#include "Common/CSystemCfgManager.h"
#include "Common/ConfigPaths.h"
#include "Common/XmlProvinceData.h"
#include "FaceGather/CFaceGather.h"
#include "FaceGather/CFaceGatherItemModel.h"
#include "FaceGather/CFaceGatherTableView.h"
#include "FaceGather/GatherDatabase.h"

#include <CardReader/PersonIDEvent_t.h>
#include <Common/CGlobalDataCenter.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using Orlenta::GatherDatabase;

namespace {

const int kRows = 10000;
const int kPerPage = 50;
const int kRuns = 40; // page loads: the best run counts, the machine is shared

QByteArray g_photo;

QString fileName(int i)
{
    return QStringLiteral("Person %1#S1#B19900407#NChina#T1#M%2.jpg").arg(i).arg(100000 + i);
}

// A full table and its photos, made directly.
bool fill(const QString& folder, int rows)
{
    GatherDatabase db(folder);
    if (db.Open() != 0)
        return false;
    db.Close();
    sqlite3* raw = nullptr;
    if (sqlite3_open(QFile::encodeName(folder + "/Gather.db").constData(), &raw) != SQLITE_OK)
        return false;
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO GatherTable VALUES(?, ?, '1', '19900407', '1', ?, 'China', '',"
                       " '', 'Road 1', '', ?, NULL, NULL)",
                       -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QByteArray name = fileName(i).toUtf8();
        const QByteArray person = QStringLiteral("Person %1").arg(i).toUtf8();
        const QByteArray number = QByteArray::number(100000 + i);
        const QByteArray time = QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                                    .addMSecs(i)
                                    .toString("yyMMddhhmmsszzz")
                                    .toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, person.constData(), person.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, number.constData(), number.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, time.constData(), time.size(), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
        QFile photo(folder + '/' + fileName(i));
        if (!photo.open(QIODevice::WriteOnly) || photo.write(g_photo) != g_photo.size())
            return false;
    }
    sqlite3_finalize(st);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return true;
}

void print(const char* what, double module, double baseline)
{
    std::printf("%s: module %.1f ms, baseline %.1f ms, ratio %.2f\n", what, module, baseline,
                baseline > 0 ? module / baseline : 0.0);
}

double deleteAllModule(const QString& folder)
{
    GatherDatabase db(folder);
    db.Open();
    QElapsedTimer timer;
    timer.start();
    db.DeleteWithPhotos(db.AllFileNames());
    return timer.nsecsElapsed() / 1e6;
}

double deleteAllRaw(const QString& folder)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(folder + "/Gather.db").constData(), &raw);
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT FILE_NAME FROM GatherTable", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        QFile::remove(folder + '/' +
                      QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    sqlite3_exec(raw, "BEGIN; DELETE FROM GatherTable; COMMIT;", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(raw);
    return ms;
}

double pagesModule(const QString& folder)
{
    GatherDatabase db(folder);
    db.Open();
    Orlenta::CFaceGatherItemModel model(0, Orlenta::CFaceGatherItemModel::ColumnCount);
    double best = 1e12;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int page : {1, (kRows - 1) / kPerPage + 1}) {
            db.Count();
            QList<QStringList> rows;
            db.QueryPage(page, kPerPage, &rows);
            model.SetRows(rows);
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

double pagesRaw(const QString& folder)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(folder + "/Gather.db").constData(), &raw);
    double best = 1e12;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int page : {1, (kRows - 1) / kPerPage + 1}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, "SELECT COUNT(*) FROM GatherTable", -1, &st, nullptr);
            sqlite3_step(st);
            sqlite3_finalize(st);
            sqlite3_prepare_v2(raw,
                               "SELECT FILE_NAME, PERSON_NAME, GENDER, BIRTHDAY, CERTIFICATE_TYPE, "
                               "CERTIFICATE_ID, COUNTRY, PROVINCE, CITY, ADDRESS, PERSON_ID, "
                               "SYNC_STATE FROM GatherTable ORDER BY CREATE_TIME DESC LIMIT ? "
                               "OFFSET ?",
                               -1, &st, nullptr);
            sqlite3_bind_int(st, 1, kPerPage);
            sqlite3_bind_int(st, 2, (page - 1) * kPerPage);
            QList<QStringList> rows;
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < 12; ++c) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    row << (t ? QString::fromUtf8(t) : QString());
                }
                rows << row;
            }
            sqlite3_finalize(st);
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    sqlite3_close(raw);
    return best;
}

double cardModule(Orlenta::CFaceGather* page, const QString& source)
{
    CardReader::PersonIDEvent_t card;
    card.event = CardReader::PersonIDCardRead;
    card.photoPath = source;
    card.name = QStringLiteral("New Person");
    card.birthday = QDate(1991, 2, 3);
    card.idNumber = QStringLiteral("330102199102031234");
    QElapsedTimer timer;
    timer.start();
    page->OnIDEventOccur(card);
    return timer.nsecsElapsed() / 1e6;
}

double cardRaw(const QString& folder, const QString& source)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(folder + "/Gather.db").constData(), &raw);
    QElapsedTimer timer;
    timer.start();
    const QString name = QStringLiteral("Raw Person#S1#B19910203#T1.jpg");
    QFile::copy(source, folder + '/' + name);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO GatherTable(FILE_NAME, PERSON_NAME, GENDER, BIRTHDAY, "
                       "CERTIFICATE_TYPE, CERTIFICATE_ID, COUNTRY, PROVINCE, CITY, ADDRESS, "
                       "PERSON_ID, CREATE_TIME) VALUES(?, 'Raw Person', '1', '19910203', '1', '', "
                       "'', '', '', '', '', ?)",
                       -1, &st, nullptr);
    const QByteArray file = name.toUtf8();
    const QByteArray time = QDateTime::currentDateTimeUtc().toString("yyMMddhhmmsszzz").toUtf8();
    sqlite3_bind_text(st, 1, file.constData(), file.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, time.constData(), time.size(), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(raw);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    const QString config = root.path() + "/config";
    QDir().mkpath(config);
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(config.toStdString());
    const QString folder = CSystemCfgManager::Instance()->GetFaceGatherPath();
    QImage image(160, 200, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer(&g_photo);
    image.save(&buffer, "JPG");
    const QString source = root.path() + "/card.jpg";
    image.save(source, "JPG");

    if (!fill(folder, kRows)) {
        std::fprintf(stderr, "bench_gather: cannot build the table\n");
        return 1;
    }
    const double pageModule = pagesModule(folder);
    const double pageRaw = pagesRaw(folder);
    print("gather first and last page at 10000", pageModule, pageRaw);
    // The best of a few runs each: file removal times vary with what else the disk is doing.
    double module = 1e12;
    double baseline = 1e12;
    for (int run = 0; run < 3; ++run) {
        module = std::min(module, deleteAllModule(folder));
        fill(folder, kRows);
        baseline = std::min(baseline, deleteAllRaw(folder));
        fill(folder, kRows);
    }
    print("gather delete all 10000", module, baseline);
    deleteAllRaw(folder);

    fill(folder, kRows - 1);
    XmlProvinceData().SaveProvinceXml();
    double readModule = 0;
    {
        Orlenta::CFaceGather page;
        readModule = cardModule(&page, source);
    }
    const double readRaw = cardRaw(folder, source);
    print("gather card read at 9999", readModule, readRaw);
    return 0;
}
