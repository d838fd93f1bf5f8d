// The site file parser: what it refuses, and with which message.
#include <Sim/SiteDescription.h>

#include <QtTest>

// The accepted limits sit on the near side of several bounds that the refused rows step over, such
// as id 2^63-1 against 2^63, so moving a bound in the parser means changing both tests.
class tst_SiteDescription : public QObject
{
    Q_OBJECT
private slots:
    void refusedSiteFiles_data();
    void refusedSiteFiles();
    void acceptedLimits();
};

// The json cells need an explicit QByteArray, because QTest stores a bare literal as a QString and
// a cell's type must match its column. That same conversion suits the message column.
void tst_SiteDescription::refusedSiteFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // The id is fixed at 7, which is why the expected messages for these rows begin with "device
    // 7".
    const auto device = [](const QByteArray& fields) {
        return "{\"devices\": [{\"id\": 7, " + fields + "}]}";
    };
    const auto channel = [&](const QByteArray& fields) {
        return device("\"channels\": [{" + fields + "}]");
    };
    const auto recording = [](const QByteArray& fields) {
        return "{\"recordings\": [{" + fields + "}]}";
    };

    QTest::newRow("broken JSON") << QByteArray("{\"devices\": [") << "at offset";
    QTest::newRow("top-level array")
        << QByteArray("[{\"id\": 7}]") << "the top level must be an object";
    QTest::newRow("devices not an array")
        << QByteArray("{\"devices\": {\"id\": 7}}") << "\"devices\" must be an array";
    QTest::newRow("device not an object")
        << QByteArray("{\"devices\": [7]}") << "a device must be an object";
    // The ids in this row and the next are JSON strings, since a JSON number held as a double is
    // exact only up to 2^53. Here -2^63 would fit a qint64 and is still refused.
    QTest::newRow("id -2^63") << QByteArray("{\"devices\": [{\"id\": \"-9223372036854775808\"}]}")
                              << "a device id is missing, zero, not whole or out of range";
    QTest::newRow("id 2^63") << QByteArray("{\"devices\": [{\"id\": \"9223372036854775808\"}]}")
                             << "a device id is missing, zero, not whole or out of range";
    QTest::newRow("channels not an array")
        << device("\"channels\": {\"number\": 0}") << "device 7: \"channels\" must be an array";
    QTest::newRow("channel not an object")
        << device("\"channels\": [0]") << "device 7: a channel must be an object";
    // The message must print the value in full: 3000000000, not 3e+09.
    QTest::newRow("channel number above int")
        << channel("\"number\": 3000000000")
        << "device 7: \"number\" must be a whole number from 0 to 2147483647, not 3000000000";
    QTest::newRow("channel number negative")
        << channel("\"number\": -1")
        << "device 7: \"number\" must be a whole number from 0 to 2147483647, not -1";
    QTest::newRow("channel number fraction") << channel("\"number\": 1.5") << "not 1.5";
    QTest::newRow("channel number text") << channel("\"number\": \"1\"") << "not something else";
    QTest::newRow("channel kind huge") << channel("\"kind\": 1e300") << "\"kind\" must be";
    // The second channel leaves out its kind and still clashes with kind 1, so a missing kind
    // counts as 1. Number and kind together identify a channel: acceptedLimits() takes number 0
    // twice, with kinds 1 and 2.
    QTest::newRow("channel repeated")
        << device("\"channels\": [{\"number\": 3, \"kind\": 1}, {\"number\": 3}]")
        << "device 7: channel 3 of kind 1 appears twice";
    QTest::newRow("type out of range") << device("\"type\": 1e10") << "device 7: \"type\" must be";
    QTest::newRow("no streams") << device("\"streams\": 0")
                                << "device 7: \"streams\" must be a whole number from 1";
    // The number 7 and the string "7" are the same id, so duplicates are found after conversion.
    QTest::newRow("device repeated")
        << QByteArray("{\"devices\": [{\"id\": 7}, {\"id\": \"7\"}]}") << "device 7 appears twice";
    QTest::newRow("recordings not an array")
        << QByteArray("{\"recordings\": {\"begin\": 0}}") << "\"recordings\" must be an array";
    QTest::newRow("begin -1e300") << recording("\"begin\": -1e300")
                                  << "a recording has a bad device, channel or time";
    // 9.2e18 is below 2^63 (about 9.223e18) and would fit a qint64, so the parser's limit on times
    // is tighter than the integer type's.
    QTest::newRow("end near 2^63") << recording("\"begin\": 0, \"end\": 9.2e18")
                                   << "a recording has a bad device, channel or time";
    QTest::newRow("begin 2^63") << recording("\"begin\": 9223372036854775808")
                                << "a recording has a bad device, channel or time";
    QTest::newRow("alarms not an object")
        << QByteArray("{\"alarms\": [1]}") << "\"alarms\" must be an object";
}

void tst_SiteDescription::refusedSiteFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Sim::SiteDescription site;
    site.name = "kept";
    QString error;
    QVERIFY(!Sim::SiteDescription::Parse(json, &site, &error));
    // Rows may quote only a fragment of the message, but the prefix must open every one.
    QVERIFY2(error.startsWith("site file: ") && error.contains(message), qPrintable(error));
    // Qt's JSON parser gives "no error occurred" as its text after a successful parse. Rows with
    // well-formed JSON but wrong content, such as the top-level array, would show it if that text
    // were used for them.
    QVERIFY2(!error.contains("no error occurred"), qPrintable(error));
    // A refused file must leave the caller's description as it was.
    QCOMPARE(site.name, QStringLiteral("kept"));
}

void tst_SiteDescription::acceptedLimits()
{
    Sim::SiteDescription site;
    QString error;
    QVERIFY2(Sim::SiteDescription::Parse(
                 R"({"devices": [{"id": "9223372036854775807", "streams": 1, "channels": [
                        {"number": 0, "kind": 1}, {"number": 0, "kind": 2},
                        {"number": 2147483647}]}],
                     "recordings": [{"begin": -253402300799, "end": 253402300799},
                                    {"begin": "9999-12-31T23:59:59Z"}]})",
                 &site, &error),
             qPrintable(error));
    QCOMPARE(site.devices.value(0).id, std::numeric_limits<qint64>::max());
    // QCOMPARE leaves the test on a mismatch, so each size check has to come before the at() calls
    // that rely on it.
    QCOMPARE(site.devices.value(0).channels.size(), 3);
    QCOMPARE(site.devices.value(0).channels.at(2).number, 2147483647);
    QCOMPARE(site.recordings.size(), 2);
    QCOMPARE(site.recordings.at(0).end.seconds, Q_INT64_C(253402300799));
    QVERIFY(!site.recordings.at(1).begin.relative);
}

QTEST_APPLESS_MAIN(tst_SiteDescription)
#include "tst_SiteDescription.moc"
