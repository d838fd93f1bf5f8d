// The demo host run as a person or a script would: the built program, headless, with its own
// configuration and working folders.
#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

struct HostRun
{
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// What a run waits for before it ends the host, given the run so far.
using RunGoal = std::function<bool(const HostRun&)>;

// How long a run waits for its goal; sanitizer builds on a busy machine are slow.
const int kGoalLimitMs = 120000;

// The names of the pictures the module has saved under the working folder so far.
QStringList savedPictures(const QString& root)
{
    QStringList pictures;
    QDirIterator it(root + "/work/faces", {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pictures << QFileInfo(it.next()).fileName();
    return pictures;
}

// A picture of a whole window rather than an empty or single-coloured surface.
bool looksDrawn(const QImage& image)
{
    if (image.isNull() || image.width() < 640 || image.height() < 400)
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_OrlentaHost : public QObject
{
    Q_OBJECT
private slots:
    void headlessRun_data();
    void headlessRun();
    void previewPageFillsFromTheSite();
    void logsShowWarningsUnlessVerbose();
    void splitLimitsTheCamerasOpened_data();
    void splitLimitsTheCamerasOpened();
    void helpWithoutADisplay();

private:
    HostRun runHost(const QString& root, const QStringList& extra, const RunGoal& goal = {});
};

// Runs the host with the given options after the common ones. Without a goal the host ends by
// its own --quit-after; with one it is ended by SIGTERM (which it answers as --quit-after, taking
// its screenshot) as soon as the goal is met, or after kGoalLimitMs.
HostRun tst_OrlentaHost::runHost(const QString& root, const QStringList& extra, const RunGoal& goal)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root);
    QStringList args = {"--config",     root + "/config",   "--workdir",    root + "/work",
                        "--screenshot", root + "/shot.png", "--quit-after", "400"};
    if (goal)
        args += QStringList{"--quit-after", QString::number(10 * kGoalLimitMs)};
    args += extra;
    process.start(QStringLiteral(ORLENTA_RUNTIME_DIR "/orlenta-host"), args);
    HostRun run;
    // Sanitizer builds start slowly: wait long, the program quits by itself.
    const bool started = process.waitForStarted(60000);
    if (started && goal) {
        const QDeadlineTimer limit(kGoalLimitMs);
        while (process.state() == QProcess::Running && !limit.hasExpired()) {
            process.waitForReadyRead(100);
            run.out += process.readAllStandardOutput();
            run.err += process.readAllStandardError();
            if (goal(run))
                break;
        }
        process.terminate();
    }
    run.finished = started && process.waitForFinished(240000);
    if (!run.finished)
        process.kill();
    process.waitForFinished(10000);
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out += process.readAllStandardOutput();
    run.err += process.readAllStandardError();
    return run;
}

void tst_OrlentaHost::headlessRun_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QByteArray>("initialPage"); // empty: the shipped SystemConfig.ini
    QTest::addColumn<QByteArray>("expectedOutput");

    QTest::newRow("plain") << QStringList() << QByteArray() << QByteArray();
    QTest::newRow("recover, initial page 4")
        << QStringList{"--recover"} << QByteArray("4")
        << QByteArray("Window recovery: the module asks to be restored");
    QTest::newRow("recover, shipped settings")
        << QStringList{"--recover"} << QByteArray() << QByteArray("Window recovery: no answer");
    QTest::newRow("page 3") << QStringList{"--page", "3"} << QByteArray() << QByteArray();
}

void tst_OrlentaHost::headlessRun()
{
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, initialPage);
    QFETCH(QByteArray, expectedOutput);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString config = root.path() + "/config";
    const QString work = root.path() + "/work";
    if (!initialPage.isEmpty()) {
        // The host keeps configuration files that are already there.
        QVERIFY(QDir().mkpath(config));
        QFile ini(config + "/SystemConfig.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[NormalConfig]\nInitialPage=" + initialPage + "\n");
    }

    const HostRun run = runHost(root.path(), extra);

    const QByteArray log = "stdout:\n" + run.out + "\nstderr:\n" + run.err;
    QVERIFY2(run.finished, log.constData());
    QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 0, log.constData());
    if (!expectedOutput.isEmpty())
        QVERIFY2(run.out.contains(expectedOutput), log.constData());

    const QImage shot(root.path() + "/shot.png");
    QVERIFY2(looksDrawn(shot),
             qPrintable(QStringLiteral("%1x%2").arg(shot.width()).arg(shot.height())));
    // Kept for a person to look at.
    const QString kept = TestSupport::OutputDir() + "/orlenta-host-" +
                         QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-") +
                         ".png";
    QFile::remove(kept);
    QFile::copy(root.path() + "/shot.png", kept);

    const QString data = TestSupport::DataDir();
    if (initialPage.isEmpty()) {
        QCOMPARE(TestSupport::ReadFile(config + "/SystemConfig.ini"),
                 TestSupport::ReadFile(data + "/config/SystemConfig.ini"));
    } else {
        QCOMPARE(TestSupport::ReadFile(config + "/SystemConfig.ini"),
                 "[NormalConfig]\nInitialPage=" + initialPage + "\n");
    }
    QCOMPARE(TestSupport::ReadFile(config + "/Settings.ini"),
             TestSupport::ReadFile(data + "/config/Settings.ini"));
    QCOMPARE(TestSupport::ReadFile(config + "/Nation.xml"),
             TestSupport::ReadFile(data + "/config/Nation.xml"));
    const QByteArray province = TestSupport::ReadFile(config + "/Province.xml");
    QVERIFY(province.contains("<ProvinceData version=\"1.0\">"));
    QCOMPARE(province.count("<Province "), 35);

    for (const char* file :
         {"Skin/DustyBlue/Orlenta/Orlenta/preview-n.png",
          "Skin/DustyBlue/Orlenta/Orlenta/facegather-p.png", "Skin/DustyBlue/Orlenta/Orlenta.qss",
          "sound/en/stranger.wav", "WndSplit.xml"}) {
        QVERIFY2(QFileInfo(work + "/" + file).size() > 0, file);
    }
}

