#include <Sim/RecognitionFindHandler.h>

#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/RecognitionFindRequest.h>

namespace Sim {

RecognitionFindHandler::RecognitionFindHandler(SimHalvikIntelligent* owner) : m_owner(owner) {}

int RecognitionFindHandler::Start(int64_t device, const RecognitionFindRequest* request)
{
    if (!request)
        return -1;
    Answer(device, m_nextHandle++);
    return 0;
}

int RecognitionFindHandler::Page(int64_t device, int64_t handle, int, int)
{
    if (handle < 1)
        return -1;
    Answer(device, handle);
    return 0;
}

void RecognitionFindHandler::Answer(int64_t device, int64_t handle)
{
    m_owner->PostAnswer([this, device, handle] {
        Halvik::StartFindFaceFileMsg message{};
        message.head.messageType = Halvik::kMsgStartFindFaceFile;
        message.head.deviceId = device;
        message.handle = handle;
        message.total = 0;
        m_owner->Deliver(&message.head);
    });
}

} // namespace Sim
