#pragma once

#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "PreviewMainWnd/CFaceDetectMainWnd.h"
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/QVideoWindow.h"

#include "SiteBuilders.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/DeviceInfoRecord.h>
#include <Sim/SimSite.h>

#include <QTest>

#include <memory>

/// The preview page on a simulated site of two devices: 1001 "Gate" (type 1, four cameras) and
/// 1002 "Porch" (type 1, one camera), shown and handed the site's resources. The page goes before
/// the site.
struct PreviewFixture
{
    static Sim::SiteDescription Site()
    {
        Sim::SiteDescription site;
        site.name = "preview";
        Sim::SiteDevice gate = TestSupport::Device(1001, "Gate", 4, "Cam");
        gate.type = 1;
        Sim::SiteDevice porch = TestSupport::Device(1002, "Porch", 1, "Door");
        porch.type = 1;
        site.devices << gate << porch;
        return site;
    }

    explicit PreviewFixture(const Sim::SiteDescription& description = Site())
        : site(std::make_unique<Sim::SimSite>(description))
    {
        resources = site->Resources();
        page = std::make_unique<Orlenta::CFaceDetectPreviewCtrl>();
        page->resize(1200, 600);
        page->SetResourceManager(&resources);
        page->show();
    }

    ~PreviewFixture() { page.reset(); }

    Orlenta::CFaceDetectMainWnd* Main() const { return page->MainWnd(); }
    CFaceDetectRealPlayCtrl* Control() const { return Main()->RealPlayCtrl(); }

    Orlenta::WndPlayInfo Info(int wnd) const
    {
        Orlenta::WndPlayInfo info;
        Control()->GetPlayWndInfo(wnd, &info);
        return info;
    }

    bool WaitPlaying(int wnd) const
    {
        return QTest::qWaitFor([&] { return Info(wnd).state == Orlenta::WndStatePlaying; }, 10000);
    }

    /// The channel key of a device's channel number; -1 when there is none.
    int64_t ChannelKey(qint64 deviceId, int channelNo) const
    {
        DeviceInfoRecord device;
        if (site->DeviceManager()->GetDeviceInfo(deviceId, &device) != 0)
            return -1;
        for (int64_t key : device.channelIds) {
            ChannelInfoRecord channel;
            if (site->DeviceManager()->GetChannelInfo(key, &channel) == 0 &&
                channel.channelNo == channelNo && channel.channelType == 1)
                return key;
        }
        return -1;
    }

    /// The tree view index of a node (2 device, 3 channel).
    QModelIndex TreeIndex(int nodeType, int64_t id) const
    {
        return Main()->TreeCtrl()->IndexOf(site->DeviceTreeModel()->GetItem(nodeType, id));
    }

    /// Opens a camera in window wnd by a double click on its channel node.
    void OpenByTree(int wnd, qint64 deviceId, int channelNo) const
    {
        Control()->PlayDlg()->SelectWnd(wnd);
        emit Main()->TreeCtrl()->SignalDblClicked(TreeIndex(3, ChannelKey(deviceId, channelNo)));
    }

    std::unique_ptr<Sim::SimSite> site;
    ResourceManagerList resources;
    std::unique_ptr<Orlenta::CFaceDetectPreviewCtrl> page;
};
