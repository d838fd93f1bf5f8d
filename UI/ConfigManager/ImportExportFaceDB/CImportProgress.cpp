#include "ConfigManager/ImportExportFaceDB/CImportProgress.h"
#include "ui_CImportProgress.h"

#include <UICommonMdl/CommonFun.h>
#include <ztl/DPrintLog.h>

namespace Orlenta {
namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 220;
constexpr int kMaxRetries = 2;
constexpr int kStateSending = 1;
constexpr int kStateDeploying = 2;
constexpr int kStallValue = 50;
} // namespace

CImportProgress::CImportProgress(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok, parent), m_ui(std::make_unique<Ui::CImportProgress>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Import progress"));
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Stop"));
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CImportProgress::OnBtnStopImport);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_ui->progressBar->setValue(0);
    SetCloseAnimaEnable(false);
}

CImportProgress::~CImportProgress() = default;

QString CImportProgress::StateText(int code)
{
    switch (code) {
    case 1:
        return tr("importing......");
    case 2:
        return tr("import end,start deploy......");
    case 3:
        return tr("system busy");
    case 4:
        return tr("import data error");
    case 5:
        return tr("import invalid");
    case 6:
        return tr("import success");
    case 7:
        return tr("import failed");
    case 8:
        return tr("import database full");
    case 9:
        return tr("import SD full");
    case 10:
        return tr("import cipher error");
    case 12:
        return tr("stop import successful");
    case 14:
        return tr("Device Offline");
    default:
        return tr("Unknown");
    }
}

void CImportProgress::SetState(int state)
{
    m_buttonState = state;
    if (state == 0)
        SetButtonText(Ok, tr("Stop"));
    else if (state == 1)
        SetButtonText(Ok, tr("OK"));
}

void CImportProgress::SetDeviceInfo(const DeviceInfoRecord& record)
{
    m_device = record;
    m_ui->lbIP->setText(QString::fromStdString(m_device.address));
}

void CImportProgress::GetDeviceInfo(DeviceInfoRecord* out) const
{
    if (out)
        *out = m_device;
}

void CImportProgress::SetImportState(int code)
{
    m_stateCode = code;
    m_ui->lbState->setText(StateText(code));
    m_ui->lbIP->setText(QString::fromStdString(m_device.address));
}

void CImportProgress::ShowImportProgress(int progress, int code)
{
    int value = progress;
    if (code == kStateSending) {
        value = progress / 2;
        SetState(0);
    } else if (code == kStateDeploying) {
        value = progress / 2 + kStallValue;
    }
    m_ui->progressBar->setValue(value);
    if (value > 99)
        m_retries = 0;
    SetImportState(code);
}

int CImportProgress::GetValue() const
{
    return m_ui->progressBar->value();
}

void CImportProgress::OnOverTime()
{
    if (m_ui->progressBar->value() != kStallValue || m_stateCode != kStateSending)
        return;
    if (m_retries >= kMaxRetries) {
        m_ui->lbState->setText(StateText(7));
        SetState(1);
        m_retries = 0;
        return;
    }
    ++m_retries;
    ZTL_LOG(ztl::DLogWarning, "signalTryImport [%d]", m_retries);
    emit signalTryImport();
}

void CImportProgress::OnBtnStopImport()
{
    if (m_buttonState == 1)
        emit signalFinishImport();
    else
        emit signalStopImport();
}

void CImportProgress::OnCloseBtmClicked()
{
    emit signalFinishImport();
    ZtGUI::ZtCustomDialog::reject();
}

} // namespace Orlenta
