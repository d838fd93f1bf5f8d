#include "ConfigManager/ImportExportFaceDB/FaceDBExportQueue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Orlenta::FaceDBExportQueue;

namespace {

class FakePort : public FaceDBExportQueue::Port
{
public:
    int StartExport(const FaceDBExportQueue::Task& task) override
    {
        starts.append(task);
        return 0;
    }
    int StopExport(int64_t deviceId, int64_t handle) override
    {
        stops.append({deviceId, handle});
        return 0;
    }
    QList<FaceDBExportQueue::Task> starts;
    QList<QPair<int64_t, int64_t>> stops;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One library exported: started, file ready, the chunks, end, stop confirmed.
void exportLibrary(FaceDBExportQueue& queue, int64_t handle, const QList<QByteArray>& chunks)
{
    const FaceDBExportQueue::Task task = queue.CurrentTask();
    queue.OnStarted(handle, task.deviceId, task.libraryId);
    queue.OnProgress(0, 8, QByteArray());
    for (const QByteArray& chunk : chunks)
        queue.OnProgress(50, 5, chunk);
    queue.OnProgress(100, 4, QByteArray());
    queue.OnStopped();
}

} // namespace

class tst_FaceDBExportQueue : public QObject
{
    Q_OBJECT
private slots:
    void fileNames_data();
    void fileNames();
    void librariesGoToTheirOwnFiles();
    void existingFileIsReplaced();
    void unwritableFileFailsTheRun();
    void operatorStopEndsTheRun();
};

void tst_FaceDBExportQueue::fileNames_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << 7LL << "1"
                           << "facedb_7_1.bin";
    QTest::newRow("64-bit device") << (1LL << 40) << "3"
                                   << "facedb_1099511627776_3.bin";
    QTest::newRow("slashes") << 7LL << "../../etc"
                             << "facedb_7_.._.._etc.bin";
    QTest::newRow("backslash and colon") << 7LL << "a\\b:c"
                                         << "facedb_7_a_b_c.bin";
    QTest::newRow("dot dot") << 7LL << ".."
                             << "facedb_7__.bin";
}

void tst_FaceDBExportQueue::fileNames()
{
    QFETCH(qlonglong, device);
    QFETCH(QString, library);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = FaceDBExportQueue::ExportFilePath(dir.path(), device, library);
    QCOMPARE(path, dir.path() + QLatin1Char('/') + name);
}

void tst_FaceDBExportQueue::librariesGoToTheirOwnFiles()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/out");
    FakePort port;
    FaceDBExportQueue queue(&port);
    queue.SetPauseMs(10);
    QSignalSpy finished(&queue, &FaceDBExportQueue::SignalFinished);
    queue.Start(folder, {{7, QStringLiteral("1"), QStringLiteral("pw")},
                         {7, QStringLiteral("3"), QStringLiteral("pw")}});
    exportLibrary(queue, 5, {"abc", "", "def"});
    QCOMPARE(port.starts.size(), 1);
    QTRY_COMPARE(port.starts.size(), 2);
    QCOMPARE(port.starts.last().libraryId, QStringLiteral("3"));
    exportLibrary(queue, 6, {"XYZ"});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(readFile(folder + "/facedb_7_1.bin"), QByteArray("abcdef"));
    QCOMPARE(readFile(folder + "/facedb_7_3.bin"), QByteArray("XYZ"));
    QCOMPARE(port.stops, (QList<QPair<int64_t, int64_t>>{{7, 5}, {7, 6}}));
    QVERIFY(!queue.IsRunning());
}

void tst_FaceDBExportQueue::existingFileIsReplaced()
{
    QTemporaryDir dir;
    QFile old(dir.path() + "/facedb_7_1.bin");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer");
    old.close();
    FakePort port;
    FaceDBExportQueue queue(&port);
    queue.Start(dir.path(), {{7, QStringLiteral("1"), QStringLiteral("pw")}});
    exportLibrary(queue, 5, {"new"});
    QCOMPARE(readFile(old.fileName()), QByteArray("new"));
}

void tst_FaceDBExportQueue::unwritableFileFailsTheRun()
{
    QTemporaryDir dir;
    // A folder where the file should be: it can be neither created nor written.
    QVERIFY(QDir(dir.path()).mkpath("facedb_7_1.bin"));
    FakePort port;
    FaceDBExportQueue queue(&port);
    queue.SetPauseMs(0);
    QSignalSpy finished(&queue, &FaceDBExportQueue::SignalFinished);
    queue.Start(dir.path(), {{7, QStringLiteral("1"), QStringLiteral("pw")},
                             {7, QStringLiteral("2"), QStringLiteral("pw")}});
    queue.OnStarted(5, 7, QStringLiteral("1"));
    queue.OnProgress(0, 8, QByteArray());
    // The failed library is stopped at once; later reports of it write nothing.
    QCOMPARE(port.stops, (QList<QPair<int64_t, int64_t>>{{7, 5}}));
    queue.OnProgress(50, 5, "abc");
    queue.OnStopped();
    exportLibrary(queue, 6, {"ok"});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(1).toStringList(), QStringList{dir.path() + "/facedb_7_1.bin"});
    QCOMPARE(readFile(dir.path() + "/facedb_7_2.bin"), QByteArray("ok"));
}

void tst_FaceDBExportQueue::operatorStopEndsTheRun()
{
    QTemporaryDir dir;
    FakePort port;
    FaceDBExportQueue queue(&port);
    queue.SetPauseMs(0);
    QSignalSpy finished(&queue, &FaceDBExportQueue::SignalFinished);
    queue.Start(dir.path(), {{7, QStringLiteral("1"), QStringLiteral("pw")},
                             {8, QStringLiteral("1"), QStringLiteral("pw")}});
    queue.OnStarted(5, 7, QStringLiteral("1"));
    queue.OnOperatorStop();
    QCOMPARE(port.stops, (QList<QPair<int64_t, int64_t>>{{7, 5}}));
    queue.OnStopped();
    QCOMPARE(port.starts.size(), 1);
    QVERIFY(!queue.IsRunning());
    QCOMPARE(finished.count(), 0);
    // Answers of the stopped library change nothing any more.
    queue.OnProgress(10, 5, "late");
    QVERIFY(!QFile::exists(dir.path() + "/facedb_7_1.bin"));
}

QTEST_GUILESS_MAIN(tst_FaceDBExportQueue)
#include "tst_FaceDBExportQueue.moc"
