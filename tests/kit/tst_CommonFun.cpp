/*
 * Checks two functions that cut a text to a byte limit, one counting in the local 8-bit encoding
 * and the other in UTF-8. The data tables supply text, limit and expected prefix. A character goes
 * in whole or not at all, so a result may use fewer bytes than the limit allows.
 */
#include <UICommonMdl/CommonFun.h>

#include <QtTest>

class tst_CommonFun : public QObject
{
    Q_OBJECT

private slots:
    void local8BitPrefix_data();
    void local8BitPrefix();
    void utf8Prefix_data();
    void utf8Prefix();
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
    // Two characters fill four of the five bytes; the fifth stays unused.
    QTest::newRow("han odd limit") << han << 5 << han.left(2);
    // The letters a and b take two of the three bytes, and the one left is too little for a
    // two-byte character.
    QTest::newRow("mixed") << QString::fromUtf8("ab员工") << 3 << "ab";
    QTest::newRow("empty") << "" << 32 << "";
    QTest::newRow("zero") << "abc" << 0 << "";
    // A character outside the basic plane stays whole (or out).
    const QString emoji = QString::fromUtf8("a\U0001F600b");
    // Makes sure the text really holds four UTF-16 units, a, two surrogates and b, before the row
    // relies on the pair.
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

void tst_CommonFun::utf8Prefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("ascii cut") << QString(40, QLatin1Char('a')) << 32
                               << QString(32, QLatin1Char('a'));
    // Chinese characters take three bytes each in UTF-8: ten fit into 32, the eleventh never
    // enters halfway.
    const QString han = QString::fromUtf8("员工访客黑名单员工访客黑名单");
    QTest::newRow("han") << han << 32 << han.left(10);
    QTest::newRow("han exact") << han << 30 << han.left(10);
    // Each letter takes two bytes, so two use four of the five and a third would need six.
    QTest::newRow("two-byte letters") << QString::fromUtf8("ééé") << 5 << QString::fromUtf8("éé");
    QTest::newRow("mixed") << QString::fromUtf8("ab员") << 4 << "ab";
    const QString emoji = QString::fromUtf8("a\U0001F600b");
    QTest::newRow("surrogate pair out") << emoji << 4 << "a";
    // One byte for a and four for the emoji make exactly five. left(3) counts UTF-16 units, hence
    // a and both surrogates.
    QTest::newRow("surrogate pair in") << emoji << 5 << emoji.left(3);
    QTest::newRow("empty") << "" << 32 << "";
    QTest::newRow("zero") << "abc" << 0 << "";
}

void tst_CommonFun::utf8Prefix()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, prefix);
    const QString cut = UICommonMdl::CommonFun::GetUtf8ValidByteLenString(text, maxBytes);
    QCOMPARE(cut, prefix);
    // Measures the limit on the result itself, independently of the prefix written in the table.
    QVERIFY(cut.toUtf8().size() <= maxBytes);
}

QTEST_MAIN(tst_CommonFun)
#include "tst_CommonFun.moc"
