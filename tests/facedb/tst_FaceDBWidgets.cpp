/*
 * Checks the search combo fillers, the feature progress dialog's button and the device combo with
 * its check-box popup. The device combo tests work as an operator would: open the popup, click row
 * labels, close it, then compare the summary text with GetSelection. Row 0 of the popup is the
 * "All" row, so the device added first sits in row 1.
 */
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"
#include "ConfigManager/FaceDBParts/QTypeLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Orlenta::CReAbstractFeatureProgressMgr;
using Orlenta::CSearchConditionWidget;

namespace {

// Gives null for a row whose label has not been made yet, because itemWidget returns null there
// and qobject_cast passes it on. The test with many devices relies on this to tell made rows from
// unmade ones.
QTypeLabel* popupRow(QDevNameComboBox& combo, int row)
{
    auto* list = combo.findChild<QListWidget*>();
    return qobject_cast<QTypeLabel*>(list->itemWidget(list->item(row)));
}

// Opens the popup, clicks the rows given, closes it.
void choose(QDevNameComboBox& combo, const QList<int>& rows)
{
    combo.showPopup();
    for (int row : rows) {
        QTypeLabel* label = popupRow(combo, row);
        // QVERIFY returns from the function it stands in, so this helper has to return void; a
        // failure ends choose, not the test that called it.
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    combo.hidePopup();
}

QStringList names(const QList<DevNameItem>& items)
{
    QStringList out;
    for (const DevNameItem& item : items)
        out << item.name;
    return out;
}

} // namespace

class tst_FaceDBWidgets : public QObject
{
    Q_OBJECT
private slots:
    void fillers();
    void progressButton();
    void deviceComboSummaries_data();
    void deviceComboSummaries();
    void deviceComboReopensWithTheChoice();
    void deviceComboKeeps64BitIds();
    void deviceComboMakesOnlyTheRowsInView();
};

void tst_FaceDBWidgets::fillers()
{
    QComboBox sex;
    CSearchConditionWidget::FillSexCombo(&sex);
    QComboBox card;
    CSearchConditionWidget::FillCertificateTypeCombo(&card);
    // Filled a second time on purpose: the count of 6 below shows that a refill replaces the
    // entries and does not append to them.
    CSearchConditionWidget::FillCertificateTypeCombo(&card);
    QCOMPARE(sex.count(), 3);
    QCOMPARE(sex.itemText(1), QStringLiteral("male"));
    QCOMPARE(sex.itemText(2), QStringLiteral("Female"));
    QCOMPARE(card.count(), 6);
    card.setCurrentIndex(5);
    // The value comes from the item's data, not its position: index 5 carries 2.
    QCOMPARE(CSearchConditionWidget::GetComboData(&card), 2);
    sex.setCurrentIndex(0);
    // -1 stands both for the first sex entry and for a null combo, while an empty combo gives 0.
    // Callers cannot treat null and empty alike.
    QCOMPARE(CSearchConditionWidget::GetComboData(&sex), -1);
    QCOMPARE(CSearchConditionWidget::GetComboData(nullptr), -1);
    QComboBox empty;
    QCOMPARE(CSearchConditionWidget::GetComboData(&empty), 0);
}

// Walks one dialog through states 0, 1 and 2. The signal counts add up over the whole test, so the
// last two comparisons also show that the finishing clicks sent no further stop.
void tst_FaceDBWidgets::progressButton()
{
    CReAbstractFeatureProgressMgr dialog;
    QSignalSpy stop(&dialog, &Orlenta::CProgressDlg::signalStopOper);
    QSignalSpy finish(&dialog, &Orlenta::CProgressDlg::signalFinishOper);
    QPushButton* button = dialog.GetButton(ZtGUI::ZtCustomDialog::Ok);
    QCOMPARE(dialog.size(), QSize(420, 220));
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    // No designer placeholder is left for the operator to read.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        QVERIFY2(label->text() != QStringLiteral("TextLabel"), qPrintable(label->objectName()));
    button->click();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(finish.count(), 0);
    dialog.SetState(1);
    QCOMPARE(button->text(), QStringLiteral("Finish"));
    button->click();
    QCOMPARE(finish.count(), 1);
    // State 2 offers the same Finish button as state 1, so either way of ending lets the operator
    // leave.
    dialog.SetState(2);
    QCOMPARE(button->text(), QStringLiteral("Finish"));
    button->click();
    QCOMPARE(finish.count(), 2);
    QCOMPARE(stop.count(), 1);
}

void tst_FaceDBWidgets::deviceComboSummaries_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("selection");
    QTest::newRow("none") << QList<int>{} << "None" << QStringList{};
    QTest::newRow("a and c") << QList<int>{1, 3} << "a;c" << QStringList{"a", "c"};
    // Ticking each device by hand reads "All", just as a click on row 0 does.
    QTest::newRow("all three") << QList<int>{1, 2, 3} << "All" << QStringList{"a", "b", "c"};
    // Row 0 ticks a, b and c, then row 2 takes b off again, which leaves "a;c".
    QTest::newRow("all then b off") << QList<int>{0, 2} << "a;c" << QStringList{"a", "c"};
    QTest::newRow("all twice") << QList<int>{0, 0} << "None" << QStringList{};
}

