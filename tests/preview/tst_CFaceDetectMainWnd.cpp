/*
 * Drives the preview main window on a simulated site and checks what its windows play, what the
 * open-video table remembers and what the user is shown. init() gives every row a fresh
 * PreviewFixture with a recording sound, and cleanup() destroys it before the menu and message box
 * scripts are cleared. Cases act through the tree's signals, drops, context menus and device
 * changes, then compare two separate states: the play info of a window and its entry in the table.
 * Menus and questions run inside the call that raises them, so their scripted choices must be set
 * beforehand. The last cases check the static helpers for camera ids, tool-bar sets and focus
 * steps mostly from data tables.
 */
#include "ListCards.h"
#include "PreviewFixture.h"

#include "Common/CPixmapButtonEx.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"
#include "FaceEventViews/CFaceDetectPicScene.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"
#include "PreviewMainWnd/IWarningSound.h"
#include "PreviewMainWnd/QWndManager.h"
#include "PreviewMainWnd/StrangerFilter.h"

#include "FaceRecords.h"
#include "TestEnvironment.h"

#include <QuarnModel/GroupTreeModel.h>
#include <ZtGUI/ZtMenu.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtSwitchButton.h>

#include <QComboBox>
#include <QTreeView>
#include <QtTest>

using namespace Orlenta;

namespace {

/// Keeps what it was asked to play.
class RecordingSound : public IWarningSound
{
public:
    // The log is borrowed from the test object. cleanup() destroys the page, and with it this
    // sound, while the list still exists.
    explicit RecordingSound(QStringList* log) : m_log(log) {}
    void Play(const QString& file) override { *m_log << "play " + file; }
    void Stop() override { *m_log << "stop"; }

private:
    QStringList* m_log;
};

// The id has four parts joined by dollar signs, the device first and the channel last, as in
// 1001$1$0$3 for channel 3 of device 1001.
QString camera(qint64 device, int channel)
{
    return TestSupport::CameraId(device, channel);
}

} // namespace

/// The preview main window on the simulated site: the stranger switch and warning sound, the
/// three tree roads, split changes, devices going offline, online and away while windows play,
/// the window commands and the tool-bar sets of the real-play control.
class tst_CFaceDetectMainWnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void strangerSwitch_data();
    void strangerSwitch();
    void treeRoads_data();
    void treeRoads();
    void splitFourOneFourRestoresCameras();
    void deviceOfflineOnlineRemoved();
    void largeDeviceIds();
    void closeAllAsksFirst();
    void refusedStreamSwitchKeepsTheEntry();
    void windowMenuOfAnIdleWindow();
    void toolBarOnEntry();
    void scaleModes();
    void replayBarOnlyForAReplayingWindow();
    void fullScreenAndEscape();
    void parseCameraId_data();
    void parseCameraId();
    void toolBarSets_data();
    void toolBarSets();
    void openWithoutWindow();
    void focusSteps_data();
    void focusSteps();

private:
    int cards(const char* list) const;

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    // Replaced for every row; largeDeviceIds swaps in a page on a site of its own.
    std::unique_ptr<PreviewFixture> m_f;
    QStringList m_sounds;
};

void tst_CFaceDetectMainWnd::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_CFaceDetectMainWnd::init()
{
    // The menu and box records are static and would otherwise keep entries of earlier rows, while
    // the cases read value(0) as the first menu or box of their own row.
    m_sounds.clear();
    ZtGUI::ZtMenu::ClearExecutedMenus();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    m_f = std::make_unique<PreviewFixture>();
    // Handed over to the main window, which from here on writes its sounds into m_sounds instead
    // of playing them.
    m_f->Main()->SetWarningSound(std::make_unique<RecordingSound>(&m_sounds));
}

void tst_CFaceDetectMainWnd::cleanup()
{
    // The page goes first, then the scripts, so that a choice left unused by a failed case cannot
    // answer a menu of the next one.
    m_f.reset();
    ZtGUI::ZtMenu::ClearScript();
    ZtGUI::ZtMessageBox::ClearScript();
}

