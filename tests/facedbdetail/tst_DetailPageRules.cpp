#include "ConfigManager/FaceDBDetail/DetailPageRules.h"

#include <QtTest>

using namespace Orlenta;
using R = DetailPageRules;

class tst_DetailPageRules : public QObject
{
    Q_OBJECT

private slots:
    void firstPageOfFind_data();
    void firstPageOfFind();
    void localPage_data();
    void localPage();
    void selectAllState();
    void modelAllPages();
};

void tst_DetailPageRules::firstPageOfFind_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("page");
    QTest::newRow("search") << int(R::OperSearch) << 40 << 6 << 4 << 1;
    QTest::newRow("add into 12 cards: page 2, not 3") << int(R::OperAdd) << 12 << 6 << 1 << 2;
    QTest::newRow("add into 13 cards") << int(R::OperAdd) << 13 << 6 << 1 << 3;
    QTest::newRow("add into an empty find") << int(R::OperAdd) << 0 << 15 << 1 << 1;
    QTest::newRow("modify keeps the page") << int(R::OperModify) << 40 << 15 << 3 << 3;
    QTest::newRow("delete keeps the page") << int(R::OperDelete) << 40 << 6 << 2 << 2;
    QTest::newRow("delete of the last page's persons") << int(R::OperDelete) << 36 << 6 << 7 << 6;
    QTest::newRow("unknown asks none") << 9 << 40 << 6 << 2 << 0;
}

void tst_DetailPageRules::firstPageOfFind()
{
    QFETCH(int, operation);
    QFETCH(int, total);
    QFETCH(int, pageSize);
    QFETCH(int, current);
    QFETCH(int, page);
    QCOMPARE(R::FirstPageOfFind(operation, total, pageSize, current), page);
}

void tst_DetailPageRules::localPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::newRow("page 4 of 40 cards") << 4 << 6 << 40 << 18 << 24;
    QTest::newRow("last, short page") << 3 << 15 << 40 << 30 << 40;
    QTest::newRow("beyond the list") << 5 << 15 << 40 << 60 << 60;
    QTest::newRow("empty list") << 1 << 6 << 0 << 0 << 0;
}

void tst_DetailPageRules::localPage()
{
    QFETCH(int, page);
    QFETCH(int, pageSize);
    QFETCH(int, size);
    QFETCH(int, first);
    QFETCH(int, end);
    const R::Slice slice = R::LocalPage(page, pageSize, size);
    QCOMPARE(slice.first, first);
    QCOMPARE(slice.end, end);
}

void tst_DetailPageRules::selectAllState()
{
    const QList<int> expected{0, 1, 1, 1, 1, 1, 2, 2};
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(R::SelectAllState(n), expected[n]);
    QCOMPARE(R::ModelStatusFilter(0), 0);
    QCOMPARE(R::ModelStatusFilter(1), 2);
    QCOMPARE(R::ModelStatusFilter(2), 1);
}

void tst_DetailPageRules::modelAllPages()
{
    QCOMPARE(R::ModelAllPageCount(13, 6), 3);
    QCOMPARE(R::ModelAllPageCount(0, 6), 0);
    QCOMPARE(R::ModelAllPageCount(15, 15), 2);
}

QTEST_APPLESS_MAIN(tst_DetailPageRules)
#include "tst_DetailPageRules.moc"
