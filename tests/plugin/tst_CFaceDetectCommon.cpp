#include "Plugin/Services/CFaceDetectCommon.h"

#include "SiteBuilders.h"

#include <Sim/DeviceFunctionManager.h>
#include <Sim/LumoPluginManager.h>
#include <Sim/SimDeviceManager.h>

#include <QtTest>

#include <memory>

using Orlenta::CFaceDetectCommon;
using TestSupport::Channel;
using TestSupport::Device;

namespace {

// 2^32 + 1001: its low 32 bits are device 1001's id, so a lookup that narrows ids finds the
// wrong device.
const qint64 kWideId = Q_INT64_C(4294968297);

} // namespace

class tst_CFaceDetectCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseChannelId_data();
    void parseChannelId();
    void parseChannelIdNullText();
    void cameraIdRoundTrip();
    void isChannelOfDevice_data();
    void isChannelOfDevice();
    void trimSpaces_data();
    void trimSpaces();

    void lookups_data();
    void lookups();
    void lookupsWithoutDeviceManager();
    void lookupAfterRemoval();

private:
    std::unique_ptr<Sim::SimDeviceManager> m_devices;
    Sim::LumoPluginManager m_lumo;
    Sim::NamedResource m_other{"DeviceFunction"};
    ResourceManagerList m_list;
};

void tst_CFaceDetectCommon::initTestCase()
{
    m_devices = std::make_unique<Sim::SimDeviceManager>(QList<Sim::SiteDevice>{
        Device(1001, QStringLiteral("Main Gate NVR"),
               {Channel(0, QStringLiteral("Gate entrance")),
                Channel(2, QStringLiteral("Visitor's lobby")),
                Channel(2, QStringLiteral("Door contact"), 2)}),
        Device(kWideId, QStringLiteral("前台 人脸机"), {Channel(2, QStringLiteral("大厅 入口"))}),
        Device(-7, QStringLiteral("Negative"), {Channel(0, QStringLiteral("Minus one"))}),
        Device(1005, QStringLiteral("Spare Encoder"), {}),
    });
    m_lumo.SetDeviceManager(m_devices.get());
    m_list = {&m_other, &m_lumo};
}

void tst_CFaceDetectCommon::parseChannelId_data()
{
    QTest::addColumn<QByteArray>("cameraId");
    QTest::addColumn<int>("answer");
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("channelNo");

    QTest::newRow("plain") << QByteArray("12$1$0$3") << 0 << qint64(12) << 3;
    QTest::newRow("channel 0") << QByteArray("12$1$0$0") << 0 << qint64(12) << 0;
    QTest::newRow("three parts") << QByteArray("12$1$0") << -1 << qint64(-1) << -1;
    QTest::newRow("empty") << QByteArray("") << -1 << qint64(-1) << -1;
    QTest::newRow("device not a number") << QByteArray("x$1$0$3") << -1 << qint64(-1) << -1;
    QTest::newRow("device empty") << QByteArray("$1$0$3") << -1 << qint64(-1) << -1;
    QTest::newRow("device hex") << QByteArray("0x12$1$0$3") << -1 << qint64(-1) << -1;
    QTest::newRow("channel not a number") << QByteArray("12$1$0$y") << -1 << qint64(12) << -1;
    QTest::newRow("channel empty") << QByteArray("12$1$0$") << -1 << qint64(12) << -1;
    QTest::newRow("channel beyond int")
        << QByteArray("12$1$0$4294967296") << -1 << qint64(12) << -1;
    QTest::newRow("above 2^31") << QByteArray("4294967296$1$0$1") << 0 << Q_INT64_C(4294967296)
                                << 1;
    QTest::newRow("low bits of another id") << QByteArray("4294968297$1$0$2") << 0 << kWideId << 2;
    QTest::newRow("largest id") << QByteArray("9223372036854775807$1$0$1") << 0
                                << std::numeric_limits<qint64>::max() << 1;
    QTest::newRow("beyond int64") << QByteArray("9223372036854775808$1$0$1") << -1 << qint64(-1)
                                  << -1;
    QTest::newRow("negative") << QByteArray("-7$1$0$0") << 0 << qint64(-7) << 0;
    QTest::newRow("empty middle parts") << QByteArray("12$$$4") << 0 << qint64(12) << 4;
    QTest::newRow("extra parts") << QByteArray("12$1$0$4$9") << 0 << qint64(12) << 4;
}

