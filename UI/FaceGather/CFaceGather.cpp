#include "FaceGather/CFaceGather.h"

#include "Common/CSystemCfgManager.h"
#include "Common/SkinPicture.h"
#include "Common/TaggedPhotoName.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "FaceGather/AddToPersonnel.h"
#include "FaceGather/CAddGatherFaceLibrary.h"
#include "FaceGather/CFaceGatherItemModel.h"
#include "FaceGather/CFaceGatherTableView.h"
#include "FaceGather/GatherFormRules.h"
#include "FaceGather/OrvoSetting.h"
#include "Plugin/Services/HostServices.h"
#include "ui_CFaceGather.h"

#include <CardReader/OrvoPersonIDReader.h>
#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnModel/ACSUserDataManager.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ztl/DPrintLog.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpressionValidator>

namespace Orlenta {
namespace {

CFaceGather* g_gatherPage = nullptr;

const QDate kFirstBirthday(1800, 1, 1);
const QDate kLastBirthday(2037, 12, 31);
const char kNoCity[] = "unlimit";
// Marks a combo item that only shows a stored value no real item has.
const int kStrayRole = Qt::UserRole + 1;

void notify(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

QIcon buttonIcon(const QString& path)
{
    return QIcon(QPixmap(path).copy(0, 0, 18, 18));
}

QByteArray pathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

CFaceGather::CFaceGather(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FaceGather>())
{
    g_gatherPage = this;
    m_ui->setupUi(this);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));

    m_ui->pBtnSetting->setIcon(
        buttonIcon(SkinPicture::Theme(QStringLiteral("devmanage/LinkToDevCfg.png"))));
    m_ui->pBtnDelete->setIcon(buttonIcon(SkinPicture::Default(QStringLiteral("ListDelete.png"))));
    m_ui->pBtnDeleteAll->setIcon(buttonIcon(SkinPicture::Default(QStringLiteral("CleanAll.png"))));
    m_ui->pBtnAddPersonnel->setIcon(buttonIcon(SkinPicture::Default(QStringLiteral("AddTo.png"))));
    // A picture of its own, so that the four buttons look alike.
    m_ui->pBtnAddFaceLibrary->setIcon(
        buttonIcon(SkinPicture::Default(QStringLiteral("AddLibrary.png"))));
    m_ui->pBtnSetting->setText(tr("System Connection Status"));
    m_ui->lblGatherState->hide();

    m_provinceData = new XmlProvinceData(this);
    m_provinceData->LoadProvinceXml();
    m_provinceData->LoadNationXml();
    m_provinces = m_provinceData->GetProvinceList();
    m_nations = m_provinceData->GetNationList();

    m_ui->CmbGender->addItem(tr("male"), 1);
    m_ui->CmbGender->addItem(tr("Female"), 2);
    m_ui->CmbCardType_2->addItem(tr("Identity Card"), 1);
    m_ui->CmbCardType_2->addItem(tr("Passport"), 2);
    m_ui->dateEditBirthday_2->SetDateRange(QDateTime(kFirstBirthday, QTime(0, 0)),
                                           QDateTime(kLastBirthday, QTime(23, 59, 59)));
    m_ui->dateEditBirthday_2->SetDisplayType(0);

    InitNationCombo();
    InitProvinceCombo();
    connect(m_ui->CmbNation_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFaceGather::OnNationChanged);
    connect(m_ui->CmbProvince_2, &QComboBox::currentTextChanged, this,
            &CFaceGather::OnProvincesChanged);

