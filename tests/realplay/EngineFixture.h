#pragma once

#include "FakePlayDialog.h"
#include "SiteBuilders.h"

#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"

#include "Plugin/Services/ResourceManagerList.h"

#include <Sim/SimSite.h>

#include <QTest>

#include <memory>
#include <string>

/// A simulated site of two devices (1001 "Gate", type 1, four channels; 1002 "Yard", type 4, one
/// channel), a play dialog double and an engine wired to the site's services in the order the
/// real-play control wires it. Members are destroyed engine first, site last.
struct EngineFixture
{
    static Sim::SiteDescription Site()
    {
        Sim::SiteDescription site = TestSupport::GateAndYardSite("engine");
        // Every camera has recorded since ten minutes before the site came up.
        Sim::SiteRecording recording;
        recording.begin.seconds = -600;
        site.recordings << recording;
        return site;
    }

    explicit EngineFixture(int windows = 4, const Sim::SiteDescription& description = Site())
        : site(std::make_unique<Sim::SimSite>(description)),
          dialog(std::make_unique<FakePlayDialog>(windows)),
          engine(std::make_unique<Orlenta::CFaceDetectPlayFunction>())
    {
        engine->SetPlayDlg(dialog.get());
        engine->SetDeviceManager(site->DeviceManager());
        engine->SetHalvikModule(site->HalvikSdk());
        engine->SetRealStreamClient(site->RealStreamService());
        engine->SetRender(site->RenderService());
        engine->SetTalkClient(site->TalkStreamService());
        engine->SetOverlayModule(site->IvsOverlayService());
    }

    ~EngineFixture()
    {
        if (engine)
            engine->DetachComponent();
        engine.reset();
    }

    static std::string Camera(qint64 device, int channel)
    {
        return std::to_string(device) + "$1$0$" + std::to_string(channel);
    }

    Orlenta::WndPlayInfo Info(int wnd) const
    {
        Orlenta::WndPlayInfo info;
        engine->GetPlayWndInfo(wnd, &info);
        return info;
    }

    int Open(int wnd, qint64 device = 1001, int channel = 0, int streamType = 1)
    {
        return engine->OpenVideo(1, Camera(device, channel).c_str(), streamType, wnd,
                                 dialog->Handle(wnd), false, true, -1, -1);
    }

    /// Waits until the window reaches state.
    bool WaitState(int wnd, int state)
    {
        return QTest::qWaitFor([&] { return Info(wnd).state == state; }, 5000);
    }

    /// Every report of the stream client so far has reached the engine's slots.
    void Settle()
    {
        site->RealStreamService()->WaitForReports();
        QCoreApplication::processEvents();
    }

    /// The site's resources as the host hands them to the plug-in.
    ResourceManagerList* Resources()
    {
        resources = site->Resources();
        return &resources;
    }

    std::unique_ptr<Sim::SimSite> site;
    ResourceManagerList resources;
    std::unique_ptr<FakePlayDialog> dialog;
    std::unique_ptr<Orlenta::CFaceDetectPlayFunction> engine;
};