// Counts face cards only, through CardsIn, which gives -1 for a view without a scene. The name
// must be that of an existing picture list, as the lookup is not checked.
int tst_CFaceDetectMainWnd::cards(const char* list) const
{
    auto* view = m_f->page->findChild<CFaceDetectPicView*>(list);
    return CardsIn(view->GetScene());
}

void tst_CFaceDetectMainWnd::strangerSwitch_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("stranger");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("sounds");
    // With the switch off everybody is listed and no sound is made. With it on only strangers are
    // listed, and each one first stops the sound and then plays the file of the current language.
    QTest::newRow("off, known") << false << false << 1 << true << QStringList();
    QTest::newRow("off, stranger") << false << true << 1 << true << QStringList();
    QTest::newRow("on, known") << true << false << 1 << false << QStringList();
    QTest::newRow("on, stranger, English")
        << true << true << 1 << true << QStringList({"stop", "play ./sound/en/stranger.wav"});
    QTest::newRow("on, stranger, Chinese")
        << true << true << 2 << true << QStringList({"stop", "play ./sound/zh_cn/stranger.wav"});
    // A language other than 1 and 2 has no file: the running sound is still stopped, but nothing
    // is played.
    QTest::newRow("on, stranger, other language")
        << true << true << 3 << true << QStringList({"stop"});
}

void tst_CFaceDetectMainWnd::strangerSwitch()
{
    QFETCH(bool, switchOn);
    QFETCH(bool, stranger);
    QFETCH(int, language);
    QFETCH(bool, listed);
    QFETCH(QStringList, sounds);
    // The page already exists at this point, so the language has to be read from the file after
    // construction for these rows to pass.
    QVERIFY(m_env->WriteConfigFile("Settings.ini",
                                   "[Language]\nCurrentLanguage=" + QByteArray::number(language)));
    m_f->page->findChild<ZtGUI::ZtSwitchButton*>("btnStranger")->setChecked(switchOn);
    FaceData_info record = TestSupport::FullEvent();
    record.STRANGER = stranger;
    const int before = cards("wgtDetectPicLists");
    m_f->Main()->OnTransPic(QString(), record);
    // Checks only that the list grew or did not, not by how many cards.
    QCOMPARE(cards("wgtDetectPicLists") > before, listed);
    QCOMPARE(m_sounds, sounds);

    // Recognitions are listed whatever the switch says.
    const int recognitions = cards("wgtFaceRecog");
    m_f->Main()->OnTranRecogPics(TestSupport::FullMatch());
    QVERIFY(cards("wgtFaceRecog") > recognitions);
}

void tst_CFaceDetectMainWnd::treeRoads_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("opened");
    // For a device node (type 2) the channel column is not used; an empty last column means that
    // nothing may open.
    QTest::newRow("double click, channel") << "dbclick" << 3 << 1001LL << 2 << camera(1001, 2);
    QTest::newRow("double click, one-camera device")
        << "dbclick" << 2 << 1002LL << 0 << camera(1002, 0);
    // The same four-camera device opens nothing on a double click but opens its channel 0 when it
    // is dropped, as the next row shows.
    QTest::newRow("double click, four-camera device") << "dbclick" << 2 << 1001LL << 0 << "";
    QTest::newRow("drop, four-camera device") << "drop" << 2 << 1001LL << 0 << camera(1001, 0);
    QTest::newRow("drop, channel") << "drop" << 3 << 1001LL << 3 << camera(1001, 3);
    QTest::newRow("drop, region tree") << "region" << 3 << 1001LL << 3 << "";
    QTest::newRow("menu, channel") << "menu" << 3 << 1001LL << 1 << camera(1001, 1);
    QTest::newRow("menu, device") << "menu" << 2 << 1002LL << 0 << camera(1002, 0);
}