void tst_CFaceDetectCommon::parseChannelId()
{
    QFETCH(QByteArray, cameraId);
    QFETCH(int, answer);
    QFETCH(qint64, deviceId);
    QFETCH(int, channelNo);

    int64_t device = 99;
    int channel = 99;
    QCOMPARE(CFaceDetectCommon::ParseChannelId(cameraId.constData(), &device, &channel), answer);
    QCOMPARE(qint64(device), deviceId);
    QCOMPARE(channel, channelNo);
}

void tst_CFaceDetectCommon::parseChannelIdNullText()
{
    int64_t device = 99;
    int channel = 99;
    QCOMPARE(CFaceDetectCommon::ParseChannelId(nullptr, &device, &channel), -1);
    QCOMPARE(qint64(device), qint64(-1));
    QCOMPARE(channel, -1);
}

void tst_CFaceDetectCommon::cameraIdRoundTrip()
{
    for (qint64 id : {qint64(1), kWideId, qint64(-7), std::numeric_limits<qint64>::max()}) {
        const QString cameraId = CFaceDetectCommon::MakeCameraId(id, 5);
        QCOMPARE(cameraId.count(QLatin1Char('$')), 3);
        int64_t device = 0;
        int channel = 0;
        QCOMPARE(
            CFaceDetectCommon::ParseChannelId(cameraId.toLatin1().constData(), &device, &channel),
            0);
        QCOMPARE(qint64(device), id);
        QCOMPARE(channel, 5);
        QVERIFY(CFaceDetectCommon::IsChannelOfDevice(cameraId.toStdString(), id));
    }
    QCOMPARE(CFaceDetectCommon::MakeCameraId(12, 3), QStringLiteral("12$1$0$3"));
    QCOMPARE(CFaceDetectCommon::MakeCameraId(-7, 0), QStringLiteral("-7$1$0$0"));
    QCOMPARE(CFaceDetectCommon::CameraIdPartCount(CFaceDetectCommon::MakeCameraId(kWideId, 2)), 4);
    QCOMPARE(CFaceDetectCommon::CameraIdPartCount("12$$$4$9"), 5);
    QCOMPARE(CFaceDetectCommon::CameraIdPartCount(""), 1);
}

void tst_CFaceDetectCommon::isChannelOfDevice_data()
{
    QTest::addColumn<QByteArray>("cameraId");
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<bool>("answer");

    QTest::newRow("empty, device 0") << QByteArray("") << qint64(0) << false;
    QTest::newRow("empty, device 12") << QByteArray("") << qint64(12) << false;
    QTest::newRow("same device") << QByteArray("12$1$0$3") << qint64(12) << true;
    QTest::newRow("other device") << QByteArray("12$1$0$3") << qint64(13) << false;
    QTest::newRow("above 2^31") << QByteArray("4294967296$1$0$1") << Q_INT64_C(4294967296) << true;
    QTest::newRow("low bits only") << QByteArray("4294968297$1$0$1") << qint64(1001) << false;
    QTest::newRow("negative") << QByteArray("-7$1$0$0") << qint64(-7) << true;
    QTest::newRow("no separator") << QByteArray("12") << qint64(12) << true;
    QTest::newRow("not a number reads 0") << QByteArray("x$1$0$3") << qint64(0) << true;
    QTest::newRow("not a number, device 12") << QByteArray("x$1$0$3") << qint64(12) << false;
}

void tst_CFaceDetectCommon::isChannelOfDevice()
{
    QFETCH(QByteArray, cameraId);
    QFETCH(qint64, deviceId);
    QFETCH(bool, answer);
    QCOMPARE(CFaceDetectCommon::IsChannelOfDevice(cameraId.toStdString(), deviceId), answer);
}

