#include "Common/DeviceKinds.h"
#include "Common/DeviceNotices.h"

#include <QtTest>

#include <algorithm>

using namespace Orlenta;

class tst_DeviceKinds : public QObject
{
    Q_OBJECT

private slots:
    void kindsOfEachType();
    void treesHideEveryTypeButTheFaceDevices();
    void noticeRules_data();
    void noticeRules();
};

void tst_DeviceKinds::kindsOfEachType()
{
    // The recorder holds libraries but does not search by face; type 17 searches but holds none.
    const QList<int> faceDevices{1, 2, 3, 5};
    const QList<int> searchByFace{2, 3, 5, 17};
    const QList<int> modelsFeatures{1, 3, 5};
    for (int type = -1; type <= 20; ++type) {
        QCOMPARE(DeviceKinds::IsFaceDevice(type), faceDevices.contains(type));
        QCOMPARE(DeviceKinds::SearchesByFace(type), searchByFace.contains(type));
        QCOMPARE(DeviceKinds::ModelsPersonFeatures(type), modelsFeatures.contains(type));
    }
    QVERIFY(DeviceKinds::IsFaceDevice(DeviceKinds::kRecorder));
}

void tst_DeviceKinds::treesHideEveryTypeButTheFaceDevices()
{
    const auto& hidden = DeviceKinds::HiddenFromFaceTrees();
    QCOMPARE(QList<int>(hidden.begin(), hidden.end()),
             (QList<int>{0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}));
    for (int type = 0; type <= 16; ++type) {
        const bool isHidden = std::find(hidden.begin(), hidden.end(), type) != hidden.end();
        QCOMPARE(isHidden, !DeviceKinds::IsFaceDevice(type));
    }
}

void tst_DeviceKinds::noticeRules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("searchChange");
    QTest::addColumn<bool>("searchStatus");
    QTest::addColumn<bool>("libraryStatus");
    QTest::newRow("removed") << 1019 << 0 << 0 << true << false << false;
    QTest::newRow("removed with error") << 1019 << 3 << 0 << false << false << false;
    QTest::newRow("added") << 1020 << 0 << 0 << true << false << false;
    QTest::newRow("channels changed") << 1030 << 0 << 0 << false << false << false;
    QTest::newRow("went offline") << 1038 << 0 << 0 << false << true << true;
    QTest::newRow("offline with error") << 1038 << 2 << 0 << false << true << true;
    QTest::newRow("came online") << 1038 << 0 << 1 << false << false << true;
    QTest::newRow("logged in") << 1039 << 0 << 1 << false << true << true;
    QTest::newRow("login failed") << 1039 << 2 << 0 << false << false << false;
}

void tst_DeviceKinds::noticeRules()
{
    QFETCH(int, code);
    QFETCH(int, result);
    QFETCH(int, online);
    QFETCH(bool, searchChange);
    QFETCH(bool, searchStatus);
    QFETCH(bool, libraryStatus);
    DeviceNotifyMessage message{};
    message.messageCode = code;
    message.result = result;
    message.online = uint8_t(online);
    QCOMPARE(MatchesDeviceNotice(message, {{DeviceNotifyRemoved}, {DeviceNotifyAdded}}),
             searchChange);
    QCOMPARE(MatchesDeviceNotice(message, {{DeviceNotifyStatus, false, DeviceNoticeRule::Offline},
                                           {DeviceNotifyLogin}}),
             searchStatus);
    QCOMPARE(MatchesDeviceNotice(message, {{DeviceNotifyStatus, false}, {DeviceNotifyLogin}}),
             libraryStatus);
    QVERIFY(!MatchesDeviceNotice(message, {}));
}

QTEST_APPLESS_MAIN(tst_DeviceKinds)
#include "tst_DeviceKinds.moc"