void tst_CFaceDetectMainWnd::treeRoads()
{
    QFETCH(QString, road);
    QFETCH(int, nodeType);
    QFETCH(qint64, device);
    QFETCH(int, channel);
    QFETCH(QString, opened);
    // Channel nodes are found by the device manager's channel key, device nodes by the device id
    // itself.
    const int64_t id = nodeType == 3 ? m_f->ChannelKey(device, channel) : device;
    const QModelIndex index = m_f->TreeIndex(nodeType, id);
    QVERIFY(index.isValid());
    m_f->Control()->PlayDlg()->SelectWnd(1);
    QuarnComponent::GroupTreeCtrl* tree = m_f->Main()->TreeCtrl();
    const QByteArray payload = QuarnModel::GroupTreeModel::MakeMimeData(id, nodeType);
    if (road == "dbclick") {
        emit tree->SignalDblClicked(index);
    } else if (road == "drop" || road == "region") {
        // The second argument tells which tree the drag came from: 1 is accepted, 2 stands for the
        // region tree and is refused with -1, although the payload is the same.
        QCOMPARE(m_f->Main()->OnDropToWindow(payload, road == "drop" ? 1 : 2),
                 opened.isEmpty() ? -1 : 0);
    } else {
        // The menu is executed while the signal is being emitted, so its choice must be in place
        // first.
        ZtGUI::ZtMenu::SetScriptedChoices({"Preview"});
        tree->TreeView()->setCurrentIndex(index);
        emit tree->SignalClicked(index, 2);
    }
    OpenVideoInfo entry;
    // The table has an entry for window 1 even when nothing was opened there; its camera id is
    // then empty.
    QVERIFY(m_f->Main()->OpenVideoTable().GetOpenVideoInfo(1, entry));
    QCOMPARE(QString::fromStdString(entry.cameraId), opened);
    if (opened.isEmpty())
        return;
    QCOMPARE(entry.streamType, 1);
    // The entry is written at once, while the picture may take a while, so the window is waited
    // for.
    QVERIFY(m_f->WaitPlaying(1));
    QCOMPARE(QString::fromStdString(m_f->Info(1).cameraId), opened);
    // The focus moved on to the next idle window, and the intake listens to the camera.
    QCOMPARE(m_f->Control()->PlayDlg()->GetFocusWnd(), 2);
    QList<QString> cameras;
    m_f->Main()->GetOpenChannelList(cameras);
    QCOMPARE(cameras, QList<QString>({opened}));
}

void tst_CFaceDetectMainWnd::splitFourOneFourRestoresCameras()
{
    for (int wnd = 0; wnd < 4; ++wnd)
        m_f->OpenByTree(wnd, 1001, 3 - wnd);
    for (int wnd = 0; wnd < 4; ++wnd)
        QVERIFY(m_f->WaitPlaying(wnd));
    // The argument is a split mode, not a window count: 0 gives one window and 1 gives four.
    m_f->Main()->SetSplit(0);
    QCOMPARE(m_f->Control()->GetWndCount(), 1);
    QVERIFY(m_f->WaitPlaying(0));
    QCOMPARE(QString::fromStdString(m_f->Info(0).cameraId), camera(1001, 3));
    // Window 1 is idle now, but its camera stays remembered, which lets the way back to four
    // windows reopen it.
    QCOMPARE(m_f->Info(1).state, int(WndStateIdle));
    m_f->Main()->SetSplit(1);
    QCOMPARE(m_f->Control()->GetWndCount(), 4);
    for (int wnd = 0; wnd < 4; ++wnd) {
        QVERIFY(m_f->WaitPlaying(wnd));
        QCOMPARE(QString::fromStdString(m_f->Info(wnd).cameraId), camera(1001, 3 - wnd));
        QCOMPARE(m_f->Info(wnd).streamType, 1);
    }
}

