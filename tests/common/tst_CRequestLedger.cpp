#include "Common/CRequestLedger.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Orlenta;

class tst_CRequestLedger : public QObject
{
    Q_OBJECT

private slots:
    void answersMatchOnlyTheirOwnRequest_data();
    void answersMatchOnlyTheirOwnRequest();
    void anotherOwnersTokenNeverMatches();
    void findHandleBindsPages();
    void takeEndsASingleAnswerRequest();
    void oldestStartAnswersFirst();
    void removeFamilyEndsOneDeviceOrAll();
    void keyedRequestsMatchTheirOwnText();
    void userDataRoundTrip();
    void platformThreadMatchesWhileMainThreadAddsAndRemoves();
};

void tst_CRequestLedger::answersMatchOnlyTheirOwnRequest_data()
{
    QTest::addColumn<qint64>("device");
    QTest::addColumn<uint>("family");
    QTest::addColumn<bool>("sameToken");
    QTest::addColumn<bool>("matches");
    QTest::newRow("own answer") << qint64(7) << 510u << true << true;
    QTest::newRow("other device") << qint64(8) << 510u << true << false;
    QTest::newRow("other family") << qint64(7) << 525u << true << false;
    QTest::newRow("unknown token") << qint64(7) << 510u << false << false;
}

void tst_CRequestLedger::answersMatchOnlyTheirOwnRequest()
{
    QFETCH(qint64, device);
    QFETCH(uint, family);
    QFETCH(bool, sameToken);
    QFETCH(bool, matches);
    CRequestLedger ledger;
    const auto token = ledger.Add(7, 510);
    const auto asked = sameToken ? token : token + 1000;
    QCOMPARE(ledger.MatchToken(asked, device, family) == token, matches);
    QCOMPARE(ledger.MatchToken(0, 7, 510), CRequestLedger::Token(0));
}

void tst_CRequestLedger::anotherOwnersTokenNeverMatches()
{
    CRequestLedger panel;
    CRequestLedger dialog;
    const auto mine = panel.Add(7, 510);
    const auto theirs = dialog.Add(7, 510);
    QVERIFY(mine != theirs);
    QCOMPARE(panel.MatchToken(theirs, 7, 510), CRequestLedger::Token(0));
    QCOMPARE(dialog.MatchToken(mine, 7, 510), CRequestLedger::Token(0));
    // An answer after its request ended is no longer anyone's.
    QVERIFY(panel.Remove(mine));
    QCOMPARE(panel.MatchToken(mine, 7, 510), CRequestLedger::Token(0));
    QVERIFY(!panel.Remove(mine));
}

void tst_CRequestLedger::findHandleBindsPages()
{
    CRequestLedger ledger;
    const auto find = ledger.Add(7, 516);
    QCOMPARE(ledger.MatchHandle(7, 516, 42), CRequestLedger::Token(0));
    QVERIFY(ledger.SetHandle(find, 42));
    QCOMPARE(ledger.MatchHandle(7, 516, 42), find);
    QCOMPARE(ledger.MatchHandle(7, 516, 43), CRequestLedger::Token(0));
    QCOMPARE(ledger.MatchHandle(8, 516, 42), CRequestLedger::Token(0));
    // A request without a handle never matches by handle, not even the "no handle" value.
    ledger.Add(7, 516);
    QCOMPARE(ledger.MatchHandle(7, 516, CRequestLedger::kNoHandle), CRequestLedger::Token(0));
}

void tst_CRequestLedger::takeEndsASingleAnswerRequest()
{
    CRequestLedger ledger;
    const auto token = ledger.Add(7, 510);
    QCOMPARE(ledger.TakeToken(token, 7, 510), token);
    QCOMPARE(ledger.TakeToken(token, 7, 510), CRequestLedger::Token(0)); // a repeated answer
    QCOMPARE(ledger.PendingCount(), 0);
}

void tst_CRequestLedger::oldestStartAnswersFirst()
{
    CRequestLedger ledger;
    const auto first = ledger.Add(7, 511);
    ledger.Add(9, 511);
    const auto third = ledger.Add(7, 511);
    QCOMPARE(ledger.MatchOldest(7, 511), first);
    QCOMPARE(ledger.TakeOldest(7, 511), first);
    QCOMPARE(ledger.TakeOldest(7, 511), third);
    QCOMPARE(ledger.TakeOldest(7, 511), CRequestLedger::Token(0));
    QCOMPARE(ledger.PendingCount(511), 1);
}

void tst_CRequestLedger::removeFamilyEndsOneDeviceOrAll()
{
    CRequestLedger ledger;
    ledger.Add(7, 515);
    ledger.Add(8, 515);
    const auto other = ledger.Add(7, 510);
    QCOMPARE(ledger.RemoveFamily(515, 7), 1);
    QCOMPARE(ledger.PendingCount(515), 1);
    QCOMPARE(ledger.RemoveFamily(515), 1);
    QVERIFY(ledger.IsPending(other));
    ledger.Clear();
    QCOMPARE(ledger.PendingCount(), 0);
}

void tst_CRequestLedger::keyedRequestsMatchTheirOwnText()
{
    CRequestLedger ledger;
    const auto face = ledger.AddKeyed(7, 527, "/cache/a.jpg");
    const auto scene = ledger.AddKeyed(7, 527, "/cache/a-GlobalPic.jpg");
    ledger.Add(7, 527); // a request without a text is never named by one
    QCOMPARE(ledger.TakeKey(7, 527, ""), CRequestLedger::Token(0));
    QCOMPARE(ledger.TakeKey(8, 527, "/cache/a.jpg"), CRequestLedger::Token(0));
    QCOMPARE(ledger.TakeKey(7, 515, "/cache/a.jpg"), CRequestLedger::Token(0));
    QCOMPARE(ledger.TakeKey(7, 527, "/cache/a-GlobalPic.jpg"), scene);
    QCOMPARE(ledger.TakeKey(7, 527, "/cache/a.jpg"), face);
    QCOMPARE(ledger.TakeKey(7, 527, "/cache/a.jpg"), CRequestLedger::Token(0)); // repeated
    QCOMPARE(ledger.PendingCount(527), 1);
}

void tst_CRequestLedger::userDataRoundTrip()
{
    CRequestLedger ledger;
    const auto token = ledger.Add(7, 510);
    QCOMPARE(CRequestLedger::FromUser(CRequestLedger::ToUser(token)), token);
    QCOMPARE(CRequestLedger::FromUser(nullptr), CRequestLedger::Token(0));
    ledger.Drop();
    ledger.Drop();
    QCOMPARE(ledger.Dropped(), uint64_t(2));
}

void tst_CRequestLedger::platformThreadMatchesWhileMainThreadAddsAndRemoves()
{
    CRequestLedger ledger;
    std::atomic<bool> stop{false};
    std::atomic<int> matched{0};
    std::vector<CRequestLedger::Token> tokens;
    for (int i = 0; i < 64; ++i)
        tokens.push_back(ledger.Add(7, 510));
    std::thread platform([&] {
        while (!stop) {
            for (auto token : tokens) {
                if (ledger.TakeToken(token, 7, 510))
                    ++matched;
                else
                    ledger.Drop();
            }
        }
    });
    for (int i = 0; i < 2000; ++i)
        ledger.Remove(ledger.Add(7, 515));
    stop = true;
    platform.join();
    QCOMPARE(matched.load(), 64);
    QCOMPARE(ledger.PendingCount(), 0);
}

QTEST_GUILESS_MAIN(tst_CRequestLedger)
#include "tst_CRequestLedger.moc"
