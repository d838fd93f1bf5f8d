#include <Sim/PersonFindHandler.h>

#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/FindPageRequest.h>
#include <Halvik/PersonFindCondition.h>
#include <Halvik/PersonFindMessages.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Sim {
namespace {

// The zero-terminated text of a fixed field, never reading past it.
QByteArray fieldText(const char* field, size_t size)
{
    return QByteArray(field, int(strnlen(field, size)));
}

template <size_t N> void copyText(char (&field)[N], const std::string& text)
{
    const size_t n = std::min(N - 1, text.size());
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

// A "*" pattern over bytes: "*" stands for any run of bytes, every other byte for itself.
bool globMatch(const QByteArray& pattern, const std::string& text)
{
    size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < size_t(pattern.size()) && pattern[int(p)] == '*') {
            star = p++;
            resume = t;
        } else if (p < size_t(pattern.size()) && pattern[int(p)] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < size_t(pattern.size()) && pattern[int(p)] == '*')
        ++p;
    return p == size_t(pattern.size());
}

bool modelled(int status)
{
    return status == 2 || status == 3;
}

void fillRecord(MessageArena& arena, const StoredPerson& person, FindPageMatchRecord* match,
                FindPagePersonRecord* record)
{
    const PersonEntryRecord& e = person.entry;
    unsigned char* block = arena.Bytes(32);
    std::memcpy(block, e.uid.data(), std::min<size_t>(32, e.uid.size()));
    match->block = block;
    match->blockSize = 32;
    match->sex = e.gender;
    copyText(record->name, e.name);
    record->birthYear = e.birthYear;
    record->birthMonth = e.birthMonth;
    record->birthDay = e.birthDay;
    record->gender = e.gender;
    copyText(record->certificateNo, e.certificateNo);
    record->photoPath = arena.Text(FaceLibraryStore::PhotoPath(e.groupId, e.uid));
    record->certificateType = uint8_t(e.certificateType);
    copyText(record->province, e.province);
    copyText(record->city, e.city);
    copyText(record->uid, e.uid);
    copyText(record->nation, e.nation);
    copyText(record->identifier, e.identifier);
    copyText(record->groupId, e.groupId);
    copyText(record->groupName, e.groupName);
    copyText(record->address, e.address);
    record->modelStatus = person.modelStatus;
}

} // namespace

PersonFindHandler::PersonFindHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store)
{
}

bool PersonFindHandler::Matches(const StoredPerson& person, const PersonFindCondition& c)
{
    const PersonEntryRecord& e = person.entry;
    if (!globMatch(fieldText(c.nameFilter, sizeof c.nameFilter), e.name))
        return false;
    if (!globMatch(fieldText(c.certificateFilter, sizeof c.certificateFilter), e.certificateNo))
        return false;
    if (c.gender != 0 && c.gender != 255 && c.gender != e.gender)
        return false;
    if (c.certificateType != 0 && c.certificateType != 255 &&
        int(c.certificateType) != e.certificateType)
        return false;
    switch (c.modelStatus) {
    case 0:
        return true;
    case 2:
        return modelled(person.modelStatus);
    case 1:
        return !modelled(person.modelStatus);
    default:
        return person.modelStatus == c.modelStatus;
    }
}

int PersonFindHandler::Start(int64_t device, const PersonFindCondition* condition, Kind kind)
{
    if (!condition)
        return -1;
    StartLog log;
    log.device = device;
    log.kind = kind;
    log.groupId = fieldText(condition->groupId, sizeof condition->groupId).toStdString();
    log.groupIdAgain =
        fieldText(condition->groupIdAgain, sizeof condition->groupIdAgain).toStdString();
    log.nameFilter = fieldText(condition->nameFilter, sizeof condition->nameFilter);
    log.certificateFilter =
        fieldText(condition->certificateFilter, sizeof condition->certificateFilter);
    log.gender = condition->gender;
    log.certificateType = condition->certificateType;
    log.modelStatus = condition->modelStatus;
    log.bufferSize = condition->bufferSize;
    log.buffer = condition->buffer != nullptr;

    std::vector<StoredPerson> persons;
    const bool known = m_store->Persons(device, log.groupId, &persons);
    Find find{device, kind, log.groupId, {}};
    for (const StoredPerson& person : persons) {
        if (Matches(person, *condition))
            find.uids.push_back(person.entry.uid);
    }
    int64_t handle = 0;
    int shrink = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_starts.push_back(log);
        if (m_refuse > 0) {
            --m_refuse;
            return -1;
        }
        shrink = m_shrink;
        if (known) {
            handle = m_nextHandle++;
            m_finds[handle] = find;
        }
    }
    if (known && shrink > 0)
        m_store->Shrink(device, log.groupId, shrink);
    const int total = int(find.uids.size());
    const uint32_t type =
        kind == GroupFind ? Halvik::kMsgStartFindGroupPerson : Halvik::kMsgStartFindFaceDBPerson;
    m_owner->PostAnswer([this, device, handle, total, type, known] {
        m_owner->Deliver(type, [&](MessageArena& arena) {
            auto* message = arena.Make<Halvik::PersonFindStartMsg>();
            message->head.messageType = type;
            message->head.deviceId = device;
            message->head.result = known ? 0 : -1;
            message->handle = handle;
            message->total = known ? total : 0;
            return &message->head;
        });
    });
    return 0;
}

