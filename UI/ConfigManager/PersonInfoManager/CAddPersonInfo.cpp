#include "ConfigManager/PersonInfoManager/CAddPersonInfo.h"

#include "Common/CCardPicture.h"
#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/PersonDialogRules.h"
#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "ui_CAddPersonInfo.h"

#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace Orlenta {

CAddPersonInfo::CAddPersonInfo(int64_t deviceHandle, int mode, const Person_info& person,
                               QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent), m_ui(std::make_unique<Ui::CAddPersonInfo>()),
      m_iMode(mode), m_lDeviceId(deviceHandle), m_stuPerson(person)
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Add person info"));
    setFixedSize(516, 366);
    SetButtonText(Ok, tr("OK"));
    SetButtonText(Cancel, tr("Cancel"));
    SetCloseAnimaEnable(false);
    m_cardType = m_ui->CmbCardType;
    m_nation = m_ui->CmbNation;
    m_province = m_ui->CmbProvince;
    m_city = m_ui->CmbCities;

    connect(m_ui->pBntLoadPic, &QPushButton::clicked, this, &CAddPersonInfo::OnBtnLoadPic);
    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &CAddPersonInfo::OnBtnRegister);
    connect(this, &ZtGUI::ZtCustomDialog::SignalCancelButtonClicked, this,
            &CAddPersonInfo::OnCancelBtn);
    connect(m_province, &QComboBox::currentTextChanged, this, &CAddPersonInfo::OnProvincesChanged);
    connect(m_nation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddPersonInfo::OnNationChanged);
    connect(m_ui->edtName, &QLineEdit::textChanged, this, &CAddPersonInfo::OnTextChanged);
    connect(m_ui->edtCardID, &QLineEdit::textChanged, this, &CAddPersonInfo::OnTextChanged);

    initForm();
    if (m_iMode == 1 || m_iMode == 3)
        FillFromPerson(m_stuPerson);
    else
        SetButtonEnabled(Ok, false);
    m_ui->rBtnUnknown->hide();
    m_ui->edtName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[^\\\\/:;*?\"<>|]*$")), m_ui->edtName));
    m_ui->edtCardID->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9a-zA-Z]*$")), m_ui->edtCardID));
    m_ui->edtCardID->setMaxLength(31);
    m_ui->edtIdentifier->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]*$")), m_ui->edtIdentifier));
    m_ui->edtIdentifier->setMaxLength(10);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

CAddPersonInfo::~CAddPersonInfo()
{
    m_pIntelligent = nullptr;
}

void CAddPersonInfo::SetSdkInterface(Halvik::IHalvikIntelligent* intelligent)
{
    if (intelligent)
        m_pIntelligent = intelligent;
}

void CAddPersonInfo::showPhoto(const QString& path)
{
    m_ui->label->setPixmap(QPixmap::fromImage(CCardPicture::Decode(path, QSize(114, 140))));
}

void CAddPersonInfo::initForm()
{
    if (m_iMode == 1 || m_iMode == 3)
        showPhoto(m_stuPerson.photoPath);
    else
        showPhoto(SkinPicture::Default(QStringLiteral("photo_peopleset.png")));
    m_ui->dateEditBirthday->SetDateRange(QDateTime(QDate(1800, 1, 1), QTime(0, 0)),
                                         QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    m_ui->dateEditBirthday->SetDisplayType(0);
    m_ui->dateEditBirthday->SetDate(QDate(1989, 1, 1));
    m_ui->dateEditBirthday->SetText(QString());

    m_cardType->addItem(QStringLiteral(" "), 0);
    m_cardType->addItem(tr("Identity Card"), 1);
    m_cardType->addItem(tr("Passport"), 2);
    m_cardType->setCurrentIndex(1);

    XmlProvinceData places;
    places.LoadNationXml();
    places.LoadProvinceXml();
    m_listNations = places.GetNationList();
    m_listProvinces = places.GetProvinceList();
    for (int i = 0; i < m_listNations.size(); ++i)
        m_nation->addItem(m_listNations[i].value(0), i);
    for (int i = 0; i < m_listProvinces.size(); ++i)
        m_province->addItem(m_listProvinces[i].value(0), i);
    m_ui->rBtnMale->setChecked(true);
}

void CAddPersonInfo::FillFromPerson(const Person_info& person)
{
    if (!m_province || !m_city)
        return;
    showPhoto(person.photoPath);
    m_strPhotoPath = person.photoPath;
    if (person.gender == 1)
        m_ui->rBtnMale->setChecked(true);
    else if (person.gender == 2)
        m_ui->rBtnFemale->setChecked(true);
    else
        m_ui->rBtnUnknown->setChecked(true);
    m_ui->dateEditBirthday->SetText(QStringLiteral(" "));
    const QString birthday = PersonDialogRules::BirthdayFieldText(person.birthday);
    if (!birthday.trimmed().isEmpty())
        m_ui->dateEditBirthday->SetDate(QDate::fromString(birthday, QStringLiteral("yyyy-MM-dd")));
    m_ui->edtName->setText(person.name);
    SetButtonEnabled(Ok, !person.name.isEmpty());
    if (person.certificateType >= 0 && person.certificateType < m_cardType->count())
        m_cardType->setCurrentIndex(person.certificateType);
    m_ui->edtCardID->setText(person.certificateNo);
    m_nation->setCurrentIndex(PersonDialogRules::NationIndex(m_listNations, person.nation));
    const PersonDialogRules::Place place =
        PersonDialogRules::FindPlace(m_listProvinces, person.province, person.city);
    m_province->setCurrentIndex(place.province);
    OnProvincesChanged(m_province->currentText());
    m_city->setCurrentIndex(place.city);
    m_ui->edtAddress->setText(person.address);
    m_ui->edtIdentifier->setText(person.identifier);
}

bool CAddPersonInfo::loadPhoto(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    if (size > PersonDialogRules::kMaxPhotoBytes) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                             tr("The size of file is smaller than 256KB."),
                                             ZtGUI::ZtMessageBox::Yes);
        return false;
    }
    if (!PersonDialogRules::PhotoSizeAccepted(size))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return false;
    m_pPhotoData = data;
    m_iPhotoSize = data.size();
    m_strPhotoPath = path;
    return true;
}

