/*
 * Stores and reads the blacklist flag of face libraries through the alarm interface of a simulated
 * SDK. Save is called with operation 1 to add a row, 2 to modify and 3 to delete, and QueryFlag
 * then shows the effect, giving 0 where no row matches.
 */
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"

#include <Halvik/IHalvikAlarm.h>
#include <Sim/SimHalvikSdk.h>

#include <QtTest>

namespace blacklist = Orlenta::FaceLibraryBlacklist;

class tst_FaceLibraryBlacklist : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idsAreMatchedExactly_data();
    void idsAreMatchedExactly();
    void modifyUpdatesOrInserts();

private:
    std::unique_ptr<Sim::SimHalvikSdk> m_sdk;
    // Not owned: it comes from m_sdk and may be used only between init and cleanup.
    Halvik::IHalvikAlarm* m_alarm = nullptr;
};

void tst_FaceLibraryBlacklist::init()
{
    // A new SDK for each test and each data row.
    m_sdk = std::make_unique<Sim::SimHalvikSdk>();
    m_alarm = dynamic_cast<Halvik::IHalvikAlarm*>(m_sdk->GetFuncInterface(Halvik::HalvikFuncAlarm));
    QVERIFY(m_alarm);
}

void tst_FaceLibraryBlacklist::cleanup()
{
    m_sdk.reset();
}

void tst_FaceLibraryBlacklist::idsAreMatchedExactly_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("plain") << "1";
    QTest::newRow("quote") << "7'A";
    // Pasted unquoted into a condition, this id would match each row and return the neighbour's
    // flag 1 where 0 is expected.
    QTest::newRow("closing quote and OR") << "x' OR '1'='1";
    QTest::newRow("comment") << "2'; --";
    QTest::newRow("double quotes") << "\"3\"";
}

void tst_FaceLibraryBlacklist::idsAreMatchedExactly()
{
    QFETCH(QString, id);
    const int64_t far = int64_t(1) << 40;
    // A neighbour row that a widened query would find.
    QVERIFY(blacklist::Save(m_alarm, far, 1, QStringLiteral("1x"), QStringLiteral("other"), 1));
    QCOMPARE(blacklist::QueryFlag(m_alarm, far, id), 0);
    QVERIFY(blacklist::Save(m_alarm, far, 1, id, QStringLiteral("name"), 1));
    QCOMPARE(blacklist::QueryFlag(m_alarm, far, id), 1);
    // The same library id on another device is a different entry.
    QCOMPARE(blacklist::QueryFlag(m_alarm, far + 1, id), 0);
    // The delete removes only the row of this id; the flag of 1 passed along has no effect, and
    // the neighbour keeps its own.
    QVERIFY(blacklist::Save(m_alarm, far, 3, id, QStringLiteral("name"), 1));
    QCOMPARE(blacklist::QueryFlag(m_alarm, far, id), 0);
    QCOMPARE(blacklist::QueryFlag(m_alarm, far, QStringLiteral("1x")), 1);
}

void tst_FaceLibraryBlacklist::modifyUpdatesOrInserts()
{
    // No row exists yet, so the modify has to insert one; the second call below changes it.
    QVERIFY(blacklist::Save(m_alarm, 7, 2, QStringLiteral("4"), QStringLiteral("staff"), 1));
    QCOMPARE(blacklist::QueryFlag(m_alarm, 7, QStringLiteral("4")), 1);
    QVERIFY(blacklist::Save(m_alarm, 7, 2, QStringLiteral("4"), QStringLiteral("staff"), 0));
    QCOMPARE(blacklist::QueryFlag(m_alarm, 7, QStringLiteral("4")), 0);
    // Deleting a library without a row is no failure.
    QVERIFY(blacklist::Save(m_alarm, 7, 3, QStringLiteral("9"), QStringLiteral("none"), 0));
}

QTEST_GUILESS_MAIN(tst_FaceLibraryBlacklist)
#include "tst_FaceLibraryBlacklist.moc"