    m_ui->edtIdentifier_2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), this));
    m_ui->edtIdentifier_2->setMaxLength(10);
    // The hint is a line of its own under the field: as a placeholder it would be cut.
    m_ui->edtIdentifier_2->setToolTip(m_ui->lbIdentifierHint->text());
    m_ui->edtName_2->setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("^[^%1]*$").arg(QRegularExpression::escape(RefusedNameCharacters()))),
        this));
    connect(m_ui->edtName_2, &QLineEdit::textChanged, this, &CFaceGather::OnEditChanged);
    connect(m_ui->edtIdentifier_2, &QLineEdit::textChanged, this, &CFaceGather::OnEditChanged);
    m_ui->edtName_2->SetErrorHint(false);
    m_ui->label_NameError->hide();
    m_ui->label_NameErrorText->hide();
    m_ui->label_NameError->setText(tr("Error:"));
    m_ui->label_NameErrorText->setText(tr("Name is required, please modify!"));

    ResetForm();
    m_ui->pBtnSave->hide();
    m_ui->pBtnCancel->hide();

    RegisterPersonMetaTypes();
    qRegisterMetaType<QStringList>("QStringList");
    connect(this, &CFaceGather::SignalPersonIDEventOccur, this, &CFaceGather::OnIDEventOccur,
            Qt::QueuedConnection);
    connect(this, &CFaceGather::SignalTextNotification, this, &CFaceGather::OnTextNotification,
            Qt::QueuedConnection);
    connect(m_ui->pBtnSave, &QPushButton::clicked, this, &CFaceGather::OnBtnSaveClicked);
    connect(m_ui->pBtnCancel, &QPushButton::clicked, this, &CFaceGather::OnBtnCancelClicked);
    connect(m_ui->pBtnDelete, &QPushButton::clicked, this, &CFaceGather::OnBtnDeleteClicked);
    connect(m_ui->pBtnDeleteAll, &QPushButton::clicked, this, &CFaceGather::OnBtnDeleteAllClicked);
    connect(m_ui->pBtnAddPersonnel, &QPushButton::clicked, this, &CFaceGather::OnBtnAddPersonnel);
    connect(m_ui->pBtnAddFaceLibrary, &QPushButton::clicked, this,
            &CFaceGather::OnBtnAddFaceLibrary);
    // The connection dialog is reached from the connection button.
    connect(m_ui->pBtnSetting, &QPushButton::clicked, this, &CFaceGather::OnUlmeDeviceSet);
    connect(m_ui->pGatherTableView, &CFaceGatherTableView::signalCheckRow, this,
            &CFaceGather::OnCheckRow);
    connect(m_ui->pGatherTableView, &CFaceGatherTableView::signalModify, this,
            &CFaceGather::OnModify);
    connect(m_ui->pGatherTableView, &CFaceGatherTableView::sgnChangePageCom, this,
            &CFaceGather::OnChangePageCom);
    connect(m_ui->pPageComp, &CPageComponent::SignalOnPage, this, &CFaceGather::OnChangePage);
    m_ui->edtCardID_2->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9a-zA-Z]{1,31}$")), this));

    for (QWidget* field : FormFields())
        field->installEventFilter(this);
    m_ui->pBtnSetting->installEventFilter(this);
    connect(this, &CFaceGather::SignalEditState, this, &CFaceGather::OnEditState);

    CardReader::OrvoPersonIDReader::Instance()->Listeners()->AddListener(this);

    const int count = m_ui->pGatherTableView->GetCount();
    const int pages = GatherPageCount(count, kRowsPerPage);
    m_ui->pGatherTableView->SetPage(1, kRowsPerPage);
    m_ui->pGatherTableView->Reload();
    m_ui->pPageComp->SetPerPage(kRowsPerPage);
    m_ui->pPageComp->SetTotalPages(pages);
    m_ui->pPageComp->SetCurrentPage(1);
    m_ui->pPageComp->SetTotalCount(qMax(count, 0));
}

CFaceGather::~CFaceGather()
{
    // After this no reader thread is inside OnPersonEvent.
    CardReader::OrvoPersonIDReader::Instance()->Listeners()->RemoveListener(this);
    if (g_gatherPage == this)
        g_gatherPage = nullptr;
}

CFaceGather* CFaceGather::GetGatherPage()
{
    return g_gatherPage;
}

CFaceGatherTableView* CFaceGather::TableView() const
{
    return m_ui->pGatherTableView;
}

void CFaceGather::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
    m_userData = GetAcsUserDataManager(list);
    m_deviceManager = GetDeviceManager(list);
    if (GetHalvikSdk(list)) {
        m_intelligent = GetHalvikIntelligent(list);
        m_alarm = GetHalvikAlarm(list);
    }
}

void CFaceGather::SetCurrentPage(int index)
{
    m_pageIndex = index;
}

QString CFaceGather::GatherFolder() const
{
    return m_ui->pGatherTableView->Folder();
}

