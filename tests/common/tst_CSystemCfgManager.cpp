#include "Common/CSystemCfgManager.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// The settings object is made once per process and keeps the ini paths it was made with, so the
// whole program shares one configuration folder; each case rewrites the ini files in it.
class tst_CSystemCfgManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void instanceFromManyThreadsAtOnce();
    void defaultsWithoutIniFiles();
    void valuesRead();
    void initialPage_data();
    void initialPage();
    void initialPageIsReadOnlyOnLoad();
    void flags_data();
    void flags();
    void createdFolders_data();
    void createdFolders();
    void folderThatCannotBeMadeAnswersEmpty();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    QString m_config;
};

void tst_CSystemCfgManager::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(false);
    m_config = QDir(m_env->ConfigDir()).absolutePath();
}

void tst_CSystemCfgManager::init()
{
    QVERIFY(m_env->ResetConfig());
}

void tst_CSystemCfgManager::instanceFromManyThreadsAtOnce()
{
    // Runs first: no Instance() call has made the object yet.
    const int threads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<CSystemCfgManager*> seen(threads, nullptr);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            seen[i] = CSystemCfgManager::Instance().data();
        });
    }
    while (ready.load() < threads)
        std::this_thread::yield();
    go = true;
    for (auto& worker : workers)
        worker.join();

    QVERIFY(seen.front() != nullptr);
    for (CSystemCfgManager* object : seen)
        QCOMPARE(object, seen.front());
    QCOMPARE(CSystemCfgManager::Instance().data(), seen.front());
}

void tst_CSystemCfgManager::defaultsWithoutIniFiles()
{
    auto settings = CSystemCfgManager::Instance();
    QCOMPARE(settings->GetCapturePath(), m_config);
    QCOMPARE(settings->GetRecordPath(), m_config);
    QCOMPARE(settings->GetFacePath(), m_config);
    QCOMPARE(QDir(settings->GetFaceGatherPath()).absolutePath(), m_config);
    QCOMPARE(QDir(settings->GetCachePath()).absolutePath(), m_config + "/cache");
    QVERIFY(QFileInfo(m_config + "/cache").isDir());
    QCOMPARE(settings->GetCurrentLanguage(), 1);
    QCOMPARE(settings->GetCaptureFormat(), 1);
    settings->LoadInitialPage();
    QCOMPARE(settings->GetInitialPage(), 0);
    QVERIFY(!settings->GetAgeValid());
    QVERIFY(!settings->GetSexValid());
    QVERIFY(!settings->GetExpressValid());
    QVERIFY(!settings->GetGlassValid());
    QVERIFY(!settings->GetMaskValid());
    QVERIFY(!settings->GetRaceValid());
    QVERIFY(!settings->GetBeardValid());
}

void tst_CSystemCfgManager::valuesRead()
{
    const QString root = QFileInfo(m_config).absolutePath();
    QVERIFY(
        m_env->WriteConfigFile("SystemConfig.ini", QStringLiteral("[FileConfig]\n"
                                                                  "CapturePath=%1/cap\n"
                                                                  "RecordPath = \"%1/rec\" \n"
                                                                  "FacePath=%1/face\n"
                                                                  "FaceGatherPath=%1/gather/deep\n"
                                                                  "CachePath=%1/cached\n"
                                                                  "[NormalConfig]\n"
                                                                  "CaptureFormat=2\n"
                                                                  "InitialPage=4\n"
                                                                  "AgeValid=1\n"
                                                                  "SexValid=true\n"
                                                                  "ExpressValid=0\n"
                                                                  "GlassValid=1\n"
                                                                  "MaskValid=false\n"
                                                                  "RaceValid=1\n"
                                                                  "; BeardValid=1\n")
                                                       .arg(root)
                                                       .toUtf8()));
    QVERIFY(m_env->WriteConfigFile("Settings.ini", "[Language]\nCurrentLanguage=2\n"));

    auto settings = CSystemCfgManager::Instance();
    QCOMPARE(settings->GetCapturePath(), root + "/cap");
    QCOMPARE(settings->GetRecordPath(), root + "/rec");
    QCOMPARE(settings->GetFacePath(), root + "/face");
    QVERIFY(!QFileInfo::exists(root + "/face"));
    QCOMPARE(settings->GetFaceGatherPath(), root + "/gather/deep");
    QVERIFY(QFileInfo(root + "/gather/deep").isDir());
    QCOMPARE(settings->GetCachePath(), root + "/cached");
    QVERIFY(QFileInfo(root + "/cached").isDir());
    QCOMPARE(settings->GetCaptureFormat(), 2);
    QCOMPARE(settings->GetCurrentLanguage(), 2);
    settings->LoadInitialPage();
    QCOMPARE(settings->GetInitialPage(), 4);
    QVERIFY(settings->GetAgeValid());
    QVERIFY(settings->GetSexValid());
    QVERIFY(!settings->GetExpressValid());
    QVERIFY(settings->GetGlassValid());
    QVERIFY(!settings->GetMaskValid());
    QVERIFY(settings->GetRaceValid());
    QVERIFY(!settings->GetBeardValid());

    // Every getter reads the file anew.
    QVERIFY(m_env->WriteConfigFile("Settings.ini", "[Language]\nCurrentLanguage=1\n"));
    QCOMPARE(settings->GetCurrentLanguage(), 1);
}

