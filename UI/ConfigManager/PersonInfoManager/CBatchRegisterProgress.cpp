#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"

#include "ui_CBatchRegisterProgress.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>

namespace Orlenta {

CBatchRegisterProgress::CBatchRegisterProgress(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok, parent, CloseButtonHint),
      m_ui(std::make_unique<Ui::CBatchRegisterProgress>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Regist progress"));
    setFixedSize(420, 220);
    setModal(true);
    SetButtonText(Ok, tr("OK"));
    SetButtonEnabled(Ok, false);
    connect(this, &ZtCustomDialog::SignalOkButtonClicked, this,
            &CBatchRegisterProgress::OnBtnCheckDetail);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    SetCloseAnimaEnable(false);
    SetProgress(0);
    SetRegisterState(0);
}

CBatchRegisterProgress::~CBatchRegisterProgress() = default;

void CBatchRegisterProgress::SetProgress(int percent)
{
    m_ui->progressBar->setValue(percent);
}

void CBatchRegisterProgress::SetSuccessCount(int count)
{
    m_ui->lbSuccessNum->setText(QString::number(count));
}

void CBatchRegisterProgress::SetFailedCount(int count)
{
    m_ui->lbFailedState->setText(QString::number(count));
}

void CBatchRegisterProgress::SetRegisterState(int state)
{
    if (state == 0)
        m_ui->lbstate->setText(tr("Regitering......"));
    else if (state == 1)
        m_ui->lbstate->setText(tr("Regiter finished"));
    else
        return;
    m_state = state;
}

void CBatchRegisterProgress::SetOkEnabled(bool enabled)
{
    SetButtonEnabled(Ok, enabled);
}

void CBatchRegisterProgress::OnBtnCheckDetail()
{
    emit SignalCheckDetail();
    accept();
}

void CBatchRegisterProgress::OnCloseBtmClicked()
{
    if (m_state == 1) {
        OnBtnCheckDetail();
        return;
    }
    ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), tr("Regitering not allowed cancel!"),
                                         ZtGUI::ZtMessageBox::Yes);
}

} // namespace Orlenta
