#pragma once

#include <Pelm/IIvsOverlayService.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>

namespace Sim {

/// The simulated overlay service: draws nothing, records every call ("<operation> <port>" and,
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

private:
    void record(const QString& call);

    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::map<int, QByteArray> m_rules;
    std::map<int, QStringList> m_linkPictures;
};

} // namespace Sim