int PersonFindHandler::Page(int64_t device, const FindPageRequest* request, int tag1, int tag2)
{
    return page(device, request, tag1, tag2, GroupFind);
}

int PersonFindHandler::LibraryPage(int64_t device, const FindPageRequest* request)
{
    return page(device, request, 0, 0, LibraryFind);
}

int PersonFindHandler::page(int64_t device, const FindPageRequest* request, int tag1, int tag2,
                            Kind kind)
{
    if (!request)
        return -1;
    std::string groupId;
    std::vector<std::string> wanted;
    bool known = false;
    bool duplicates = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pages.push_back(
            {device, request->handle, request->first, request->count, tag1, tag2, kind});
        auto it = m_finds.find(request->handle);
        known = it != m_finds.end() && it->second.device == device && it->second.kind == kind &&
                request->first >= 0 && request->count >= 0;
        if (known) {
            const std::vector<std::string>& uids = it->second.uids;
            const size_t first = std::min(uids.size(), size_t(request->first));
            const size_t count = size_t(std::min(request->count, FindPageResult::kMaxRecords));
            const size_t end = std::min(uids.size(), first + count);
            groupId = it->second.groupId;
            wanted.assign(uids.begin() + long(first), uids.begin() + long(end));
        }
        duplicates = m_duplicates;
    }
    auto records = std::make_shared<std::vector<StoredPerson>>();
    if (known) {
        m_store->PersonsByUid(device, groupId, wanted, records.get());
        if (duplicates && records->size() > 1)
            records->back() = records->front();
    }
    m_owner->PostAnswer([this, device, tag1, tag2, kind, known, records] {
        const uint32_t type =
            kind == GroupFind ? Halvik::kMsgFindFacePage : Halvik::kMsgFindFaceDBPersonPage;
        m_owner->Deliver(type, [&](MessageArena& arena) -> Halvik::HalvikCBMessage* {
            auto* page = reinterpret_cast<FindPageResult*>(arena.Bytes(sizeof(FindPageResult)));
            page->count = int32_t(records->size());
            for (size_t i = 0; i < records->size(); ++i)
                fillRecord(arena, (*records)[i], &page->matches[i], &page->persons[i]);
            if (kind == LibraryFind) {
                auto* message = arena.Make<Halvik::PersonFindPageMsg>();
                message->head.messageType = type;
                message->head.deviceId = device;
                message->head.result = known ? 0 : -1;
                message->page = page;
                return &message->head;
            }
            auto* link = arena.Make<Halvik::FindPageLink>();
            auto* message = arena.Make<Halvik::FindFacePageMsg>();
            message->messageType = type;
            message->result = known ? 0 : -1;
            message->tag1 = tag1;
            message->tag2 = tag2;
            message->deviceId = device;
            message->link = link;
            message->page = page;
            return reinterpret_cast<Halvik::HalvikCBMessage*>(message);
        });
    });
    return 0;
}

void PersonFindHandler::RefuseNext(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse += std::max(0, count);
}

void PersonFindHandler::SetShrinkAfterFind(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shrink = std::max(0, count);
}

void PersonFindHandler::SetDuplicateUids(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicates = on;
}

std::vector<PersonFindHandler::StartLog> PersonFindHandler::Starts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_starts;
}

std::vector<PersonFindHandler::PageLog> PersonFindHandler::Pages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pages;
}

void PersonFindHandler::ClearLogs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starts.clear();
    m_pages.clear();
}

} // namespace Sim
