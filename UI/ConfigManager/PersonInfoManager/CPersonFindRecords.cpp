#include "ConfigManager/PersonInfoManager/CPersonFindRecords.h"

#include "Common/LocalText.h"

#include <algorithm>
#include <cstring>

namespace Orlenta {
namespace {

void copyText(char* field, size_t size, const QByteArray& text)
{
    const size_t n = std::min(size - 1, size_t(text.size()));
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), n);
}

// Cut at a character boundary, so that no half character is sent.
QByteArray utf8Limited(const QString& text, int maxBytes)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = text.mid(i, len).toUtf8();
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += len;
    }
    return out;
}

} // namespace

CPersonFindRecords::Condition::Condition()
{
    m_condition.buffer = m_buffer.data();
}

void CPersonFindRecords::Fill(Condition* condition, const Filter& f)
{
    PersonFindCondition* c = condition->Get();
    copyText(c->groupId, sizeof c->groupId, f.libraryId.toLatin1());
    copyText(c->groupIdAgain, sizeof c->groupIdAgain, f.libraryId.toLatin1());
    copyText(c->groupName, sizeof c->groupName, f.libraryName.toLatin1());
    const QString name = QStringLiteral("*") + f.name + QStringLiteral("*");
    copyText(c->nameFilter, sizeof c->nameFilter,
             ToLocal8BitLimited(name, int(sizeof c->nameFilter) - 1));
    const QString number = QStringLiteral("*") + f.certificateNo + QStringLiteral("*");
    copyText(c->certificateFilter, sizeof c->certificateFilter,
             utf8Limited(number, int(sizeof c->certificateFilter) - 1));
    c->gender = uint8_t(f.gender);
    c->certificateType = uint8_t(f.certificateType);
    c->modelStatus = f.modelStatus;
}

bool CPersonFindRecords::MakePageRequest(int64_t handle, int first, int count, FindPageRequest* out)
{
    if (handle < 1 || !out)
        return false;
    *out = FindPageRequest();
    out->handle = handle;
    out->first = std::max(0, first);
    out->count = std::clamp(count, 0, FindPageResult::kMaxRecords);
    return true;
}

std::unique_ptr<CPersonFindRecords::Page> CPersonFindRecords::CopyPage(const FindPageResult& source)
{
    auto copy = std::make_unique<Page>();
    std::memcpy(&copy->page, &source, sizeof(FindPageResult));
    const int count = std::clamp(source.count, 0, FindPageResult::kMaxRecords);
    copy->page.count = count;
    auto blocks = std::make_shared<std::vector<std::array<uint8_t, 32>>>(size_t(count));
    auto paths = std::make_shared<std::vector<std::string>>(size_t(count));
    for (int i = 0; i < FindPageResult::kMaxRecords; ++i) {
        FindPageMatchRecord& match = copy->page.matches[i];
        FindPagePersonRecord& person = copy->page.persons[i];
        if (i >= count) {
            match.block = nullptr;
            person.photoPath = nullptr;
            continue;
        }
        std::array<uint8_t, 32>& block = (*blocks)[size_t(i)];
        if (source.matches[i].block)
            std::memcpy(block.data(), source.matches[i].block, block.size());
        match.block = block.data();
        match.blockSize = 32;
        if (source.persons[i].photoPath)
            (*paths)[size_t(i)] = source.persons[i].photoPath;
        person.photoPath = (*paths)[size_t(i)].c_str();
    }
    copy->blocks = blocks;
    copy->photoPaths = paths;
    return copy;
}

std::unique_ptr<CPersonFindRecords::Page>
CPersonFindRecords::CopyAnswerPage(int result, const FindPageResult* source)
{
    if (result != 0 || !source)
        return nullptr;
    return CopyPage(*source);
}

QString CPersonFindRecords::FindRecordText(int64_t handle, int total, int64_t device)
{
    return QStringLiteral("%1#%2#%3").arg(handle).arg(total).arg(device);
}

} // namespace Orlenta
