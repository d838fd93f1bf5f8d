/*
 * Answers searches for captured faces in two steps: Start selects snapshots from the store and
 * files them under a handle, and Page cuts a range out of the results filed under that handle.
 * Both return 0 once the request is accepted, and the outcome goes out as messages through the
 * owner. The mutex guards the finds, the logs and the scripted settings, which are read before the
 * answer is posted. A scripted setting therefore affects later requests, not answers already
 * prepared.
 */
#include <Sim/CaptureFindHandler.h>

#include <Sim/FaceAlarm.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SnapshotStore.h>

#include <Halvik/CaptureFindCondition.h>
#include <Halvik/FaceFindMessages.h>
#include <Halvik/FindPageRequest.h>

#include <QCryptographicHash>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Sim {
namespace {

QDateTime timeOf(const uint16_t t[6])
{
    return QDateTime(QDate(t[0], t[1], t[2]), QTime(t[3], t[4], t[5]));
}

// Cuts the text to size - 1 bytes and ends it with a zero; size must be at least 1.
void copyText(char* field, size_t size, const std::string& text)
{
    const size_t n = std::min(size - 1, text.size());
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

} // namespace

CaptureFindHandler::CaptureFindHandler(SimHalvikIntelligent* owner, SnapshotStore* store)
    : m_owner(owner), m_store(store)
{
}

// Derives a score of 50 to 99 from the path alone, so the filter in Start and the value reported
// by Page agree for the same snapshot. A first hash byte of 200 gives 50 + 0 = 50, one of 73 gives
// 50 + 23 = 73.
int CaptureFindHandler::SimilarityOf(const SimSnapshot& snapshot)
{
    const QByteArray h = QCryptographicHash::hash(QByteArray::fromStdString(snapshot.facePath),
                                                  QCryptographicHash::Md5);
    return 50 + uint8_t(h.at(0)) % 50;
}

int CaptureFindHandler::Start(int64_t device, const std::vector<int32_t>* channels,
                              const CaptureFindCondition* condition)
{
    if (!channels || !condition)
        return -1;
    StartLog log;
    log.device = device;
    log.channels = *channels;
    log.from = timeOf(condition->time.start);
    log.to = timeOf(condition->time.end);
    log.similarity = condition->similarity;
    log.pictureBytes = condition->bytes ? condition->size : 0;
    // Logs the stated length of the first picture only, or 0 without pictures.
    log.described =
        condition->person.pictures.empty() ? 0 : condition->person.pictures.front().length;

    std::vector<SimSnapshot> results;
    for (SimSnapshot& s : m_store->Find(device, log.channels, log.from, log.to)) {
        if (SimilarityOf(s) >= log.similarity)
            results.push_back(std::move(s));
    }
    std::reverse(results.begin(), results.end()); // newest first

    int64_t handle = 0;
    bool later = false;
    {
        QMutexLocker lock(&m_mutex);
        m_starts.push_back(log);
        handle = m_nextHandle++;
        later = m_totalLater;
        // A scripted total below 0 plays a failed start: no results, handle -1 and nothing filed.
        // Otherwise the real results are repeated or cut to that number: 2 results and a total of
        // 5 give 0, 1, 0, 1, 0. With no real results there is nothing to repeat and the total
        // stays 0.
        if (m_scriptedTotal) {
            const int total = *m_scriptedTotal;
            if (total < 0) {
                results.clear();
                handle = -1;
            } else if (!results.empty()) {
                std::vector<SimSnapshot> cycled;
                for (int i = 0; i < total; ++i)
                    cycled.push_back(results[size_t(i) % results.size()]);
                results.swap(cycled);
            }
        }
        if (handle > 0)
            m_finds[handle] = {device, results};
    }
    const int total = handle < 0 ? -1 : int(results.size());
    m_owner->PostAnswer([this, device, handle, total, later] {
        Halvik::StartFindFaceMsg start{};
        start.head.messageType = Halvik::kMsgStartFindFace;
        start.head.deviceId = device;
        start.handle = handle;
        start.total = later || total < 0 ? -1 : total;
        m_owner->Deliver(&start.head);
        // The start message is enough when it carried the total. A delayed total, or a failed
        // start with -1, is followed by a separate total message.
        if (!later && total >= 0)
            return;
        Halvik::FindFaceTotalMsg totalMessage{};
        totalMessage.messageType = Halvik::kMsgFindFaceTotal;
        totalMessage.total = total;
        m_owner->Deliver(reinterpret_cast<Halvik::HalvikCBMessage*>(&totalMessage));
    });
    return 0;
}

int CaptureFindHandler::Page(int64_t device, const FindPageRequest* request, int tag1, int tag2)
{
    if (!request)
        return -1;
    auto page = std::make_shared<FindPageResult>();
    // Records past the filled ones, and the whole page for an unknown handle, read as zeros.
    std::memset(page.get(), 0, sizeof(FindPageResult));
    // The page holds only pointers to the face paths, so the texts are kept beside it. Growing the
    // vector can move the strings, which is why the pointers are set in the answer, once it is
    // complete.
    auto texts = std::make_shared<std::vector<std::string>>();
    bool known = false;
    int linkState = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_pages.push_back({device, request->handle, request->first, request->count, tag1, tag2});
        linkState = m_linkState;
        auto find = m_finds.find(request->handle);
        // A handle counts only for the device that started the find; any other device gets result
        // -1 and an empty page.
        known = find != m_finds.end() && find->second.device == device;
        if (known) {
            const std::vector<SimSnapshot>& results = find->second.results;
            const int first = std::max(0, request->first);
            const int count = std::clamp(request->count, 0, FindPageResult::kMaxRecords);
            // With 25 results, first 20 and count 10 this fills records 0 to 4 from results 20 to
            // 24 and leaves page->count at 5. A negative first starts at 0, and a count above
            // kMaxRecords is cut to it.
            for (int i = first; i < first + count && i < int(results.size()); ++i) {
                const SimSnapshot& s = results[size_t(i)];
                const int n = page->count++;
                FindPageMatchRecord& m = page->matches[n];
                m.sex = uint8_t(s.sex);
                m.glasses = uint8_t(s.glasses);
                m.age = uint8_t(std::clamp(s.age, 0, 255));
                m.expression = s.expression;
                m.similarity = uint8_t(SimilarityOf(s));
                const QDateTime local = s.time.toLocalTime();
                const QDate d = local.date();
                const QTime t = local.time();
                const int time[6] = {d.year(), d.month(),  d.day(),
                                     t.hour(), t.minute(), t.second()};
                std::copy(time, time + 6, m.time);
                m.channel = s.channel;
                FindPagePersonRecord& p = page->persons[n];
                copyText(p.name, sizeof p.name,
                         FaceAlarm::ToDeviceText(s.person.name).toStdString());
                p.gender = uint8_t(s.sex);
                texts->push_back(s.facePath);
                copyText(p.scenePath, sizeof p.scenePath, s.scenePath);
            }
            // Replaces only the number reported; the records filled above stay as they are.
            if (m_reportedCount)
                page->count = *m_reportedCount;
        }
    }
    m_owner->PostAnswer([this, device, tag1, tag2, known, linkState, page, texts] {
        // The face path texts belong to this answer; they live until every callback returned.
        for (int i = 0; i < std::min<int>(int(texts->size()), FindPageResult::kMaxRecords); ++i)
            page->persons[i].photoPath = (*texts)[size_t(i)].c_str();
        Halvik::FindPageLink link{};
        link.state = linkState;
        Halvik::FindFacePageMsg message{};
        message.messageType = Halvik::kMsgFindFacePage;
        message.result = known ? 0 : -1;
        message.tag1 = tag1;
        message.tag2 = tag2;
        message.deviceId = device;
        message.link = &link;
        message.page = page.get();
        m_owner->Deliver(reinterpret_cast<Halvik::HalvikCBMessage*>(&message));
    });
    return 0;
}

// An empty value brings back the real number of results.
void CaptureFindHandler::SetScriptedTotal(std::optional<int> total)
{
    QMutexLocker lock(&m_mutex);
    m_scriptedTotal = total;
}

void CaptureFindHandler::SetTotalLater(bool later)
{
    QMutexLocker lock(&m_mutex);
    m_totalLater = later;
}

void CaptureFindHandler::SetLinkState(int state)
{
    QMutexLocker lock(&m_mutex);
    m_linkState = state;
}

void CaptureFindHandler::SetReportedCount(std::optional<int> count)
{
    QMutexLocker lock(&m_mutex);
    m_reportedCount = count;
}

// Returns a copy, so the caller can read it while other threads start finds. Starts with a null
// argument are not logged.
std::vector<CaptureFindHandler::StartLog> CaptureFindHandler::Starts() const
{
    QMutexLocker lock(&m_mutex);
    return m_starts;
}

// Pages asked with an unknown handle are logged too, with the values as requested, before any
// clamping.
std::vector<CaptureFindHandler::PageLog> CaptureFindHandler::Pages() const
{
    QMutexLocker lock(&m_mutex);
    return m_pages;
}

} // namespace Sim
