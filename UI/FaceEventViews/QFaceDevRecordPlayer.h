#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <Pelm/IPicAccessListener.h>
#include <Pelm/IPlaybackService.h>

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <cstdint>

class QTimer;

namespace Pelm {
class IRenderService;
struct RenderMessage;
} // namespace Pelm

namespace Orlenta {

class QPlaybackPlayerControl;

/// The small video widget of the detail dialogs: plays the device's recording of one camera over
/// a time range through the host's playback client and render service, with a progress bar over
/// its bottom edge, and pauses at the end of the range. Host threads only raise queued signals;
/// everything else runs on the GUI thread.
class QFaceDevRecordPlayer : public QWidget,
                             public Pelm::IPlaybackListener,
                             public Pelm::IPicAccessListener
{
    Q_OBJECT
public:
    explicit QFaceDevRecordPlayer(QWidget* parent = nullptr);
    ~QFaceDevRecordPlayer() override;

    /// Keeps list (unless null) and takes the playback client and the render service from it.
    void SetResourceManager(ResourceManagerList* list);
    /// After SetResourceManager: starts the position timer and registers with the services.
    void Init();
    /// Plays cameraId ("<device>$1$0$<channel>") from begin to end: 0 when a session plays,
    /// -1 otherwise.
    int PlaybackRecord(const QString& cameraId, const QDateTime& begin, const QDateTime& end);
    /// Pauses or resumes a playing session that has not reached its end. Answers 0.
    int PlayPause(bool pause);
    /// Closes the session and its render port: 0, -1 when a service is missing.
    int StopPlay();
    /// Restarts the last camera at that fraction of the range; -1 when none ever played.
    int Seek(float position);

    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }
    bool IsFinished() const { return m_finished; }
    int Port() const { return m_port; }
    int Session() const { return m_session; }
    QWidget* VideoSurface() const { return m_videoSurface; }
    QPlaybackPlayerControl* ProgressBar() const { return m_progressBar; }

    // Pelm::IPlaybackListener (host threads)
    int OnPlaybackOpened(int code, int session, uint32_t begin, uint32_t end, void* user) override;
    int OnPlaybackProgress(int session, uint32_t time, void* user) override;
    int OnPlaybackClosed(int session, void* user) override;
    int OnPlaybackStatus(int code, int session, uint32_t time, int detail, void* user) override;

    // Pelm::IPicAccessListener (registered nowhere)
    int OnCaptureResult(const Pelm::PicCaptureInfo_t* info) override;
    int OnMultiCaptureResult(int index, int result,
                             std::vector<Pelm::PicCaptureInfo_t> pictures) override;
    int OnCaptureFailed(int code, void* user) override;

signals:
    void SignalPictureSizeChanged(int nPort, int nWidth, int nHeight);
    void SignalPlayPause(bool);
    void SignalStopPlay();
    void SignalRenderControlNotify(bool, int);
    void SignalRenderDataOver(int, int);
    void SignalNoRecord();

public slots:
    void OnRefreshPlayRate();
    void OnHandlePictureSize(int nPort, int nWidth, int nHeight);
    void OnStopPlay();
    void OnRenderControlNotify(bool bPause, int iPlayport);
    void OnRenderDataOver(int, int);
    void OnControlPressed();
    void OnControlDraged();
    void OnControlReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int OnRenderMessage(const Pelm::RenderMessage* message, void* user);
    void* ListenerUser();
    /// Host thread: a report of code about session; non-zero codes of this player's sessions end
    /// them (OnStopPlay).
    void ReportEnded(int code, int session, void* user);
    /// Leaves the session paused at the position it has reached, as at the end of the range.
    void PauseAtEnd();

    QWidget* m_videoSurface = nullptr;
    QPlaybackPlayerControl* m_progressBar = nullptr;
    Pelm::IRenderService* m_renderService = nullptr;
    Pelm::IPlaybackService* m_playbackService = nullptr;
    bool m_playing = false;
    bool m_paused = false;
    bool m_finished = false;
    int32_t m_port = 0;
    int32_t m_session = 0;
    int64_t m_rangeBegin = 0;
    int64_t m_rangeEnd = 0;
    QString m_cameraId;
    ResourceManagerList* m_resourceList = nullptr;
    QTimer* m_refreshTimer = nullptr;
    /// Sessions the playback client reported ended, until the GUI thread has looked at them.
    QMutex m_endedMutex;
    QList<int> m_endedSessions;
};

} // namespace Orlenta
