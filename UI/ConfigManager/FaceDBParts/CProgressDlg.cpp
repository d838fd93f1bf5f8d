#include "ConfigManager/FaceDBParts/CProgressDlg.h"
#include "ui_CProgressDlg.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 220;
} // namespace

CProgressDlg::CProgressDlg(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok, parent), m_ui(std::make_unique<Ui::CProgressDlg>())
{
    m_ui->setupUi(GetCentralWidget());
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Stop"));
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CProgressDlg::OnBtnStopOper);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_ui->progressBar->setValue(0);
}

CProgressDlg::~CProgressDlg() = default;

void CProgressDlg::SetTitle(const QString& title)
{
    ZtGUI::ZtCustomDialog::SetTitle(title);
}

void CProgressDlg::SetState(int state)
{
    m_state = state;
    if (state == 0)
        SetButtonText(Ok, tr("Stop"));
    else if (state == 1)
        SetButtonText(Ok, tr("Finish"));
}

void CProgressDlg::SetValue(int value)
{
    m_ui->progressBar->setValue(value);
}

int CProgressDlg::GetValue() const
{
    return m_ui->progressBar->value();
}

void CProgressDlg::OnBtnStopOper() {}

} // namespace Orlenta