QList<QWidget*> CFaceGather::FormFields() const
{
    return {m_ui->edtName_2,    m_ui->CmbGender,      m_ui->dateEditBirthday_2, m_ui->CmbCardType_2,
            m_ui->edtCardID_2,  m_ui->CmbNation_2,    m_ui->CmbProvince_2,      m_ui->CmbCities_2,
            m_ui->edtAddress_2, m_ui->edtIdentifier_2};
}

bool CFaceGather::IsEditMode() const
{
    return !m_ui->pBtnSave->isHidden();
}

void CFaceGather::InitNationCombo()
{
    m_ui->CmbNation_2->clear();
    const bool english = CSystemCfgManager::Instance()->GetCurrentLanguage() == 1;
    for (int i = 0; i < m_nations.size(); ++i) {
        const QStringList& nation = m_nations.at(i);
        m_ui->CmbNation_2->addItem(english ? nation.value(2) : nation.value(0), i);
    }
}

void CFaceGather::InitProvinceCombo()
{
    m_ui->CmbProvince_2->clear();
    for (int i = 0; i < m_provinces.size(); ++i)
        m_ui->CmbProvince_2->addItem(m_provinces.at(i).value(0), i);
}

void CFaceGather::ShowPhoto(const QString& path)
{
    const QPixmap photo(path);
    if (photo.isNull()) {
        // A missing or unreadable picture leaves no stale photo of another person behind.
        m_ui->label->clear();
        return;
    }
    m_ui->label->setPixmap(
        photo.scaled(m_ui->label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CFaceGather::ResetForm()
{
    ShowPhoto(SkinPicture::Default(QStringLiteral("photo_peopleset.png")));
    m_ui->edtName_2->clear();
    m_ui->edtName_2->SetErrorHint(false);
    m_ui->CmbGender->setCurrentIndex(0);
    m_ui->dateEditBirthday_2->SetDate(kFirstBirthday);
    m_ui->edtCardID_2->clear();
    m_ui->edtAddress_2->clear();
    m_ui->edtIdentifier_2->clear();
}

void CFaceGather::SetFormEnabled(bool enabled)
{
    for (QWidget* field : FormFields())
        field->setEnabled(enabled);
}

QString CFaceGather::ComposeFileName() const
{
    TaggedPhotoFields f;
    f.name = m_ui->edtName_2->text();
    f.gender = m_ui->CmbGender->currentData().toInt();
    f.birthday = m_ui->dateEditBirthday_2->GetDate().toString(QStringLiteral("yyyy-MM-dd"));
    f.country = m_ui->CmbNation_2->currentText();
    if (!m_ui->CmbProvince_2->isHidden()) {
        f.province = m_ui->CmbProvince_2->currentText();
        f.city = m_ui->CmbCities_2->currentText();
    }
    f.certificateType = m_ui->CmbCardType_2->currentData().toInt() == 1 ? 1 : 2;
    f.certificateNo = m_ui->edtCardID_2->text();
    f.personId = m_ui->edtIdentifier_2->text();
    return ComposeTaggedPhotoName(f);
}

QStringList CFaceGather::FormDetails() const
{
    const bool place = !m_ui->CmbProvince_2->isHidden();
    return {m_ui->edtName_2->text(),
            QString::number(m_ui->CmbGender->currentData().toInt()),
            m_ui->dateEditBirthday_2->GetDate().toString(QStringLiteral("yyyyMMdd")),
            m_ui->CmbCardType_2->currentData().toInt() == 1 ? QStringLiteral("1")
                                                            : QStringLiteral("2"),
            m_ui->edtCardID_2->text(),
            m_ui->CmbNation_2->currentText(),
            place ? m_ui->CmbProvince_2->currentText() : QString(),
            place ? m_ui->CmbCities_2->currentText() : QString(),
            m_ui->edtAddress_2->text(),
            m_ui->edtIdentifier_2->text()};
}

void CFaceGather::GetGatherList(QVector<Person_info>& persons)
{
    m_ui->pGatherTableView->GetDataList(persons, m_provinceData->GetNationList(),
                                        m_provinceData->GetProvinceList());
}

int CFaceGather::OnPersonEvent(const CardReader::PersonIDEvent_t& event)
{
    switch (event.event) {
    case CardReader::PersonIDCardRead:
        emit SignalPersonIDEventOccur(event);
        break;
    case CardReader::PersonIDReaderOnline:
        emit SignalTextNotification(tr("Orvo Device Online"));
        break;
    case CardReader::PersonIDReaderOffline:
        emit SignalTextNotification(tr("Orvo Device offline"));
        break;
    default:
        break;
    }
    return 0;
}

void CFaceGather::MarkNameMissing(bool withErrorLabel)
{
    m_ui->edtName_2->SetErrorHint(true, QString());
    m_ui->label_NameError->setVisible(withErrorLabel);
    m_ui->label_NameErrorText->show();
}

void CFaceGather::OnIDEventOccur(CardReader::PersonIDEvent_t event)
{
    if (IsEditMode()) {
        notify(tr("Ignore a face detect."));
        return;
    }
    m_currentFileName.clear();
    ResetForm();
    m_ui->pGatherTableView->DeleteIfNameIsEmpty();
    if (m_ui->pGatherTableView->GetCount() >= kMaxGatheredPersons) {
        notify(tr("Error: the max number of face-gather picture is %1!").arg(kMaxGatheredPersons));
        return;
    }

    // Card texts become part of the photo's file name: they never carry a path or a tag.
    m_ui->edtName_2->setText(TaggedFieldText(event.name));
    if (event.gender == 0)
        m_ui->CmbGender->setCurrentIndex(m_ui->CmbGender->findData(1));
    else if (event.gender == 1)
        m_ui->CmbGender->setCurrentIndex(m_ui->CmbGender->findData(2));
    m_ui->dateEditBirthday_2->SetDate(event.birthday);
    m_ui->edtCardID_2->setText(TaggedFieldText(event.idNumber).left(31));
    m_ui->edtAddress_2->setText(event.address);
    m_ui->edtIdentifier_2->clear();

    const QString fileName = ComposeFileName();
    const QString target = m_ui->pGatherTableView->Database()->PhotoPath(fileName);
    if (target.isEmpty()) {
        notify(tr("Failed"));
        return;
    }
    if (QFileInfo::exists(target)) {
        notify(tr("Warning: Personnell duplication"));
        return;
    }
    if (!QFile::copy(event.photoPath, target)) {
        ZTL_LOG(ztl::DLogInfo, "copy [%s] to [%s] failed.", pathBytes(event.photoPath).constData(),
                pathBytes(target).constData());
        return;
    }
    ShowPhoto(target);
    if (m_ui->pGatherTableView->SaveGatherInfo(QString(), fileName, FormDetails()) != 0) {
        // Without its row the photo would make the next read of this card a duplicate.
        QFile::remove(target);
        notify(tr("Failed"));
        return;
    }
    RecountAndReload();
    m_currentFileName = fileName;
    notify(tr("Face contrast success"));
    if (m_ui->edtName_2->text().trimmed().isEmpty()) {
        MarkNameMissing(true);
        notify(tr("Error:") + tr("Name is required, please modify!"));
    }
}

void CFaceGather::RecountAndReload()
{
    const int count = m_ui->pGatherTableView->GetCount();
    const int perPage = m_ui->pPageComp->GetPerPage();
    const int page = qMin(m_ui->pPageComp->GetCurrentPage(), GatherPageCount(count, perPage));
    m_ui->pPageComp->SetTotalCount(qMax(count, 0));
    m_ui->pPageComp->SetCurrentPage(page);
    m_ui->pGatherTableView->SetPage(page, perPage);
    m_ui->pGatherTableView->Reload();
}

void CFaceGather::OnNationChanged(int index)
{
    const bool place = index == 0;
    m_ui->lbProvince_2->setVisible(place);
    m_ui->CmbProvince_2->setVisible(place);
    m_ui->lbCity_2->setVisible(place);
    m_ui->CmbCities_2->setVisible(place);
}

void CFaceGather::OnProvincesChanged(QString province)
{
    m_ui->CmbCities_2->clear();
    int data = 1;
    for (const QStringList& row : qAsConst(m_provinces)) {
        if (row.value(0) != province)
            continue;
        for (int i = 2; i < row.size(); ++i) {
            if (row.at(i) != QLatin1String(kNoCity))
                m_ui->CmbCities_2->addItem(row.at(i), data++);
        }
    }
}

void CFaceGather::OnEditChanged(QString text)
{
    if (text.isEmpty())
        return;
    QLineEdit* edit = qobject_cast<QLineEdit*>(sender());
    QString fixed = text;
    if (edit == m_ui->edtName_2)
        fixed = UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(text, kMaxGatherNameBytes);
    else if (edit == m_ui->edtIdentifier_2)
        fixed = NormalizePersonIdText(text);
    else
        return;
    if (fixed != text)
        edit->setText(fixed);
}

void CFaceGather::SelectComboText(QComboBox* combo, const QString& text)
{
    const int last = combo->count() - 1;
    if (last >= 0 && combo->itemData(last, kStrayRole).toBool() && combo->itemText(last) != text)
        combo->removeItem(last);
    const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        return;
    }
    if (combo->isEditable()) {
        combo->setEditText(text);
        return;
    }
    // The stored value shows as an item of its own; no real item is renamed.
    combo->addItem(text, -1);
    combo->setItemData(combo->count() - 1, true, kStrayRole);
    combo->setCurrentIndex(combo->count() - 1);
}

bool CFaceGather::FillFromRow(const QString& fileName, const QStringList& row)
{
    if (fileName.isEmpty() || row.size() != GatherDatabase::kRowTexts)
        return false;
    const QString path = m_ui->pGatherTableView->Database()->PhotoPath(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ZTL_LOG(ztl::DLogInfo, "file [%s] not exist.",
                pathBytes(path.isEmpty() ? fileName : path).constData());
        ResetForm();
        return false;
    }
    m_currentFileName = fileName;
    ShowPhoto(path);
    m_ui->edtName_2->setText(row.at(1));
    const int gender = m_ui->CmbGender->findData(row.at(2).toInt());
    if (row.at(2) == QLatin1String("1") || row.at(2) == QLatin1String("2"))
        m_ui->CmbGender->setCurrentIndex(gender);
    m_ui->dateEditBirthday_2->SetDate(QDate::fromString(row.at(3), QStringLiteral("yyyyMMdd")));
    SelectComboText(m_ui->CmbCardType_2, CFaceGatherItemModel::CertificateTypeText(row.at(4)));
    m_ui->edtCardID_2->setText(row.at(5));
    SelectComboText(m_ui->CmbNation_2, row.at(6));
    SelectComboText(m_ui->CmbProvince_2, row.at(7));
    SelectComboText(m_ui->CmbCities_2, row.at(8));
    m_ui->edtAddress_2->setText(row.at(9));
    m_ui->edtIdentifier_2->setText(row.at(10));
    return true;
}

void CFaceGather::OnCheckRow(QString fileName, QStringList row)
{
    OnBtnCancelClicked();
    if (FillFromRow(fileName, row))
        SetFormEnabled(false);
}

void CFaceGather::OnModify(QString fileName, QStringList row)
{
    OnBtnCancelClicked();
    if (!FillFromRow(fileName, row))
        return;
    m_ui->pBtnSave->show();
    m_ui->pBtnCancel->show();
    SetFormEnabled(true);
}

void CFaceGather::OnEditState()
{
    if (IsEditMode() || !m_ui->edtName_2->isEnabled())
        return;
    const QString path = m_ui->pGatherTableView->Database()->PhotoPath(ComposeFileName());
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_ui->pBtnSave->show();
        m_ui->pBtnCancel->show();
    }
}

void CFaceGather::OnBtnSaveClicked()
{
    const QString newName = ComposeFileName();
    if (m_ui->edtName_2->text().trimmed().isEmpty()) {
        MarkNameMissing(false);
        return;
    }
    GatherDatabase* db = m_ui->pGatherTableView->Database();
    const QString oldPath = db->PhotoPath(m_currentFileName);
    const QString newPath = db->PhotoPath(newName);
    // Without the person being edited there is no row to update.
    if (oldPath.isEmpty() || newPath.isEmpty()) {
        notify(tr("Edit user Failed!"));
        return;
    }
    const bool renamed = newName != m_currentFileName;
    if (renamed && !QFile::rename(oldPath, newPath)) {
        notify(tr("Failed"));
        ZTL_LOG(ztl::DLogInfo, "rename [%s] to [%s] failed.", pathBytes(oldPath).constData(),
                pathBytes(newPath).constData());
        return;
    }
    ShowPhoto(newPath);
    if (m_ui->pGatherTableView->SaveGatherInfo(m_currentFileName, newName, FormDetails()) != 0) {
        // The photo keeps the name its row still has.
        if (renamed)
            QFile::rename(newPath, oldPath);
        ShowPhoto(oldPath);
        notify(tr("Edit user Failed!"));
        return;
    }
    notify(tr("Edit user success!"));
    RecountAndReload();
    OnBtnCancelClicked();
}

void CFaceGather::OnBtnCancelClicked()
{
    m_currentFileName.clear();
    ResetForm();
    m_ui->pBtnSave->hide();
    m_ui->pBtnCancel->hide();
    m_ui->label_NameError->hide();
    m_ui->label_NameErrorText->hide();
}

bool CFaceGather::RequireCheckedRow(int buttons)
{
    if (m_ui->pGatherTableView->CountCheckedRows() != 0)
        return true;
    ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), tr("Please select at least one item!"),
                                         buttons);
    return false;
}

