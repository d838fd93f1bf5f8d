#include "ConfigManager/PersonInfoManager/CBatchAddPicDlg.h"

#include "ConfigManager/PersonInfoManager/BatchAddPhotoReader.h"
#include "ui_CBatchAddPicDlg.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>

CBatchAddPicDlg::CBatchAddPicDlg(qint64 deviceHandle, QWidget* parent)
    : ZtGUI::ZtCustomDialog(NoButton, parent), m_ui(std::make_unique<Ui::CBatchAddPicDlg>()),
      m_deviceHandle(deviceHandle)
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Batch register person info"));
    setFixedSize(516, 366);
    SetCloseAnimaEnable(false);
    // The format is one long word: an invisible break before each tag lets the label wrap it.
    const QString tagBreak = QStringLiteral("\u200B#");
    m_ui->lbFormat->setText(tr("Named format:name") + tr("PersonName") + tagBreak + "S" +
                            tr("Sex") + tagBreak + "B" + tr("Birthday") + tagBreak + "N" +
                            tr("Country") + tagBreak + "P" + tr("Province") + tagBreak + "C" +
                            tr("City") + tagBreak + "T" + tr("Certificate Type") + tagBreak + "M" +
                            tr("CardID") + tagBreak + "R" + tr("ID"));
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    connect(m_ui->pushButton, &QPushButton::clicked, this, &CBatchAddPicDlg::OnBtnLoadFile);
}

CBatchAddPicDlg::~CBatchAddPicDlg() = default;

void CBatchAddPicDlg::OnBtnLoadFile()
{
    const QString folder =
        ZtGUI::ZtFileDialog::GetExistingDirectory(this, tr("Open Directory"), QString());
    if (folder.isEmpty())
        return;
    bool truncated = false;
    const QStringList files = Orlenta::BatchAddPhotoReader::ListPhotoFiles(folder, &truncated);
    if (files.isEmpty())
        return;
    if (truncated)
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                             tr("At most import 10000 person info items!"),
                                             ZtGUI::ZtMessageBox::Yes);
    const Orlenta::BatchAddPhotoReader reader = Orlenta::BatchAddPhotoReader::FromConfigFolder();
    emit SgnLoadLocalPersonInfo(reader.ReadFiles(folder, files, m_deviceHandle));
    accept();
}
