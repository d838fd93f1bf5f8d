#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/IPlayCtrlListener.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/QVideoWindow.h"
#include "PreviewMainWnd/QWndManager.h"

#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include "Common/CPixmapButtonEx.h"

#include <Sim/SimSite.h>

#include <QScreen>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

/// Writes every call it gets into a log shared with the test, prefixed with its name.
class RecordingListener : public IPlayCtrlListener
{
public:
    RecordingListener(const QString& name, QStringList* log) : m_name(name), m_log(log) {}

    int OnWindowSelected(int wnd, int x, int y, void*) override
    {
        return add(QStringLiteral("selected %1 %2 %3").arg(wnd).arg(x).arg(y));
    }
    int OnWindowDBClicked(int wnd, int, int, void*) override
    {
        return add(QStringLiteral("dbclicked %1").arg(wnd));
    }
    int OnContextMenu(int wnd, int, int, void*) override
    {
        return add(QStringLiteral("menu %1").arg(wnd));
    }
    int OnWindowRangeSelected(int, int, int, int, int, void*) override { return add("range"); }
    int OnWindowCommand(int wnd, int btn, void*) override
    {
        return add(QStringLiteral("command %1 %2").arg(wnd).arg(btn));
    }
    int OnVideoNotify(const char* camera, int code) override
    {
        return add(QStringLiteral("video %1 %2").arg(QLatin1String(camera)).arg(code));
    }
    int OnDropToWindow(const QByteArray& data, int kind) override
    {
        return add(QStringLiteral("drop %1 %2").arg(QString::fromLatin1(data)).arg(kind));
    }
    int OnWindowOrderChanged(int src, int dst) override
    {
        return add(QStringLiteral("order %1 %2").arg(src).arg(dst));
    }
    int OnWindowMouseMove(int, int, int, int, int, void*) override { return add("move"); }
    int OnWindowMousePress(int wnd, int, int, void*) override
    {
        return add(QStringLiteral("press %1").arg(wnd));
    }
    int OnWindowMouseRelease(int wnd, void*) override
    {
        return add(QStringLiteral("release %1").arg(wnd));
    }

private:
    int add(const QString& call)
    {
        *m_log << m_name + " " + call;
        return 0;
    }

    QString m_name;
    QStringList* m_log;
};

} // namespace

/// The play dialog: its window counts, the order in which listeners and receivers hear of window
/// events, window exchange, the tool-bar's delay and button limit, and the engine writing into it.
class tst_CFaceDetectVideoPlayDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowCounts_data();
    void windowCounts();
    void clickReachesListenersInOrderThenReceivers();
    void exchangeTellsBeforeItSwaps();
    void toolBarButtonSelectsItsWindowFirst();
    void toolBarWaitsAndKeepsItsButtonLimit();
    void dropCarriesBytesAndKind();
    void engineReachesCellStateThroughTheInterface();
    void engineOnTheSiteReportsFirstData();
    void pointsFindTheirWindow();
    void focusSelectionAndMaximise();
    void exchangeNoticeAndNativeKeys_data();
    void exchangeNoticeAndNativeKeys();
    void movesAndHidesAskForARedraw();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<QWidget> m_owner;
    CFaceDetectVideoPlayDlg* m_dlg = nullptr;
    QStringList m_log;
    std::unique_ptr<RecordingListener> m_a;
    std::unique_ptr<RecordingListener> m_b;
};

void tst_CFaceDetectVideoPlayDlg::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
}

void tst_CFaceDetectVideoPlayDlg::init()
{
    m_log.clear();
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(800, 480);
    m_dlg = new CFaceDetectVideoPlayDlg(m_owner.get());
    m_dlg->setGeometry(m_owner->rect());
    m_a = std::make_unique<RecordingListener>("A", &m_log);
    m_b = std::make_unique<RecordingListener>("B", &m_log);
    QCOMPARE(m_dlg->AddListener(m_a.get()), 0);
    QCOMPARE(m_dlg->AddListener(m_b.get()), 0);
    QCOMPARE(m_dlg->AddListener(nullptr), -1);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
}

void tst_CFaceDetectVideoPlayDlg::cleanup()
{
    m_owner.reset();
}

void tst_CFaceDetectVideoPlayDlg::windowCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("shown");
    QTest::newRow("5 has no layout") << 5 << -7001 << 4;
    QTest::newRow("0") << 0 << -7001 << 4;
    QTest::newRow("65") << 65 << -7001 << 4;
    QTest::newRow("1") << 1 << 0 << 1;
    QTest::newRow("9") << 9 << 0 << 9;
    QTest::newRow("64") << 64 << 0 << 64;
}

