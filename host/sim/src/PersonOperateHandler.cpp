#include <Sim/PersonOperateHandler.h>

#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/PersonFindMessages.h>

#include <QFile>

#include <algorithm>

namespace Sim {
namespace {

// The photo file of a request (a path in the file system's encoding); empty when it is missing,
// empty or larger than a device takes.
QByteArray readPhoto(const std::string& path)
{
    if (path.empty())
        return {};
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > PersonOperateHandler::kMaxPhotoBytes)
        return {};
    return file.readAll();
}

} // namespace

PersonOperateHandler::PersonOperateHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store)
{
}

int PersonOperateHandler::Operate(int64_t device,
                                  const Halvik::OperateFacerecognitionDB_t* operation, void* user)
{
    if (!operation)
        return -1;
    Halvik::OperateFacerecognitionDB_t echo = *operation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_refuseAll || m_refuse > 0) {
            m_refuse = std::max(0, m_refuse - 1);
            m_log.push_back({device, echo, user, -1});
            return -1;
        }
    }
    const int result = apply(device, &echo);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.push_back({device, echo, user, result});
    }
    m_owner->PostAnswer([this, device, echo, user, result] {
        m_owner->Deliver(Halvik::kMsgPersonOperated, [&](MessageArena& arena) {
            auto* message = arena.Make<Halvik::PersonOperateMsg>();
            message->head.messageType = Halvik::kMsgPersonOperated;
            message->head.deviceId = device;
            message->head.result = result;
            message->operation = echo;
            message->user = user;
            return &message->head;
        });
    });
    return 0;
}

int PersonOperateHandler::apply(int64_t device, Halvik::OperateFacerecognitionDB_t* operation)
{
    PersonEntryRecord& entry = operation->person;
    switch (operation->operation) {
    case Halvik::PersonOperateAdd: {
        StoredPerson person;
        person.photo = readPhoto(operation->photoPath);
        if (person.photo.isEmpty())
            return -1;
        person.entry = entry;
        person.entry.pictures.clear();
        return m_store->AddPerson(device, person, &entry.uid) ? 0 : -1;
    }
    case Halvik::PersonOperateModify:
        return m_store->ModifyPerson(device, entry, readPhoto(operation->photoPath)) ? 0 : -1;
    case Halvik::PersonOperateDelete:
        return m_store->RemovePerson(device, entry.groupId, entry.uid) ? 0 : -1;
    case Halvik::PersonOperateDeleteByUid:
        return m_store->RemovePersonByUid(device, entry.uid) ? 0 : -1;
    default:
        return -1;
    }
}

void PersonOperateHandler::RefuseNext(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse += std::max(0, count);
}

void PersonOperateHandler::SetRefuseAll(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseAll = refuse;
}

std::vector<PersonOperateHandler::OperateLog> PersonOperateHandler::Operations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

void PersonOperateHandler::ClearLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
}

} // namespace Sim