void tst_CFaceDetectMainWnd::deviceOfflineOnlineRemoved()
{
    m_f->OpenByTree(0, 1001, 0);
    m_f->OpenByTree(1, 1002, 0);
    QVERIFY(m_f->WaitPlaying(0));
    QVERIFY(m_f->WaitPlaying(1));

    QCOMPARE(m_f->site->DeviceManager()->SetDeviceOnline(1001, false), 0);
    OpenVideoInfo entry;
    // Polled, since the page may learn of the change only through the event loop. The entry must
    // exist and be empty; a missing one would not do.
    QTRY_VERIFY(m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry) && entry.cameraId.empty());
    QVERIFY(m_f->Info(0).state != WndStatePlaying);
    // The other device's window has to keep playing throughout.
    QVERIFY(m_f->WaitPlaying(1));

    QCOMPARE(m_f->site->DeviceManager()->SetDeviceOnline(1001, true), 0);
    // The window starts again by itself when its device returns, although its table entry was
    // emptied.
    QVERIFY(m_f->WaitPlaying(0));
    QList<QString> cameras;
    m_f->Main()->GetOpenChannelList(cameras);
    QCOMPARE(cameras, QList<QString>({camera(1001, 0), camera(1002, 0)}));

    // Its entry was emptied, so a split change does not bring it back.
    m_f->Main()->SetSplit(1);
    // The split is the same as before, but setting it fills the windows from the table again, and
    // window 0 has no camera there.
    QTRY_COMPARE(m_f->Info(0).state, int(WndStateIdle));

    QCOMPARE(m_f->site->DeviceManager()->RemoveDevice(1002), 0);
    QTRY_VERIFY(m_f->Info(1).state != WndStatePlaying);
    // Removing a device clears the entry just as taking it offline does.
    QTRY_VERIFY(m_f->Main()->OpenVideoTable().GetOpenVideoInfo(1, entry) && entry.cameraId.empty());
}

void tst_CFaceDetectMainWnd::largeDeviceIds()
{
    // Ten digits and above 2^53: formatted, parsed and compared as 64-bit numbers on every road.
    Sim::SiteDescription site;
    // 3000000001 is above 2147483647, the largest signed 32-bit value. Twelve cameras also make
    // room for channel 11, a number of two digits.
    Sim::SiteDevice wide = TestSupport::Device(3000000001LL, "Wide", 12, "Cam");
    // This is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992 and name
    // another device.
    Sim::SiteDevice huge = TestSupport::Device(9007199254740993LL, "Huge", 1, "Door");
    site.devices << wide << huge;
    // The new fixture is built before the assignment destroys the one from init(), so both exist
    // for a moment. Its main window has not been given the recording sound.
    m_f = std::make_unique<PreviewFixture>(site);
    m_f->OpenByTree(0, 3000000001LL, 11);
    m_f->Control()->PlayDlg()->SelectWnd(1);
    // Dropping the device node opens its first camera, hence the channel 0 at the end of the id
    // below.
    QCOMPARE(m_f->Main()->OnDropToWindow(
                 QuarnModel::GroupTreeModel::MakeMimeData(9007199254740993LL, 2), 1),
             0);
    QVERIFY(m_f->WaitPlaying(0));
    QVERIFY(m_f->WaitPlaying(1));
    QCOMPARE(QString::fromStdString(m_f->Info(0).cameraId), QString("3000000001$1$0$11"));
    QCOMPARE(QString::fromStdString(m_f->Info(1).cameraId), QString("9007199254740993$1$0$0"));

    QCOMPARE(m_f->site->DeviceManager()->SetDeviceOnline(9007199254740993LL, false), 0);
    OpenVideoInfo entry;
    QTRY_VERIFY(m_f->Main()->OpenVideoTable().GetOpenVideoInfo(1, entry) && entry.cameraId.empty());
    // The entry of the other device must survive; a comparison of shortened ids could have cleared
    // it as well.
    m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry);
    QCOMPARE(QString::fromStdString(entry.cameraId), QString("3000000001$1$0$11"));
    QCOMPARE(m_f->site->DeviceManager()->SetDeviceOnline(9007199254740993LL, true), 0);
    QVERIFY(m_f->WaitPlaying(1));
}

