/*
 * Answers requests on the face groups of a device: query, add, modify, delete, link and bind. The
 * methods follow one pattern: refuse null arguments with -1, copy the rest, and post an answer
 * that calls the store and delivers the result. A return value of 0 therefore means that an answer
 * will come, not that the operation succeeded.
 */
#include <Sim/FaceGroupHandler.h>

#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceLibraryMessages.h>

namespace Sim {

FaceGroupHandler::FaceGroupHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store)
{
}

int FaceGroupHandler::Query(int64_t device, const std::string* id)
{
    if (!id)
        return -1;
    m_owner->PostAnswer([this, device, id = *id] {
        Halvik::QueryFaceGroupMsg message{};
        message.head.messageType = Halvik::kMsgQueryFaceGroup;
        message.head.deviceId = device;
        message.groupId = id;
        // The store is asked when the answer runs, so the reply reflects operations whose answers
        // ran before it.
        message.head.result = m_store->Query(device, id, &message.groups) ? 0 : -1;
        m_owner->Deliver(&message.head);
    });
    return 0;
}

int FaceGroupHandler::Operate(int64_t device, int operation,
                              const Halvik::FaceLibraryGroupRecord* group, const std::string* id)
{
    if (!group)
        return -1;
    // A separate id takes precedence over the one in the record, so a modify can name one group
    // and carry a record with another id.
    const std::string groupId = id ? *id : group->groupId;
    m_owner->PostAnswer([this, device, operation, record = *group, groupId] {
        Halvik::OperateFaceGroupMsg message{};
        message.head.messageType = Halvik::kMsgOperateFaceGroup;
        message.head.deviceId = device;
        message.operation = operation;
        message.groupId = groupId;
        message.group = record;
        bool ok = false;
        switch (operation) {
        case Halvik::FaceGroupAdd:
            // The store writes the id of the new group into message.groupId. It is then copied
            // into the record so that both agree; after a failure the record goes back as it was
            // sent.
            ok = m_store->Add(device, record, &message.groupId);
            if (ok)
                message.group.groupId = message.groupId;
            break;
        case Halvik::FaceGroupModify:
            ok = m_store->Modify(device, groupId, record);
            break;
        case Halvik::FaceGroupDelete:
            ok = m_store->Remove(device, groupId);
            break;
        // An unknown operation is still answered, with result -1.
        default:
            break;
        }
        message.head.result = ok ? 0 : -1;
        m_owner->Deliver(&message.head);
    });
    return 0;
}

int FaceGroupHandler::Link(int64_t device, int kind, const Halvik::FaceGroupLinkRequest* request)
{
    if (!request)
        return -1;
    m_owner->PostAnswer([this, device, kind, copy = *request] {
        Halvik::GroupLinkageMsg message{};
        message.head.messageType = Halvik::kMsgGroupLinkage;
        message.head.deviceId = device;
        message.operation = kind;
        // The comparison comes first, so a kind other than 1 fails without calling the store.
        message.head.result = kind == 1 && m_store->Link(device, copy) ? 0 : -1;
        m_owner->Deliver(&message.head);
    });
    return 0;
}

// Serves both directions: the flag picks the message type as well as the store call, and the two
// must stay in step.
int FaceGroupHandler::Bind(int64_t device, const std::string* id,
                           const std::vector<Halvik::GroupChannelBind_t>* channels, bool bind)
{
    if (!id || !channels)
        return -1;
    m_owner->PostAnswer([this, device, bind, groupId = *id, list = *channels] {
        Halvik::HalvikCBMessage message{};
        message.messageType =
            bind ? Halvik::kMsgBindGroupChannels : Halvik::kMsgUnbindGroupChannels;
        message.deviceId = device;
        const bool ok =
            bind ? m_store->Bind(device, groupId, list) : m_store->Unbind(device, groupId, list);
        message.result = ok ? 0 : -1;
        m_owner->Deliver(&message);
    });
    return 0;
}

} // namespace Sim
