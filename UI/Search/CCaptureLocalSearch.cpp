#include "Search/CCaptureLocalSearch.h"

#include "FaceDataManager/CFaceDataBaseManager.h"

#include <QStringList>

namespace Orlenta {
namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

QList<int> codesOf(const std::string& express)
{
    QList<int> codes;
    for (const QString& part :
         QString::fromStdString(express).split(QLatin1Char('+'), Qt::SkipEmptyParts))
        codes.append(part.toInt());
    return codes;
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
    values->append(c.start.toString(QLatin1String(kTimeFormat)));
    values->append(c.end.toString(QLatin1String(kTimeFormat)));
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
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(row.DETECTTIME), QLatin1String(kTimeFormat));
    if (!time.isValid() || time < c.start || time > c.end)
        return false;
    const int e = c.attributes ? c.expression : -1;
    const int g = c.attributes ? c.glasses : -1;
    const QList<int> codes = codesOf(row.FACE_EXPRESS);
    if ((e == -1 || codes.contains(e)) && (g == -1 || codes.contains(g)))
        return true;
    return codes.isEmpty() && (g == 0 || e == 0);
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
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (Accepts(*it, condition))
            found.push_back(std::move(*it));
    }
    return found;
}

} // namespace Orlenta