void CAddPersonInfo::OnBtnLoadPic()
{
    const QString path = ZtGUI::ZtFileDialog::GetOpenFileName(this, tr("Select A Picture"),
                                                              QString(), tr("Image Files (*.jpg)"));
    if (path.isEmpty())
        return;
    const qint64 size = QFileInfo(path).size();
    if (size < 1)
        return;
    if (!loadPhoto(path))
        return;
    if (m_iMode == 1 || m_iMode == 3)
        m_bPhotoChanged = true;
    showPhoto(path);
}

int CAddPersonInfo::gender() const
{
    return m_ui->rBtnMale->isChecked() ? 1 : m_ui->rBtnFemale->isChecked() ? 2 : 0;
}

void CAddPersonInfo::place(QString* province, QString* city) const
{
    PersonDialogRules::PlaceToSend(m_listProvinces, m_province->currentIndex(),
                                   m_city->currentText(), province, city);
}

QString CAddPersonInfo::nationCode() const
{
    const int index = m_nation->currentData().toInt();
    return m_nation->currentIndex() >= 0 && index >= 0 && index < m_listNations.size()
               ? m_listNations[index].value(1)
               : QString();
}

void CAddPersonInfo::OnBtnRegister()
{
    if (!m_pIntelligent)
        return;
    const QString name = CFaceDetectCommon::TrimSpaces(m_ui->edtName->text());
    if (name.trimmed().isEmpty()) {
        QToolTip::showText(m_ui->edtName->mapToGlobal(QPoint(0, 0)), tr("Please input the name!"));
        return;
    }
    const bool registered = m_stuPerson.registered != 0;
    const int operation = registered ? Halvik::PersonOperateModify : Halvik::PersonOperateAdd;
    QString province, city;
    place(&province, &city);
    int year = 0, month = 0, day = 0;
    PersonDialogRules::ReadBirthdayField(m_ui->dateEditBirthday->GetText(), &year, &month, &day);

    if ((m_iMode == 1 || m_iMode == 3) && !m_bPhotoChanged) {
        m_pPhotoData.clear();
        m_iPhotoSize = 0;
        if (!m_stuPerson.photoPath.isEmpty())
            loadPhoto(m_stuPerson.photoPath);
    }
    if (m_iMode == 1 || m_iMode == 3)
        m_lDeviceId = m_stuPerson.deviceHandle;
    if (m_iPhotoSize == 0) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), tr("Please select a photograph!"),
                                             ZtGUI::ZtMessageBox::Yes);
        return;
    }

    if (m_iMode == 0 || m_iMode == 1) {
        Halvik::OperateFacerecognitionDB_t r;
        r.operation = operation;
        r.photoPath = StoredPath(m_strPhotoPath);
        r.reserved2 = 1;
        r.person.gender = uint8_t(gender());
        r.person.birthYear = uint16_t(year);
        r.person.birthMonth = uint8_t(month);
        r.person.birthDay = uint8_t(day);
        r.person.address = ToLocal8BitString(m_ui->edtAddress->text());
        r.person.groupId = m_stuGroupInfo.groupId.toStdString();
        r.person.groupName = ToLocal8BitString(m_stuGroupInfo.groupName);
        r.person.identifier = m_ui->edtIdentifier->text().toStdString();
        r.person.nation = ToLocal8BitString(nationCode());
        r.person.province = ToLocal8BitString(province);
        r.person.city = ToLocal8BitString(city);
        r.person.certificateType = m_cardType->currentData().toInt();
        r.person.certificateNo = m_ui->edtCardID->text().toStdString();
        r.person.name = ToLocal8BitLimited(name, PersonDialogRules::kNameFieldBytes).toStdString();
        if (registered)
            r.person.uid = m_stuPerson.uid.toStdString();
        if (m_iMode == 0) {
            m_stuResult = Person_info();
            m_stuResult.localId = m_stuPerson.localId;
            m_stuResult.name = m_ui->edtName->text();
            m_stuResult.deviceHandle = m_lDeviceId;
            m_stuResult.photoPath = m_stuPerson.photoPath;
        } else {
            m_stuResult = m_stuPerson;
            m_stuResult.gender = gender();
            m_stuResult.certificateType = m_cardType->currentData().toInt();
            m_stuResult.city = city;
        }
        if (!m_ledger)
            return;
        m_token = m_ledger->Add(m_lDeviceId, Halvik::kMsgPersonOperated);
        if (m_pIntelligent->OperateFaceDBPerson(m_lDeviceId, &r, CRequestLedger::ToUser(m_token)) !=
            0) {
            m_ledger->Remove(m_token);
            m_token = 0;
            ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                                 operation == Halvik::PersonOperateAdd
                                                     ? tr("failed to add person info")
                                                     : tr("failed to modify person info"),
                                                 ZtGUI::ZtMessageBox::Yes);
            return;
        }
    }
    accept();
}

