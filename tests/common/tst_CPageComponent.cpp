#include "Common/CPageComponent.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using Orlenta::CPageComponent;
using Orlenta::CPageState;

namespace {

// Both signals of the bar in the order they came.
struct SignalLog : QObject
{
    explicit SignalLog(CPageComponent* bar)
    {
        connect(bar, &CPageComponent::SignalOnPage, this, [this](int page, int perPage) {
            entries << QStringLiteral("page %1 %2").arg(page).arg(perPage);
        });
        connect(bar, &CPageComponent::SignalOnPerPage, this,
                [this](int count) { entries << QStringLiteral("per page %1").arg(count); });
    }
    QStringList entries;
};

} // namespace

class tst_CPageComponent : public QObject
{
    Q_OBJECT

private slots:
    void pageCount_data();
    void pageCount();
    void totalsAndPagesWhileUnknown();
    void gotoText_data();
    void gotoText();

    void startsAtPageOneOfOne();
    void navigation();
    void perPageChoice_data();
    void perPageChoice();
    void gotoField_data();
    void gotoField();
    void setCurrentPageAndRecordTexts();
    void disableAndShowPerPage();

private:
    template <typename T> static T* child(CPageComponent& bar, const char* name)
    {
        T* widget = bar.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
};

void tst_CPageComponent::pageCount_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");

    QTest::newRow("45 at 20") << 45 << 20 << 3;
    QTest::newRow("40 at 20") << 40 << 20 << 2;
    QTest::newRow("1 at 20") << 1 << 20 << 1;
    QTest::newRow("0") << 0 << 20 << 1;
    QTest::newRow("unknown") << -1 << 20 << 1;
    QTest::newRow("100 at 100") << 100 << 100 << 1;
    QTest::newRow("101 at 100") << 101 << 100 << 2;
    QTest::newRow("45 at 50") << 45 << 50 << 1;
}

void tst_CPageComponent::pageCount()
{
    QFETCH(int, total);
    QFETCH(int, perPage);
    QFETCH(int, pages);

    CPageState state;
    state.SetPerPage(perPage);
    state.SetTotalCount(total);
    QCOMPARE(state.PageCount(), pages);
    QCOMPARE(state.CurrentPage(), 1);
    QCOMPARE(state.TotalCount(), total);
}

void tst_CPageComponent::totalsAndPagesWhileUnknown()
{
    CPageState state;
    QVERIFY(state.SetTotalPages(4));
    QCOMPARE(state.PageCount(), 4);
    QVERIFY(state.SetTotalPages(0));
    QCOMPARE(state.PageCount(), 1);

    state.SetTotalCount(10);
    QVERIFY(!state.SetTotalPages(4));
    QCOMPARE(state.PageCount(), 1);

    // A smaller total keeps the current page; a total below 1 goes back to page 1 of 1.
    state.SetTotalCount(45);
    QVERIFY(state.Last());
    state.SetTotalCount(30);
    QCOMPARE(state.CurrentPage(), 3);
    QCOMPARE(state.PageCount(), 2);
    state.SetTotalCount(0);
    QCOMPARE(state.CurrentPage(), 1);
    QCOMPARE(state.PageCount(), 1);

    // A per-page value below 1 would divide by zero: it is refused.
    QVERIFY(!state.SetPerPage(0));
    QCOMPARE(state.PerPage(), 20);
}

void tst_CPageComponent::gotoText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("page");

    QTest::newRow("another page") << QStringLiteral("3") << int(CPageState::GotoChanged) << 3;
    QTest::newRow("padded") << QStringLiteral(" 2 ") << int(CPageState::GotoChanged) << 2;
    QTest::newRow("the current page") << QStringLiteral("1") << int(CPageState::GotoSamePage) << 1;
    QTest::newRow("zero") << QStringLiteral("0") << int(CPageState::GotoOutOfRange) << 1;
    QTest::newRow("negative") << QStringLiteral("-2") << int(CPageState::GotoOutOfRange) << 1;
    QTest::newRow("beyond") << QStringLiteral("4") << int(CPageState::GotoOutOfRange) << 1;
    QTest::newRow("not a number") << QStringLiteral("abc") << int(CPageState::GotoOutOfRange) << 1;
    QTest::newRow("blanks") << QStringLiteral("   ") << int(CPageState::GotoEmpty) << 1;
    QTest::newRow("empty") << QString() << int(CPageState::GotoEmpty) << 1;
}