void tst_CFaceDetectVideoPlayDlg::windowCounts()
{
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(int, shown);
    QCOMPARE(m_dlg->SetWndCount(count), result);
    QCOMPARE(m_dlg->GetWndCount(), shown);
}

void tst_CFaceDetectVideoPlayDlg::clickReachesListenersInOrderThenReceivers()
{
    QSignalSpy checks(m_dlg, &CFaceDetectVideoPlayDlg::sgnCheckSelVideoWindow);
    connect(m_dlg, &CFaceDetectVideoPlayDlg::sgnCheckSelVideoWindow, m_dlg,
            [this](long wnd, long point) {
                m_log << QStringLiteral("check %1 %2").arg(wnd).arg(point);
            });
    emit m_dlg->VideoWindow()->sgnClick(2, 3, 4);
    QCOMPARE(m_log, QStringList({"A selected 2 3 4", "B selected 2 3 4",
                                 QStringLiteral("check 2 %1").arg((3 << 16) | 4)}));
    m_log.clear();
    QCOMPARE(m_dlg->RemoveListener(m_a.get()), 0);
    emit m_dlg->VideoWindow()->sgnRClick(1, 0, 0);
    QCOMPARE(m_log, QStringList({"B menu 1"}));
    // Selecting a window that does not exist tells nobody.
    m_log.clear();
    QCOMPARE(m_dlg->SelectWnd(64), 0);
    QVERIFY(m_log.isEmpty());
}

void tst_CFaceDetectVideoPlayDlg::exchangeTellsBeforeItSwaps()
{
    QSignalSpy refreshed(m_dlg, qOverload<int>(&CFaceDetectVideoPlayDlg::sgnRefreshVideo));
    connect(m_dlg, &CFaceDetectVideoPlayDlg::sgnExchangeVideoWindow, m_dlg,
            [this](long src, long dst) {
                m_log << QStringLiteral("exchange %1 %2").arg(src).arg(dst);
            });
    m_dlg->VideoWindow()->SetWndText(1, "one", Qt::white);
    emit m_dlg->VideoWindow()->sgnChangeWndOrder(1, 3);
    QCOMPARE(m_log, QStringList({"exchange 1 3", "A order 1 3", "B order 1 3"}));
    QCOMPARE(m_dlg->VideoWindow()->GetFocusWnd(), 3);
    QCOMPARE(m_dlg->GetWndText(3), QString("one"));
    QVERIFY(refreshed.count() >= 2);
    QCOMPARE(refreshed.at(0), QVariantList({1}));
    QCOMPARE(refreshed.at(1), QVariantList({3}));
}

