#include "FaceEventViews/FaceDetailDialogs.h"

#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CCaptureDetailDlg.h"

#include <memory>

namespace Orlenta {
namespace FaceDetailDialogs {

void OpenCaptureDetail(ResourceManagerList* resources, const std::string& eventId,
                       const FaceData_info& record, QWidget* parent)
{
    FaceData_info event = record;
    const auto dlg = std::make_unique<CCaptureDetailDlg>(resources, eventId, &event, parent);
    dlg->exec();
}

void OpenCandidateDetail(ResourceManagerList* resources, const std::string& eventId,
                         QWidget* parent)
{
    const auto dlg = std::make_unique<CCandidateDetailDlg>(resources, eventId, parent);
    dlg->exec();
}

} // namespace FaceDetailDialogs
} // namespace Orlenta