void tst_CFaceDetectCommon::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("both ends") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("leading tab stays") << QStringLiteral("\ta ") << QStringLiteral("\ta");
    QTest::newRow("trailing newline stays") << QStringLiteral(" a\n") << QStringLiteral("a\n");
    QTest::newRow("non-ASCII") << QStringLiteral(" 人脸 ") << QStringLiteral("人脸");
}

void tst_CFaceDetectCommon::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(CFaceDetectCommon::TrimSpaces(text), trimmed);
}

void tst_CFaceDetectCommon::lookups_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("channelNo");
    QTest::addColumn<int>("channelType");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("channelName");

    QTest::newRow("first channel") << qint64(1001) << 0 << 1 << QStringLiteral("Main Gate NVR")
                                   << QStringLiteral("Gate entrance");
    QTest::newRow("apostrophe") << qint64(1001) << 2 << 1 << QStringLiteral("Main Gate NVR")
                                << QStringLiteral("Visitor's lobby");
    QTest::newRow("same number, other type")
        << qint64(1001) << 2 << 2 << QStringLiteral("Main Gate NVR")
        << QStringLiteral("Door contact");
    QTest::newRow("no such number")
        << qint64(1001) << 1 << 1 << QStringLiteral("Main Gate NVR") << QString();
    QTest::newRow("id above 2^32, non-ASCII")
        << kWideId << 2 << 1 << QStringLiteral("前台 人脸机") << QStringLiteral("大厅 入口");
    QTest::newRow("negative id") << qint64(-7) << 0 << 1 << QStringLiteral("Negative")
                                 << QStringLiteral("Minus one");
    QTest::newRow("device without channels")
        << qint64(1005) << 0 << 1 << QStringLiteral("Spare Encoder") << QString();
    QTest::newRow("unknown device") << qint64(4242) << 0 << 1 << QString() << QString();
    QTest::newRow("low bits of a known id")
        << qint64(kWideId & 0xffffffff) << 2 << 1 << QStringLiteral("Main Gate NVR")
        << QStringLiteral("Visitor's lobby");
}

void tst_CFaceDetectCommon::lookups()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, channelNo);
    QFETCH(int, channelType);
    QFETCH(QString, deviceName);
    QFETCH(QString, channelName);

    CFaceDetectCommon common(&m_list);
    QCOMPARE(QString::fromStdString(common.GetDeviceString(deviceId)), deviceName);
    QCOMPARE(
        QString::fromStdString(common.GetChannelNameByNumbers(deviceId, channelNo, channelType)),
        channelName);
}

void tst_CFaceDetectCommon::lookupsWithoutDeviceManager()
{
    Sim::LumoPluginManager lumoWithoutDevices;
    ResourceManagerList noManager = {&lumoWithoutDevices};
    ResourceManagerList noLumo = {&m_other};
    ResourceManagerList withNull = {nullptr};
    ResourceManagerList empty;
    for (ResourceManagerList* list :
         {static_cast<ResourceManagerList*>(nullptr), &empty, &withNull, &noLumo, &noManager}) {
        CFaceDetectCommon common(list);
        QCOMPARE(common.GetDeviceString(1001), std::string());
        QCOMPARE(common.GetChannelNameByNumbers(1001, 0, 1), std::string());
    }
    CFaceDetectCommon withoutList;
    QCOMPARE(withoutList.GetDeviceString(1001), std::string());
}

void tst_CFaceDetectCommon::lookupAfterRemoval()
{
    Sim::SimDeviceManager devices(
        {Device(31, QStringLiteral("Short-lived"), {Channel(0, QStringLiteral("Only"))})});
    Sim::LumoPluginManager lumo;
    lumo.SetDeviceManager(&devices);
    ResourceManagerList list = {&lumo};
    CFaceDetectCommon common(&list);
    QCOMPARE(common.GetChannelNameByNumbers(31, 0, 1), std::string("Only"));
    QCOMPARE(devices.RemoveDevice(31), 0);
    QCOMPARE(common.GetDeviceString(31), std::string());
    QCOMPARE(common.GetChannelNameByNumbers(31, 0, 1), std::string());
}

QTEST_GUILESS_MAIN(tst_CFaceDetectCommon)
#include "tst_CFaceDetectCommon.moc"