void tst_CFaceDetectVideoPlayDlg::toolBarButtonSelectsItsWindowFirst()
{
    m_dlg->VideoWindow()->SetFocusWnd(0, true);
    const int buttons[] = {BtnLocalRecord, BtnAudio, BtnCloseVideo};
    QCOMPARE(m_dlg->SetToolBarBtns(buttons, 3), 0);
    connect(m_dlg, &CFaceDetectVideoPlayDlg::sgnCheckSelVideoWindow, m_dlg,
            [this](long wnd, long point) {
                m_log << QStringLiteral("check %1 %2").arg(wnd).arg(point);
            });
    QSignalSpy clicked(m_dlg->ToolBar(), &CFaceDetectRealPlayBtns::sgnBtnClicked);
    m_dlg->ShowToolBar(true, 2);
    QTRY_VERIFY(m_dlg->ToolBar()->isVisible());
    QCOMPARE(m_dlg->ToolBar()->GetWndIndex(), 2);
    CPixmapButtonEx* audio = m_dlg->ToolBar()->GetButton(BtnAudio, true);
    QVERIFY(audio);
    QTest::mouseClick(audio, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(m_log, QStringList({"A selected 2 0 0", "B selected 2 0 0", "A command 2 3",
                                 "B command 2 3", "check 2 0"}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0), QVariantList({BtnAudio, 2}));
    QCOMPARE(m_dlg->VideoWindow()->GetFocusWnd(), 2);
}

void tst_CFaceDetectVideoPlayDlg::toolBarWaitsAndKeepsItsButtonLimit()
{
    m_dlg->ShowToolBar(true, 1);
    m_dlg->ShowToolBar(false, 1);
    QVERIFY(!m_dlg->ToolBar()->isVisible());

    const int before[] = {BtnAudio, BtnCloseVideo};
    QCOMPARE(m_dlg->SetToolBarBtns(before, 2), 0);
    int many[18];
    for (int i = 0; i < 18; ++i)
        many[i] = i;
    QCOMPARE(m_dlg->SetToolBarBtns(many, 18), -1);
    QCOMPARE(m_dlg->ToolBar()->ShownBtns(), QVector<int>({BtnAudio, BtnCloseVideo}));

    m_dlg->ShowToolBar(true, 1);
    QTRY_VERIFY(m_dlg->ToolBar()->isVisible());
    QRect cell;
    QVERIFY(m_dlg->VideoWindow()->GetWndRect(1, cell));
    QCOMPARE(m_dlg->ToolBar()->geometry(),
             QRect(cell.topLeft(), QSize(cell.width(), CFaceDetectRealPlayBtns::kBarHeight)));
}

void tst_CFaceDetectVideoPlayDlg::dropCarriesBytesAndKind()
{
    QSignalSpy drops(m_dlg, &CFaceDetectVideoPlayDlg::sgnAcceptDropEvent);
    emit m_dlg->VideoWindow()->sgnAcceptDropEvent("payload", 1);
    QCOMPARE(m_log, QStringList({"A drop payload 1", "B drop payload 1"}));
    QCOMPARE(drops.count(), 1);
}

void tst_CFaceDetectVideoPlayDlg::engineReachesCellStateThroughTheInterface()
{
    // The engine sees only the interface: each call must reach the grid, not a default.
    IVideoPlayDialog* dialog = m_dlg;
    QSinglePlayMnger* cell = m_dlg->VideoWindow()->Manager()->Cell(2);
    QVERIFY(cell);

    dialog->SetWndRatio(2, 4, 0.25f);
    QCOMPARE(dialog->GetWndRatio(2, 4), 0.25f);
    QCOMPARE(cell->GetPaneRatio(4), 0.25f);
    QCOMPARE(dialog->GetWndRatio(64, 4), 0.0f);

    dialog->SetWndSubPictureFlag(2, 1);
    QCOMPARE(cell->FixedPaneLayout(), 1);
    dialog->SetWndSubPictureFlag(2, 0);
    QCOMPARE(cell->FixedPaneLayout(), 0);

    const QRect desktop = dialog->GetDesktopRect();
    QVERIFY(!desktop.isEmpty());
    QCOMPARE(desktop, m_dlg->screen()->availableGeometry());

    // The marked window's frame is drawn in the colour given.
    m_dlg->VideoWindow()->SetWndCount(1);
    const QColor mark(250, 10, 200);
    dialog->SetWndFrameColor(0, mark);
    const auto framed = [&] {
        const QImage shot = m_dlg->VideoWindow()->grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < 6; ++y)
                if (shot.pixelColor(x, y) == mark)
                    return true;
        return false;
    };
    QVERIFY2(framed(), "no frame in the marked colour along the top of the window");
    // A negative window takes the mark away; one beyond the grid changes nothing.
    dialog->SetWndFrameColor(64, QColor(1, 2, 3));
    QVERIFY(framed());
    dialog->SetWndFrameColor(-1, mark);
    QVERIFY(!framed());
}

void tst_CFaceDetectVideoPlayDlg::engineOnTheSiteReportsFirstData()
{
    Sim::SiteDescription description;
    description.devices << TestSupport::Device(1001, "Gate", 2);
    Sim::SimSite site(description);
    CFaceDetectPlayFunction engine;
    engine.SetPlayDlg(m_dlg);
    engine.SetDeviceManager(site.DeviceManager());
    engine.SetRealStreamClient(site.RealStreamService());
    engine.SetRender(site.RenderService());
    const std::string camera = TestSupport::CameraId(1001, 1).toStdString();
    QCOMPARE(
        engine.OpenVideo(1, camera.c_str(), 1, 1, m_dlg->GetWndHandle(1), false, false, -1, -1), 0);
    QTRY_VERIFY(m_log.contains(QStringLiteral("B video %1 0").arg(QString::fromStdString(camera))));
    QCOMPARE(m_log.indexOf(QRegularExpression("A video.*")) + 1,
             m_log.indexOf(QRegularExpression("B video.*")));
    QCOMPARE(engine.CloseVideo(1, true), 0);
    QVERIFY(m_log.contains(QStringLiteral("A video %1 2").arg(QString::fromStdString(camera))));
    engine.DetachComponent();
}

