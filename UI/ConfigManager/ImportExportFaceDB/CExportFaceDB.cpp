#include "ConfigManager/ImportExportFaceDB/CExportFaceDB.h"
#include "ui_CExportFaceDB.h"

#include "ConfigManager/ImportExportFaceDB/RequireFilled.h"

namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 220;
} // namespace

CExportFaceDB::CExportFaceDB(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent), m_ui(std::make_unique<Ui::CExportFaceDB>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("FaceDB Export"));
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Export"));
    SetButtonText(Cancel, tr("Cancel"));
    m_ui->edtPath->SetDialogType(UICommonMdl::ZtLineEditWithDirButton::Folder);
    SetCloseAnimaEnable(false);
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CExportFaceDB::OnBtnClicked);
    connect(this, &ZtGUI::ZtCustomDialog::SignalCancelButtonClicked, this, &QDialog::close);
    m_ui->edtPath->setFocus();
}

CExportFaceDB::~CExportFaceDB() = default;

void CExportFaceDB::OnBtnClicked()
{
    m_folder = m_ui->edtPath->text();
    if (!Orlenta::RequireFilled(this, m_folder, tr("Prompt"), tr("Please select export path!")))
        return;
    m_password = m_ui->edtPwd->text();
    if (!Orlenta::RequireFilled(this, m_password, tr("Prompt"),
                                tr("Please input the file's password!")))
        return;
    accept();
}
