#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"

namespace Orlenta {

CReAbstractFeatureProgressMgr::CReAbstractFeatureProgressMgr(QWidget* parent) : CProgressDlg(parent)
{
    SetTitle(tr("Re-abstract progress"));
}

void CReAbstractFeatureProgressMgr::OnBtnStopOper()
{
    if (GetState() != 0)
        emit signalFinishOper();
    else
        emit signalStopOper();
}

} // namespace Orlenta
