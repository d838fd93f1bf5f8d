// bench_preview: the "Video preview" page on a simulated site of 64 cameras, all 64 windows
// playing, under a burst of face alarms (detections and recognitions, 200 a second for a few
// seconds). Prints the time from an alarm's delivery to its card on the list (median and 99th
// percentile, at most 30 ms expected), the GUI thread's busy share while the windows only play
// and during the burst (at most 50 %), the slowest of a few presses on a card until its detail
// dialog is shown while the windows play (at most 300 ms), the peak resident memory once both
// lists are full (1001 cards each) and the intake's own rate without the page (the baseline),
// then the append time of a list at 10 cards and at the 1001-card limit (where each append drops
// the oldest card) and their ratio (under 2 is expected: appending stays constant time).
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "FaceEventViews/CGraphicsLayout.h"
#include "FaceEventViews/FaceDetailRequest.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "PreviewMainWnd/CFaceDetectMainWnd.h"
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"

#include "BenchMeasures.h"

#include <Common/CGlobalDataCenter.h>
#include <QuarnModel/GroupTreeModel.h>
#include <Sim/FaceAlarmSource.h>
#include <Sim/SimSite.h>
#include <ztl/DPrintLog.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

using namespace Orlenta;

namespace {

const int kDevices = 8;
const int kChannels = 8;
const int kRate = 200;  // alarms a second
const int kSeconds = 3; // of the burst

Sim::SiteDescription site()
{
    Sim::SiteDescription description;
    description.name = "bench";
    for (int d = 0; d < kDevices; ++d) {
        Sim::SiteDevice device;
        device.id = 5001 + d;
        device.name = QStringLiteral("Device %1").arg(d + 1);
        device.type = 1;
        for (int c = 0; c < kChannels; ++c)
            device.channels << Sim::SiteChannel{c, QStringLiteral("Cam %1-%2").arg(d + 1).arg(c)};
        description.devices << device;
    }
    description.alarms.facesPerGroup = 1;
    description.alarms.recognitionEvery = 2;
    return description;
}

/// The burst: one group or recognition per event, cameras in turn, pictures made beforehand.
std::vector<std::vector<Sim::FaceAlarm>> makeEvents(Sim::FaceAlarmSource* source, int count)
{
    std::vector<std::vector<Sim::FaceAlarm>> events;
    const int cameras = source->Cameras().size();
    for (int i = 0; i < count; ++i) {
        const int camera = i % cameras;
        if (i % 4 == 3)
            events.push_back({source->MakeRecognition(camera, i % 12)});
        else
            events.push_back(source->MakeDetectionGroup(camera, i % 12, i % 5 == 0));
    }
    return events;
}

/// When each sent event was delivered, matched in order with the cards it gave.
struct Latencies
{
    std::mutex mutex;
    std::deque<qint64> detectionSent;
    std::deque<qint64> recognitionSent;
    std::vector<double> ms;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(std::min<double>(values.size() - 1, p * values.size()))];
}

/// Sends the events at kRate a second from a timer on the GUI thread; answers when all went.
void sendBurst(Sim::SimHalvikAlarm* alarm, std::vector<std::vector<Sim::FaceAlarm>>& events,
               Latencies* latencies, const QElapsedTimer& clock)
{
    size_t next = 0;
    QTimer timer;
    timer.setInterval(1000 / kRate * 5);
    // The loop sleeps between the timer's shots; the GUI thread's time is the page's own.
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (int i = 0; i < 5 && next < events.size(); ++i, ++next) {
            {
                std::lock_guard<std::mutex> lock(latencies->mutex);
                (events[next].size() == 1 && next % 4 == 3 ? latencies->recognitionSent
                                                           : latencies->detectionSent)
                    .push_back(clock.nsecsElapsed());
            }
            for (Sim::FaceAlarm& picture : events[next])
                alarm->Send(std::move(picture));
        }
        if (next >= events.size()) {
            timer.stop();
            loop.quit();
        }
    });
    timer.start();
    loop.exec();
}

struct PageResult
{
    double medianMs = 0;
    double p99Ms = 0;
    double guiBusy = 0;
    double guiBusyPlaying = 0;
    double pressToDialogMs = 0;
    double peakMegabytes = 0;
    int cards = 0;
    int playing = 0;
};

/// Runs the event loop for ms; it sleeps while there is nothing to do.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int cardsIn(CFaceDetectMainWnd* mainWnd, const char* list)
{
    auto* view = mainWnd->findChild<CFaceDetectPicView*>(list);
    if (!view || !view->scene())
        return -1;
    const QList<QGraphicsItem*> items = view->scene()->items();
    return int(std::count_if(items.begin(), items.end(), [](const QGraphicsItem* item) {
        return item->data(FaceCardKindRole).isValid();
    }));
}