void tst_CFaceDetectMainWnd::closeAllAsksFirst()
{
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(m_f->WaitPlaying(0));
    // Both scripts are needed before the call: the menu choice leads straight to the question, and
    // both are answered inside OnContextMenu.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Cancel});
    ZtGUI::ZtMenu::SetScriptedChoices({"Close All Video"});
    m_f->Main()->OnContextMenu(0, 0, 0, nullptr);
    // value(0) yields an empty box if none was shown, so a missing question fails the comparison
    // instead of reading past the list.
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().value(0).text,
             QString("Are you sure to close all video windows?"));
    // Cancel leaves the window playing.
    QCOMPARE(m_f->Info(0).state, int(WndStatePlaying));

    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Ok});
    ZtGUI::ZtMenu::SetScriptedChoices({"Close All Video"});
    m_f->Main()->OnContextMenu(0, 0, 0, nullptr);
    // No waiting here: the window must be idle as soon as the menu call returns.
    QCOMPARE(m_f->Info(0).state, int(WndStateIdle));
    OpenVideoInfo entry;
    m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry);
    QVERIFY(entry.cameraId.empty());
}

void tst_CFaceDetectMainWnd::refusedStreamSwitchKeepsTheEntry()
{
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(m_f->WaitPlaying(0));
    m_f->Control()->PlayDlg()->SelectWnd(0);
    // The window was opened with stream type 1; this entry switches it to 2, in the table as well
    // as in the play info.
    ZtGUI::ZtMenu::SetScriptedChoices({"Assist Stream1"});
    m_f->Main()->OnContextMenu(0, 0, 0, nullptr);
    OpenVideoInfo entry;
    m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry);
    QCOMPARE(entry.streamType, 2);
    QCOMPARE(QString::fromStdString(entry.cameraId), camera(1001, 0));
    QVERIFY(m_f->WaitPlaying(0));
    QCOMPARE(m_f->Info(0).streamType, 2);

    // Applies to the next open, which is the one the switch back to the main stream makes.
    m_f->site->RealStreamService()->SetNextOpen(Sim::SimRealStreamService::Refuse);
    ZtGUI::ZtMenu::SetScriptedChoices({"Main Stream"});
    m_f->Main()->OnContextMenu(0, 0, 0, nullptr);
    m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry);
    // The table keeps the stream that was last opened successfully, not the one asked for.
    QCOMPARE(entry.streamType, 2);
}

void tst_CFaceDetectMainWnd::windowMenuOfAnIdleWindow()
{
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(m_f->WaitPlaying(0));
    // Window 3 is idle while window 0 plays, so the menu has to describe the window it was opened
    // on.
    m_f->Control()->PlayDlg()->SelectWnd(3);
    ZtGUI::ZtMenu::SetScriptedChoices({"Stream Type"});
    m_f->Main()->OnContextMenu(3, 0, 0, nullptr);
    QStringList enabled;
    // Entries with a slash in their path belong to submenus and are skipped; only the top level is
    // compared, in menu order.
    for (const ZtGUI::ZtMenu::Entry& item : ZtGUI::ZtMenu::ExecutedMenus().value(0))
        if (item.enabled && !item.path.contains('/'))
            enabled << item.path;
    QCOMPARE(enabled, QStringList({"Close All Video", "Full Screen"}));
    // The scripted choice, taken in an idle window, must not disturb the one that plays.
    QCOMPARE(m_f->Info(0).state, int(WndStatePlaying));
}

