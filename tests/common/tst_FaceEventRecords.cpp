#include "Common/FaceData_info.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/FaceExpressText.h"
#include "Common/RecogInfo_e.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Emits from whatever thread calls Send*, as the intake does on the platform thread.
class EventSender : public QObject
{
    Q_OBJECT
signals:
    void sgnTransPic(QString, FaceData_info);
    void sgnTranRecogPics(RecogInfo_e);
    void sgnUpdateViewInfo(std::vector<RecogInfo_e>, int);
};

FaceData_info fullEvent()
{
    FaceData_info r;
    r.DEVICE_CODE = 9007199254740993LL;
    r.SEARCH_CODE = 7;
    r.DEVICE_CHANNEL = 3;
    r.EVENTID = "900719925474099331220240102030405";
    r.RESERVED_TEXT = "reserved";
    r.CHANNELNAME = "Gate 'A' \"north\"";
    r.DETECTTIME = "2024-01-02 03:04:05";
    r.DETECT_PICPATH = "/faces/Dev\xC3\xA9/PersonDetect.jpg";
    r.DETECT_GLOBALPICPATH = "/faces/Dev/GlobalPic1.jpg";
    r.SEX = 1;
    r.AGE = 33;
    r.RACE = 2;
    r.EYESTATE = 4;
    r.EXTRA_STATE = 5;
    r.MASK = 3;
    r.BEARD = 2;
    r.ATTRACTIVE = 80;
    r.CANDIDATENUM = 2;
    r.RESERVED_FLAG = 9;
    for (int i = 0; i < 32; ++i)
        r.EXPRESS_CODES[i] = 100 + i;
    r.SEARCH_EXPRESS = 8;
    r.EXPRESS_COUNT = 2;
    r.FACE_EXPRESS = "+05+10";
    r.SEARCH_GLASSES = 10;
    r.STRANGER = true;
    r.EVENTTYPE = 2;
    return r;
}

RecogInfo_e fullMatch()
{
    RecogInfo_e m;
    m.CANDIDATE_NAME = "\xD5\xC5\xC8\xFD"; // local 8-bit
    m.DETECT_PICPATH = "/faces/PersonFace.jpg";
    m.CANDIDATE_PICPATH = "/faces/Candidate.jpg";
    m.EVENTID = "123";
    m.RESERVED_TEXT_A = "a";
    m.DEVICE_CODE = -5;
    m.CANDIDATE_SIMILATY = 255;
    m.DEVICE_CHANNEL = 12;
    m.CANDIDATE_TIME = "2024-01-02 03:04:05";
    m.RESERVED_TEXT_B = "b";
    m.CANDIDATE_GROUPNAME = "VIP";
    return m;
}

void compareEvents(const FaceData_info& a, const FaceData_info& b)
{
    QCOMPARE(a.DEVICE_CODE, b.DEVICE_CODE);
    QCOMPARE(a.SEARCH_CODE, b.SEARCH_CODE);
    QCOMPARE(a.DEVICE_CHANNEL, b.DEVICE_CHANNEL);
    QCOMPARE(a.EVENTID, b.EVENTID);
    QCOMPARE(a.RESERVED_TEXT, b.RESERVED_TEXT);
    QCOMPARE(a.CHANNELNAME, b.CHANNELNAME);
    QCOMPARE(a.DETECTTIME, b.DETECTTIME);
    QCOMPARE(a.DETECT_PICPATH, b.DETECT_PICPATH);
    QCOMPARE(a.DETECT_GLOBALPICPATH, b.DETECT_GLOBALPICPATH);
    QCOMPARE(a.SEX, b.SEX);
    QCOMPARE(a.AGE, b.AGE);
    QCOMPARE(a.RACE, b.RACE);
    QCOMPARE(a.EYESTATE, b.EYESTATE);
    QCOMPARE(a.EXTRA_STATE, b.EXTRA_STATE);
    QCOMPARE(a.MASK, b.MASK);
    QCOMPARE(a.BEARD, b.BEARD);
    QCOMPARE(a.ATTRACTIVE, b.ATTRACTIVE);
    QCOMPARE(a.CANDIDATENUM, b.CANDIDATENUM);
    QCOMPARE(a.RESERVED_FLAG, b.RESERVED_FLAG);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(a.EXPRESS_CODES[i], b.EXPRESS_CODES[i]);
    QCOMPARE(a.SEARCH_EXPRESS, b.SEARCH_EXPRESS);
    QCOMPARE(a.EXPRESS_COUNT, b.EXPRESS_COUNT);
    QCOMPARE(a.FACE_EXPRESS, b.FACE_EXPRESS);
    QCOMPARE(a.SEARCH_GLASSES, b.SEARCH_GLASSES);
    QCOMPARE(a.STRANGER, b.STRANGER);
    QCOMPARE(a.EVENTTYPE, b.EVENTTYPE);
}

void compareMatches(const RecogInfo_e& a, const RecogInfo_e& b)
{
    QCOMPARE(a.CANDIDATE_NAME, b.CANDIDATE_NAME);
    QCOMPARE(a.DETECT_PICPATH, b.DETECT_PICPATH);
    QCOMPARE(a.CANDIDATE_PICPATH, b.CANDIDATE_PICPATH);
    QCOMPARE(a.EVENTID, b.EVENTID);
    QCOMPARE(a.RESERVED_TEXT_A, b.RESERVED_TEXT_A);
    QCOMPARE(a.DEVICE_CODE, b.DEVICE_CODE);
    QCOMPARE(a.CANDIDATE_SIMILATY, b.CANDIDATE_SIMILATY);
    QCOMPARE(a.DEVICE_CHANNEL, b.DEVICE_CHANNEL);
    QCOMPARE(a.CANDIDATE_TIME, b.CANDIDATE_TIME);
    QCOMPARE(a.RESERVED_TEXT_B, b.RESERVED_TEXT_B);
    QCOMPARE(a.CANDIDATE_GROUPNAME, b.CANDIDATE_GROUPNAME);
}

} // namespace

