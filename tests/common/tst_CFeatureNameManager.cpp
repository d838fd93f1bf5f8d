#include "Common/CFeatureNameManager.h"

#include <QThread>
#include <QtTest>

#include <thread>

#include <memory>
#include <vector>

class tst_CFeatureNameManager : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const char* const features[] = {"",         "Wear glass", "Smile",    "Anger",
                                        "Sadness",  "Disgust",    "Fear",     "Surprise",
                                        "Neutral",  "Laugh",      "No glass", "Happy",
                                        "Confused", "Scream",     "SunGlass", ""};
        for (int code = 0; code < 16; ++code)
            QTest::addRow("feature %d", code) << "feature" << code << features[code];
        QTest::newRow("feature -1") << "feature" << -1 << "";
        QTest::newRow("sex 0") << "sex" << 0 << "Sex";
        QTest::newRow("sex 1") << "sex" << 1 << "male";
        QTest::newRow("sex 2") << "sex" << 2 << "Female";
        QTest::newRow("sex 5") << "sex" << 5 << "";
        QTest::newRow("race 0") << "race" << 0 << "Unknown";
        QTest::newRow("race 1") << "race" << 1 << "Unknown";
        QTest::newRow("race 2") << "race" << 2 << "Yellow Face";
        QTest::newRow("race 3") << "race" << 3 << "Black Face";
        QTest::newRow("race 4") << "race" << 4 << "White Face";
        QTest::newRow("race 5") << "race" << 5 << "";
        QTest::newRow("mask 0") << "mask" << 0 << "Unknown";
        QTest::newRow("mask 1") << "mask" << 1 << "Unknown";
        QTest::newRow("mask 2") << "mask" << 2 << "No mask";
        QTest::newRow("mask 3") << "mask" << 3 << "Wear mask";
        QTest::newRow("mask 4") << "mask" << 4 << "";
        QTest::newRow("beard 0") << "beard" << 0 << "Unknown";
        QTest::newRow("beard 1") << "beard" << 1 << "Unknown";
        QTest::newRow("beard 2") << "beard" << 2 << "No beard";
        QTest::newRow("beard 3") << "beard" << 3 << "Have beard";
        QTest::newRow("beard -1") << "beard" << -1 << "";
    }

    void names()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(QString, name);
        const CFeatureNameManager* names = CFeatureNameManager::Instance();
        QString actual;
        if (table == "feature")
            actual = names->GetFeatureName(code);
        else if (table == "sex")
            actual = names->GetSexName(code);
        else if (table == "race")
            actual = names->GetRaceName(code);
        else if (table == "mask")
            actual = names->GetMaskName(code);
        else
            actual = names->GetBeardName(code);
        QCOMPARE(actual, name);
    }

    // The first calls may come from several threads at once (cards, dialogs, intake).
    void oneInstanceAcrossThreads()
    {
        std::vector<CFeatureNameManager*> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = CFeatureNameManager::Instance(); });
        for (std::thread& thread : threads)
            thread.join();
        for (CFeatureNameManager* instance : seen)
            QCOMPARE(instance, CFeatureNameManager::Instance());
    }
};

QTEST_GUILESS_MAIN(tst_CFeatureNameManager)
#include "tst_CFeatureNameManager.moc"