/// Shows when the first detail dialog is painted and closes it again.
class DialogWatch : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Paint && shownAfterNs < 0) {
            shownAfterNs = clock.nsecsElapsed();
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    qint64 shownAfterNs = -1;
};

/// The time from a press on the newest capture card to its detail dialog on the screen.
double pressToDialogMs(CFaceDetectMainWnd* mainWnd)
{
    auto* view = mainWnd->findChild<CFaceDetectPicView*>("wgtDetectPicLists");
    if (!view || !view->scene())
        return -1;
    QGraphicsItem* card = nullptr;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (item->data(FaceCardKindRole).toInt() == FaceCaptureCard &&
            item->data(FaceCardKindRole).isValid() && item->isVisible()) {
            card = item;
            break;
        }
    }
    if (!card)
        return -1;
    view->ensureVisible(card);
    const QPoint at = view->mapFromScene(card->sceneBoundingRect().center());
    DialogWatch watch;
    qApp->installEventFilter(&watch);
    watch.clock.start();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press); // returns once the dialog closed
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    qApp->removeEventFilter(&watch);
    return watch.shownAfterNs < 0 ? -1 : watch.shownAfterNs / 1e6;
}

PageResult runPage(const std::vector<std::vector<Sim::FaceAlarm>>& prepared)
{
    Sim::SimSite simSite(site());
    ResourceManagerList list = simSite.Resources();
    CFaceDetectPreviewCtrl page;
    page.resize(1600, 900);
    page.SetResourceManager(&list);
    page.show();
    CFaceDetectMainWnd* mainWnd = page.MainWnd();
    CFaceDetectRealPlayCtrl* control = mainWnd->RealPlayCtrl();
    control->SetWndCount(64);
    for (int wnd = 0; wnd < 64; ++wnd) {
        const qint64 device = 5001 + wnd / kChannels;
        DeviceInfoRecord info;
        simSite.DeviceManager()->GetDeviceInfo(device, &info);
        auto key = info.channelIds.begin();
        std::advance(key, wnd % kChannels);
        control->PlayDlg()->SelectWnd(wnd);
        mainWnd->OnDropToWindow(QuarnModel::GroupTreeModel::MakeMimeData(*key, 3), 1);
    }
    QElapsedTimer wait;
    wait.start();
    PageResult result;
    while (wait.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        result.playing = 0;
        for (int wnd = 0; wnd < 64; ++wnd) {
            WndPlayInfo info;
            control->GetPlayWndInfo(wnd, &info);
            result.playing += info.state == WndStatePlaying ? 1 : 0;
        }
        if (result.playing == 64)
            break;
    }

    {
        const double cpu = Bench::ThreadCpuSeconds();
        QElapsedTimer playing;
        playing.start();
        runFor(2000);
        result.guiBusyPlaying = (Bench::ThreadCpuSeconds() - cpu) / (playing.nsecsElapsed() / 1e9);
    }

    Latencies latencies;
    QElapsedTimer clock;
    clock.start();
    CFaceDetectDataManager* intake = mainWnd->Intake();
    // Connected after the page's own slots: these run right after the card was appended.
    QObject::connect(intake, &CFaceDetectDataManager::sgnTransPic, &page,
                     [&](QString, FaceData_info) {
                         std::lock_guard<std::mutex> lock(latencies.mutex);
                         if (!latencies.detectionSent.empty()) {
                             latencies.ms.push_back(
                                 (clock.nsecsElapsed() - latencies.detectionSent.front()) / 1e6);
                             latencies.detectionSent.pop_front();
                         }
                         ++result.cards;
                     });
    QObject::connect(intake, &CFaceDetectDataManager::sgnTranRecogPics, &page, [&](RecogInfo_e) {
        std::lock_guard<std::mutex> lock(latencies.mutex);
        if (!latencies.recognitionSent.empty()) {
            latencies.ms.push_back((clock.nsecsElapsed() - latencies.recognitionSent.front()) /
                                   1e6);
            latencies.recognitionSent.pop_front();
        }
        ++result.cards;
    });
    std::vector<std::vector<Sim::FaceAlarm>> events = prepared;
    const double cpu0 = Bench::ThreadCpuSeconds();
    const qint64 wall0 = clock.nsecsElapsed();
    sendBurst(simSite.HalvikSdk()->Alarm(), events, &latencies, clock);
    simSite.HalvikSdk()->Alarm()->WaitIdle();
    runFor(400);
    result.guiBusy = (Bench::ThreadCpuSeconds() - cpu0) / ((clock.nsecsElapsed() - wall0) / 1e9);
    {
        std::lock_guard<std::mutex> lock(latencies.mutex);
        result.medianMs = percentile(latencies.ms, 0.5);
        result.p99Ms = percentile(latencies.ms, 0.99);
    }

    for (int press = 0; press < 3; ++press) {
        runFor(300);
        result.pressToDialogMs = std::max(result.pressToDialogMs, pressToDialogMs(mainWnd));
    }

    // Both lists filled up to their limit; the oldest cards are dropped from then on.
    QElapsedTimer filling;
    filling.start();
    while ((cardsIn(mainWnd, "wgtDetectPicLists") < CGraphicsLayout::kMaxItems ||
            cardsIn(mainWnd, "wgtFaceRecog") < CGraphicsLayout::kMaxItems) &&
           filling.elapsed() < 60000) {
        std::vector<std::vector<Sim::FaceAlarm>> more = prepared;
        {
            std::lock_guard<std::mutex> lock(latencies.mutex);
            latencies.detectionSent.clear();
            latencies.recognitionSent.clear();
        }
        sendBurst(simSite.HalvikSdk()->Alarm(), more, &latencies, clock);
        simSite.HalvikSdk()->Alarm()->WaitIdle();
        runFor(200);
    }
    runFor(500);
    result.peakMegabytes = Bench::PeakResidentKiB() / 1024.0;
    return result;
}