void tst_CPageComponent::gotoText()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(int, page);

    CPageState state;
    state.SetTotalCount(45);
    QCOMPARE(int(state.Goto(text)), result);
    QCOMPARE(state.CurrentPage(), page);
}

void tst_CPageComponent::startsAtPageOneOfOne()
{
    CPageComponent bar;
    QCOMPARE(bar.objectName(), QStringLiteral("CPageComponent"));
    QCOMPARE(bar.GetCurrentPage(), 1);
    QCOMPARE(bar.GetPerPage(), 20);
    QCOMPARE(bar.GetTotalCount(), -1);
    QCOMPARE(child<QLabel>(bar, "lblCurAndTotal")->text(), QStringLiteral("1/1"));
    QVERIFY(child<QLabel>(bar, "label_num")->isHidden());
    QVERIFY(child<QLabel>(bar, "lblPerPage")->isHidden());
    QVERIFY(child<QComboBox>(bar, "cmbPerPage")->isHidden());
    for (const char* name : {"btnFirst", "btnPre", "btnNext", "btnLast", "btnGoto"})
        QVERIFY2(!child<QPushButton>(bar, name)->isEnabled(), name);
    QComboBox* perPage = child<QComboBox>(bar, "cmbPerPage");
    QCOMPARE(perPage->count(), 3);
    QCOMPARE(perPage->itemData(2).toInt(), 100);
    QCOMPARE(child<QPushButton>(bar, "btnLast")->toolTip(), QStringLiteral("End Page"));
}

void tst_CPageComponent::navigation()
{
    CPageComponent bar;
    SignalLog log(&bar);
    bar.SetTotalCount(45);
    QLabel* position = child<QLabel>(bar, "lblCurAndTotal");
    QCOMPARE(position->text(), QStringLiteral("1/3"));
    QVERIFY(!child<QLabel>(bar, "label_num")->isHidden());
    QVERIFY(child<QLabel>(bar, "label_num")->text().contains(QStringLiteral(">45<")));

    // Back on page 1 does nothing.
    QVERIFY(QMetaObject::invokeMethod(&bar, "OnPrev"));
    QVERIFY(QMetaObject::invokeMethod(&bar, "OnPageFirst"));
    QVERIFY(log.entries.isEmpty());

    QTest::mouseClick(child<QPushButton>(bar, "btnNext"), Qt::LeftButton);
    QCOMPARE(position->text(), QStringLiteral("2/3"));
    QTest::mouseClick(child<QPushButton>(bar, "btnLast"), Qt::LeftButton);
    QCOMPARE(position->text(), QStringLiteral("3/3"));
    QVERIFY(!child<QPushButton>(bar, "btnNext")->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(&bar, "OnNext"));
    QVERIFY(QMetaObject::invokeMethod(&bar, "OnPageEnd"));
    QTest::mouseClick(child<QPushButton>(bar, "btnPre"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(bar, "btnFirst"), Qt::LeftButton);
    QCOMPARE(log.entries, (QStringList{"page 2 20", "page 3 20", "page 2 20", "page 1 20"}));
    QVERIFY(!child<QPushButton>(bar, "btnPre")->isEnabled());
    QCOMPARE(bar.GetCurrentPage(), 1);
}

void tst_CPageComponent::perPageChoice_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("position");

    QTest::newRow("page 3 of 3 to 100")
        << 3 << 2 << QStringList{"page 1 100", "per page 100"} << QStringLiteral("1/1");
    QTest::newRow("page 1 of 3 to 50")
        << 1 << 1 << QStringList{"per page 50"} << QStringLiteral("1/1");
    QTest::newRow("page 2 of 3 to 50")
        << 2 << 1 << QStringList{"page 1 50", "per page 50"} << QStringLiteral("1/1");
}

void tst_CPageComponent::perPageChoice()
{
    QFETCH(int, startPage);
    QFETCH(int, choice);
    QFETCH(QStringList, expected);
    QFETCH(QString, position);

    CPageComponent bar;
    bar.ShowPerPage(true);
    bar.SetTotalCount(45);
    bar.SetCurrentPage(startPage);
    SignalLog log(&bar);
    child<QComboBox>(bar, "cmbPerPage")->setCurrentIndex(choice);
    QCOMPARE(log.entries, expected);
    QCOMPARE(bar.GetPerPage(), child<QComboBox>(bar, "cmbPerPage")->itemData(choice).toInt());
    // The shown position follows the new page count even when the page stays.
    QCOMPARE(child<QLabel>(bar, "lblCurAndTotal")->text(), position);
    QVERIFY(!child<QPushButton>(bar, "btnNext")->isEnabled());
}