void tst_CFaceDetectMainWnd::toolBarOnEntry()
{
    m_f->OpenByTree(0, 1001, 1);
    QVERIFY(m_f->WaitPlaying(0));
    CFaceDetectVideoPlayDlg* dialog = m_f->Control()->PlayDlg();
    // The window's signal is emitted directly, so the result does not depend on where the mouse
    // pointer is.
    emit dialog->VideoWindow()->sgnEnterEvent(0);
    QTRY_VERIFY(dialog->ToolBar()->isVisible());
    QCOMPARE(dialog->ToolBar()->GetWndIndex(), 0);
    QCOMPARE(
        dialog->ToolBar()->ShownBtns(),
        QVector<int>({BtnLocalRecord, BtnCaptchPicture, BtnAudio, BtnPtzSoundTalk, BtnCloseVideo}));
    QVERIFY2(dialog->ToolBar()->Title().contains("Main Stream"),
             qPrintable(dialog->ToolBar()->Title()));
    QVERIFY(!dialog->ToolBar()->IsBtnChecked(BtnLocalRecord));
    emit dialog->VideoWindow()->sgnLeaveEvent(0);
    // The bar appears with a possible delay but has to be gone as soon as the leave signal
    // returns.
    QVERIFY(!dialog->ToolBar()->isVisible());

    // The tool-bar's close button closes the window and forgets its camera.
    emit dialog->VideoWindow()->sgnEnterEvent(0);
    QTRY_VERIFY(dialog->ToolBar()->isVisible());
    QTest::mouseClick(dialog->ToolBar()->GetButton(BtnCloseVideo, true), Qt::LeftButton, {},
                      QPoint(4, 4));
    QCOMPARE(m_f->Info(0).state, int(WndStateIdle));
    OpenVideoInfo entry;
    m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry);
    QVERIFY(entry.cameraId.empty());
}

void tst_CFaceDetectMainWnd::replayBarOnlyForAReplayingWindow()
{
    m_f->OpenByTree(0, 1001, 1);
    QVERIFY(m_f->WaitPlaying(0));
    CFaceDetectVideoPlayDlg* dialog = m_f->Control()->PlayDlg();
    QWndManager* grid = dialog->VideoWindow()->Manager();
    // Window 0 shows live video, so the request to show the bar is ignored.
    emit dialog->sgnShowInstantReplayControl(0, true);
    QVERIFY(!grid->IsReplayBarShown(0));

    // The whole record is copied, changed and set back, so the camera and the state of the window
    // stay as they were.
    WndPlayInfo info = m_f->Info(0);
    info.instantReplay = 1;
    info.replayRequestedEnd = 1000;
    info.replaySpans = {InstantReplaySpan{900, 990}};
    QCOMPARE(m_f->Control()->SetPlayWndInfo(0, &info), 0);
    // Replay alone does not bring up the bar; it takes a replaying window and a request to show
    // it, as the last step confirms.
    emit dialog->sgnShowInstantReplayControl(0, false);
    QVERIFY(!grid->IsReplayBarShown(0));
    emit dialog->sgnShowInstantReplayControl(0, true);
    QVERIFY(grid->IsReplayBarShown(0));
    // A window that does not exist is left alone.
    emit dialog->sgnShowInstantReplayControl(64, true);
}

void tst_CFaceDetectMainWnd::scaleModes()
{
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(m_f->WaitPlaying(0));
    auto* scale = m_f->page->findChild<QComboBox*>("cmbScale");
    QCOMPARE(scale->count(), 11);
    QCOMPARE(scale->itemText(7), QString("16:9"));
    scale->setCurrentIndex(7);
    QCOMPARE(m_f->Control()->PlayDlg()->GetWndScaleMode(0), 7);
    // Window 3 has no camera, yet it takes the mode too: the choice applies to the grid, not just
    // to the playing window.
    QCOMPARE(m_f->Control()->PlayDlg()->GetWndScaleMode(3), 7);
    scale->setCurrentIndex(0);
    QCOMPARE(m_f->Control()->PlayDlg()->GetWndScaleMode(0), 0);
}

void tst_CFaceDetectMainWnd::fullScreenAndEscape()
{
    CFaceDetectMainWnd* mainWnd = m_f->Main();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape outside full screen must change nothing.
    mainWnd->OnKeyPressed(&escape);
    QVERIFY(!mainWnd->IsFullScreen());
    QVERIFY(!mainWnd->isWindow());
    mainWnd->ToggleFullScreen();
    QVERIFY(mainWnd->IsFullScreen());
    // Full screen turns the embedded widget into a window of its own, so leaving it has to put the
    // widget back under the page, which the last check confirms.
    QVERIFY(mainWnd->isWindow());
    // Escape from the video area leaves full screen as well.
    emit m_f->Control()->sgnKeyPressed(&escape);
    QVERIFY(!mainWnd->IsFullScreen());
    QVERIFY(!mainWnd->isWindow());
    QCOMPARE(mainWnd->parentWidget(), m_f->page.get());
}

