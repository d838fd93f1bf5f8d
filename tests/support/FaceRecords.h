#pragma once

#include "Common/CandidateRecord.h"
#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace TestSupport {

/// A face event with every field away from its default: a 64-bit device code, texts with quotes
/// and non-ASCII bytes, all 32 expression codes.
FaceData_info FullEvent(const std::string& eventId = "900719925474099331220240102030405");
/// A recognition match with every field away from its default; the name in local 8-bit.
RecogInfo_e FullMatch(const std::string& eventId = "123");
/// A library candidate with every field away from its default.
CandidateRecord FullCandidate(const std::string& eventId = "777");

/// Field-by-field comparisons: "FIELD: <a> != <b>" for each field in which a and b differ, empty
/// when they are alike. QCOMPARE(Differences(got, expected), QString()) names what went wrong.
QString Differences(const FaceData_info& a, const FaceData_info& b);
QString Differences(const RecogInfo_e& a, const RecogInfo_e& b);
QString Differences(const CandidateRecord& a, const CandidateRecord& b);

/// The event ids of records (events, matches or candidates), in their order.
template <typename Record> QStringList EventIds(const std::vector<Record>& records)
{
    QStringList ids;
    for (const Record& record : records)
        ids << QString::fromStdString(record.EVENTID);
    return ids;
}

} // namespace TestSupport
