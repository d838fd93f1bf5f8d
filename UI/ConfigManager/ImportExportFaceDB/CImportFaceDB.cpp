#include "ConfigManager/ImportExportFaceDB/CImportFaceDB.h"
#include "ui_CImportFaceDB.h"

#include "ConfigManager/ImportExportFaceDB/RequireFilled.h"

namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 220;
} // namespace

CImportFaceDB::CImportFaceDB(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent), m_ui(std::make_unique<Ui::CImportFaceDB>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("FaceDB Import"));
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Import"));
    SetButtonText(Cancel, tr("Cancel"));
    m_ui->edtPath->SetDialogType(UICommonMdl::ZtLineEditWithDirButton::OpenFile);
    m_ui->edtPath->SetOpenFile(tr("Select A bin File"), QString(), tr("BIN Files (*.bin)"));
    SetCloseAnimaEnable(false);
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CImportFaceDB::OnBtnClicked);
    connect(this, &ZtGUI::ZtCustomDialog::SignalCancelButtonClicked, this, &QDialog::close);
}

CImportFaceDB::~CImportFaceDB() = default;

void CImportFaceDB::SetDeviceManager(QuarnLogic::IDeviceManager* deviceManager)
{
    if (deviceManager)
        m_ui->cmbDevice->FillOnlineFaceDevices(deviceManager);
}

int CImportFaceDB::GetSelectedCount() const
{
    return m_ui->cmbDevice->GetSelection().size();
}

int64_t CImportFaceDB::GetSelectedDeviceId(int index) const
{
    const QList<DevNameItem>& selection = m_ui->cmbDevice->GetSelection();
    return index >= 0 && index < selection.size() ? selection[index].id : -1;
}

void CImportFaceDB::OnBtnClicked()
{
    m_path = m_ui->edtPath->text();
    if (!Orlenta::RequireFilled(this, m_path, tr("Prompt"), tr("Please select a bin file!")))
        return;
    m_password = m_ui->edtPwd->text();
    if (!Orlenta::RequireFilled(this, m_password, tr("Prompt"),
                                tr("Please input the file's password!")))
        return;
    accept();
}