void tst_FaceDBWidgets::deviceComboSummaries()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, summary);
    QFETCH(QStringList, selection);
    QDevNameComboBox combo;
    combo.AddItem(1, "a", 1);
    combo.AddItem(2, "b", 2);
    combo.AddItem(3, "c", 3);
    combo.UpdateText();
    QCOMPARE(combo.currentText(), QStringLiteral("None"));
    choose(combo, clicks);
    QCOMPARE(combo.currentText(), summary);
    QCOMPARE(names(combo.GetSelection()), selection);
}

// Reopening the popup must show the earlier choice, and row 0 must follow the devices: unticked
// while b is missing, ticked by itself once the click on row 2 completes the set.
void tst_FaceDBWidgets::deviceComboReopensWithTheChoice()
{
    QDevNameComboBox combo;
    combo.AddItem(1, "a", 1);
    combo.AddItem(2, "b", 2);
    combo.AddItem(3, "c", 3);
    choose(combo, {1, 3});
    combo.showPopup();
    QVERIFY(!popupRow(combo, 0)->IsChecked());
    QVERIFY(popupRow(combo, 1)->IsChecked());
    QVERIFY(!popupRow(combo, 2)->IsChecked());
    QVERIFY(popupRow(combo, 3)->IsChecked());
    QTest::mouseClick(popupRow(combo, 2), Qt::LeftButton);
    QVERIFY(popupRow(combo, 0)->IsChecked());
    combo.hidePopup();
    QCOMPARE(combo.currentText(), QStringLiteral("All"));
}

void tst_FaceDBWidgets::deviceComboKeeps64BitIds()
{
    QDevNameComboBox combo;
    // An id above 32 bits: cut down to an int it would come back as 5.
    const int64_t big = (int64_t(1) << 40) + 5;
    combo.AddItem(1, "far", big);
    choose(combo, {1});
    QCOMPARE(combo.GetSelection().size(), 1);
    QCOMPARE(combo.GetSelection().first().id, big);
}

// With thousands of devices the popup makes labels only for rows in view. The choice therefore
// cannot live in the labels; it has to hold for rows that have none.
void tst_FaceDBWidgets::deviceComboMakesOnlyTheRowsInView()
{
    const int devices = 2000;
    QDevNameComboBox combo;
    for (int i = 1; i <= devices; ++i)
        combo.AddItem(i, QStringLiteral("d%1").arg(i), i);
    combo.UpdateText();
    combo.showPopup();
    // Counts the labels that exist while the popup is open: some, but far fewer than the 2001
    // rows.
    const int made = combo.findChildren<QTypeLabel*>().size();
    QVERIFY(made > 0 && made < 100);
    // "All" ticks the rows that have no check box yet too.
    QTest::mouseClick(popupRow(combo, 0), Qt::LeftButton);
    combo.hidePopup();
    QCOMPARE(combo.currentText(), QStringLiteral("All"));
    QCOMPARE(combo.GetSelection().size(), devices);

    combo.showPopup();
    auto* list = combo.findChild<QListWidget*>();
    // Row 2000 is the last device, as "All" takes row 0. It is out of view and has no label until
    // the list is scrolled down.
    QVERIFY(!popupRow(combo, devices));
    list->scrollToBottom();
    QTypeLabel* last = popupRow(combo, devices);
    // The label made by scrolling must pick up the tick set earlier through "All".
    QVERIFY(last && last->IsChecked());
    QTest::mouseClick(last, Qt::LeftButton);
    // Row 0 was out of view when d2000 was unticked and still has to lose its own tick.
    list->scrollToTop();
    QVERIFY(!popupRow(combo, 0)->IsChecked());
    combo.hidePopup();
    QCOMPARE(combo.GetSelection().size(), devices - 1);
    // The selection keeps the order in which devices were added, so d1999 is last once d2000 is
    // gone.
    QCOMPARE(combo.GetSelection().last().name, QStringLiteral("d1999"));
}

QTEST_MAIN(tst_FaceDBWidgets)
#include "tst_FaceDBWidgets.moc"