void tst_OrlentaHost::previewPageFillsFromTheSite()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The run lasts until snapshots and recognitions of the site's face alarms both reached the
    // module.
    const auto bothKinds = [](const QStringList& pictures) {
        return !pictures.filter(QRegularExpression("^PersonDetect")).isEmpty() &&
               !pictures.filter(QRegularExpression("^Candidate")).isEmpty();
    };
    const HostRun run = runHost(root.path(), {"--page", "0"}, [&](const HostRun&) {
        return bothKinds(savedPictures(root.path()));
    });
    const QByteArray log = "stdout:\n" + run.out + "\nstderr:\n" + run.err;
    QVERIFY2(run.finished && run.exitStatus == QProcess::NormalExit && run.exitCode == 0,
             log.constData());
    QVERIFY(looksDrawn(QImage(root.path() + "/shot.png")));
    const QString kept = TestSupport::OutputDir() + "/orlenta-host-page-0.png";
    QFile::remove(kept);
    QFile::copy(root.path() + "/shot.png", kept);

    const QStringList pictures = savedPictures(root.path());
    QVERIFY2(bothKinds(pictures), qPrintable(pictures.join(' ')));
    // Routine lines of every face event stay out of the default log.
    QVERIFY2(!run.err.contains("objectID"), run.err.constData());
}

void tst_OrlentaHost::logsShowWarningsUnlessVerbose()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Information lines are written, naming their sources from the top of the source tree.
    const QRegularExpression line(
        "^\\[6\\] UI/FaceDataManager/CFaceDetectDataManager\\.cpp:\\d+ \\w+: "
        "CFaceDetectDataManager::SaveFaceDetectFaceData::objectID = ",
        QRegularExpression::MultilineOption);
    const HostRun run =
        runHost(root.path(), {"--page", "0", "--verbose"}, [&line](const HostRun& sofar) {
            return line.match(QString::fromUtf8(sofar.err)).hasMatch();
        });
    QVERIFY2(run.finished && run.exitStatus == QProcess::NormalExit && run.exitCode == 0,
             run.err.constData());
    QVERIFY2(line.match(QString::fromUtf8(run.err)).hasMatch(), run.err.constData());
    QVERIFY2(!run.err.contains(ORLENTA_SOURCE_DIR), run.err.constData());
}

void tst_OrlentaHost::splitLimitsTheCamerasOpened_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QByteArray>("limit"); // empty: no limit is reported
    QTest::addColumn<QString>("kept");
    QTest::newRow("four windows") << QStringList{"--open-cameras", "16"}
                                  << QByteArray("the grid has 4 windows: at most 4 of the 16")
                                  << QString();
    QTest::newRow("sixteen windows")
        << QStringList{"--split", "3", "--open-cameras", "16"} << QByteArray()
        << QStringLiteral("orlenta-host-16-windows.png");
    QTest::newRow("64 windows, 20 asked")
        << QStringList{"--split", "10", "--open-cameras", "20"} << QByteArray() << QString();
}

void tst_OrlentaHost::splitLimitsTheCamerasOpened()
{
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, limit);
    QFETCH(QString, kept);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // One device of twenty cameras.
    QByteArray channels;
    for (int i = 0; i < 20; ++i)
        channels += QByteArray(i ? "," : "") + "{\"number\": " + QByteArray::number(i) +
                    ", \"name\": \"Hall " + QByteArray::number(i + 1) + "\", \"kind\": 1}";
    QFile site(root.filePath("site.json"));
    QVERIFY(site.open(QIODevice::WriteOnly));
    site.write("{\"name\": \"hall\", \"devices\": [{\"id\": 3001, \"name\": \"Hall NVR\", "
               "\"address\": \"192.0.2.30\", \"type\": 1, \"kind\": 2, \"online\": true, "
               "\"channels\": [" +
               channels + "]}]}");
    site.close();
    const HostRun run = runHost(
        root.path(), extra + QStringList{"--site", site.fileName(), "--quit-after", "3000"});
    const QByteArray log = "stdout:\n" + run.out + "\nstderr:\n" + run.err;
    QVERIFY2(run.finished && run.exitStatus == QProcess::NormalExit && run.exitCode == 0,
             log.constData());
    QCOMPARE(run.out.contains("the grid has"), !limit.isEmpty());
    if (!limit.isEmpty())
        QVERIFY2(run.out.contains(limit), log.constData());
    QVERIFY2(!run.err.contains("no split layout"), log.constData());
    if (!kept.isEmpty()) {
        QFile::remove(TestSupport::OutputDir() + "/" + kept);
        QVERIFY(QFile::copy(root.path() + "/shot.png", TestSupport::OutputDir() + "/" + kept));
    }
}

void tst_OrlentaHost::helpWithoutADisplay()
{
    // As on a terminal without a display: the default platform, and nothing to connect to.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORLENTA_RUNTIME_DIR "/orlenta-host"), {"--help"});
    QVERIFY(process.waitForStarted(60000) && process.waitForFinished(120000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray log = "stdout:\n" + out + "\nstderr:\n" + process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             log.constData());
    for (const char* option : {"--site <FILE>", "--screenshot <FILE>", "--quit-after <MS>"})
        QVERIFY2(out.contains(option), log.constData());
}

QTEST_GUILESS_MAIN(tst_OrlentaHost)
#include "tst_OrlentaHost.moc"