void CFaceGather::OnBtnDeleteClicked()
{
    if (!RequireCheckedRow(ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No))
        return;
    if (ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Are you sure to delete this item(including picture)?"),
            ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No) != ZtGUI::ZtMessageBox::Yes)
        return;
    m_ui->pGatherTableView->DeleteCheckedRows();
    RecountAndReload();
    if (m_ui->pGatherTableView->GetCount() <= 0)
        OnBtnCancelClicked();
}

void CFaceGather::OnBtnDeleteAllClicked()
{
    if (!RequireCheckedRow(ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No))
        return;
    if (ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), tr("Are you sure to clear?"),
                                             ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No) !=
        ZtGUI::ZtMessageBox::Yes)
        return;
    m_ui->pGatherTableView->DeleteAll();
    RecountAndReload();
    OnBtnCancelClicked();
}

void CFaceGather::OnBtnAddPersonnel()
{
    if (!RequireCheckedRow(ZtGUI::ZtMessageBox::Yes))
        return;
    if (!m_departmentDialog)
        m_departmentDialog = new AddToPersonnel(this);
    m_departmentDialog->CenterOnDesktop();
    m_departmentDialog->Init(m_userData);
    if (m_departmentDialog->exec() != QDialog::Accepted ||
        m_departmentDialog->GetSelectedDepId() == 0)
        return;
    m_ui->pGatherTableView->AddCheckedRowsToPersonnel(
        QString::number(m_departmentDialog->GetSelectedDepId()));
}

