#include "Common/FaceData_info.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/FaceExpressText.h"
#include "Common/RecogInfo_e.h"

#include "FaceRecords.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <thread>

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
        const FaceData_info original = TestSupport::FullEvent();
        FaceData_info assigned;
        assigned = original;
        QCOMPARE(TestSupport::Differences(assigned, original), QString());
        FaceData_info source = original;
        const FaceData_info moved(std::move(source));
        QCOMPARE(TestSupport::Differences(moved, original), QString());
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

        std::thread platform([&sender] {
            FaceData_info r = TestSupport::FullEvent();
            RecogInfo_e m = TestSupport::FullMatch();
            emit sender.sgnTransPic(QStringLiteral("/faces/\u5f20.jpg"), r);
            emit sender.sgnTranRecogPics(m);
            emit sender.sgnUpdateViewInfo({m, RecogInfo_e()}, 2);
            // The receivers hold their own copies.
            r.EXPRESS_CODES[31] = 0;
            m.CANDIDATE_NAME.clear();
        });
        platform.join();
        QTRY_COMPARE_WITH_TIMEOUT(calls, 3, 10000);

        QVERIFY(allOnMainThread);
        QCOMPARE(gotPath, QStringLiteral("/faces/\u5f20.jpg"));
        QCOMPARE(TestSupport::Differences(gotEvent, TestSupport::FullEvent()), QString());
        QCOMPARE(TestSupport::Differences(gotMatch, TestSupport::FullMatch()), QString());
        QCOMPARE(gotCount, 2);
        QCOMPARE(gotMatches.size(), size_t(2));
        QCOMPARE(TestSupport::Differences(gotMatches[0], TestSupport::FullMatch()), QString());
        QCOMPARE(TestSupport::Differences(gotMatches[1], RecogInfo_e()), QString());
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
