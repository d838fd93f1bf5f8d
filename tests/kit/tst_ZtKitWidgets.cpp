#include <UICommonMdl/YxComboBox.h>
#include <ZtGUI/ZtCustomDialog.h>
#include <ZtGUI/ZtDateCalendar.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtSwitchButton.h>
#include <ZtGUI/ZtWaitDialog.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using ZtGUI::ZtDateCalendar;
using ZtGUI::ZtFileDialog;
using ZtGUI::ZtMessageBox;
using ZtGUI::ZtWaitDialog;
using ZtGUI::ZtWaitDialogWatcher;

namespace {

ZtWaitDialogWatcher* watcher()
{
    return ZtGUI::ZtSingleton<ZtWaitDialogWatcher>::Instance();
}

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

/// Asks before it closes, as the progress dialogs do.
class GuardedDialog : public ZtGUI::ZtCustomDialog
{
public:
    bool allowClose = false;
    int asked = 0;

protected:
    void OnCloseBtmClicked() override
    {
        ++asked;
        if (allowClose)
            ZtGUI::ZtCustomDialog::OnCloseBtmClicked();
    }
};

} // namespace

class tst_ZtKitWidgets : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void messageBoxAnswersItsScriptInTurn();
    void messageBoxShownAnswersThePressedButton();
    void fileDialogAnswersItsScriptAndRecords();

    void waitDialogClosesOnlyWhenStopped();
    void watcherShortensLimitsButNeverLengthens();

    void calendarKeepsItsSpanBelowTheRestriction_data();
    void calendarKeepsItsSpanBelowTheRestriction();
    void calendarRemembersRangesUntilCleared();
    void dateFieldKeepsItsTextApartFromItsDate();

    void switchToggles();
    void closeControlGoesThroughTheOverride();
    void comboIgnoresTheWheelWithoutFocus();
};

void tst_ZtKitWidgets::cleanup()
{
    ZtMessageBox::ClearScript();
    ZtMessageBox::ClearShownBoxes();
    ZtFileDialog::ClearScript();
    ZtFileDialog::ClearRequests();
    watcher()->SetLimitOverride(0);
}

void tst_ZtKitWidgets::messageBoxAnswersItsScriptInTurn()
{
    ZtMessageBox::SetScriptedAnswers({ZtMessageBox::Yes, ZtMessageBox::No});
    QCOMPARE(ZtMessageBox::ShowInformation(nullptr, "Prompt", "one", 0x14000), 0x4000);
    QCOMPARE(ZtMessageBox::ShowInformation(nullptr, "Prompt", "two", 0x14000), 0x10000);
    QCOMPARE(ZtMessageBox::ShowInformation(nullptr, "Prompt", "three", 0x4000), 0);
    const auto shown = ZtMessageBox::ShownBoxes();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[1].text, QStringLiteral("two"));
    QCOMPARE(shown[0].title, QStringLiteral("Prompt"));
    QCOMPARE(shown[2].buttons, 0x4000);
}

void tst_ZtKitWidgets::messageBoxShownAnswersThePressedButton()
{
    // Without a script the box is really shown; press its "No" button from the event loop.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("No"))
                b->click();
        }
    });
    QCOMPARE(ZtMessageBox::ShowInformation(nullptr, "Prompt", "sure?", 0x14000), 0x10000);
}

void tst_ZtKitWidgets::fileDialogAnswersItsScriptAndRecords()
{
    ZtFileDialog::SetScriptedChoices({"/tmp/a.xls", ""});
    QCOMPARE(ZtFileDialog::GetSaveFileName(nullptr, "Save as...", "FaceCandidate", "X (*.xls)"),
             QStringLiteral("/tmp/a.xls"));
    QCOMPARE(ZtFileDialog::GetExistingDirectory(nullptr, "Save capture", "/tmp"), QString());
    QCOMPARE(ZtFileDialog::GetOpenFileName(nullptr, "Open", "", ""), QString());
    const auto requests = ZtFileDialog::Requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[0].kind, ZtFileDialog::SaveFile);
    QCOMPARE(requests[0].proposed, QStringLiteral("FaceCandidate"));
    QCOMPARE(requests[1].kind, ZtFileDialog::ExistingDirectory);
}

