#pragma once

#include "FaceDetectRealPlay/CaptureCameraInfo.h"
#include "FaceDetectRealPlay/CapturedPicture.h"
#include "FaceDetectRealPlay/QDlgSkin.h"

#include "Plugin/Services/ResourceManagerList.h"

#include <Pelm/IPicAccessListener.h>
#include <ztl/DMutex.h>

#include <QDateTime>
#include <QMap>

#include <deque>
#include <memory>
#include <vector>

namespace Pelm {
class ICaptureStore;
class ILoginUserService;
class IRenderService;
struct PictureCaptureRecord;
struct RenderMessage;
} // namespace Pelm
namespace Ui {
class QPicAccessCtrl;
}

Q_DECLARE_METATYPE(std::vector<Pelm::PicCaptureInfo_t>)

class CPixmapButtonEx;

namespace Orlenta {

class PicAccessForRecord;

/// The "Capture Picture" dialog and the logic of the capture window command: asks the capture
/// store for a still of a render port, lays the picture and its facts out in its form, writes
/// the picture file under the capture folder and stores its capture record, and tells the
/// operator the outcome in the host's notification area. It also owns the still capture of
/// record ports and relays the store's multi-capture results to registered listeners.
class QPicAccessCtrl : public QDlgSkin, public Pelm::IPicAccessListener
{
    Q_OBJECT
public:
    QPicAccessCtrl(ResourceManagerList* list, QWidget* parent);
    ~QPicAccessCtrl() override;

    int SetOperatorService(Pelm::ILoginUserService* service);
    int SetCaptureService(Pelm::ICaptureStore* service);
    int AddListener(Pelm::IPicAccessListener* listener);
    int RemoveListener(Pelm::IPicAccessListener* listener);

    /// The result of ICaptureStore::CapturePort, or -1 without a capture store.
    int StartCapture(const CaptureCameraInfo& camera, int port, int arg, int streamType,
                     bool useGivenTime, const QDateTime* time, bool recordMode);
    int CaptureForRecord(int port, const QString& name, int streamType, int format,
                         const QString& path);
    /// Has the store capture and save into the capture folder by itself; -1 without a store or
    /// when the folder cannot be made.
    int CaptureToStore(const CaptureCameraInfo& camera, int a, int b, int streamType);
    int SetCameraInfo(const CaptureCameraInfo& camera, int streamType, bool useGivenTime,
                      const QDateTime* time);
    int ProcessCaptureResult(const CapturedPicture* picture);
    int ShowCaptureResult();
    /// -1 failed, -2 the folder is missing, else the store's answer.
    int SaveCaptureFile();
    int SaveCaptureRecord();
    void ResetCapture();
    void DetachServices();
    void SetFormMode(bool formMode);
    void AddPendingSnaps(const QString& cameraId, int count);

    /// "<device>_<channel>_<stream>_<time>_@<device id>" of cleaned names.
    static QString MakeCaptureStem(const QString& deviceName, const QString& channelName,
                                   int streamType, const QDateTime& time,
                                   const QString& deviceIdText);
    /// Fills record's text fields: UTF-8, at most size - 1 bytes, never a split character.
    static void CopyRecordText(char* field, int size, const QString& text);
    /// The path of the last picture file made.
    QString LastSavedPath() const { return m_savedPath; }
    QDateTime CaptureTime() const { return m_captureTime; }
    QString OperatorName() const { return m_operatorName; }
    const CapturedPicture& CurrentCapture() const { return m_capture; }
    PicAccessForRecord* RecordCapture() const { return m_recordCapture; }

    // Pelm::IPicAccessListener (host threads).
    int OnCaptureResult(const Pelm::PicCaptureInfo_t* info) override;
    int OnMultiCaptureResult(int index, int result,
                             std::vector<Pelm::PicCaptureInfo_t> pictures) override;
    int OnCaptureFailed(int code, void* user) override;

    /// The render's message callback (record mode: the frame of a record port).
    static int OnRenderMessage(const Pelm::RenderMessage* message, void* user);
    /// Where a record-mode frame is encoded before it is saved.
    static QString RecordFrameFile();

    static constexpr int kMaxPathLength = 250;
    static constexpr int kMaxRemarkLength = 60;

signals:
    void sgnCaptureResult(void* pCapInfo);
    void sgnMultiCaptureResult(int nIndex, int res, std::vector<Pelm::PicCaptureInfo_t> vecCapInfo);
    void sgnKeyPressed(QKeyEvent* event);
    /// A copy of a record port's frame; the receiver frees pBuf.
    void sgnVisibleDec(int nPort, char* pBuf, long size, long width, long height, int YUVtype);

public slots:
    int DealCaptureResult(void* pCapInfo);
    void DealMultiCaptureResult(int nIndex, int res,
                                std::vector<Pelm::PicCaptureInfo_t> vecCapInfo);
    void OnbtnClickedSave(bool bClicked = true);
    void OnbtnClickedCancle();
    void OnTextChanged();
    void OnSnapPicture(int nPort, char* pBuf, long size, long width, long height, int YUVtype);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What one capture was asked for; its answer is saved under this camera, whatever was asked
    /// after it.
    struct CaptureRequest
    {
        CaptureCameraInfo camera;
        int streamType = 1;
        bool useGivenTime = false;
        QDateTime time;
        bool recordMode = false;
    };
    /// The oldest request of queue becomes the current camera; nothing changes when it is empty.
    void takeRequest(std::deque<CaptureRequest>* queue);

    QString captureFolder() const;
    /// The folder pictures are saved into: the record folder in record mode.
    QString saveFolder() const;
    /// The logged-in user becomes the operator; the last one stays when there is none.
    void readOperatorName();

    Pelm::IRenderService* m_render = nullptr;
    Pelm::ICaptureStore* m_store = nullptr;
    Pelm::ILoginUserService* m_login = nullptr;
    std::vector<Pelm::IPicAccessListener*> m_listeners;
    ztl::DMutex m_listenerMutex;
    CapturedPicture m_capture;
    QDateTime m_captureTime;
    QString m_operatorName;
    QString m_savedPath;
    QString m_cameraId;
    QString m_deviceIdText;
    QString m_deviceName;
    QString m_channelName;
    QString m_cameraText;
    bool m_formMode = true;
    int m_streamType = 1;
    bool m_useGivenTime = false;
    QDateTime m_givenTime;
    bool m_recordMode = false;
    /// Requests answered in order: by the capture store, and by the render's record frames.
    std::deque<CaptureRequest> m_storeRequests;
    std::deque<CaptureRequest> m_frameRequests;
    QMap<QString, int> m_pendingSnaps;
    PicAccessForRecord* m_recordCapture = nullptr;
    std::unique_ptr<Ui::QPicAccessCtrl> m_ui;
    CPixmapButtonEx* m_btnClose = nullptr;
};

} // namespace Orlenta
