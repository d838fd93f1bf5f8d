#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QPixmap>

#include <cstdint>
#include <string>

class QLabel;
class QStackedWidget;
struct FaceData_info;

namespace Orlenta {

class QFaceDevRecordPlayer;

/// What the capture-detail and candidate-detail dialogs do alike: the recording page and the
/// scene picture page, switched by the record and scene thumbnails; the record thumbnail pauses
/// and resumes the recording while one plays; the no-record look when the player has none.
class CFaceDetailDlgBase : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    ~CFaceDetailDlgBase() override;

public slots:
    /// Connected to the player's SignalNoRecord.
    virtual void OnNoRecord() = 0;
    /// Connected to the player's SignalPlayPause; also redraws the thumbnails after the operator
    /// paused (true) or resumed the recording with the record thumbnail.
    virtual void OnPlayPause(bool paused) = 0;

protected:
    /// The widgets of the dialog's form that the shared part drives.
    struct DetailWidgets
    {
        QStackedWidget* pages = nullptr;
        QFaceDevRecordPlayer* player = nullptr;
        QWidget* scenePage = nullptr;
        QLabel* recordThumbnail = nullptr;
        QLabel* sceneThumbnail = nullptr;
    };

    explicit CFaceDetailDlgBase(QWidget* parent);

    void SetDetailWidgets(const DetailWidgets& widgets);
    /// Watches both thumbnails.
    void WatchThumbnails();
    /// The scene picture page: the picture at a UTF-8 path (the default scene picture when the
    /// path is empty) at the scene size.
    void ShowScenePicture(const std::string& utf8Path);
    /// The scene thumbnail, decoded once: shown as it is and under the record thumbnail's icon.
    void SetSceneThumbnail(const QPixmap& thumbnail);
    /// The record thumbnail: the scene thumbnail under the paused (or playing) icon.
    void ShowRecordThumbnail(bool paused);
    /// Hands the resource list to the player, starts it and plays the event's camera from 10 s
    /// before to 10 s after the event time.
    void StartPlayback(ResourceManagerList* resources, const FaceData_info& event);
    /// Marks the dialog as without record (the record thumbnail stops toggling) and fills the
    /// player with the skin's default scene picture.
    void ShowNoRecord(const QString& skin);
    bool eventFilter(QObject* watched, QEvent* event) override;

    DetailWidgets m_detail;
    bool m_paused = false;
    int32_t m_playbackResult = -1;
    bool m_noRecord = false;
    QPixmap m_sceneThumbnail;
};

} // namespace Orlenta
