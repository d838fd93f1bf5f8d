#pragma once

#include "Common/FaceData_info.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

class QWidget;

namespace UICommonMdl {
class AxExcelFunction;
}

namespace Orlenta {

/// The "Person Face Data Info" report of the capture search: a title row, a header row and one
/// row per snapshot (channel, time, event type when the first record has one, attributes and
/// links to the picture files).
class CCaptureSearchReport
{
public:
    /// 11 when the first record has an event type (EVENTTYPE not -1), else 10.
    static int ColumnCount(const std::vector<FaceData_info>& records);
    static QStringList Headers(int columns);
    /// The cells of one record's row, in column order.
    static QStringList Cells(const FaceData_info& record, int columns, QWidget* parent);
    /// Writes the rows through an opened writer and saves; false when the file was not saved.
    static bool Write(UICommonMdl::AxExcelFunction* writer,
                      const std::vector<FaceData_info>& records, QWidget* parent,
                      const QDateTime& now = QDateTime::currentDateTime());
};

} // namespace Orlenta
