#pragma once

#include "Common/CRequestLedger.h"
#include "Common/FaceGroupInfo.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"
#include "ConfigManager/PersonInfoManager/RegisterBatch.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/HalvikCBMessage.h>
#include <QuarnLogic/IQuarnLogicObserver.h>
#include <ZtGUI/ZtCustomDialog.h>

#include <QMutex>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

class QRegisterAllThread;

namespace Halvik {
class IHalvikAlarm;
class IHalvikIntelligent;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}
namespace Ui {
class CAddGatherFaceLibrary;
}

namespace Orlenta {

class CBatchRegisterProgress;
class CFaceGather;
class CGroupInfoTableModel;

/// Registers the checked gathered persons into one face library of an online recognition device:
/// the operator lists the device's libraries, checks one and presses OK; the answers show in the
/// registration progress.
class CAddGatherFaceLibrary : public ZtGUI::ZtCustomDialog, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    /// How long the run waits for the next answer before the rest count as failed.
    static const int kAnswerTimeoutMs = 30000;

    CAddGatherFaceLibrary(Halvik::IHalvikAlarm* alarm, Halvik::IHalvikIntelligent* intelligent,
                          QuarnLogic::IDeviceManager* deviceManager, CFaceGather* page);
    ~CAddGatherFaceLibrary() override;

    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

    static int FaceDbCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);
    /// The library's blacklist flag; -1 without an alarm interface.
    int QueryBlacklistFlag(int64_t deviceId, const std::string& groupId);

    void SetAnswerTimeout(int ms) { m_answerTimer.setInterval(ms); }
    CBatchRegisterProgress* Progress() const { return m_progress; }
    CGroupInfoTableModel* LibraryModel() const { return m_model; }
    const FaceGroupInfo& SelectedLibrary() const { return m_selected; }
    const RegisterBatch& Batch() const { return m_batch; }

signals:
    void SignalSearchFinish(int nRet, qint64 nDeviceID, QString strGroupID);
    void SignalOperateDBNotify(int iResult, quint64 token);

public slots:
    void OnBtnOK();
    void OnBtnCancel();
    void OnBtnSearchFaceLibrary();
    void OnCheckTreeView(const QModelIndex& miItem);
    void OnSearchFinish(int nRet, qint64 nDeviceID, QString strGroupID);
    void OnOperateDBNotify(int iResult, quint64 token);

private:
    void InitDeviceCombo();
    void InitTable();
    void FillGroupTable();
    void OnSent(quint64 token, int index);
    void OnRefused(int index);
    void OnAnswerTimeout();
    void ShowBatch(const QString& notice);
    void EndRun();

    std::unique_ptr<Ui::CAddGatherFaceLibrary> m_ui;
    CFaceGather* m_page = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    Halvik::IHalvikAlarm* m_alarm = nullptr;
    CGroupInfoTableModel* m_model = nullptr;
    QMutex m_mutex;
    std::vector<Halvik::FaceLibraryGroupRecord> m_groups; ///< guarded by m_mutex
    FaceGroupInfo m_selected;
    QRegisterAllThread* m_thread = nullptr;
    CBatchRegisterProgress* m_progress = nullptr;
    RegisterBatch m_batch;
    CRequestLedger m_ledger; ///< the library queries and person adds of this dialog
    QTimer m_answerTimer;
    bool m_registered = false;
};

} // namespace Orlenta
