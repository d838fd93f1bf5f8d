#include <UICommonMdl/CommonFun.h>

#include <QtTest>

class tst_CommonFun : public QObject
{
    Q_OBJECT

private slots:
    void local8BitPrefix_data();
    void local8BitPrefix();
};

void tst_CommonFun::local8BitPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("prefix");
    const QString ascii40 = QString(40, QLatin1Char('a'));
    QTest::newRow("short") << "Staff" << 32 << "Staff";
    QTest::newRow("ascii cut") << ascii40 << 32 << QString(32, QLatin1Char('a'));
    // Chinese characters take two bytes each in GBK: 16 fit, and a half never enters.
    const QString han = QString::fromUtf8("员工访客黑名单员工访客黑名单员工访客");
    QTest::newRow("han") << han << 32 << han.left(16);
    QTest::newRow("han odd limit") << han << 5 << han.left(2);
    QTest::newRow("mixed") << QString::fromUtf8("ab员工") << 3 << "ab";
    QTest::newRow("empty") << "" << 32 << "";
    QTest::newRow("zero") << "abc" << 0 << "";
    // A character outside the basic plane stays whole (or out).
    const QString emoji = QString::fromUtf8("a\U0001F600b");
    QVERIFY(emoji.size() == 4);
    QTest::newRow("surrogate pair") << emoji << 1 << "a";
}

void tst_CommonFun::local8BitPrefix()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, prefix);
    QCOMPARE(UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(text, maxBytes), prefix);
}

QTEST_MAIN(tst_CommonFun)
#include "tst_CommonFun.moc"
