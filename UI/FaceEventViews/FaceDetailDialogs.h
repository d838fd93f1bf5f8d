#pragma once

#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <string>

class QWidget;

namespace Orlenta {

/// Opening the detail dialogs of a face event: each is created with new, run modally and
/// deleted when it closes.
namespace FaceDetailDialogs {

/// The capture-detail dialog of a snapshot. The dialog reads the record while it runs; it reads
/// a copy that lives until the dialog is gone.
void OpenCaptureDetail(ResourceManagerList* resources, const std::string& eventId,
                       const FaceData_info& record, QWidget* parent);
/// The candidate-detail dialog of a recognition event.
void OpenCandidateDetail(ResourceManagerList* resources, const std::string& eventId,
                         QWidget* parent);

} // namespace FaceDetailDialogs
} // namespace Orlenta
