#include "Search/CRecognitionSearchQuery.h"

#include "Common/LocalText.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/StoredTimeText.h"

#include <QSet>

#include <algorithm>
#include <string>

namespace Orlenta {

namespace {

/// Whether text is a valid time written "yyyy-MM-dd hh:mm:ss". Only this form compares as text in
/// the order of the times, which the statement relies on.
bool isCanonicalTime(const std::string& text)
{
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof(pattern) - 1)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    const auto number = [&](size_t at, size_t length) {
        return std::stoi(text.substr(at, length));
    };
    return QDate::isValid(number(0, 4), number(5, 2), number(8, 2)) &&
           QTime::isValid(number(11, 2), number(14, 2), number(17, 2));
}

/// The checks of the rows the statement yields, prepared once per search.
class RowChecks
{
public:
    explicit RowChecks(const CRecognitionSearchCondition& c)
        : m_start(StoredTimeText(c.startTime).toStdString()),
          m_end(StoredTimeText(c.endTime).toStdString()),
          m_province(c.moreConditions && c.provinceIndex != 0),
          m_city(m_province && c.cityIndex != 0), m_provinceName(c.provinceName),
          m_cityName(c.cityName)
    {
    }

    /// A proper time strictly inside the window (compared as text, as the statement does), and
    /// the province and city when asked for.
    bool Keeps(const CandidateRecord& row) const
    {
        if (!isCanonicalTime(row.CANDIDATE_TIME) || !(m_start < row.CANDIDATE_TIME) ||
            !(row.CANDIDATE_TIME < m_end))
            return false;
        if (m_province &&
            FromLocal8Bit(QByteArray::fromStdString(row.CANDIDATE_PROVINCE)) != m_provinceName)
            return false;
        return !m_city ||
               FromLocal8Bit(QByteArray::fromStdString(row.CANDIDATE_CITY)) == m_cityName;
    }

private:
    std::string m_start;
    std::string m_end;
    bool m_province;
    bool m_city;
    QString m_provinceName;
    QString m_cityName;
};

} // namespace

bool CRecognitionSearchQuery::AgesValid(const CRecognitionSearchCondition& condition)
{
    return condition.endAge > condition.startAge;
}

bool CRecognitionSearchQuery::NameValid(const CRecognitionSearchCondition& condition)
{
    // The database's pattern match ends a text at its first NUL: "\0" would match every name.
    return !condition.moreConditions || !condition.name.contains(QChar(0));
}

CRecognitionSearchQuery::Statement
CRecognitionSearchQuery::Build(const CRecognitionSearchCondition& condition)
{
    Statement statement;
    QList<QPair<int64_t, int>> channels;
    QSet<QPair<int64_t, int>> seen;
    seen.reserve(condition.channels.size());
    for (const auto& pair : condition.channels) {
        if (!seen.contains(pair)) {
            seen.insert(pair);
            channels.append(pair);
        }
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
    statement.values << StoredTimeText(condition.startTime) << StoredTimeText(condition.endTime);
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

RecogInfo_e CRecognitionSearchQuery::ToRecogInfo(CandidateRecord row)
{
    RecogInfo_e info;
    const bool ascii = std::all_of(row.CANDIDATE_NAME.cbegin(), row.CANDIDATE_NAME.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII reads the same in UTF-8 and in the local encoding.
    info.CANDIDATE_NAME =
        ascii ? std::move(row.CANDIDATE_NAME)
              : ToLocal8Bit(QString::fromStdString(row.CANDIDATE_NAME)).toStdString();
    info.DETECT_PICPATH = std::move(row.DETECT_PICPATH);
    info.CANDIDATE_PICPATH = std::move(row.CANDIDATE_PICPATH);
    info.EVENTID = std::move(row.EVENTID);
    info.DEVICE_CODE = row.DEVICE_CODE;
    info.CANDIDATE_SIMILATY = row.CANDIDATE_SIMILATY;
    info.DEVICE_CHANNEL = row.DEVICE_CHANNEL;
    info.CANDIDATE_TIME = std::move(row.CANDIDATE_TIME);
    info.CANDIDATE_GROUPNAME = std::move(row.CANDIDATE_GROUPNAME);
    return info;
}

std::vector<RecogInfo_e> CRecognitionSearchQuery::Run(CFaceDataBaseManager* database,
                                                      const CRecognitionSearchCondition& condition)
{
    std::vector<RecogInfo_e> matches;
    if (!database || !AgesValid(condition) || !NameValid(condition))
        return matches;
    const Statement statement = Build(condition);
    if (statement.sql.isEmpty())
        return matches;
    std::vector<CandidateRecord> rows;
    if (database->InitCandidateDB() != 0 ||
        database->QueryCandidate(std::string(), statement.sql, statement.values, &rows) != 0)
        return matches;
    const RowChecks checks(condition);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (checks.Keeps(*row))
            matches.push_back(ToRecogInfo(std::move(*row)));
    }
    return matches;
}

} // namespace Orlenta
