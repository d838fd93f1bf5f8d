#include "FaceDetectRealPlay/QPicAccessCtrl.h"
#include "FaceDetectRealPlay/PicAccessForRecord.h"
#include "FaceDetectRealPlay/RecordCaptureTask.h"

#include "ui_QPicAccessCtrl.h"

#include "Common/CPixmapButtonEx.h"
#include "Common/CSystemCfgManager.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "Plugin/Services/HostServices.h"

#include <Pelm/ICaptureStore.h>
#include <Pelm/ILoginUserService.h>
#include <Pelm/IRenderService.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>

#include <algorithm>
#include <cstring>

namespace Orlenta {
namespace {

void notifyText(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

bool isFilteredKey(int key)
{
    return (key >= 34 && key <= 39) || key == 42 || key == 47 || key == 64 ||
           (key >= 91 && key <= 94) || key == 96 || (key >= 123 && key <= 126);
}

} // namespace

QPicAccessCtrl::QPicAccessCtrl(ResourceManagerList* list, QWidget* parent)
    : QDlgSkin(parent), m_ui(std::make_unique<Ui::QPicAccessCtrl>())
{
    qRegisterMetaType<std::vector<Pelm::PicCaptureInfo_t>>("std::vector<Pelm::PicCaptureInfo_t>");
    SetDragTarget(this, true);
    m_ui->setupUi(this);
    SetTitle(tr("Capture Picture"));
    SetSkin("png", SkinPicture::Theme(QStringLiteral("common/background.png")),
            QStringLiteral("743,500"), QString());
    m_ui->m_comboReason->addItems({tr("daily maintain"), tr("ararm"), tr("others")});
    m_ui->m_comboReason->setCurrentIndex(0);
    for (QLabel* label :
         {m_ui->m_editDevName, m_ui->m_editChnName, m_ui->m_editCaptureDate,
          m_ui->m_editCaptureTime, m_ui->m_editOperatorName, m_ui->m_editPictureSize})
        label->clear();
    m_ui->m_editCaptureRemark->clear();
    m_btnClose = new CPixmapButtonEx(this);
    m_btnClose->LoadPixmapStrip(SkinPicture::Theme(QStringLiteral("common/close.png")), 5);
    m_btnClose->setGeometry(width() - 25, 7, 15, 15);
    const QIcon button(SkinPicture::Theme(QStringLiteral("common/button.png")));
    m_ui->m_btnSave->setIcon(button);
    m_ui->m_btnCancel->setIcon(button);
    connect(m_ui->m_btnSave, &QPushButton::clicked, this, [this] { OnbtnClickedSave(true); });
    connect(m_ui->m_btnCancel, &QPushButton::clicked, this, &QPicAccessCtrl::OnbtnClickedCancle);
    connect(m_btnClose, &QPushButton::clicked, this, &QPicAccessCtrl::OnbtnClickedCancle);
    connect(m_ui->m_editCaptureRemark, &QTextEdit::textChanged, this,
            &QPicAccessCtrl::OnTextChanged);
    connect(this, &QPicAccessCtrl::sgnCaptureResult, this, &QPicAccessCtrl::DealCaptureResult);
    connect(this, &QPicAccessCtrl::sgnMultiCaptureResult, this,
            &QPicAccessCtrl::DealMultiCaptureResult);
    connect(this, &QPicAccessCtrl::sgnVisibleDec, this, &QPicAccessCtrl::OnSnapPicture);
    m_ui->m_editCaptureRemark->installEventFilter(this);
    m_render = GetRenderService(list);
    m_login = GetLoginUserService(list);
    if (m_render)
        m_render->RegisterMsgCallback(&QPicAccessCtrl::OnRenderMessage, this);
    m_recordCapture = new PicAccessForRecord(list, this);
}

QPicAccessCtrl::~QPicAccessCtrl()
{
    if (m_render)
        m_render->UnregisterMsgCallback(&QPicAccessCtrl::OnRenderMessage, this);
    // The store keeps the dialog as its listener after a capture: no result may reach it later.
    if (m_store)
        m_store->RemoveListener(this);
    ztl::DMutexGuard lock(m_listenerMutex);
    m_listeners.clear();
}

int QPicAccessCtrl::SetOperatorService(Pelm::ILoginUserService* service)
{
    if (!service)
        return -1;
    m_login = service;
    return 0;
}

int QPicAccessCtrl::SetCaptureService(Pelm::ICaptureStore* service)
{
    if (!service)
        return -1;
    if (m_store && m_store != service)
        m_store->RemoveListener(this);
    m_store = service;
    return 0;
}

int QPicAccessCtrl::AddListener(Pelm::IPicAccessListener* listener)
{
    if (!listener)
        return -1;
    ztl::DMutexGuard lock(m_listenerMutex);
    m_listeners.push_back(listener);
    return 0;
}

int QPicAccessCtrl::RemoveListener(Pelm::IPicAccessListener* listener)
{
    if (!listener)
        return -1;
    ztl::DMutexGuard lock(m_listenerMutex);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    return 0;
}

void QPicAccessCtrl::DetachServices()
{
    if (m_store)
        m_store->RemoveListener(this);
    m_store = nullptr;
    m_login = nullptr;
    ztl::DMutexGuard lock(m_listenerMutex);
    m_listeners.clear();
}

void QPicAccessCtrl::SetFormMode(bool formMode)
{
    m_formMode = formMode;
}

void QPicAccessCtrl::AddPendingSnaps(const QString& cameraId, int count)
{
    m_pendingSnaps[cameraId] += count;
}

int QPicAccessCtrl::SetCameraInfo(const CaptureCameraInfo& camera, int streamType,
                                  bool useGivenTime, const QDateTime* time)
{
    for (int field = 1; field <= 4; ++field) {
        if (camera.text[field].isEmpty())
            return -1;
    }
    m_cameraId = camera.text[CaptureCameraInfo::FieldCameraId];
    m_deviceIdText = camera.text[CaptureCameraInfo::FieldDeviceId];
    m_deviceName = camera.text[CaptureCameraInfo::FieldDeviceName];
    m_channelName = camera.text[CaptureCameraInfo::FieldChannelName];
    m_cameraText = camera.text[CaptureCameraInfo::FieldReserved];
    m_streamType = streamType;
    m_useGivenTime = useGivenTime;
    m_givenTime = time ? *time : QDateTime();
    return 0;
}

int QPicAccessCtrl::StartCapture(const CaptureCameraInfo& camera, int port, int arg, int streamType,
                                 bool useGivenTime, const QDateTime* time, bool recordMode)
{
    SetCameraInfo(camera, streamType, useGivenTime, time);
    m_recordMode = recordMode;
    const CaptureRequest request{camera, streamType, useGivenTime, time ? *time : QDateTime(),
                                 recordMode};
    if (recordMode) {
        if (!m_render)
            return -1;
        m_frameRequests.push_back(request);
        m_render->CaptureRecordFrame(port, 1);
        return 1;
    }
    if (!m_store)
        return -1;
    // Queued before the request: a store may answer before CapturePort returns.
    m_storeRequests.push_back(request);
    const int result = m_store->CapturePort(this, port, arg);
    if (result != 0 && !m_storeRequests.empty())
        m_storeRequests.pop_back();
    return result;
}

void QPicAccessCtrl::takeRequest(std::deque<CaptureRequest>* queue)
{
    if (queue->empty())
        return;
    const CaptureRequest request = queue->front();
    queue->pop_front();
    SetCameraInfo(request.camera, request.streamType, request.useGivenTime, &request.time);
    m_recordMode = request.recordMode;
}

int QPicAccessCtrl::CaptureToStore(const CaptureCameraInfo& camera, int a, int b, int streamType)
{
    const QString folder = captureFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return -1;
    SetCameraInfo(camera, streamType, false, nullptr);
    if (!m_store)
        return -1;
    m_store->SetCaptureFolder(folder.toUtf8().constData());
    return m_store->CaptureToFolder(
        this, a, b, m_cameraText.toUtf8().constData(), m_deviceIdText.toUtf8().constData(),
        m_cameraId.toUtf8().constData(), m_deviceName.toUtf8().constData(),
        m_channelName.toUtf8().constData(), streamType);
}

QString QPicAccessCtrl::RecordFrameFile()
{
    return QDir::currentPath() + QStringLiteral("/Capture/temp.jpg");
}

int QPicAccessCtrl::OnRenderMessage(const Pelm::RenderMessage* message, void* user)
{
    if (!message || !user)
        return -1;
    if (message->category != Pelm::RenderMessageCategoryPort ||
        message->code != Pelm::RenderCodeRecordFrame || !message->frame || message->length <= 0)
        return 0;
    // The frame is valid only during this call: the GUI thread gets a copy.
    auto* copy = new char[size_t(message->length)];
    std::memcpy(copy, message->frame, size_t(message->length));
    emit static_cast<QPicAccessCtrl*>(user)->sgnVisibleDec(
        message->port, copy, message->length, message->width, message->height, message->yuvType);
    return 0;
}

void QPicAccessCtrl::OnSnapPicture(int, char* pBuf, long size, long width, long height, int YUVtype)
{
    const std::unique_ptr<char[]> frame(pBuf);
    if (!m_render)
        return;
    takeRequest(&m_frameRequests);
    if (!m_recordMode)
        return;
    const QString file = RecordFrameFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (m_render->EncodeJpeg(frame.get(), int(size), int(width), int(height), YUVtype, 50,
                             QFile::encodeName(file).constData()) != 0)
        return;
    auto pending = m_pendingSnaps.find(m_cameraId);
    if (pending != m_pendingSnaps.end() && pending.value() > 0)
        --pending.value();
    QFile encoded(file);
    if (!encoded.open(QIODevice::ReadOnly))
        return;
    m_capture = CapturedPicture();
    m_capture.bytes = encoded.readAll();
    m_captureTime = QDateTime::currentDateTime();
    readOperatorName();
    ShowCaptureResult();
}

void QPicAccessCtrl::readOperatorName()
{
    Pelm::LoginUserRecord user;
    std::memset(&user, 0, sizeof user);
    if (m_login && m_login->GetCurrentUser(&user) >= 0)
        m_operatorName = QString::fromUtf8(user.name, int(strnlen(user.name, sizeof user.name)));
}

int QPicAccessCtrl::CaptureForRecord(int port, const QString& name, int streamType, int format,
                                     const QString& path)
{
    if (!m_recordCapture)
        return -5;
    const int mapped = format >= 0 && format <= 2 ? format : 0;
    return m_recordCapture->CapturePicForRecord(port, name, streamType, mapped, path);
}

int QPicAccessCtrl::OnCaptureResult(const Pelm::PicCaptureInfo_t* info)
{
    if (!info)
        return 0;
    auto* picture = new CapturedPicture;
    picture->kind = info->kind;
    picture->format = info->format;
    if (info->length > 0 && info->data)
        picture->bytes = QByteArray(reinterpret_cast<const char*>(info->data), info->length);
    emit sgnCaptureResult(picture);
    return 0;
}

int QPicAccessCtrl::OnMultiCaptureResult(int index, int result,
                                         std::vector<Pelm::PicCaptureInfo_t> pictures)
{
    emit sgnMultiCaptureResult(index, result, pictures);
    return 0;
}

int QPicAccessCtrl::OnCaptureFailed(int, void*)
{
    // The request is answered: queued behind the results before it, so each keeps its camera.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_storeRequests.empty())
                m_storeRequests.pop_front();
        },
        Qt::QueuedConnection);
    return 0;
}

