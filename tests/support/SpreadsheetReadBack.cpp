/*
 * Converts a spreadsheet to CSV with an external program and splits the result into rows of
 * fields.
 */
#include "SpreadsheetReadBack.h"

#include <QChar>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace TestSupport {

QStringList SplitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Must be tested before the single quote, which would end the quoted part: "a""b",c gives
        // the fields a"b and c.
        if (c == '"' && quoted && i + 1 < line.size() && line.at(i + 1) == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here; an empty line gives one empty
    // field.
    return fields << field;
}

QList<QStringList> ReadSpreadsheetBack(const QString& file, const QString& work)
{
    QProcess soffice;
    // A profile of its own keeps the run apart from a soffice already open. Comma and double quote
    // (44, 34) are what SplitCsvLine expects.
    soffice.start("soffice", {"-env:UserInstallation=file://" + work + "/profile", "--headless",
                              "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                              "--outdir", work + "/csv", file});
    if (!soffice.waitForFinished(120000) || soffice.exitCode() != 0)
        return {};
    // completeBaseName drops only the last suffix: list.v2.xlsx becomes list.v2.csv.
    QFile csv(work + "/csv/" + QFileInfo(file).completeBaseName() + ".csv");
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts))
        rows << SplitCsvLine(line.trimmed());
    return rows;
}

} // namespace TestSupport
