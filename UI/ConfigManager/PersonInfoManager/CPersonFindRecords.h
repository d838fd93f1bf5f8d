#pragma once

#include <Halvik/FindPageRequest.h>
#include <Halvik/FindPageResult.h>
#include <Halvik/PersonFindCondition.h>

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orlenta {

/// The records of a person find in a device face library: the start condition, the page request
/// and the result page handed to the main thread, and the text that names a started find.
class CPersonFindRecords
{
public:
    /// What a person find looks for; each writer sets what it asks by.
    struct Filter
    {
        QString libraryId;
        QString libraryName; ///< "" for the person search across libraries
        QString name;
        QString certificateNo;
        int gender = 0;          ///< -1 all, 1 male, 2 female; 0 left unset
        int certificateType = 0; ///< -1 all, 1 identity card, 2 passport; 0 left unset
        int modelStatus = 0;     ///< 0 all
    };

    /// A start condition with the 256-byte buffer it points to; the buffer lives as long as the
    /// condition.
    class Condition
    {
    public:
        Condition();
        Condition(const Condition&) = delete;
        Condition& operator=(const Condition&) = delete;
        PersonFindCondition* Get() { return &m_condition; }

    private:
        PersonFindCondition m_condition;
        std::array<uint8_t, 256> m_buffer{};
    };

    /// A result page copied out of its message: the 32-byte blocks and photo path texts it points
    /// to are copies that live as long as any copy of the page. A plain value for queued signals.
    struct Page
    {
        FindPageResult page;
        std::shared_ptr<const std::vector<std::array<uint8_t, 32>>> blocks;
        std::shared_ptr<const std::vector<std::string>> photoPaths;
    };

    /// Writes the filter into the condition (texts cut so that their terminating zero fits).
    static void Fill(Condition* condition, const Filter& filter);
    /// false (nothing to send) for a handle below 1; count clamped to 0..20.
    static bool MakePageRequest(int64_t handle, int first, int count, FindPageRequest* out);
    /// Copies a page during its callback: at most 20 records, the blocks and photo paths included.
    static std::unique_ptr<Page> CopyPage(const FindPageResult& source);
    /// The page of a page answer, copied; none for a failed answer or one that carries no page.
    static std::unique_ptr<Page> CopyAnswerPage(int result, const FindPageResult* source);
    /// "<handle>#<total>#<device>".
    static QString FindRecordText(int64_t handle, int total, int64_t device);
};

} // namespace Orlenta

Q_DECLARE_METATYPE(Orlenta::CPersonFindRecords::Page)