void tst_CFaceDetectMainWnd::parseCameraId_data()
{
    QTest::addColumn<QString>("cameraId");
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("channel");
    // Exactly the first and the last part are returned: 1001$1$0$3 gives device 1001 and channel
    // 3.
    QTest::newRow("plain") << "1001$1$0$3" << 0 << 1001LL << 3;
    QTest::newRow("64-bit device") << "9007199254740993$1$0$12" << 0 << 9007199254740993LL << 12;
    // On failure both outputs are expected to be -1.
    QTest::newRow("three parts") << "1001$1$0" << -1 << -1LL << -1;
    QTest::newRow("not a number") << "gate$1$0$1" << -1 << -1LL << -1;
}

void tst_CFaceDetectMainWnd::parseCameraId()
{
    QFETCH(QString, cameraId);
    QFETCH(int, result);
    QFETCH(qint64, device);
    QFETCH(int, channel);
    // Starting from 0 shows that a failing parse really writes its -1 values and does not leave
    // the outputs alone.
    int64_t outDevice = 0;
    int outChannel = 0;
    QCOMPARE(
        CFaceDetectRealPlayCtrl::ParseCameraId(cameraId.toStdString(), &outDevice, &outChannel),
        result);
    QCOMPARE(qint64(outDevice), device);
    QCOMPARE(outChannel, channel);
}

void tst_CFaceDetectMainWnd::toolBarSets_data()
{
    QTest::addColumn<QString>("cameraId");
    QTest::addColumn<int>("streamType");
    QTest::addColumn<int>("state");
    QTest::addColumn<QVector<int>>("buttons");
    QTest::addColumn<bool>("refresh");
    const QVector<int> live = {BtnLocalRecord, BtnCaptchPicture, BtnAudio, BtnPtzSoundTalk,
                               BtnCloseVideo};
    QTest::newRow("idle") << "1001$1$0$0" << 1 << 0 << QVector<int>() << false;
    QTest::newRow("main stream") << "1001$1$0$0" << 1 << 1 << live << true;
    // An id that cannot be parsed still gets the live buttons; only the refresh flag is withheld.
    QTest::newRow("unparsed camera") << "x" << 1 << 1 << live << false;
    // Stream type 0 marks multi-play, where the state picks the first button: zoom in for state 1,
    // return for state 4.
    QTest::newRow("multi-play") << "1001$1$0$0" << 0 << 1
                                << QVector<int>({BtnZoomIn, BtnCloseVideo}) << true;
    QTest::newRow("multi-play, state 4")
        << "1001$1$0$0" << 0 << 4 << QVector<int>({BtnReturn, BtnCloseVideo}) << true;
}

void tst_CFaceDetectMainWnd::toolBarSets()
{
    QFETCH(QString, cameraId);
    QFETCH(int, streamType);
    QFETCH(int, state);
    QFETCH(QVector<int>, buttons);
    QFETCH(bool, refresh);
    WndPlayInfo info;
    info.cameraId = cameraId.toStdString();
    info.streamType = streamType;
    info.state = state;
    // Starts as the opposite of the expected value, so the row fails if the function does not set
    // the flag.
    bool refreshed = !refresh;
    QCOMPARE(CFaceDetectRealPlayCtrl::ToolBarBtnsFor(info, &refreshed), buttons);
    QCOMPARE(refreshed, refresh);
}