int QPicAccessCtrl::DealCaptureResult(void* pCapInfo)
{
    std::unique_ptr<CapturedPicture> picture(static_cast<CapturedPicture*>(pCapInfo));
    if (!picture)
        return -1;
    return ProcessCaptureResult(picture.get());
}

void QPicAccessCtrl::DealMultiCaptureResult(int nIndex, int res,
                                            std::vector<Pelm::PicCaptureInfo_t> vecCapInfo)
{
    ztl::DMutexGuard lock(m_listenerMutex);
    for (Pelm::IPicAccessListener* listener : m_listeners)
        listener->OnMultiCaptureResult(nIndex, res, vecCapInfo);
}

int QPicAccessCtrl::ProcessCaptureResult(const CapturedPicture* picture)
{
    takeRequest(&m_storeRequests);
    if (!picture || !picture->IsValid())
        return -1;
    m_capture = *picture;
    m_captureTime = m_useGivenTime ? m_givenTime : QDateTime::currentDateTime();
    readOperatorName();
    if (!m_formMode) {
        SaveCaptureFile();
        SaveCaptureRecord();
        ResetCapture();
        return 0;
    }
    ShowCaptureResult();
    return 0;
}

int QPicAccessCtrl::ShowCaptureResult()
{
    if (m_pendingSnaps.value(m_cameraId) > 0) {
        OnbtnClickedSave(false);
        return 0;
    }
    QPixmap picture;
    const bool loaded = picture.loadFromData(m_capture.bytes);
    m_ui->m_editCaptureDate->setText(m_captureTime.toString("yyyy-MM-dd"));
    m_ui->m_editCaptureTime->setText(m_captureTime.toString("hh:mm:ss"));
    m_ui->m_editOperatorName->setText(QString());
    m_ui->m_editChnName->setText(QString());
    m_ui->m_editDevName->setText(QString());
    m_ui->m_editOperatorName->setToolTip(m_operatorName);
    m_ui->m_editChnName->setToolTip(m_channelName);
    m_ui->m_editDevName->setToolTip(m_deviceName);
    if (loaded && picture.width() > 0 && picture.height() > 0) {
        m_ui->m_editPictureSize->setText(
            QString::asprintf("%d * %d", picture.width(), picture.height()));
        int h = picture.height() * 470 / picture.width();
        int w = 470;
        if (h > 403) {
            h = 403;
            w = picture.width() * 403 / picture.height();
        }
        m_ui->m_stcPicDisplay->resize(w, h);
        m_ui->m_stcPicDisplay->move(20 + (470 - w) / 2, 40 + (403 - h) / 2);
        m_ui->m_stcPicDisplay->setPixmap(
            picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_ui->m_stcPicDisplay->show();
    } else {
        m_ui->m_stcPicDisplay->hide();
    }
    OnbtnClickedSave(false);
    return 0;
}

QString QPicAccessCtrl::captureFolder() const
{
    return CSystemCfgManager::Instance()->GetCapturePath().replace('\\', '/');
}

QString QPicAccessCtrl::saveFolder() const
{
    if (m_recordMode)
        return CSystemCfgManager::Instance()->GetRecordPath().replace('\\', '/');
    return captureFolder();
}

QString QPicAccessCtrl::MakeCaptureStem(const QString& deviceName, const QString& channelName,
                                        int streamType, const QDateTime& time,
                                        const QString& deviceIdText)
{
    const QString stream = streamType == 1 ? QStringLiteral("main") : QStringLiteral("sub");
    // One multi-argument substitution: a name holding "%2" stays as it is.
    return QStringLiteral("%1_%2_%3_%4_@%5")
        .arg(SafeFileName(deviceName), SafeFileName(channelName), stream,
             time.toString("yyyyMMddhhmmss"), QString::number(deviceIdText.toLongLong()));
}

int QPicAccessCtrl::SaveCaptureFile()
{
    if ((!m_store && !m_recordMode) || !m_capture.IsValid())
        return Pelm::ICaptureStore::kSaveFailed;
    const QString folder = saveFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return Pelm::ICaptureStore::kFolderMissing;
    const QString stem =
        MakeCaptureStem(m_deviceName, m_channelName, m_streamType, m_captureTime, m_deviceIdText);
    const QString base = folder + '/' + stem;
    if (base.length() > kMaxPathLength || !IsPathInside(folder, base)) {
        notifyText(tr("Capture failed, the file path is too long!"));
        return Pelm::ICaptureStore::kSaveFailed;
    }
    m_savedPath = base + CaptureExtension(m_capture.format);
    if (m_recordMode) {
        // The encoded frame moves into the record folder; 1 keeps the form as it is.
        QFile::remove(m_savedPath);
        if (!QFile::copy(RecordFrameFile(), m_savedPath))
            return Pelm::ICaptureStore::kSaveFailed;
        QFile::remove(RecordFrameFile());
        return 1;
    }
    return m_store->SavePictureFile(m_capture.bytes.constData(), m_capture.bytes.size(),
                                    m_capture.format, folder.toUtf8().constData(),
                                    stem.toUtf8().constData(), 0);
}

void QPicAccessCtrl::CopyRecordText(char* field, int size, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    int length = std::min(bytes.size(), size - 1);
    // Never cut a character in two: step back over continuation bytes.
    while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memset(field, 0, size_t(size));
    std::memcpy(field, bytes.constData(), size_t(length));
}

int QPicAccessCtrl::SaveCaptureRecord()
{
    if (!m_store || !m_capture.IsValid())
        return Pelm::ICaptureStore::kSaveFailed;
    Pelm::PictureCaptureRecord record;
    std::memset(&record, 0, sizeof record);
    record.format = m_capture.format;
    record.reserved0 = 0;
    record.length = m_capture.bytes.size();
    record.captureTime = int64_t(uint32_t(m_captureTime.toSecsSinceEpoch()));
    record.kind = 1;
    // The store's records name folders with '\', as the host writes them.
    CopyRecordText(record.folder, sizeof record.folder, saveFolder().replace('/', '\\'));
    CopyRecordText(
        record.fileName, sizeof record.fileName,
        MakeCaptureStem(m_deviceName, m_channelName, m_streamType, m_captureTime, m_deviceIdText) +
            CaptureExtension(m_capture.format));
    CopyRecordText(record.cameraText, sizeof record.cameraText, m_cameraText);
    CopyRecordText(record.deviceId, sizeof record.deviceId, m_deviceIdText);
    CopyRecordText(record.cameraId, sizeof record.cameraId, m_cameraId);
    const QString reason = m_formMode
                               ? m_ui->m_comboReason->currentText()
                               : m_ui->m_comboReason->itemText(m_ui->m_comboReason->currentIndex());
    CopyRecordText(record.reason, sizeof record.reason, reason);
    CopyRecordText(record.remark, sizeof record.remark,
                   m_formMode ? m_ui->m_editCaptureRemark->toPlainText() : QString());
    CopyRecordText(record.deviceName, sizeof record.deviceName, m_deviceName);
    CopyRecordText(record.channelName, sizeof record.channelName, m_channelName);
    // A record-mode picture lies in its file already: the record goes without the bytes.
    if (m_recordMode)
        return m_store->StoreCaptureRecord(nullptr, 0, &record);
    return m_store->StoreCaptureRecord(m_capture.bytes.constData(), m_capture.bytes.size(),
                                       &record);
}

void QPicAccessCtrl::OnbtnClickedSave(bool bClicked)
{
    const int result = SaveCaptureFile();
    if (result == Pelm::ICaptureStore::kFolderMissing) {
        notifyText(
            tr("Capture picture failed,there isn't the directory.Please set a directory again!"));
        return;
    }
    if (result == Pelm::ICaptureStore::kSaveFailed) {
        notifyText(tr("Capture picture failed!"));
        return;
    }
    if (SaveCaptureRecord() == Pelm::ICaptureStore::kSaveFailed)
        notifyText(tr("Capture picture succeed, save DB failed."));
    else
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddPictureNotification(
            tr("Capture picture succeed"), m_savedPath);
    if (result != 1)
        ResetCapture();
    if (bClicked)
        close();
}

void QPicAccessCtrl::ResetCapture()
{
    m_capture = CapturedPicture();
    m_operatorName.clear();
    m_cameraId.clear();
    m_deviceIdText.clear();
    m_deviceName.clear();
    m_channelName.clear();
    m_cameraText.clear();
    m_ui->m_editCaptureRemark->clear();
    m_ui->m_comboReason->setCurrentIndex(0);
}

void QPicAccessCtrl::OnbtnClickedCancle()
{
    ResetCapture();
    close();
}

void QPicAccessCtrl::OnTextChanged()
{
    QTextEdit* remark = m_ui->m_editCaptureRemark;
    const QString text = remark->toPlainText();
    if (text.length() <= kMaxRemarkLength)
        return;
    const int excess = text.length() - kMaxRemarkLength;
    const int cursor = remark->textCursor().position();
    const int from = std::max(0, cursor - excess);
    QString cut = text;
    cut.remove(from, cursor - from);
    const QSignalBlocker blocker(remark);
    remark->setPlainText(cut.left(kMaxRemarkLength));
    QTextCursor moved = remark->textCursor();
    moved.setPosition(std::min(from, int(remark->toPlainText().length())));
    remark->setTextCursor(moved);
}

bool QPicAccessCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_editCaptureRemark && event->type() == QEvent::KeyPress &&
        isFilteredKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDlgSkin::eventFilter(watched, event);
}

void QPicAccessCtrl::keyPressEvent(QKeyEvent* event)
{
    QDlgSkin::keyPressEvent(event);
    emit sgnKeyPressed(event);
}

void QPicAccessCtrl::resizeEvent(QResizeEvent* event)
{
    QDlgSkin::resizeEvent(event);
    if (!Background().isNull())
        setMask(Background().mask());
}

} // namespace Orlenta
