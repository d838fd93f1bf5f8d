#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

/// One CSV line into its fields (LibreOffice's quoting: a doubled quote inside quotes is a quote).
QStringList SplitCsvLine(const QString& line);

/// A spreadsheet file's first sheet as the spreadsheet program (soffice) reads it, one list of
/// fields per row; work holds the program's profile and its CSV. Empty when the program fails.
QList<QStringList> ReadSpreadsheetBack(const QString& file, const QString& work);

} // namespace TestSupport
