#pragma once

#include "Common/RecogInfo_e.h"
#include "Search/CRecognitionSearchCondition.h"

#include <QObject>

#include <vector>

class CFaceDataBaseManager;

namespace Orlenta {

/// The conditions and the local query of the "Recognition Search" page. The page writes the
/// conditions before each search; the results come back through sgnUpdateViewInfo.
class CRecognitionSearchDataMgr : public QObject
{
    Q_OBJECT
public:
    /// database: the store searched; null means the process-wide manager.
    explicit CRecognitionSearchDataMgr(QObject* parent = nullptr,
                                       CFaceDataBaseManager* database = nullptr);

    CRecognitionSearchCondition& Condition() { return m_condition; }
    const CRecognitionSearchCondition& Condition() const { return m_condition; }

    /// Searches FaceCandidate with the conditions and emits the matches, newest first. Ages
    /// whose end is not above the start are refused with a notification; nothing is emitted.
    void SearchLocalCandidates();

signals:
    void sgnUpdateViewInfo(std::vector<RecogInfo_e> records, int count);

private:
    CFaceDataBaseManager* m_database = nullptr;
    CRecognitionSearchCondition m_condition;
};

} // namespace Orlenta
