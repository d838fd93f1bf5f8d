#pragma once

#include <Pelm/OverlayRecords.h>

#include <QtGui/qwindowdefs.h>

#include <string>
#include <vector>

namespace Pelm {

/// The intelligent-rule overlay service: draws a device's rules, region shapes and link markers
/// over a render port. No result of it is relied on. Slots are declared in the service's order.
class IIvsOverlayService
{
public:
    virtual ~IIvsOverlayService() = default;

    /// Handed to IRenderService::SetOverlayDrawer.
    virtual void* GetDrawer() = 0;
    /// Handed to IRenderService::SetOverlaySink.
    virtual void* GetSink() = 0;
    virtual void* GetPortDrawContext(int port) = 0;
    virtual int Attach(int port, WId window, void* portHandle, int reserved) = 0;
    virtual int Detach(int port) = 0;
    /// The device's rule data for the port, read by the overlay only; safe on any thread.
    virtual int SetRules(int port, const void* rules, int length) = 0;
    virtual int SetCameraOption(int port, int a, int b, int c) = 0;
    /// Shows or hides overlay kind 1, 2 or 3.
    virtual int EnableKind(int port, int kind, bool enable) = 0;
    /// The object id at (x, y), 1024 units of the window; 0 or more when an object is there.
    virtual int FindObjectAt(int port, int x, int y) = 0;
    virtual int SetRegionsVisible(int port, int visible) = 0;
    virtual int SetRegions(int port, const std::vector<OverlayShape>* shapes, int reserved) = 0;
    virtual int EnableValue(int port, bool enable) = 0;
    virtual int SetValue(int port, int value) = 0;
    /// Six pictures: free 1 to 3, active 1 to 3.
    virtual int SetLinkPictures(int port, const std::vector<std::string>* pictures) = 0;
    virtual int ShowLinkMarkers(int port, bool show) = 0;
    virtual int SetLinkMarkers(int port, const std::vector<LinkMarker>* markers) = 0;
    virtual int SetSplitKind(int port, int kind) = 0;
    virtual int SetPlayRectSize(int port, int width, int height) = 0;
};

} // namespace Pelm