void CFaceGather::OnBtnAddFaceLibrary()
{
    if (!RequireCheckedRow(ZtGUI::ZtMessageBox::Yes))
        return;
    CAddGatherFaceLibrary dialog(m_alarm, m_intelligent, m_deviceManager, this);
    dialog.exec();
}

void CFaceGather::OnChangePageCom(int total, int current, int perPage, int pages)
{
    m_ui->pPageComp->SetPerPage(perPage);
    m_ui->pPageComp->SetTotalPages(pages);
    m_ui->pPageComp->SetTotalCount(qMax(total, 0));
    m_ui->pPageComp->SetCurrentPage(current);
}

void CFaceGather::OnChangePage(int, int)
{
    RecountAndReload();
}

void CFaceGather::OnTextNotification(QString) {}

void CFaceGather::OnUlmeDeviceSet()
{
    if (!m_userData)
        return;
    if (!m_readerSettings)
        m_readerSettings = new OrvoSetting(this);
    m_readerSettings->CenterOnDesktop();
    int port = 0;
    QString address;
    QString user;
    QString password;
    m_userData->GetOrvoConnectInfo(port, address, user, password);
    m_readerSettings->SetValues(port, address, user, password);
    if (m_readerSettings->exec() != QDialog::Accepted)
        return;
    m_readerSettings->GetValues(port, address, user, password);
    if (address.isEmpty())
        return;
    m_userData->SetOrvoConnectInfo(port, address, user, password);
    CardReader::OrvoPersonIDReader::Instance()->AddDevice(address, port, user, password);
}

bool CFaceGather::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->pBtnSetting) {
        if (event->type() == QEvent::Enter)
            m_ui->pBtnSetting->setText(tr("Orvo Connection Status,Please Check in Access"));
        else if (event->type() == QEvent::Leave)
            m_ui->pBtnSetting->setText(tr("System Connection Status"));
    } else if (event->type() == QEvent::MouseButtonPress &&
               FormFields().contains(qobject_cast<QWidget*>(watched))) {
        emit SignalEditState();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Orlenta
