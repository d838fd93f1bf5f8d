#include "ConfigManager/ImportExportFaceDB/CExportProgress.h"
#include "ui_CExportProgress.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ztl/DPrintLog.h>

namespace Orlenta {
namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 220;
constexpr int kStateEnd = 4;
constexpr int kStateData = 5;
constexpr int kStateFileFailed = 9;
constexpr int kStateFinished = 13;
} // namespace

CExportProgress::CExportProgress(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok, parent), m_ui(std::make_unique<Ui::CExportProgress>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Export Progress"));
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Stop"));
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CExportProgress::OnBtnStopExport);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_ui->progressBar->setValue(0);
    SetCloseAnimaEnable(false);
}

CExportProgress::~CExportProgress() = default;

QString CExportProgress::StateText(int code)
{
    switch (code) {
    case 1:
        return tr("export sucess");
    case 2:
        return tr("no authority");
    case 3:
        return tr("no file");
    case 4:
        return tr("export end");
    case 5:
        return tr("exporting...");
    case 8:
        return tr("export file ready ");
    case 9:
        return tr("export file failed");
    case 10:
        return tr("wait file");
    case 11:
        return tr("system busy");
    case 12:
        return tr("no password");
    case 13:
        return tr("export finished");
    case 14:
        return tr("Device Offline");
    default:
        return tr("Unknown");
    }
}

bool CExportProgress::IsTerminal(int code)
{
    switch (code) {
    case 2:
    case 3:
    case 4:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

void CExportProgress::SetState(int state)
{
    if (state == 0)
        SetButtonText(Ok, tr("Stop"));
    else if (state == 1)
        SetButtonText(Ok, tr("OK"));
}

void CExportProgress::SetValue(int value)
{
    m_ui->progressBar->setValue(value);
}

int CExportProgress::GetValue() const
{
    return m_ui->progressBar->value();
}

void CExportProgress::SetDeviceInfo(const DeviceInfoRecord& record)
{
    m_device = record;
}

void CExportProgress::GetDeviceInfo(DeviceInfoRecord* out) const
{
    if (out)
        *out = m_device;
}

void CExportProgress::SetExportState(int code)
{
    m_stateCode = code;
    m_ui->lbState->setText(StateText(code));
}

void CExportProgress::ShowExportProgress(int progress, int code)
{
    switch (code) {
    case kStateEnd:
        m_ui->progressBar->setValue(100);
        break;
    case kStateData:
        ZTL_LOG(ztl::DLogInfo, "%d", progress);
        m_ui->progressBar->setValue(progress);
        SetState(0);
        break;
    case 2:
    case 3:
    case 9:
    case 11:
    case 12:
    case 14:
        m_ui->progressBar->setValue(progress);
        break;
    default:
        break;
    }
    SetExportState(code);
}

void CExportProgress::ExportFinished()
{
    SetExportState(kStateFinished);
    SetState(1);
}

void CExportProgress::ExportFailed()
{
    SetExportState(kStateFileFailed);
    SetState(1);
}

void CExportProgress::OnBtnStopExport()
{
    if (!IsTerminal(m_stateCode))
        emit signalStopExport();
    emit signalCloseDlg();
    ZtGUI::ZtCustomDialog::reject();
}

void CExportProgress::OnCloseBtmClicked()
{
    if (m_stateCode != kStateEnd) {
        const int answer = ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"),
            tr("Are you sure to close the window,if you do this,the process will stop?"),
            ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No);
        if (answer != ZtGUI::ZtMessageBox::Yes)
            return;
        emit signalStopExport();
    }
    emit signalCloseDlg();
    ZtGUI::ZtCustomDialog::reject();
}

} // namespace Orlenta
