#pragma once

#include <QString>

class QWidget;

namespace Orlenta {

/// Asks the operator where a report goes: the save dialog offers the formats the writer writes
/// and the name gets the extension of the format written (".xls" becomes ".xlsx"). When that
/// changed the name onto a file that exists, the operator is asked whether to replace it, as the
/// dialog asked for the name typed. Texts are translated in the caller's context. Empty when no
/// spreadsheet writer is there (the operator is told), the dialog is cancelled or the replace
/// question is answered no.
QString ChooseReportFile(QWidget* parent, const char* context, const QString& proposed);

} // namespace Orlenta