void tst_CSystemCfgManager::initialPage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("expected");

    QTest::newRow("number") << QByteArray("[NormalConfig]\nInitialPage=3\n") << 3;
    QTest::newRow("not a number") << QByteArray("[NormalConfig]\nInitialPage=abc\n") << 0;
    QTest::newRow("empty value") << QByteArray("[NormalConfig]\nInitialPage=\n") << 0;
    QTest::newRow("other section") << QByteArray("[FileConfig]\nInitialPage=4\n") << 0;
    QTest::newRow("no key") << QByteArray("[NormalConfig]\nCaptureFormat=2\n") << 0;
}

void tst_CSystemCfgManager::initialPage()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, expected);
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", ini));

    auto settings = CSystemCfgManager::Instance();
    settings->LoadInitialPage();
    QCOMPARE(settings->GetInitialPage(), expected);
}

void tst_CSystemCfgManager::initialPageIsReadOnlyOnLoad()
{
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nInitialPage=4\n"));
    auto settings = CSystemCfgManager::Instance();
    settings->LoadInitialPage();
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nInitialPage=2\n"));
    QCOMPARE(settings->GetInitialPage(), 4);
    settings->LoadInitialPage();
    QCOMPARE(settings->GetInitialPage(), 2);
}

void tst_CSystemCfgManager::flags_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("1") << true << "1" << true;
    QTest::newRow("true") << true << "true" << true;
    QTest::newRow("0") << true << "0" << false;
    QTest::newRow("false") << true << "false" << false;
    QTest::newRow("empty") << true << "" << false;
    QTest::newRow("missing") << false << "1" << false;
}

void tst_CSystemCfgManager::flags()
{
    QFETCH(bool, present);
    QFETCH(QString, value);
    QFETCH(bool, expected);
    using Getter = bool (CSystemCfgManager::*)() const;
    const QList<QPair<const char*, Getter>> keys = {
        {"AgeValid", &CSystemCfgManager::GetAgeValid},
        {"SexValid", &CSystemCfgManager::GetSexValid},
        {"ExpressValid", &CSystemCfgManager::GetExpressValid},
        {"GlassValid", &CSystemCfgManager::GetGlassValid},
        {"MaskValid", &CSystemCfgManager::GetMaskValid},
        {"RaceValid", &CSystemCfgManager::GetRaceValid},
        {"BeardValid", &CSystemCfgManager::GetBeardValid},
    };
    auto settings = CSystemCfgManager::Instance();
    for (const auto& key : keys) {
        // One key set at a time, so that a getter reading the wrong key fails.
        QByteArray ini = "[NormalConfig]\n";
        if (present)
            ini += QByteArray(key.first) + "=" + value.toUtf8() + "\n";
        QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", ini));
        for (const auto& other : keys) {
            const bool want = other.first == key.first ? expected : false;
            QVERIFY2(((*settings).*other.second)() == want,
                     qPrintable(QStringLiteral("%1 set, %2 read").arg(key.first, other.first)));
        }
    }
}

void tst_CSystemCfgManager::createdFolders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("cache, relative to the working folder") << "CachePath"
                                                           << "cache/a";
    QTest::newRow("gather, relative to the working folder") << "FaceGatherPath"
                                                            << "gather/b";
}

void tst_CSystemCfgManager::createdFolders()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(m_env->WriteConfigFile(
        "SystemConfig.ini", QStringLiteral("[FileConfig]\n%1=%2\n").arg(key, value).toUtf8()));
    auto settings = CSystemCfgManager::Instance();

    const QString answer = key == QLatin1String("CachePath") ? settings->GetCachePath()
                                                             : settings->GetFaceGatherPath();
    QCOMPARE(answer, value);
    QVERIFY(QFileInfo(m_env->WorkDir() + "/" + value).isDir());
}

void tst_CSystemCfgManager::folderThatCannotBeMadeAnswersEmpty()
{
    QVERIFY(m_env->WriteConfigFile("blocker", "a file"));
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini",
                                   QStringLiteral("[FileConfig]\nCachePath=%1/blocker/cache\n"
                                                  "FaceGatherPath=%1/blocker/gather\n")
                                       .arg(m_config)
                                       .toUtf8()));
    auto settings = CSystemCfgManager::Instance();
    QCOMPARE(settings->GetCachePath(), QString());
    QCOMPARE(settings->GetFaceGatherPath(), QString());
}

QTEST_GUILESS_MAIN(tst_CSystemCfgManager)
#include "tst_CSystemCfgManager.moc"
