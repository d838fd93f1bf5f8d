/*
 * Assembles one simulated site from its description and exposes its services through the resource
 * managers that Resources returns. Setup runs in a fixed direction: services are built, registered
 * by pointer, given seeded data, and only then do the alarms start. The card reader is also
 * installed in a shared instance outside the site, so teardown has to take it out again.
 */
#include <Sim/SimSite.h>

#include <CardReader/OrvoPersonIDReader.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace Sim {
namespace {

const int kSeededSnapshots = 12; // per camera

} // namespace

// Members are initialised in declaration order, whatever the order here, so m_halvikSdk has to be
// declared before m_faceAlarms, whose construction calls m_halvikSdk.Alarm(). Process id and
// object address keep the card folders of sites existing at the same time apart.
SimSite::SimSite(const SiteDescription& description)
    : m_description(description), m_deviceManager(description.devices),
      m_deviceTreeModel(&m_deviceManager, 1),
      m_playbackService(description, QDateTime::currentSecsSinceEpoch()),
      m_realStreamService(&m_deviceManager), m_captureStore(&m_renderService),
      m_halvikSdk(description.alarms.platformThreads),
      m_cardReader(QDir::tempPath() + QStringLiteral("/orlenta-sim-cards-%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(quintptr(this))),
      m_faceAlarms(std::make_unique<FaceAlarmSource>(
          m_halvikSdk.Alarm(), FaceAlarmSource::CamerasOf(description), description.alarms))
{
    m_lumo.SetDeviceManager(&m_deviceManager);
    m_lumo.SetDeviceTreeModel(&m_deviceTreeModel);
    m_lumo.SetRenderService(&m_renderService);
    m_lumo.SetPlaybackService(&m_playbackService);
    m_lumo.SetRealStreamService(&m_realStreamService);
    m_lumo.SetTalkStreamService(&m_talkStreamService);
    m_lumo.SetIvsOverlayService(&m_ivsOverlayService);
    m_lumo.SetCaptureRecordService(&m_captureStore);
    m_lumo.SetRecordAccessService(&m_recordAccessService);
    m_lumo.SetRecordStreamNotifier(&m_recordStreamNotifier);
    m_lumo.SetLoginUserService(&m_loginUserService);
    m_lumo.SetHalvikSdk(&m_halvikSdk);
    m_lumo.SetAcsUserDataManager(&m_acsUserData);
    ::CardReader::OrvoPersonIDReader::Instance()->SetDriver(&m_cardReader);
    // The devices' snapshot stores: a few days of history, then every detection of the site.
    SnapshotStore* snapshots = m_halvikSdk.Intelligent()->Snapshots();
    snapshots->Seed(m_faceAlarms->Cameras(), m_faceAlarms->People(), kSeededSnapshots,
                    QDateTime::currentDateTime());
    m_faceAlarms->SetSnapshotStore(snapshots);
    m_halvikSdk.Intelligent()->Libraries()->Seed(description.devices);
    if (description.alarms.enabled)
        m_faceAlarms->Start();
}

SimSite::~SimSite()
{
    // Rendering stops while the registered services still exist; the members are destroyed only
    // after this body.
    m_renderService.Stop();
    ::CardReader::OrvoPersonIDReader::Instance()->SetDriver(nullptr);
    // Waits only once the shared reader has been given a null driver, so that it does not hand
    // over new work afterwards.
    m_cardReader.WaitIdle();
}

std::vector<ZtPluginAPI::IAbstractResourceManager*> SimSite::Resources()
{
    return {&m_lumo, &m_deviceFunction};
}

int SimSite::SetClockFactor(double factor)
{
    // If playback refuses the factor, rendering is not asked and keeps its old one.
    if (m_playbackService.SetClockFactor(factor) != 0)
        return -1;
    return m_renderService.SetClockFactor(factor);
}

} // namespace Sim
