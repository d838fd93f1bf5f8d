/*
 * Feeds progress and state code pairs straight into the import and export dialogs and reads back
 * the bar, the lbState label and the signals they send. Stalls are played by calling OnOverTime
 * directly, so no test waits for a timer. Each test builds its own dialog; what the tests share is
 * the static answer script of ZtMessageBox.
 */
#include "ConfigManager/ImportExportFaceDB/CExportProgress.h"
#include "ConfigManager/ImportExportFaceDB/CImportProgress.h"

#include <ZtGUI/ZtMessageBox.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Orlenta::CExportProgress;
using Orlenta::CImportProgress;

class tst_FaceDBProgressDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row. The script is static, so an answer
    // left unused by one test would otherwise still be queued for the next.
    void cleanup() { ZtGUI::ZtMessageBox::ClearScript(); }
    void importBarCoversBothPhases_data();
    void importBarCoversBothPhases();
    void importStallRetriedTwiceThenFails();
    void importStallOnlyAtFiftyInPhaseOne();
    void importButton();
    void exportStates_data();
    void exportStates();
    void exportStopAndClose();
};

void tst_FaceDBProgressDialogs::importBarCoversBothPhases_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    // Code 1 fills the lower half of the bar and code 2 the upper half: 50 gives 25, 100 gives 50,
    // and 40 in phase 2 gives 50 + 40 / 2 = 70. The other codes listed here show the progress
    // unscaled.
    QTest::newRow("phase 1 half") << 50 << 1 << 25 << "importing......";
    QTest::newRow("phase 1 done") << 100 << 1 << 50 << "importing......";
    QTest::newRow("phase 2") << 40 << 2 << 70 << "import end,start deploy......";
    QTest::newRow("cipher") << 30 << 10 << 30 << "import cipher error";
    QTest::newRow("offline") << 30 << 14 << 30 << "Device Offline";
    QTest::newRow("code 11") << 30 << 11 << 30 << "Unknown";
    QTest::newRow("code 20") << 30 << 20 << 30 << "Unknown";
}

void tst_FaceDBProgressDialogs::importBarCoversBothPhases()
{
    QFETCH(int, progress);
    QFETCH(int, code);
    QFETCH(int, bar);
    QFETCH(QString, text);
    CImportProgress dialog;
    dialog.ShowImportProgress(progress, code);
    QCOMPARE(dialog.GetValue(), bar);
    QCOMPARE(dialog.findChild<QLabel*>("lbState")->text(), text);
    QCOMPARE(dialog.GetImportState(), code);
}

void tst_FaceDBProgressDialogs::importStallRetriedTwiceThenFails()
{
    CImportProgress dialog;
    QSignalSpy retry(&dialog, &CImportProgress::signalTryImport);
    // 100 in phase 1 puts the bar at 50, the one value at which a time-out counts as a stall.
    dialog.ShowImportProgress(100, 1);
    dialog.OnOverTime();
    dialog.OnOverTime();
    QCOMPARE(retry.count(), 2);
    QCOMPARE(dialog.GetRetryCount(), 2);
    // The third time-out in a row asks for no further try: the import is declared failed, the
    // button turns to OK and the retry count starts again from 0.
    dialog.OnOverTime();
    QCOMPARE(retry.count(), 2);
    QCOMPARE(dialog.findChild<QLabel*>("lbState")->text(), QStringLiteral("import failed"));
    QCOMPARE(dialog.GetButton(ZtGUI::ZtCustomDialog::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.GetRetryCount(), 0);
}

void tst_FaceDBProgressDialogs::importStallOnlyAtFiftyInPhaseOne()
{
    CImportProgress dialog;
    QSignalSpy retry(&dialog, &CImportProgress::signalTryImport);
    // Phase 2 at 0 shows the same 50 as a finished phase 1, so the bar alone cannot decide about a
    // retry; the state code has to be looked at too.
    dialog.ShowImportProgress(0, 2); // 50, but building
    dialog.OnOverTime();
    dialog.ShowImportProgress(90, 1); // 45
    dialog.OnOverTime();
    QCOMPARE(retry.count(), 0);
}

void tst_FaceDBProgressDialogs::importButton()
{
    CImportProgress dialog;
    QSignalSpy stop(&dialog, &CImportProgress::signalStopImport);
    QSignalSpy finish(&dialog, &CImportProgress::signalFinishImport);
    QPushButton* button = dialog.GetButton(ZtGUI::ZtCustomDialog::Ok);
    // The same button stops a running import and, after SetState(1), finishes it.
    button->click();
    dialog.SetState(1);
    button->click();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(finish.count(), 1);
}

void tst_FaceDBProgressDialogs::exportStates_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    QTest::newRow("data") << 37 << 5 << 37 << "exporting...";
    // An ended export fills the bar whatever progress came with it, here 0.
    QTest::newRow("end") << 0 << 4 << 100 << "export end";
    // Codes 8 and 7 leave the bar alone: it keeps the 10 set beforehand and ignores the 60. Code
    // 14 does take the 60.
    QTest::newRow("ready") << 60 << 8 << 10 << "export file ready ";
    QTest::newRow("offline") << 60 << 14 << 60 << "Device Offline";
    QTest::newRow("unknown") << 60 << 7 << 10 << "Unknown";
}

void tst_FaceDBProgressDialogs::exportStates()
{
    QFETCH(int, progress);
    QFETCH(int, code);
    QFETCH(int, bar);
    QFETCH(QString, text);
    CExportProgress dialog;
    dialog.SetValue(10);
    dialog.ShowExportProgress(progress, code);
    QCOMPARE(dialog.GetValue(), bar);
    QCOMPARE(dialog.findChild<QLabel*>("lbState")->text(), text);
}

void tst_FaceDBProgressDialogs::exportStopAndClose()
{
    CExportProgress dialog;
    QSignalSpy stop(&dialog, &CExportProgress::signalStopExport);
    QSignalSpy close(&dialog, &CExportProgress::signalCloseDlg);
    dialog.ShowExportProgress(10, 5);
    dialog.OnBtnStopExport();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(close.count(), 1);
    // With the device offline there is nothing to stop, so the button only asks for the dialog to
    // be closed.
    dialog.ShowExportProgress(10, 14);
    dialog.OnBtnStopExport();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(close.count(), 2);
    // The close control asks first, except right after a library ended.
    dialog.ShowExportProgress(10, 5);
    // Answering No keeps the dialog open, so the close count stays at 2.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::No});
    dialog.OnCloseBtmClicked();
    QCOMPARE(close.count(), 2);
    dialog.ShowExportProgress(0, 4);
    dialog.OnCloseBtmClicked();
    QCOMPARE(close.count(), 3);
    QCOMPARE(stop.count(), 1);
    // One box in total: the close after code 4 went through without a question.
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
}

QTEST_MAIN(tst_FaceDBProgressDialogs)
#include "tst_FaceDBProgressDialogs.moc"