void tst_CFaceDetectMainWnd::openWithoutWindow()
{
    CFaceDetectRealPlayCtrl* control = m_f->Control();
    // There is no window 70 in a grid of four. The call is refused with its own code, and the next
    // check makes sure that no stream session was opened on the way.
    QCOMPARE(control->OpenVideo(1, "1001$1$0$0", 1, 70, true, false, true, -1, -1), -7910);
    QCOMPARE(m_f->site->RealStreamService()->OpenSessionCount(), 0);
    // Five is not a count the grid accepts, and the refusal must leave the four windows in place.
    QCOMPARE(control->SetWndCount(5), -7001);
    QCOMPARE(control->GetWndCount(), 4);
    // A refused open says so in its window and still moves the focus on.
    m_f->site->RealStreamService()->SetNextOpen(Sim::SimRealStreamService::Refuse);
    QVERIFY(control->OpenVideo(1, "1001$1$0$0", 1, 2, true, false, true, -1, -1) != 0);
    QCOMPARE(control->PlayDlg()->GetWndText(2), QString("Video open failed!"));
    QCOMPARE(control->PlayDlg()->GetFocusWnd(), 3);
}

void tst_CFaceDetectMainWnd::focusSteps_data()
{
    using Ctrl = CFaceDetectRealPlayCtrl;
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("next");
    QTest::newRow("right") << 1 << 4 << int(Ctrl::FocusRight) << 2;
    // Sideways moves run through the whole grid and wrap at its ends: from 3 in 4 windows to 0,
    // and from 0 in 9 windows to 8.
    QTest::newRow("right wraps") << 3 << 4 << int(Ctrl::FocusRight) << 0;
    QTest::newRow("left wraps") << 0 << 9 << int(Ctrl::FocusLeft) << 8;
    QTest::newRow("next") << 5 << 6 << int(Ctrl::FocusNext) << 0;
    QTest::newRow("previous") << 5 << 6 << int(Ctrl::FocusPrevious) << 4;
    // Up and down move by one row, whose length is the square root of the count. With 9 windows a
    // row has 3, so 1 goes to 4, and 7 goes to 10, which wraps to 1; with 16 windows, 2 goes up to
    // -2, which wraps to 14.
    QTest::newRow("down a row of 3") << 1 << 9 << int(Ctrl::FocusDown) << 4;
    QTest::newRow("down wraps") << 7 << 9 << int(Ctrl::FocusDown) << 1;
    QTest::newRow("up wraps") << 2 << 16 << int(Ctrl::FocusUp) << 14;
    QTest::newRow("up in 64") << 8 << 64 << int(Ctrl::FocusUp) << 0;
    // Grids of 6 and 13 windows have no even rows, so up and down leave the focus where it is.
    QTest::newRow("no rows in 6") << 2 << 6 << int(Ctrl::FocusDown) << 2;
    QTest::newRow("no rows in 13") << 2 << 13 << int(Ctrl::FocusUp) << 2;
    // A focus outside the grid, -1 or 4 in 4 windows, is returned unchanged rather than moved into
    // it.
    QTest::newRow("no focus") << -1 << 4 << int(Ctrl::FocusRight) << -1;
    QTest::newRow("focus outside") << 4 << 4 << int(Ctrl::FocusRight) << 4;
}

void tst_CFaceDetectMainWnd::focusSteps()
{
    QFETCH(int, focus);
    QFETCH(int, count);
    QFETCH(int, move);
    QFETCH(int, next);
    QCOMPARE(CFaceDetectRealPlayCtrl::FocusStep(
                 focus, count, CFaceDetectRealPlayCtrl::FocusMove(move)),
             next);
    // Only the first row, focus 1 of 4, fits the page's own four-window grid and goes on to repeat
    // the step there.
    if (focus != 1 || count != 4)
        return;
    // On the page the grid moves its focus.
    m_f->Control()->PlayDlg()->SelectWnd(1);
    m_f->Control()->MoveFocus(CFaceDetectRealPlayCtrl::FocusRight);
    QCOMPARE(m_f->Control()->PlayDlg()->GetFocusWnd(), 2);
}

// Supplies main() with the application object; the moc output below is needed for the test class
// declared in this source file.
QTEST_MAIN(tst_CFaceDetectMainWnd)
#include "tst_CFaceDetectMainWnd.moc"
