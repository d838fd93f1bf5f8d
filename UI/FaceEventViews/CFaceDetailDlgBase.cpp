#include "FaceEventViews/CFaceDetailDlgBase.h"

#include "Common/FaceData_info.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"
#include "Plugin/Services/CFaceDetectCommon.h"

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>

namespace Orlenta {
namespace {

namespace pictures = DetailDialogPictures;

constexpr int kRecordPage = 0;
constexpr int kScenePage = 1;

} // namespace

CFaceDetailDlgBase::CFaceDetailDlgBase(QWidget* parent)
    : ZtGUI::ZtCustomDialog(NoButton, parent, CloseButtonHint)
{
}

CFaceDetailDlgBase::~CFaceDetailDlgBase()
{
    // The player goes with the base class; it must not reach the dialog's slots then.
    if (m_detail.player)
        disconnect(m_detail.player, nullptr, this, nullptr);
}

void CFaceDetailDlgBase::SetDetailWidgets(const DetailWidgets& widgets)
{
    m_detail = widgets;
}

void CFaceDetailDlgBase::WatchThumbnails()
{
    m_detail.recordThumbnail->installEventFilter(this);
    m_detail.sceneThumbnail->installEventFilter(this);
}

void CFaceDetailDlgBase::ShowScenePicture(const std::string& utf8Path)
{
    const QSize size = pictures::SceneSize();
    auto* scene = new QLabel(m_detail.scenePage);
    scene->setObjectName(QStringLiteral("labelGlobalPicture"));
    scene->setGeometry(QRect(QPoint(0, 0), size));
    scene->setPixmap(pictures::LoadScenePicture(utf8Path, size.width(), size.height()));
}

void CFaceDetailDlgBase::SetSceneThumbnail(const QPixmap& thumbnail)
{
    m_sceneThumbnail = thumbnail;
    m_detail.sceneThumbnail->setPixmap(thumbnail);
}

void CFaceDetailDlgBase::ShowRecordThumbnail(bool paused)
{
    m_detail.recordThumbnail->setPixmap(
        QPixmap::fromImage(pictures::ComposeRecordThumbnail(m_sceneThumbnail, paused)));
}

void CFaceDetailDlgBase::StartPlayback(ResourceManagerList* resources, const FaceData_info& event)
{
    QFaceDevRecordPlayer* player = m_detail.player;
    player->SetResourceManager(resources);
    player->show();
    player->Init();
    connect(player, &QFaceDevRecordPlayer::SignalNoRecord, this, &CFaceDetailDlgBase::OnNoRecord);
    connect(player, &QFaceDevRecordPlayer::SignalPlayPause, this, &CFaceDetailDlgBase::OnPlayPause);

    const QDateTime t = pictures::EventTime(event.DETECTTIME);
    m_playbackResult = player->PlaybackRecord(
        CFaceDetectCommon::MakeCameraId(event.DEVICE_CODE, event.DEVICE_CHANNEL),
        t.addSecs(-pictures::kPlaybackMarginSeconds), t.addSecs(pictures::kPlaybackMarginSeconds));
}

void CFaceDetailDlgBase::ShowNoRecord(const QString& skin)
{
    m_noRecord = true;
    pictures::FillNoRecordBackground(m_detail.player, skin);
}

bool CFaceDetailDlgBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_detail.recordThumbnail) {
            m_detail.pages->setCurrentIndex(kRecordPage);
            if (m_playbackResult == 0 && !m_noRecord) {
                m_paused = !m_paused;
                m_detail.player->PlayPause(m_paused);
                OnPlayPause(m_paused);
            }
            pictures::HighlightThumbnail(m_detail.recordThumbnail, m_detail.sceneThumbnail);
        } else if (watched == m_detail.sceneThumbnail) {
            m_detail.pages->setCurrentIndex(kScenePage);
            pictures::HighlightThumbnail(m_detail.sceneThumbnail, m_detail.recordThumbnail);
        }
    }
    return ZtGUI::ZtCustomDialog::eventFilter(watched, event);
}

} // namespace Orlenta
