/*
 * Stands in for an overlay service by writing its calls down instead of drawing. Each logged call
 * becomes a line of text starting with the operation and the port, which Calls and CallsOf return
 * in the order of arrival. Rules and link picture names are also kept per port, the latest
 * replacing the earlier. One mutex guards the log and both maps, and it is not recursive, so
 * record must be called without it.
 */
#include <Sim/SimIvsOverlayService.h>

#include <QFile>

namespace Sim {
namespace {

// Only the addresses of these two matter: they serve as distinct non-null handles, the same for
// every instance.
int g_drawer = 0;
int g_sink = 0;

QString call(const char* operation, int port)
{
    // Attach on port 3 is logged as "Attach 3"; arguments left out here do not show in the log.
    return QStringLiteral("%1 %2").arg(QLatin1String(operation)).arg(port);
}

} // namespace

void* SimIvsOverlayService::GetDrawer()
{
    return &g_drawer;
}

void* SimIvsOverlayService::GetSink()
{
    return &g_sink;
}

void* SimIvsOverlayService::GetPortDrawContext(int port)
{
    record(call("GetPortDrawContext", port));
    // The service itself serves as the context, so every port gets the same pointer.
    return this;
}

int SimIvsOverlayService::Attach(int port, WId, void*, int)
{
    record(call("Attach", port));
    return 0;
}

int SimIvsOverlayService::Detach(int port)
{
    record(call("Detach", port));
    return 0;
}

int SimIvsOverlayService::SetRules(int port, const void* rules, int length)
{
    // A deep copy, so the caller may reuse its buffer after the call. Null rules or a length of
    // zero or less are stored as an empty array.
    const QByteArray copy =
        rules && length > 0 ? QByteArray(static_cast<const char*>(rules), length) : QByteArray();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Appended directly because record would lock m_mutex a second time. The length is logged as
    // it was passed: null rules with length 12 on port 2 give "SetRules 2 12".
    m_calls << QStringLiteral("SetRules %1 %2").arg(port).arg(length);
    m_rules[port] = copy;
    return 0;
}

int SimIvsOverlayService::SetCameraOption(int port, int, int, int)
{
    record(call("SetCameraOption", port));
    return 0;
}

int SimIvsOverlayService::EnableKind(int port, int kind, bool enable)
{
    record(QStringLiteral("EnableKind %1 %2 %3").arg(port).arg(kind).arg(enable ? 1 : 0));
    return 0;
}

int SimIvsOverlayService::FindObjectAt(int port, int, int)
{
    record(call("FindObjectAt", port));
    // No position ever hits an object here.
    return -1;
}

int SimIvsOverlayService::SetRegionsVisible(int port, int visible)
{
    record(QStringLiteral("SetRegionsVisible %1 %2").arg(port).arg(visible));
    return 0;
}

int SimIvsOverlayService::SetRegions(int port, const std::vector<Pelm::OverlayShape>* shapes, int)
{
    // A null list is logged as -1, which keeps it apart from an empty list, logged as 0.
    record(QStringLiteral("SetRegions %1 %2").arg(port).arg(shapes ? int(shapes->size()) : -1));
    return 0;
}

int SimIvsOverlayService::EnableValue(int port, bool)
{
    record(call("EnableValue", port));
    return 0;
}

int SimIvsOverlayService::SetValue(int port, int)
{
    record(call("SetValue", port));
    return 0;
}

int SimIvsOverlayService::SetLinkPictures(int port, const std::vector<std::string>* pictures)
{
    // A null list is only logged and leaves the names stored for the port as they were; an empty
    // list replaces them with none.
    if (pictures) {
        QStringList names;
        for (const std::string& picture : *pictures)
            names << QFile::decodeName(picture.c_str());
        // This lock ends with the block, before record takes the same mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_linkPictures[port] = names;
    }
    record(QStringLiteral("SetLinkPictures %1 %2")
               .arg(port)
               .arg(pictures ? int(pictures->size()) : -1));
    return 0;
}

int SimIvsOverlayService::ShowLinkMarkers(int port, bool show)
{
    record(QStringLiteral("ShowLinkMarkers %1 %2").arg(port).arg(show ? 1 : 0));
    return 0;
}

int SimIvsOverlayService::SetLinkMarkers(int port, const std::vector<Pelm::LinkMarker>*)
{
    record(call("SetLinkMarkers", port));
    return 0;
}

int SimIvsOverlayService::SetSplitKind(int port, int)
{
    record(call("SetSplitKind", port));
    return 0;
}

int SimIvsOverlayService::SetPlayRectSize(int port, int width, int height)
{
    record(QStringLiteral("SetPlayRectSize %1 %2 %3").arg(port).arg(width).arg(height));
    return 0;
}

QStringList SimIvsOverlayService::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

void SimIvsOverlayService::ClearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Empties the log only; stored rules and link pictures remain.
    m_calls.clear();
}

QStringList SimIvsOverlayService::CallsOf(const QString& operation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList found;
    for (const QString& entry : m_calls) {
        // Compares the whole first word, so asking for SetRegions does not also return
        // SetRegionsVisible lines.
        if (entry.section(' ', 0, 0) == operation)
            found << entry;
    }
    return found;
}

QByteArray SimIvsOverlayService::Rules(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_rules.find(port);
    // An empty result can mean either that no rules were set for the port or that empty ones were.
    return it == m_rules.end() ? QByteArray() : it->second;
}

QStringList SimIvsOverlayService::LinkPictures(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_linkPictures.find(port);
    return it == m_linkPictures.end() ? QStringList() : it->second;
}

void SimIvsOverlayService::record(const QString& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls << entry;
}

} // namespace Sim