class tst_FaceEventRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterFaceEventMetaTypes(); }

    void defaults()
    {
        const FaceData_info r;
        QCOMPARE(r.EVENTTYPE, -1);
        QCOMPARE(r.SEARCH_CODE, -1);
        QCOMPARE(r.DEVICE_CODE, int64_t(0));
        QCOMPARE(r.EXPRESS_COUNT, 0);
        for (int code : r.EXPRESS_CODES)
            QCOMPARE(code, 0);
        QVERIFY(!r.STRANGER);
        const RecogInfo_e m;
        QCOMPARE(m.DEVICE_CODE, int64_t(-1));
        QCOMPARE(m.DEVICE_CHANNEL, -1);
        QCOMPARE(m.CANDIDATE_SIMILATY, 0);
    }

    void copyKeepsAllExpressCodes()
    {
        const FaceData_info original = fullEvent();
        FaceData_info assigned;
        assigned = original;
        compareEvents(assigned, original);
        FaceData_info source = original;
        const FaceData_info moved(std::move(source));
        compareEvents(moved, original);
    }

    void registeredNames()
    {
        QVERIFY(QMetaType::type("FaceData_info") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("RecogInfo_e") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("std::vector<RecogInfo_e>") != QMetaType::UnknownType);
    }

    // The intake emits on the platform thread; receivers on the main thread get queued copies.
    void queuedFromAnotherThread()
    {
        EventSender sender;
        QObject receiver;
        FaceData_info gotEvent;
        QString gotPath;
        RecogInfo_e gotMatch;
        std::vector<RecogInfo_e> gotMatches;
        int gotCount = 0;
        int calls = 0;
        bool allOnMainThread = true;
        auto onMain = [&] {
            allOnMainThread = allOnMainThread && QThread::currentThread() == qApp->thread();
            ++calls;
        };
        connect(&sender, &EventSender::sgnTransPic, &receiver,
                [&](const QString& path, const FaceData_info& r) {
                    onMain();
                    gotPath = path;
                    gotEvent = r;
                });
        connect(&sender, &EventSender::sgnTranRecogPics, &receiver, [&](const RecogInfo_e& m) {
            onMain();
            gotMatch = m;
        });
        connect(&sender, &EventSender::sgnUpdateViewInfo, &receiver,
                [&](const std::vector<RecogInfo_e>& list, int count) {
                    onMain();
                    gotMatches = list;
                    gotCount = count;
                });

        std::unique_ptr<QThread> thread(QThread::create([&sender] {
            FaceData_info r = fullEvent();
            RecogInfo_e m = fullMatch();
            emit sender.sgnTransPic(QStringLiteral("/faces/\u5f20.jpg"), r);
            emit sender.sgnTranRecogPics(m);
            emit sender.sgnUpdateViewInfo({m, RecogInfo_e()}, 2);
            // The receivers hold their own copies.
            r.EXPRESS_CODES[31] = 0;
            m.CANDIDATE_NAME.clear();
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(calls, 3, 10000);

        QVERIFY(allOnMainThread);
        QCOMPARE(gotPath, QStringLiteral("/faces/\u5f20.jpg"));
        compareEvents(gotEvent, fullEvent());
        compareMatches(gotMatch, fullMatch());
        QCOMPARE(gotCount, 2);
        QCOMPARE(gotMatches.size(), size_t(2));
        compareMatches(gotMatches[0], fullMatch());
        compareMatches(gotMatches[1], RecogInfo_e());
    }

    void formatFaceExpress_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{5} << 0 << "";
        QTest::newRow("negative count") << QList<int>{5} << -1 << "";
        QTest::newRow("one") << QList<int>{5} << 1 << "05";
        QTest::newRow("two") << QList<int>{5, 10} << 2 << "+05+10";
        QTest::newRow("count below codes") << QList<int>{5, 10, 3} << 2 << "+05+10";
        QTest::newRow("three digits") << QList<int>{1, 123} << 2 << "+01+123";
        QList<int> many;
        for (int i = 0; i < 40; ++i)
            many << i % 14 + 1;
        QString first32;
        for (int i = 0; i < 32; ++i)
            first32 += QString::asprintf("+%02d", i % 14 + 1);
        QTest::newRow("at most 32") << many << 40 << first32;
    }

    void formatFaceExpress()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, count);
        QFETCH(QString, text);
        std::vector<int32_t> values(codes.begin(), codes.end());
        QCOMPARE(QString::fromStdString(FormatFaceExpress(values.data(), count)), text);
    }

    void formatWithoutCodes() { QCOMPARE(FormatFaceExpress(nullptr, 3), std::string()); }

    void parseFaceExpress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("intake, two") << "+05+10" << QList<int>{0, 5, 10};
        QTest::newRow("intake, one") << "05" << QList<int>{5};
        QTest::newRow("capture search") << "8+10" << QList<int>{8, 10};
        QTest::newRow("empty") << "" << QList<int>{0};
        QTest::newRow("not numbers") << "x+3+" << QList<int>{0, 3, 0};
    }

    void parseFaceExpress()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, codes);
        QCOMPARE(ParseFaceExpress(text), codes);
    }

    void glassesCodes()
    {
        QList<int> glasses;
        for (int code = -1; code <= 15; ++code) {
            if (IsGlassesCode(code))
                glasses << code;
        }
        QCOMPARE(glasses, QList<int>({1, 10, 14}));
    }
};

QTEST_GUILESS_MAIN(tst_FaceEventRecords)
#include "tst_FaceEventRecords.moc"
