#include "Common/SafePath.h"

#include <QtTest>

using namespace Orlenta;

class tst_SafePath : public QObject
{
    Q_OBJECT

private slots:
    void safeFileName_data();
    void safeFileName();
    void childPathStaysInside_data();
    void childPathStaysInside();
};

void tst_SafePath::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Gate A"
                           << "Gate A";
    QTest::newRow("apostrophe and non-ASCII")
        << QString::fromUtf8("O'Brien 前台") << QString::fromUtf8("O'Brien 前台");
    QTest::newRow("every forbidden character") << "a/b\\c:d*e?f\"g<h>i|j"
                                               << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("parent") << ".."
                            << "_";
    QTest::newRow("current") << "."
                             << "_";
    QTest::newRow("empty") << ""
                           << "_";
    QTest::newRow("climbing") << "../x"
                              << ".._x";
    QTest::newRow("control character") << QString("a\nb") << "a_b";
}

void tst_SafePath::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SafeFileName(name), expected);
}

void tst_SafePath::childPathStaysInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "cam"
                           << "/data/faces/cam";
    QTest::newRow("climbing") << "../../etc"
                              << "/data/faces/.._.._etc";
    QTest::newRow("absolute") << "/etc"
                              << "/data/faces/_etc";
    QTest::newRow("parent") << ".."
                            << "/data/faces/_";
}

void tst_SafePath::childPathStaysInside()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString path = SafeChildPath("/data/faces/", name);
    QCOMPARE(path, expected);
    QVERIFY(IsPathInside("/data/faces", path));
    QVERIFY(!IsPathInside("/data/faces", "/data/faces/../x"));
    QVERIFY(!IsPathInside("/data/faces", "/data/faces"));
}

QTEST_APPLESS_MAIN(tst_SafePath)
#include "tst_SafePath.moc"
