#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>

struct FaceData_info;

namespace Orlenta {

class CCaptureDetailDlgForm;
class CFaceDetectPicManager;

/// The modal "Capture Detail" dialog of one face snapshot: face and scene pictures, channel and
/// time, the attribute cells the settings allow, and the device's recording from 10 s before to
/// 10 s after the event. Callers create it with new, run exec() and delete it; the record is the
/// caller's and must outlive the dialog, which reads it again whenever it redraws.
class CCaptureDetailDlg : public ZtGUI::ZtCustomDialog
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
    void OnNoRecord();
    void OnPlayPause(bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyAttributeSwitches();
    void readExpressText();
    void showEventData();
    void showAttributeCells();
    void startPlayback();
    QPixmap sceneThumbnail() const;
    void showThumbnails(bool paused);
    QPixmap defaultFace() const;

    CCaptureDetailDlgForm* m_form = nullptr;
    CFaceDetectPicManager* m_picManager = nullptr;
    ResourceManagerList* m_resources = nullptr;
    const FaceData_info* m_event = nullptr;
    QPixmap m_glassPixmap;
    QPixmap m_expressionPixmap;
    bool m_sexShown = true;
    bool m_ageShown = true;
    bool m_expressionShown = true;
    bool m_glassesShown = true;
    bool m_raceShown = true;
    bool m_maskShown = true;
    bool m_beardShown = true;
    std::string m_eventTime;
    int32_t m_expressionCode = -1;
    int32_t m_glassesCode = -1;
    QString m_glassesText;
    QString m_expressionText;
    bool m_paused = false;
    int32_t m_playbackResult = -1;
    QString m_skin = QStringLiteral("DustyBlue");
};

} // namespace Orlenta
