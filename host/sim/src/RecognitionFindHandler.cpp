#include <Sim/RecognitionFindHandler.h>

#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/RecognitionFindRequest.h>

#include <algorithm>
#include <iterator>

namespace Sim {

RecognitionFindHandler::RecognitionFindHandler(SimHalvikIntelligent* owner) : m_owner(owner) {}

int RecognitionFindHandler::Start(int64_t device, const RecognitionFindRequest* request)
{
    if (!request)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastStart.device = device;
        std::copy(std::begin(request->start), std::end(request->start), m_lastStart.start.begin());
        std::copy(std::begin(request->end), std::end(request->end), m_lastStart.end.begin());
    }
    Answer(device, m_nextHandle++);
    return 0;
}

int RecognitionFindHandler::Page(int64_t device, int64_t handle, int first, int count)
{
    if (handle < 1)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastPage = {device, handle, first, count};
    }
    Answer(device, handle);
    return 0;
}

void RecognitionFindHandler::SetTotal(int total)
{
    m_total = total;
}

RecognitionFindHandler::StartRequest RecognitionFindHandler::LastStart() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastStart;
}

RecognitionFindHandler::PageRequest RecognitionFindHandler::LastPage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPage;
}

void RecognitionFindHandler::Answer(int64_t device, int64_t handle)
{
    const int total = m_total;
    m_owner->PostAnswer([this, device, handle, total] {
        Halvik::StartFindFaceFileMsg message{};
        message.head.messageType = Halvik::kMsgStartFindFaceFile;
        message.head.deviceId = device;
        message.handle = handle;
        message.total = total;
        m_owner->Deliver(&message.head);
    });
}

} // namespace Sim
