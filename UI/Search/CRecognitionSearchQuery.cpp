#include "Search/CRecognitionSearchQuery.h"

#include "Common/LocalText.h"
#include "FaceDataManager/CFaceDataBaseManager.h"

namespace Orlenta {

namespace {

QString timeText(const QDateTime& time)
{
    return time.toString(QString::fromLatin1(CRecognitionSearchQuery::kTimeFormat));
}

} // namespace

bool CRecognitionSearchQuery::AgesValid(const CRecognitionSearchCondition& condition)
{
    return condition.endAge > condition.startAge;
}

CRecognitionSearchQuery::Statement
CRecognitionSearchQuery::Build(const CRecognitionSearchCondition& condition)
{
    Statement statement;
    QList<QPair<int64_t, int>> channels;
    for (const auto& pair : condition.channels) {
        if (!channels.contains(pair))
            channels.append(pair);
    }
    if (channels.isEmpty())
        return statement;
    // The chosen channels as a table joined on the channel-and-time index: one index range per
    // channel, and no expression that deepens with the number of channels.
    QString sql = QStringLiteral("WITH chosen(code, channel) AS (VALUES ");
    for (int i = 0; i < channels.size(); ++i) {
        sql += i > 0 ? QStringLiteral(", (?, ?)") : QStringLiteral("(?, ?)");
        statement.values << qlonglong(channels[i].first) << qlonglong(channels[i].second);
    }
    sql += QStringLiteral(") SELECT F.* FROM chosen JOIN FaceCandidate AS F"
                          " ON F.DEVICE_CODE = chosen.code AND F.DEVICE_CHANNEL = chosen.channel"
                          " WHERE F.CANDIDATE_TIME > ? AND F.CANDIDATE_TIME < ?");
    statement.values << timeText(condition.startTime) << timeText(condition.endTime);
    if (condition.sex >= 0) {
        sql += QStringLiteral(" AND F.CANDIDATE_SEX = ?");
        statement.values << qlonglong(condition.sex);
    }
    if (condition.moreConditions) {
        if (condition.cardType >= 0) {
            sql += QStringLiteral(" AND F.CANDIDATE_CARDTYPE = ?");
            statement.values << qlonglong(condition.cardType);
        }
        sql += QStringLiteral(" AND F.CANDIDATE_AGE >= ? AND F.CANDIDATE_AGE <= ?"
                              " AND F.CANDIDATE_NAME LIKE ?");
        statement.values << qlonglong(condition.startAge) << qlonglong(condition.endAge)
                         << QStringLiteral("%") + condition.name + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY F.rowid");
    statement.sql = sql;
    return statement;
}

bool CRecognitionSearchQuery::Keeps(const CRecognitionSearchCondition& condition,
                                    const CandidateRecord& row)
{
    const QString text = QString::fromStdString(row.CANDIDATE_TIME);
    const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(kTimeFormat));
    // Only the canonical form: the statement compares the texts, which orders them as times.
    if (!time.isValid() || timeText(time) != text)
        return false;
    if (!(condition.startTime < time && time < condition.endTime))
        return false;
    if (condition.moreConditions && condition.provinceIndex != 0) {
        if (FromLocal8Bit(QByteArray::fromStdString(row.CANDIDATE_PROVINCE)) !=
            condition.provinceName)
            return false;
        if (condition.cityIndex != 0 &&
            FromLocal8Bit(QByteArray::fromStdString(row.CANDIDATE_CITY)) != condition.cityName)
            return false;
    }
    return true;
}

RecogInfo_e CRecognitionSearchQuery::ToRecogInfo(const CandidateRecord& row)
{
    RecogInfo_e info;
    info.CANDIDATE_NAME = ToLocal8Bit(QString::fromStdString(row.CANDIDATE_NAME)).toStdString();
    info.DETECT_PICPATH = row.DETECT_PICPATH;
    info.CANDIDATE_PICPATH = row.CANDIDATE_PICPATH;
    info.EVENTID = row.EVENTID;
    info.DEVICE_CODE = row.DEVICE_CODE;
    info.CANDIDATE_SIMILATY = row.CANDIDATE_SIMILATY;
    info.DEVICE_CHANNEL = row.DEVICE_CHANNEL;
    info.CANDIDATE_TIME = row.CANDIDATE_TIME;
    info.CANDIDATE_GROUPNAME = row.CANDIDATE_GROUPNAME;
    return info;
}

std::vector<RecogInfo_e> CRecognitionSearchQuery::Run(CFaceDataBaseManager* database,
                                                      const CRecognitionSearchCondition& condition)
{
    std::vector<RecogInfo_e> matches;
    if (!database || !AgesValid(condition))
        return matches;
    const Statement statement = Build(condition);
    if (statement.sql.isEmpty())
        return matches;
    std::vector<CandidateRecord> rows;
    if (database->InitCandidateDB() != 0 ||
        database->QueryCandidate(std::string(), statement.sql, statement.values, &rows) != 0)
        return matches;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (Keeps(condition, *row))
            matches.push_back(ToRecogInfo(*row));
    }
    return matches;
}

} // namespace Orlenta
