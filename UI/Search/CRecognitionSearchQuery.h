#pragma once

#include "Common/CandidateRecord.h"
#include "Common/RecogInfo_e.h"
#include "Search/CRecognitionSearchCondition.h"

#include <QString>
#include <QVariantList>

#include <vector>

class CFaceDataBaseManager;

namespace Orlenta {

/// The local recognition search over table FaceCandidate: the statement, the checks made on the
/// rows it yields, and the records shown for them.
class CRecognitionSearchQuery
{
public:
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    /// Whether the ages allow a search (the end above the start).
    static bool AgesValid(const CRecognitionSearchCondition& condition);
    /// Whether the name condition can be matched: a name holding a NUL character cannot.
    static bool NameValid(const CRecognitionSearchCondition& condition);

    /// One SELECT of every column in table order, rows in insertion order: the channel pairs (a
    /// pair chosen twice counts once), the time window (so the channel-and-time index serves it),
    /// sex, certificate type, ages and name pattern; every value bound. The time bounds are
    /// StoredTimeText, so a window beyond the stored years still compares. Empty sql for a choice
    /// without channels. The text grows with the choice, up to SQLite's limit of bound values
    /// (16,000 channels and more make the statement fail: no rows).
    static Statement Build(const CRecognitionSearchCondition& condition);

    /// The match shown for a row; the name goes from UTF-8 to the local 8-bit encoding.
    static RecogInfo_e ToRecogInfo(CandidateRecord row);

    /// The search: the kept rows as matches, newest first (the rows walked from the last
    /// inserted). The rows the statement yields are also checked here: a time that is a proper
    /// "yyyy-MM-dd hh:mm:ss" strictly inside the window, and province and city (stored as local
    /// 8-bit text). Nothing for invalid ages, a name that cannot be matched, no channels or a
    /// failed query.
    static std::vector<RecogInfo_e> Run(CFaceDataBaseManager* database,
                                        const CRecognitionSearchCondition& condition);
};

} // namespace Orlenta
