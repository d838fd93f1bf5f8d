#include "Search/CCaptureLocalSearch.h"

#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/StoredTimeText.h"

#include <QByteArray>
#include <QStringList>

namespace Orlenta {
namespace {

// The number in text[from, to): a sign and digits, 0 for anything else (as QString::toInt).
int codeOf(const std::string& text, size_t from, size_t to)
{
    return QByteArray::fromRawData(text.data() + from, int(to - from)).toInt();
}

// Whether a stored time "yyyy-MM-dd hh:mm:ss" names a real date and time. Texts of that form
// order as their times do, so a valid one is compared as text.
bool isValidTime(const std::string& t)
{
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
        t[16] != ':')
        return false;
    int v[6] = {};
    const int at[6] = {0, 5, 8, 11, 14, 17};
    const int len[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < len[i]; ++k) {
            const char c = t[size_t(at[i] + k)];
            if (c < '0' || c > '9')
                return false;
            v[i] = v[i] * 10 + (c - '0');
        }
    }
    return QDate::isValid(v[0], v[1], v[2]) && QTime::isValid(v[3], v[4], v[5]);
}

struct Window
{
    std::string start;
    std::string end;
};

Window windowOf(const CCaptureLocalSearch::Condition& c)
{
    return {StoredTimeText(c.start).toStdString(), StoredTimeText(c.end).toStdString()};
}

bool accepts(const FaceData_info& row, const CCaptureLocalSearch::Condition& c, const Window& w)
{
    const std::string& time = row.DETECTTIME;
    if (!isValidTime(time) || time < w.start || time > w.end)
        return false;
    const int e = c.attributes ? c.expression : -1;
    const int g = c.attributes ? c.glasses : -1;
    bool any = false;
    bool hasE = e == -1;
    bool hasG = g == -1;
    const std::string& express = row.FACE_EXPRESS;
    for (size_t from = 0; from <= express.size();) {
        size_t to = express.find('+', from);
        if (to == std::string::npos)
            to = express.size();
        if (to > from) {
            const int code = codeOf(express, from, to);
            any = true;
            hasE = hasE || code == e;
            hasG = hasG || code == g;
        }
        from = to + 1;
    }
    if (hasE && hasG)
        return true;
    return !any && (g == 0 || e == 0);
}

} // namespace

void CCaptureLocalSearch::BuildQuery(const Condition& c, QString* sql, QVariantList* values)
{
    values->clear();
    *sql = QStringLiteral("select * from FaceRecognition where DEVICE_CODE = ?");
    values->append(qlonglong(c.device));
    QStringList marks;
    for (int channel : c.channels) {
        marks << QStringLiteral("?");
        values->append(channel);
    }
    *sql += QStringLiteral(" and DEVICE_CHANNEL in (%1)").arg(marks.join(QStringLiteral(", ")));
    // Stored times are "yyyy-MM-dd hh:mm:ss", so text order is time order.
    *sql += QStringLiteral(" and DETECTTIME >= ? and DETECTTIME <= ?");
    values->append(StoredTimeText(c.start));
    values->append(StoredTimeText(c.end));
    if (c.attributes) {
        const std::pair<const char*, int> equal[] = {{" and SEX = ?", c.sex},
                                                     {" and BEARD = ?", c.beard},
                                                     {" and MASK = ?", c.mask},
                                                     {" and RACE = ?", c.race}};
        for (const auto& e : equal) {
            if (e.second != -1) {
                *sql += QLatin1String(e.first);
                values->append(e.second);
            }
        }
        if (c.startAge >= 0 && c.endAge >= 0) {
            *sql += QStringLiteral(" and AGE >= ? and AGE <= ?");
            values->append(c.startAge);
            values->append(c.endAge);
        }
    }
    *sql += QStringLiteral(" order by rowid");
}

bool CCaptureLocalSearch::Accepts(const FaceData_info& row, const Condition& c)
{
    return accepts(row, c, windowOf(c));
}

std::vector<FaceData_info> CCaptureLocalSearch::Run(CFaceDataBaseManager* database,
                                                    const Condition& condition)
{
    std::vector<FaceData_info> found;
    if (!database || condition.channels.isEmpty())
        return found;
    QString sql;
    QVariantList values;
    BuildQuery(condition, &sql, &values);
    std::vector<FaceData_info> rows;
    if (database->QueryRecognition(std::string(), sql, values, &rows) != 0)
        return found;
    const Window window = windowOf(condition);
    found.reserve(rows.size());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (accepts(*it, condition, window))
            found.push_back(std::move(*it));
    }
    return found;
}

} // namespace Orlenta