void tst_CFaceDetectVideoPlayDlg::pointsFindTheirWindow()
{
    QRect cell3;
    QVERIFY(m_dlg->VideoWindow()->GetWndRect(3, cell3));
    QCOMPARE(m_dlg->GetWndAtPoint(cell3.center().x(), cell3.center().y()), 3);
    // Edges belong to the window.
    QCOMPARE(m_dlg->GetWndAtPoint(cell3.right(), cell3.bottom()), 3);
    QCOMPARE(m_dlg->GetWndAtPoint(-1, -1), -1);
    QCOMPARE(m_dlg->GetWndAtPoint(5000, 10), -1);

    QCOMPARE(m_dlg->SelectWndAtPoint(cell3.left(), cell3.top()), 0);
    QCOMPARE(m_dlg->GetFocusWnd(), 3);
    QCOMPARE(m_dlg->SelectWndAtPoint(-1, -1), -1);
    QCOMPARE(m_dlg->GetFocusWnd(), 3);

    // A maximised window covers the grid: the hidden windows below it are not found.
    m_dlg->ToggleMaximize(3);
    QVERIFY(!m_dlg->IsMultiWndMode());
    QCOMPARE(m_dlg->GetWndAtPoint(2, 2), 3);
}

void tst_CFaceDetectVideoPlayDlg::focusSelectionAndMaximise()
{
    m_dlg->SelectWnd(1);
    m_log.clear();
    m_dlg->ToggleMaximize(1);
    QVERIFY(!m_dlg->IsMultiWndMode());
    QCOMPARE(m_log, QStringList({"A dbclicked 1", "B dbclicked 1"}));
    m_dlg->ToggleMaximize(1);
    QVERIFY(m_dlg->IsMultiWndMode());
    m_dlg->ToggleMaximize(64);
    QVERIFY(m_dlg->IsMultiWndMode());

    QCOMPARE(m_dlg->SetFocusWndSelected(false), 0);
    QVERIFY(!m_dlg->VideoWindow()->Manager()->Cell(1)->IsSelected());
    QCOMPARE(m_dlg->GetFocusWnd(), -1);
    QCOMPARE(m_dlg->SetFocusWndSelected(true), -1);
}

void tst_CFaceDetectVideoPlayDlg::exchangeNoticeAndNativeKeys_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<unsigned>("key");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("Alt+F4") << 260u << 115u << true;
    QTest::newRow("plain F4") << 256u << 115u << false;
    QTest::newRow("Alt+F5") << 260u << 116u << false;
}

void tst_CFaceDetectVideoPlayDlg::exchangeNoticeAndNativeKeys()
{
    QFETCH(unsigned, message);
    QFETCH(unsigned, key);
    QFETCH(bool, swallowed);
    QCOMPARE(m_dlg->FilterNativeMessage({message, key}), swallowed);

    QSignalSpy exchanges(m_dlg, &CFaceDetectVideoPlayDlg::sgnExchangeVideoWindow);
    QCOMPARE(m_dlg->NotifyWndExchange(nullptr, 2), 0);
    QCOMPARE(exchanges.count(), 1);
    QCOMPARE(exchanges.at(0).at(0).toLongLong(), 2);
    QCOMPARE(exchanges.at(0).at(1).toLongLong(), 2);
    m_dlg->SetOwner(nullptr);
    m_dlg->NotifyWndExchange(nullptr, 2);
    QCOMPARE(exchanges.count(), 1);
}

void tst_CFaceDetectVideoPlayDlg::movesAndHidesAskForARedraw()
{
    QSignalSpy later(m_dlg, qOverload<>(&CFaceDetectVideoPlayDlg::sgnRefreshVideo));
    QSignalSpy now(m_dlg, qOverload<int>(&CFaceDetectVideoPlayDlg::sgnRefreshVideo));
    // Showing asked for a redraw too; the move restarts the same delay, so one redraw follows.
    m_dlg->move(10, 10);
    QCOMPARE(later.count(), 0);
    QTRY_COMPARE(later.count(), 1);
    now.clear();
    m_dlg->hide();
    QCOMPARE(now.count(), 1);
    QCOMPARE(now.at(0), QVariantList({-1}));
}

QTEST_MAIN(tst_CFaceDetectVideoPlayDlg)
#include "tst_CFaceDetectVideoPlayDlg.moc"
