#pragma once

#include <Pelm/IIvsOverlayService.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>

namespace Sim {

/// The simulated overlay service: records every call ("<operation> <port>" and,
/// for some, their arguments) and keeps the last rules handed to each port. Safe on any thread.
class SimIvsOverlayService : public Pelm::IIvsOverlayService
{
public:
    void* GetDrawer() override;
    void* GetSink() override;
    void* GetPortDrawContext(int port) override;
    int Attach(int port, WId window, void* portHandle, int reserved) override;
    int Detach(int port) override;
    int SetRules(int port, const void* rules, int length) override;
    int SetCameraOption(int port, int a, int b, int c) override;
    int EnableKind(int port, int kind, bool enable) override;
    int FindObjectAt(int port, int x, int y) override;
    int SetRegionsVisible(int port, int visible) override;
    int SetRegions(int port, const std::vector<Pelm::OverlayShape>* shapes, int reserved) override;
    int EnableValue(int port, bool enable) override;
    int SetValue(int port, int value) override;
    int SetLinkPictures(int port, const std::vector<std::string>* pictures) override;
    int ShowLinkMarkers(int port, bool show) override;
    int SetLinkMarkers(int port, const std::vector<Pelm::LinkMarker>* markers) override;
    int SetSplitKind(int port, int kind) override;
    int SetPlayRectSize(int port, int width, int height) override;

    QStringList Calls() const;
    void ClearCalls();
    /// The calls of one operation name, in order.
    QStringList CallsOf(const QString& operation) const;
    /// The last rules handed to port; empty when none.
    QByteArray Rules(int port) const;
    /// The last link pictures handed to port.
    QStringList LinkPictures(int port) const;
    /// The last shapes and link markers handed to port.
    std::vector<Pelm::OverlayShape> Regions(int port) const;
    /// The shapes drawn over the port's video: its last shapes while they are visible. The
    /// simulated render paints them over the port's picture.
    std::vector<Pelm::OverlayShape> VisibleRegions(int port) const;
    std::vector<Pelm::LinkMarker> LinkMarkers(int port) const;
    /// What FindObjectAt answers from now on (-1 at start: no object anywhere).
    void SetObjectAtPoint(int objectId);

private:
    void record(const QString& call);

    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::map<int, QByteArray> m_rules;
    std::map<int, QStringList> m_linkPictures;
    std::map<int, std::vector<Pelm::OverlayShape>> m_regions;
    std::map<int, bool> m_regionsVisible;
    std::map<int, std::vector<Pelm::LinkMarker>> m_linkMarkers;
    int m_objectAtPoint = -1;
};

} // namespace Sim