double runIntakeAlone(const std::vector<std::vector<Sim::FaceAlarm>>& prepared)
{
    Sim::SimSite simSite(site());
    ResourceManagerList list = simSite.Resources();
    CFaceDataBaseManager db;
    db.InitRecognitionDB();
    db.InitCandidateDB();
    CFaceDetectDataManager intake;
    QList<QString> cameras;
    for (const Sim::FaceAlarmSource::Camera& camera : simSite.FaceAlarms()->Cameras())
        cameras << QStringLiteral("%1$1$0$%2").arg(camera.deviceId).arg(camera.channel);
    intake.SetCameraList(cameras);
    intake.Init(&list, &db);
    std::vector<std::vector<Sim::FaceAlarm>> events = prepared;
    size_t pictures = 0;
    QElapsedTimer clock;
    clock.start();
    for (std::vector<Sim::FaceAlarm>& event : events)
        for (Sim::FaceAlarm& picture : event) {
            simSite.HalvikSdk()->Alarm()->Send(std::move(picture));
            ++pictures;
        }
    simSite.HalvikSdk()->Alarm()->WaitIdle();
    return events.size() / (clock.nsecsElapsed() / 1e9);
}

/// Median time in microseconds of one append to a list holding `before` cards.
double appendMicros(int before, const FaceData_info& record)
{
    const int samples = 1000;
    std::vector<double> times;
    QGraphicsView view;
    auto* scene = new QGraphicsScene(&view);
    view.setScene(scene);
    CGraphicsLayout layout(0, &view);
    const auto card = [&] { return new CFaceCaptureItem(QString(), record); };
    for (int i = 0; i < before; ++i)
        layout.AppendItem(card());
    for (int i = 0; i < samples; ++i) {
        QGraphicsItem* item = card();
        QElapsedTimer clock;
        clock.start();
        layout.AppendItem(item);
        times.push_back(clock.nsecsElapsed() / 1e3);
        // Dropped cards are freed by the event loop, as on the page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (before < CGraphicsLayout::kMaxItems) {
            // Back to `before` cards: the same size for every sample.
            layout.Clear();
            scene->clear();
            for (int k = 0; k < before; ++k)
                layout.AppendItem(card());
        }
    }
    return percentile(times, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ztl::SetLogSink([](const ztl::DLogRecord&) {});
    QTemporaryDir root;
    const QString configDir = root.path() + "/config";
    QDir().mkpath(configDir);
    QFile ini(configDir + "/SystemConfig.ini");
    const QByteArray text = "[FileConfig]\nFacePath=" + root.path().toUtf8() + "/faces\n";
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size())
        return 1;
    ini.close();
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(configDir.toStdString());

    std::vector<std::vector<Sim::FaceAlarm>> events;
    {
        Sim::SimSite maker(site());
        events = makeEvents(maker.FaceAlarms(), kRate * kSeconds);
    }
    const PageResult page = runPage(events);
    const double intakeRate = runIntakeAlone(events);
    const FaceData_info record;
    const double at10 = appendMicros(10, record);
    const double atLimit = appendMicros(CGraphicsLayout::kMaxItems, record);
    std::printf(
        "bench_preview alarm-to-card median %.1f ms p99 %.1f ms, GUI busy %.0f%% "
        "(playing only %.0f%%; %d of 64 playing, %d cards); press to detail dialog %.0f ms; "
        "peak memory with both lists full %.0f MB; intake alone %.0f events/s; append at "
        "10 %.1f us at %d %.1f us ratio %.2f\n",
        page.medianMs, page.p99Ms, page.guiBusy * 100, page.guiBusyPlaying * 100, page.playing,
        page.cards, page.pressToDialogMs, page.peakMegabytes, intakeRate, at10,
        CGraphicsLayout::kMaxItems, atLimit, at10 > 0 ? atLimit / at10 : 0);
    return 0;
}