CPersonBase* CAddPersonInfo::BuildPersonOperation()
{
    CPersonBase* p = PersonOperationBuilder::CreatePersonOperation(m_iMode);
    if (!p)
        return nullptr;
    const QString name = CFaceDetectCommon::TrimSpaces(m_ui->edtName->text());
    p->SetName(ToLocal8BitLimited(name, PersonDialogRules::kNameFieldBytes).toStdString());
    int year = 0, month = 0, day = 0;
    PersonDialogRules::ReadBirthdayField(m_ui->dateEditBirthday->GetText(), &year, &month, &day);
    p->SetBirthYear(year);
    p->SetBirthMonth(month);
    p->SetBirthDay(day);
    p->SetCertificateType(m_cardType ? m_cardType->currentData().toInt() : -1);
    p->SetAddress(ToLocal8BitString(m_ui->edtAddress->text()));
    p->SetGender(gender());
    p->SetCertificateNo(m_ui->edtCardID->text().toStdString());
    p->SetNation(ToLocal8BitString(nationCode()));
    QString province, city;
    place(&province, &city);
    p->SetProvince(ToLocal8BitString(province));
    p->SetCity(ToLocal8BitString(city));
    p->SetIdentifier(m_ui->edtIdentifier->text().toStdString());
    // A path handed on as bytes is the file system's own name of the file.
    p->SetPhotoPath(StoredPath(m_strPhotoPath));
    p->SetGroupName(ToLocal8BitString(m_stuPerson.groupName));
    return p;
}

void CAddPersonInfo::OnCancelBtn()
{
    reject();
}

void CAddPersonInfo::OnProvincesChanged(const QString& name)
{
    m_city->clear();
    for (const QStringList& entry : m_listProvinces) {
        if (entry.value(0) != name)
            continue;
        for (int k = 2; k < entry.size(); ++k)
            m_city->addItem(entry[k], k - 1);
        break;
    }
}

void CAddPersonInfo::OnTextChanged(const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit)
        return;
    if (edit == m_ui->edtName)
        SetButtonEnabled(Ok, !text.isEmpty());
    const QString cut = PersonDialogRules::CutNameField(text);
    if (cut != text) {
        const int cursor = edit->cursorPosition();
        edit->setText(cut);
        edit->setCursorPosition(std::min(cursor, int(cut.size())));
    }
}

void CAddPersonInfo::OnNationChanged(int index)
{
    const bool home = index <= 0;
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lbProvince), static_cast<QWidget*>(m_province),
                       static_cast<QWidget*>(m_ui->lbCity), static_cast<QWidget*>(m_city)})
        w->setVisible(home);
    m_ui->lbAddress->setVisible(true);
    m_ui->edtAddress->setVisible(true);
}

} // namespace Orlenta
