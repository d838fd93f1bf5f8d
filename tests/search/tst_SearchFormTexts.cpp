// Every text of the two search pages reads whole at the pages' own sizes: no label or button is
// narrower than its text, the paging bar's record count included.
#include "Common/CPageComponent.h"
#include "Search/CCaptureSearch.h"
#include "Search/CRecognitionSearchWnd.h"

#include "TestEnvironment.h"
#include "ui_CCaptureSearch.h"
#include "ui_CRecognitionSearchWnd.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace Orlenta;

// One data-driven test runs once per page; a new page needs a row in the data function and a
// branch that builds it.
class tst_SearchFormTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env.reset(new TestSupport::TestEnvironment()); }
    void cleanupTestCase() { m_env.reset(); }
    void textsReadWhole_data();
    void textsReadWhole();

private:
    // Lives from initTestCase to cleanupTestCase, so both rows share one environment and it is
    // gone before the application object is.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_SearchFormTexts::textsReadWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("capture search") << QStringLiteral("capture");
    QTest::newRow("recognition search") << QStringLiteral("recognition");
}

void tst_SearchFormTexts::textsReadWhole()
{
    QFETCH(QString, page);
    std::unique_ptr<QWidget> widget;
    CPageComponent* pager = nullptr;
    if (page == QLatin1String("capture")) {
        auto* capture = new CCaptureSearch();
        pager = capture->Form().wgtPageCom;
        // Owned from here on, since a failing QVERIFY returns from the function early and the page
        // must still be deleted.
        widget.reset(capture);
    } else {
        auto* recognition = new CRecognitionSearchWnd();
        pager = recognition->Form().wgtPageCom;
        widget.reset(recognition);
    }
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    // 54 records at 20 a page fill two pages and leave 14 on a third.
    pager->SetPerPage(20);
    pager->SetTotalCount(54);
    // Lets posted layout requests run, so the widths measured below belong to the new texts.
    QCoreApplication::processEvents();

    QStringList cut;
    const auto check = [&cut](QWidget* w, const QString& text) {
        // Hidden widgets may not be laid out yet, so they are skipped. With a hint of 80, a width
        // of 79 is reported and 80 passes.
        if (w->isVisible() && !text.isEmpty() && w->width() < w->sizeHint().width())
            cut << QStringLiteral("%1 (%2 of %3)")
                       .arg(w->objectName())
                       .arg(w->width())
                       .arg(w->sizeHint().width());
    };
    // The search is recursive, so labels nested inside child widgets are checked too.
    for (QLabel* label : widget->findChildren<QLabel*>())
        check(label, label->text());
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        check(button, button->text());
    // Checked once at the end, so one failure lists every cut text with its actual and needed
    // width.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_SearchFormTexts)
#include "tst_SearchFormTexts.moc"
