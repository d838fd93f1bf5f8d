#include "FaceEventViews/FaceDetailDialogs.h"

#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CCaptureDetailDlg.h"

namespace Orlenta {
namespace FaceDetailDialogs {

void OpenCaptureDetail(ResourceManagerList* resources, const std::string& eventId,
                       const FaceData_info& record, QWidget* parent)
{
    FaceData_info event = record;
    auto* dlg = new CCaptureDetailDlg(resources, eventId, &event, parent);
    dlg->exec();
    delete dlg;
}

void OpenCandidateDetail(ResourceManagerList* resources, const std::string& eventId,
                         QWidget* parent)
{
    auto* dlg = new CCandidateDetailDlg(resources, eventId, parent);
    dlg->exec();
    delete dlg;
}

} // namespace FaceDetailDialogs
} // namespace Orlenta