void tst_CPageComponent::gotoField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("tip");

    const QString beyond = QStringLiteral("The number is beyond the range!");
    QTest::newRow("page 2") << QStringLiteral("2") << QStringList{"page 2 20"} << QString();
    QTest::newRow("current page") << QStringLiteral("1") << QStringList() << QString();
    QTest::newRow("zero") << QStringLiteral("0") << QStringList() << beyond;
    QTest::newRow("abc") << QStringLiteral("abc") << QStringList() << beyond;
    QTest::newRow("beyond") << QStringLiteral("4") << QStringList() << beyond;
    QTest::newRow("blanks") << QStringLiteral("   ") << QStringList()
                            << QStringLiteral("Please input the page number!");
}

void tst_CPageComponent::gotoField()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(QString, tip);

    CPageComponent bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.SetTotalCount(45);
    SignalLog log(&bar);
    QToolTip::hideText();
    QLineEdit* field = child<QLineEdit>(bar, "edtPageNum");
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(log.entries, expected);
    if (tip.isEmpty())
        QVERIFY(!QToolTip::isVisible());
    else
        QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();

    // The button does the same as Return.
    QTest::mouseClick(child<QPushButton>(bar, "btnGoto"), Qt::LeftButton);
    QCOMPARE(log.entries.size(), expected.size());
}

void tst_CPageComponent::setCurrentPageAndRecordTexts()
{
    CPageComponent bar;
    SignalLog log(&bar);
    bar.SetTotalCount(45);
    bar.SetCurrentPage(5);
    QCOMPARE(bar.GetCurrentPage(), 1);
    bar.SetCurrentPage(3);
    QCOMPARE(bar.GetCurrentPage(), 3);
    QCOMPARE(child<QLabel>(bar, "lblCurAndTotal")->text(), QStringLiteral("3/3"));
    bar.SetTotalPages(4);
    QCOMPARE(child<QLabel>(bar, "lblCurAndTotal")->text(), QStringLiteral("3/3"));
    QVERIFY(log.entries.isEmpty());

    QLabel* records = child<QLabel>(bar, "lblPageNum");
    bar.SetPageRecords(7);
    QCOMPARE(records->text(),
             QStringLiteral("current page <font color = #1259C3>7</font> records"));
    bar.SetPageRecords(-1);
    QVERIFY(records->text().contains(QStringLiteral(">7<")));

    // A single page leaves nothing to go to: the field is cleared and disabled.
    QLineEdit* field = child<QLineEdit>(bar, "edtPageNum");
    field->setText(QStringLiteral("2"));
    bar.SetTotalCount(5);
    QVERIFY(!field->isEnabled());
    QVERIFY(field->text().isEmpty());
    bar.SetPerPage(0);
    QCOMPARE(bar.GetPerPage(), 20);
}

void tst_CPageComponent::disableAndShowPerPage()
{
    CPageComponent bar;
    bar.SetTotalCount(45);
    bar.SetCurrentPage(2);
    bar.SetDisabled(true);
    const QList<const char*> controls = {"btnFirst", "btnPre",     "btnNext",   "btnLast",
                                         "btnGoto",  "edtPageNum", "cmbPerPage"};
    for (const char* name : controls)
        QVERIFY2(!child<QWidget>(bar, name)->isEnabled(), name);
    bar.SetDisabled(false);
    for (const char* name : controls)
        QVERIFY2(child<QWidget>(bar, name)->isEnabled(), name);

    bar.ShowPerPage(true);
    QVERIFY(!child<QLabel>(bar, "lblPerPage")->isHidden());
    QVERIFY(!child<QComboBox>(bar, "cmbPerPage")->isHidden());
    QCOMPARE(bar.GetCurrentPage(), 1);
    QCOMPARE(bar.GetTotalCount(), -1);
    QCOMPARE(bar.GetPerPage(), 20);
}

QTEST_MAIN(tst_CPageComponent)
#include "tst_CPageComponent.moc"
