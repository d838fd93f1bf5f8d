#pragma once

#include "FaceEventViews/CFaceDetailDlgBase.h"
#include "FaceEventViews/CaptureDetailAttributes.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

struct FaceData_info;

namespace Ui {
class CCaptureDetailDlg;
}

namespace Orlenta {

class CFaceDetectPicManager;

/// The modal "Capture Detail" dialog of one face snapshot: face and scene pictures, channel and
/// time, the attribute cells the settings allow, and the device's recording from 10 s before to
/// 10 s after the event. Callers create it with new, run exec() and delete it; the record is the
/// caller's and must outlive the dialog, which reads it again whenever it redraws.
class CCaptureDetailDlg : public CFaceDetailDlgBase
{
    Q_OBJECT
public:
    CCaptureDetailDlg(ResourceManagerList* resources, std::string eventId, FaceData_info* event,
                      QWidget* parent);
    ~CCaptureDetailDlg() override;

    /// The picture manager's glasses picture and the expression picture of a code, each 32x32.
    QPixmap GetGlassPixmap() const;
    QPixmap GetExpressionPixmap(int code) const;

public slots:
    void OnNoRecord() override;
    void OnPlayPause(bool paused) override;

private:
    void applyAttributeSwitches();
    void readExpressText();
    void showEventData();
    void showAttributeCells();
    QPixmap defaultFace() const;

    std::unique_ptr<Ui::CCaptureDetailDlg> m_ui;
    CFaceDetectPicManager* m_picManager = nullptr;
    ResourceManagerList* m_resources = nullptr;
    const FaceData_info* m_event = nullptr;
    QPixmap m_glassPixmap;
    QPixmap m_expressionPixmap;
    CaptureAttributeSwitches m_shown;
    std::string m_eventTime;
    int32_t m_expressionCode = -1;
    int32_t m_glassesCode = -1;
    QString m_glassesText;
    QString m_expressionText;
    QString m_skin = QStringLiteral("DustyBlue");
};

} // namespace Orlenta
