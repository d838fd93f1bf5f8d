#include "Common/SafePath.h"
#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"
#include "ConfigManager/PersonInfoManager/RegisterBatch.h"

#include <QTextCodec>
#include <QtTest>

namespace {

Person_info person(const QString& name, const QString& birthday = QStringLiteral("1990-04-07"))
{
    Person_info p;
    p.name = name;
    p.birthday = birthday;
    p.gender = 2;
    p.certificateType = 2;
    p.certificateNo = QStringLiteral("P123");
    p.identifier = QStringLiteral("42");
    p.address = QStringLiteral("kept here");
    p.photoPath = QStringLiteral("/tmp/") + name + QStringLiteral(".jpg");
    return p;
}

} // namespace

class tst_RegisterBatch : public QObject
{
    Q_OBJECT

private slots:
    void answersInAnyOrderGiveExactlyTheFailedPersons();
    void refusedFailsAtOnceAndForeignAnswersChangeNothing();
    void expiryEndsTheRunWithTheUnanswered();
    void unsentPersonsFailWhenSendingEnds();
    void emptyRunIsFinished();
    void addRequest_data();
    void addRequest();
    void addRequestKeepsTheLocaleCodecAndThePathBytes();
};

void tst_RegisterBatch::answersInAnyOrderGiveExactlyTheFailedPersons()
{
    RegisterBatch batch;
    batch.Start({person("a"), person("b"), person("c"), person("d")});
    for (int i = 0; i < 4; ++i)
        batch.Sent(100 + i, i);
    QVERIFY(batch.Answered(103, 0));
    QVERIFY(batch.Answered(101, -1));
    QCOMPARE(batch.Percent(), 50);
    QVERIFY(batch.Answered(100, 0));
    QVERIFY(!batch.Answered(100, -1)); // a repeated answer counts once
    QVERIFY(batch.Answered(102, 7));
    QVERIFY(batch.IsFinished());
    QCOMPARE(batch.Successes(), 2);
    QCOMPARE(batch.Failures(), 2);
    const QVector<Person_info> failed = batch.FailedPersons();
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed[0].name, QStringLiteral("b"));
    QCOMPARE(failed[1].name, QStringLiteral("c"));
    QCOMPARE(failed[1].address, QStringLiteral("kept here")); // every field for a retry
    QCOMPARE(failed[1].photoPath, QStringLiteral("/tmp/c.jpg"));
}

void tst_RegisterBatch::refusedFailsAtOnceAndForeignAnswersChangeNothing()
{
    RegisterBatch batch;
    batch.Start({person("a"), person("b")});
    batch.Sent(1, 0);
    batch.Sent(2, 1);
    batch.Refused(1);
    QCOMPARE(batch.Failures(), 1);
    QCOMPARE(batch.OutcomeOf(1), RegisterBatch::Failed);
    QVERIFY(!batch.Answered(2, 0)); // the refused request's token ended with it
    QVERIFY(!batch.Answered(999, 0));
    QCOMPARE(batch.Successes(), 0);
    QVERIFY(batch.Answered(1, 0));
    QVERIFY(batch.IsFinished());
}

void tst_RegisterBatch::expiryEndsTheRunWithTheUnanswered()
{
    RegisterBatch batch;
    batch.Start({person("a"), person("b"), person("c")});
    batch.Sent(1, 0);
    batch.Sent(2, 1); // the third was never reported sent
    QVERIFY(batch.Answered(1, 0));
    QCOMPARE(batch.Expire(), QList<quint64>{2});
    QVERIFY(batch.IsFinished());
    QCOMPARE(batch.Percent(), 100);
    QCOMPARE(batch.Failures(), 2);
    QVERIFY(!batch.Answered(2, 0)); // a late answer after the time-out changes nothing
}

void tst_RegisterBatch::unsentPersonsFailWhenSendingEnds()
{
    RegisterBatch batch;
    batch.Start({person("a"), person("b")});
    batch.Sent(1, 0);
    batch.FailUnsent();
    QCOMPARE(batch.OutcomeOf(1), RegisterBatch::Failed);
    QCOMPARE(batch.OutcomeOf(0), RegisterBatch::Waiting);
    QVERIFY(batch.Answered(1, 0));
    QVERIFY(batch.IsFinished());
}

void tst_RegisterBatch::emptyRunIsFinished()
{
    RegisterBatch batch;
    batch.Start({});
    QVERIFY(batch.IsFinished());
    QCOMPARE(batch.Percent(), 100);
}

void tst_RegisterBatch::addRequest_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("dashed") << "1990-04-07" << 1990 << 4 << 7;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void tst_RegisterBatch::addRequest()
{
    QFETCH(QString, birthday);
    FaceGroupInfo group;
    group.deviceId = (int64_t(1) << 40) + 5; // beyond 32 bits
    group.groupId = QStringLiteral("7");
    group.groupName = QString::fromUtf8("访客");
    const auto request = QRegisterAllThread::MakeAddRequest(person("Li", birthday), group);
    QCOMPARE(request.operation, int32_t(Halvik::PersonOperateAdd));
    QCOMPARE(request.reserved2, uint8_t(1));
    QTEST(int(request.person.birthYear), "year");
    QTEST(int(request.person.birthMonth), "month");
    QTEST(int(request.person.birthDay), "day");
    QCOMPARE(int(request.person.gender), 2);
    QCOMPARE(request.person.certificateType, 2);
    QCOMPARE(request.person.groupId, std::string("7"));
    QCOMPARE(QByteArray::fromStdString(request.person.groupName), QByteArray("\xB7\xC3\xBF\xCD"));
}

void tst_RegisterBatch::addRequestKeepsTheLocaleCodecAndThePathBytes()
{
    QTextCodec* before = QTextCodec::codecForLocale();
    Person_info p = person(QString::fromUtf8("张三丰李四王五赵六孙七周八吴九郑十冯十一"));
    p.photoPath = QString::fromUtf8("/data/照片 😀/a.jpg");
    const auto request = QRegisterAllThread::MakeAddRequest(p, FaceGroupInfo());
    QCOMPARE(QTextCodec::codecForLocale(), before);
    QCOMPARE(request.photoPath, Orlenta::StoredPath(p.photoPath));
    QCOMPARE(
        QTextCodec::codecForName("GBK")->toUnicode(QByteArray::fromStdString(request.person.name)),
        p.name); // whole, not cut
}

QTEST_APPLESS_MAIN(tst_RegisterBatch)
#include "tst_RegisterBatch.moc"
