#include "Search/CCaptureSearchReport.h"

#include "Search/CCaptureSearchDataManager.h"
#include "Search/ReportFileLink.h"

#include <UICommonMdl/AxExcelFunction.h>

#include <QCoreApplication>

namespace Orlenta {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CCaptureSearch", text);
}

QString eventTypeText(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("FaceDetect");
    case 1:
        return QStringLiteral("FaceRecognition(normal)");
    case 2:
        return QStringLiteral("FaceRecognition(stranger)");
    default:
        return QString();
    }
}

} // namespace

int CCaptureSearchReport::ColumnCount(const std::vector<FaceData_info>& records)
{
    return !records.empty() && records.front().EVENTTYPE != -1 ? 11 : 10;
}

QStringList CCaptureSearchReport::Headers(int columns)
{
    QStringList headers{tr("Channel:"), tr("Time:")};
    if (columns == 11)
        headers << tr("Event Type");
    headers << tr("Gender") << tr("Age:") << tr("Glass:") << tr("Express:") << tr("beard:")
            << tr("Mask:") << tr("Capture:") << tr("Global Picture:");
    return headers;
}

QStringList CCaptureSearchReport::Cells(const FaceData_info& record, int columns, QWidget* parent)
{
    CCaptureSearchDataManager data(parent);
    data.SetRecord(record);
    data.ParseAttributeList(QString::fromStdString(record.FACE_EXPRESS).split(QLatin1Char('+')));
    QStringList cells{QString::fromStdString(record.CHANNELNAME),
                      QString::fromStdString(record.DETECTTIME)};
    if (columns == 11)
        cells << eventTypeText(record.EVENTTYPE);

    cells << CCaptureSearchDataManager::GetSexText(record.SEX) << QString::number(record.AGE)
          << CCaptureSearchDataManager::GetGlassesText(data.GetGlassesCode())
          << CCaptureSearchDataManager::GetExpressionText(data.GetExpressionCode())
          << CCaptureSearchDataManager::GetBeardText(record.BEARD)
          << CCaptureSearchDataManager::GetMaskText(record.MASK)
          << ReportFileLink(record.DETECT_PICPATH)
          << (record.DETECT_GLOBALPICPATH.empty() ? QStringLiteral(" ")
                                                  : ReportFileLink(record.DETECT_GLOBALPICPATH));
    return cells;
}

bool CCaptureSearchReport::Write(UICommonMdl::AxExcelFunction* writer,
                                 const std::vector<FaceData_info>& records, QWidget* parent,
                                 const QDateTime& now)
{
    writer->SetExcelTitleProperty();
    writer->SetMergeCellValue(1, 1, 1, 13,
                              tr("Person Face Data Info") +
                                  now.toString(QStringLiteral("(yyyy-MM-dd-hh-mm-ss)")));
    writer->SetCellHeaderProperty();
    const int columns = ColumnCount(records);
    writer->BeginAddMemory(columns, 2, 1);
    for (const QString& header : Headers(columns))
        writer->AddCellValue(header);
    writer->EndAddMemoryAndSave();

    CCaptureSearchDataManager::BuildTextMaps();
    writer->SetCellContextProperty();
    writer->BeginAddMemory(columns, 3, 1);
    for (const FaceData_info& record : records) {
        const QStringList cells = Cells(record, columns, parent);
        for (int i = 0; i < cells.size(); ++i) {
            if (i == 1)
                writer->AddNoAutoTranCellValue(cells.at(i));
            else
                writer->AddCellValue(cells.at(i));
        }
    }
    writer->EndAddMemoryAndSave();
    return writer->SaveExcel();
}

} // namespace Orlenta