void tst_ZtKitWidgets::waitDialogClosesOnlyWhenStopped()
{
    ZtWaitDialog dialog;
    QSignalSpy shown(watcher(), &ZtWaitDialogWatcher::SignalDialogShown);
    const int before = watcher()->ShownCount();
    QTimer::singleShot(0, [&] {
        QCOMPARE(watcher()->CurrentDialog(), &dialog);
        dialog.reject(); // the operator cannot end a wait
        QVERIFY(dialog.isVisible());
        QTimer::singleShot(0, &dialog, &ZtWaitDialog::OnStopWaitImmediately);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(watcher()->ShownCount(), before + 1);
    QCOMPARE(watcher()->OpenDialogCount(), 0);
    QVERIFY(!watcher()->CurrentDialog());
}

void tst_ZtKitWidgets::watcherShortensLimitsButNeverLengthens()
{
    QCOMPARE(watcher()->Limit(120000), 120000);
    watcher()->SetLimitOverride(50);
    QCOMPARE(watcher()->Limit(120000), 50);
    QCOMPARE(watcher()->Limit(20), 20);
    watcher()->SetLimitOverride(0);
    QCOMPARE(watcher()->Limit(600000), 600000);
}

void tst_ZtKitWidgets::calendarKeepsItsSpanBelowTheRestriction_data()
{
    QTest::addColumn<bool>("editStart");
    QTest::addColumn<QDateTime>("edited");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    // Initial range 2024-05-01 00:00:00 .. 2024-05-07 23:59:59 under a 7-day restriction.
    QTest::newRow("start earlier pulls the end")
        << true << at("2024-04-28 00:00:00") << at("2024-04-28 00:00:00")
        << at("2024-05-04 23:59:59");
    QTest::newRow("end later pushes the start")
        << false << at("2024-05-10 12:00:00") << at("2024-05-03 12:00:01")
        << at("2024-05-10 12:00:00");
    QTest::newRow("end before start moves the start")
        << false << at("2024-04-30 10:00:00") << at("2024-04-30 10:00:00")
        << at("2024-04-30 10:00:00");
    QTest::newRow("inside the span nothing moves")
        << true << at("2024-05-02 00:00:00") << at("2024-05-02 00:00:00")
        << at("2024-05-07 23:59:59");
}

void tst_ZtKitWidgets::calendarKeepsItsSpanBelowTheRestriction()
{
    QFETCH(bool, editStart);
    QFETCH(QDateTime, edited);
    ZtGUI::ZtDateTimeCalendar calendar;
    calendar.SetRestrcitDateRange(7);
    calendar.SetSelDate(at("2024-05-01 00:00:00"), at("2024-05-07 23:59:59"));
    (editStart ? calendar.StartEdit() : calendar.EndEdit())->setDateTime(edited);
    QDateTime start;
    QDateTime end;
    calendar.DateTimeRange(start, end);
    QTEST(start, "start");
    QTEST(end, "end");
}

void tst_ZtKitWidgets::calendarRemembersRangesUntilCleared()
{
    ZtGUI::ZtDateTimeCalendar calendar;
    calendar.SetSelDate(at("2024-05-01 00:00:00"), at("2024-05-02 00:00:00"));
    calendar.SetSelDate(at("2024-05-03 00:00:00"), at("2024-05-04 00:00:00"));
    QCOMPARE(calendar.Records().value(0).first, at("2024-05-03 00:00:00"));
    QCOMPARE(calendar.Text(), QStringLiteral("05-03 00:00 ~ 05-04 00:00"));
    calendar.ClearRecord();
    QVERIFY(calendar.Records().isEmpty());
    calendar.setChecked(true);
    QVERIFY(calendar.isChecked());
}

void tst_ZtKitWidgets::switchToggles()
{
    ZtGUI::ZtSwitchButton button;
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QCOMPARE(button.sizeHint(), QSize(36, 18));
    button.resize(36, 18);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QCOMPARE(toggled.value(0).value(0).toBool(), true);
    QVERIFY(!button.grab().isNull());
}

void tst_ZtKitWidgets::closeControlGoesThroughTheOverride()
{
    GuardedDialog dialog;
    dialog.SetCloseAnimaEnable(false);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("ZtDialogCloseButton"));
    QVERIFY(close);
    close->click();
    QCOMPARE(dialog.asked, 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    dialog.allowClose = true;
    close->click();
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_ZtKitWidgets::comboIgnoresTheWheelWithoutFocus()
{
    UICommonMdl::YxComboBox combo;
    combo.addItems({"a", "b", "c"});
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    QCOMPARE(combo.currentIndex(), 0);
}

void tst_ZtKitWidgets::dateFieldKeepsItsTextApartFromItsDate()
{
    ZtDateCalendar field;
    field.SetDateRange(QDateTime(QDate(1800, 1, 1), QTime(0, 0)),
                       QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    field.SetDisplayType(0);
    QVERIFY(field.SetDateTime(QDateTime(QDate(1989, 1, 1), QTime(0, 0))));
    QCOMPARE(field.GetText(), QStringLiteral("1989-01-01"));

    // A shown text of " " or "" hides the date without changing it.
    for (const QString& text : {QStringLiteral(" "), QString()}) {
        field.SetText(text);
        QCOMPARE(field.GetText(), text);
        QCOMPARE(field.GetDateTime().date(), QDate(1989, 1, 1));
    }

    // A date outside the range is not taken; a narrower range moves the date into it.
    QVERIFY(!field.SetDate(QDate(1700, 5, 5)));
    QCOMPARE(field.GetDate(), QDate(1989, 1, 1));
    field.SetDateRange(QDateTime(QDate(1995, 1, 1), QTime(0, 0)),
                       QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(field.GetText(), QStringLiteral("1995-01-01"));
    field.SetDisplayType(1);
    QCOMPARE(field.GetText(), QStringLiteral("1995-01-01 00:00:00"));

    // A day picked in the popup sets date and text and is announced.
    field.SetDisplayType(0);
    field.SetText(QStringLiteral(" "));
    QSignalSpy picked(&field, &ZtDateCalendar::SignalDateTimeChanged);
    emit field.Calendar()->clicked(QDate(1999, 1, 5));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(field.GetText(), QStringLiteral("1999-01-05"));
    QVERIFY(!field.Popup()->isVisible());
}

QTEST_MAIN(tst_ZtKitWidgets)
#include "tst_ZtKitWidgets.moc"
