#include <Sim/ReAbstractHandler.h>

#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceLibraryMessages.h>

namespace Sim {

ReAbstractHandler::ReAbstractHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store)
{
}

int ReAbstractHandler::Groups(int64_t device, const Halvik::GroupReAbstractRequest* request)
{
    if (!request)
        return -1;
    bool known = m_store->HasDevice(device) && !request->groupIds.empty();
    for (const std::string& id : request->groupIds)
        known = known && m_store->Library(device, id, nullptr);
    const int32_t token = known ? m_nextToken++ : 0;
    if (known) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tokens[token] = true;
    }
    m_owner->PostAnswer([this, device, token] {
        Halvik::GroupReAbstractMsg message{};
        message.head.messageType = Halvik::kMsgReAbstractGroup;
        message.head.deviceId = device;
        message.head.result = token ? 0 : -1;
        message.token = token;
        m_owner->Deliver(&message.head);
        if (!token)
            return;
        int at = 0;
        for (int percent = 0; percent <= 100; percent += 20)
            m_owner->PostAnswer([=] { progress(device, token, percent); }, at += m_stepMs);
    });
    return 0;
}

int ReAbstractHandler::Stop(int64_t device, const int32_t* token)
{
    if (!token)
        return -1;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_tokens.find(*token);
        known = it != m_tokens.end();
        if (known)
            it->second = false;
    }
    m_owner->PostAnswer([this, device, known] {
        Halvik::HalvikCBMessage message{};
        message.messageType = Halvik::kMsgStopReAbstract;
        message.deviceId = device;
        message.result = known ? 0 : -1;
        m_owner->Deliver(&message);
    });
    return 0;
}

int ReAbstractHandler::Persons(int64_t device, const std::vector<std::string>* uids, int marker)
{
    if (!uids)
        return -1;
    const std::vector<std::string> list = *uids;
    m_owner->PostAnswer([this, device, marker, list] {
        Halvik::PersonReAbstractMsg message{};
        message.head.messageType = Halvik::kMsgReAbstractPerson;
        message.head.deviceId = device;
        message.head.result = m_store->HasDevice(device) ? 0 : -1;
        message.requester = marker;
        m_owner->Deliver(&message.head);
        if (message.head.result != 0)
            return;
        int at = 0;
        for (int percent = 25; percent <= 100; percent += 25) {
            m_owner->PostAnswer(
                [=] {
                    if (percent == 100)
                        m_store->SetModelStatus(device, list, 2);
                    progress(device, 0, percent);
                },
                at += m_stepMs);
        }
    });
    return 0;
}

void ReAbstractHandler::progress(int64_t device, int32_t token, int percent)
{
    if (token) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_tokens.find(token);
        if (it == m_tokens.end() || !it->second)
            return;
        if (percent >= 100)
            it->second = false;
    }
    Halvik::ReAbstractProgressMsg message{};
    message.head.messageType = Halvik::kMsgReAbstractProgress;
    message.head.deviceId = device;
    message.percent = percent;
    message.token = token;
    m_owner->Deliver(&message.head);
}

} // namespace Sim
