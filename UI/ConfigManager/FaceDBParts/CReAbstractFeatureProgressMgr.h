#pragma once

#include "ConfigManager/FaceDBParts/CProgressDlg.h"

namespace Orlenta {

/// The progress dialog of a feature re-extraction.
class CReAbstractFeatureProgressMgr : public CProgressDlg
{
    Q_OBJECT
public:
    explicit CReAbstractFeatureProgressMgr(QWidget* parent = nullptr);

public slots:
    /// Running (state 0): asks to stop; otherwise asks to close.
    void OnBtnStopOper() override;
};

} // namespace Orlenta
