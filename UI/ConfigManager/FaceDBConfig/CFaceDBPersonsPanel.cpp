#include "ConfigManager/FaceDBConfig/CFaceDBPersonsPanel.h"

#include "Common/LocalText.h"
#include "Common/ReportFileChoice.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"
#include "ConfigManager/PersonInfoManager/CAddPersonInfo.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/CMultyPersonWidget.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "ConfigManager/PersonInfoManager/PersonPageMapping.h"
#include "ConfigManager/PersonInfoManager/SearchPerson.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <UICommonMdl/AxExcelFunction.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ztl/DPrintLog.h>

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

constexpr int kReAbstractRequester = 1;

ZtGUI::ZtMessageNotify* notifier()
{
    return ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance();
}

void prompt(QWidget* parent, const QString& text)
{
    ZtGUI::ZtMessageBox::ShowInformation(parent, CFaceDBPersonsPanel::tr("Prompt"), text,
                                         ZtGUI::ZtMessageBox::Yes);
}

} // namespace

CFaceDBPersonsPanel::CFaceDBPersonsPanel(QWidget* parent) : QWidget(parent)
{
    RegisterPersonMetaTypes();
    qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
    qRegisterMetaType<std::shared_ptr<const CPersonFindRecords::Page>>(
        "std::shared_ptr<const Orlenta::CPersonFindRecords::Page>");
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new CMultyPersonWidget(this);
    m_list->setObjectName(QStringLiteral("wgtPersonList"));
    layout->addWidget(m_list);
    XmlProvinceData places;
    places.LoadNationXml();
    m_list->SetNationList(places.GetNationList());

    connect(m_list, &CMultyPersonWidget::signalChangePage, this,
            &CFaceDBPersonsPanel::OnPersonPageChange);
    connect(m_list, &CMultyPersonWidget::signalDeleteFaceDBPerson, this,
            &CFaceDBPersonsPanel::OnDeleteFaceDBPersons);
    connect(m_list, &CMultyPersonWidget::signalModelPersonFeature, this,
            &CFaceDBPersonsPanel::OnBtnModel);
    connect(m_list, &CMultyPersonWidget::signalModifySinglePerson, this,
            &CFaceDBPersonsPanel::OnModifySinglePerson);
    connect(m_list, &CMultyPersonWidget::signalSearchFaceDBPerson, this,
            &CFaceDBPersonsPanel::OnBtnSearchSelectedFaceLibrary);
    connect(m_list, &CMultyPersonWidget::signalAddFaceDBPerson, this,
            &CFaceDBPersonsPanel::OnBtnMultyGroupRegister);
    connect(this, &CFaceDBPersonsPanel::SignalSearchGroupPerson, this,
            &CFaceDBPersonsPanel::OnSearchGroupPerson);
    connect(this, &CFaceDBPersonsPanel::SignalGetGroupInfo, this, &CFaceDBPersonsPanel::onGroupInfo,
            Qt::QueuedConnection);
    connect(this, &CFaceDBPersonsPanel::SignalDoSearchPersonInfo, this,
            &CFaceDBPersonsPanel::onExportPage, Qt::QueuedConnection);
    connect(this, &CFaceDBPersonsPanel::SignalReAbstractPersonInfo, this,
            &CFaceDBPersonsPanel::onReAbstractAnswer, Qt::QueuedConnection);
}

CFaceDBPersonsPanel::~CFaceDBPersonsPanel()
{
    if (m_callbackRegistered)
        m_intelligent->UnregisterCallback(&CFaceDBPersonsPanel::OnIntelligentMessage, this);
    m_search.reset();
}

void CFaceDBPersonsPanel::SetFilterWidgets(QLineEdit* name, QComboBox* sex, QComboBox* cardType,
                                           QLineEdit* cardId)
{
    m_name = name;
    m_sex = sex;
    m_cardType = cardType;
    m_cardId = cardId;
    if (m_name)
        connect(m_name, &QLineEdit::textChanged, this, &CFaceDBPersonsPanel::OnEditNameTextChanged);
}

void CFaceDBPersonsPanel::SetServices(ResourceManagerList* list,
                                      Halvik::IHalvikIntelligent* intelligent)
{
    if (m_search || !intelligent)
        return;
    m_resources = list;
    m_intelligent = intelligent;
    m_callbackRegistered =
        m_intelligent->RegisterCallback(&CFaceDBPersonsPanel::OnIntelligentMessage, this) == 0;
    m_search =
        list ? std::make_unique<SearchPerson>(list) : std::make_unique<SearchPerson>(intelligent);
    m_search->SetNotifier([](const QString& text) { notifier()->AddTextNotification(text); });
    SearchPerson* s = m_search.get();
    connect(s, &SearchPerson::signalUpdatePersonInfo, m_list,
            &CMultyPersonWidget::UpdatePersonInfo);
    connect(s, &SearchPerson::SignalStartWait, m_list, &CMultyPersonWidget::StartWait,
            Qt::QueuedConnection);
    connect(s, &SearchPerson::SignalStopWait, m_list, &CMultyPersonWidget::StopWait);
    connect(s, qOverload<int>(&SearchPerson::SignalUpdatePersonTotalNumber), m_list,
            &CMultyPersonWidget::OnTotalSearchPersonNum);
    connect(s, qOverload<>(&SearchPerson::SignalUpdatePersonTotalNumber), this,
            &CFaceDBPersonsPanel::OnUpdatePersonTotalNumber);
    connect(s, &SearchPerson::SignalPhotoArrived, m_list, &CMultyPersonWidget::OnPhotoArrived);
    connect(this, &CFaceDBPersonsPanel::SignalOperateObject, s, &SearchPerson::OnOperateObject,
            Qt::QueuedConnection);
}

std::vector<QString> CFaceDBPersonsPanel::checkedLibraries(bool remember)
{
    std::vector<QString> ids;
    if (m_libraries)
        for (const QString& id : m_libraries(remember))
            ids.push_back(id);
    return ids;
}

void CFaceDBPersonsPanel::OnBtnFaceGroup()
{
    emit SignalOperateObject(0);
}

void CFaceDBPersonsPanel::OnBtnGroupDetail()
{
    OnBtnSearchSelectedFaceLibrary();
    emit SignalOperateObject(1);
}

void CFaceDBPersonsPanel::OnBtnSearchSelectedFaceLibrary()
{
    const std::vector<QString> ids = checkedLibraries(false);
    m_list->SetCurrentPage(1);
    if (m_search)
        m_search->SetCurrentPage(1);
    emit SignalSearchGroupPerson(ids);
}

void CFaceDBPersonsPanel::OnClearPersonInfo()
{
    if (m_search)
        m_search->OnClearPersonInfo();
}

void CFaceDBPersonsPanel::writeFilters()
{
    m_search->m_strPersonName = m_name ? m_name->text() : QString();
    m_search->m_iGender = m_sex ? CSearchConditionWidget::GetComboData(m_sex) : -1;
    m_search->m_iCardType = m_cardType ? CSearchConditionWidget::GetComboData(m_cardType) : -1;
    m_search->m_strCardID = m_cardId ? m_cardId->text() : QString();
}

void CFaceDBPersonsPanel::OnSearchGroupPerson(std::vector<QString> vecJoinID)
{
    if (!m_search)
        return;
    if (vecJoinID.empty()) {
        prompt(this, tr("Please select at least one group!"));
        return;
    }
    m_joinIds = vecJoinID;
    m_search->m_vecPersons.clear();
    m_search->SetGroupList(vecJoinID);
    writeFilters();
    m_search->ClearFindResults();
    m_search->ClearPersonList();
    m_search->SetFindIndex(0);
    m_search->StartGroupFind(0);
    const int total = PersonPageMapping::TotalOfLibraries(vecJoinID);
    m_search->SetSearchActive(true);
    emit SignalOperateObject(1);
    m_search->SetTotalCount(total);
    if (total >= 1)
        m_search->StartWait();
}

void CFaceDBPersonsPanel::OnBtnResetSearchFaceLibraryInfo()
{
    if (!m_name || !m_sex || !m_cardType || !m_cardId)
        return;
    m_name->clear();
    m_cardId->clear();
    if (m_sex->count() > 0)
        m_sex->setCurrentIndex(0);
    if (m_cardType->count() > 0)
        m_cardType->setCurrentIndex(0);
}

void CFaceDBPersonsPanel::OnEditNameTextChanged(const QString& text)
{
    constexpr int kMaxBytes = 32;
    if (!m_name || ToLocal8Bit(text).size() < kMaxBytes)
        return;
    const QString cut = UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(text, kMaxBytes);
    if (cut == text)
        return;
    const int cursor = m_name->cursorPosition();
    m_name->setText(cut);
    m_name->setCursorPosition(std::min(cursor, int(cut.size())));
}

void CFaceDBPersonsPanel::OnPersonPageChange(int iPage, int iPageNumber)
{
    if (m_search)
        m_search->ChangePage(iPage, iPageNumber);
}

void CFaceDBPersonsPanel::OnDeleteFaceDBPersons(QVector<Person_info> vecPersonInfos)
{
    if (m_search)
        m_search->DeleteFaceDBPersons(vecPersonInfos);
}

void CFaceDBPersonsPanel::OnModifySinglePerson(Person_info stuPersonInfo)
{
    CAddPersonInfo dialog(0, 3, stuPersonInfo, nullptr);
    dialog.SetSdkInterface(m_intelligent);
    if (dialog.exec() != QDialog::Accepted || !m_search)
        return;
    if (checkedLibraries(true).empty())
        return;
    std::unique_ptr<CPersonBase> operation(dialog.BuildPersonOperation());
    auto* modify = qobject_cast<CModifyPerson*>(operation.get());
    if (!modify)
        return;
    modify->m_lDeviceHandle = stuPersonInfo.deviceHandle;
    modify->SetUID(stuPersonInfo.uid.toUtf8().toStdString());
    modify->SetGroupId(stuPersonInfo.groupId.toUtf8().toStdString());
    m_search->ModifyPerson(modify);
}

void CFaceDBPersonsPanel::OnBtnMultyGroupRegister()
{
    CAddPersonInfo dialog(0, 2, Person_info(), this);
    dialog.SetSdkInterface(m_intelligent);
    if (dialog.exec() != QDialog::Accepted || !m_search)
        return;
    const std::vector<QString> ids = checkedLibraries(true);
    if (ids.empty()) {
        prompt(this, tr("Please select at least one face library!"));
        return;
    }
    m_joinIds = ids;
    m_search->SetGroupList(ids);
    if (CPersonBase* operation = dialog.BuildPersonOperation())
        m_search->RegisterToGroups(operation);
}

void CFaceDBPersonsPanel::OnBtnModel(QVector<Person_info> vecPersons)
{
    if (!m_intelligent)
        return;
    if (vecPersons.isEmpty()) {
        prompt(this, tr("Please select at least one person info item!"));
        return;
    }
    for (const Person_info& p : vecPersons) {
        if (p.modelStatus == 2) {
            prompt(this, vecPersons.first().deviceName + QStringLiteral(": ") +
                             tr("Some personnel information has been reabstracted!"));
            return;
        }
    }
    // Each UID goes whole: a cut one would name another person, or nobody.
    std::vector<std::string> uids;
    for (const Person_info& p : vecPersons)
        uids.push_back(p.uid.toUtf8().toStdString());
    const int64_t device = vecPersons.first().deviceHandle;
    const CRequestLedger::Token token = m_ledger.Add(device, Halvik::kMsgReAbstractPerson);
    if (m_intelligent->ReAbstractPersonFeature(device, &uids, kReAbstractRequester) != 0) {
        m_ledger.Remove(token);
        OnReAbstractPersonInfo(-1);
    }
}

void CFaceDBPersonsPanel::onReAbstractAnswer(quint64, int error)
{
    OnReAbstractPersonInfo(error);
}

void CFaceDBPersonsPanel::OnReAbstractPersonInfo(int error)
{
    notifier()->AddTextNotification(error == 0 ? tr("Reabstract group info Success!")
                                               : tr("Reabstract group info failed!"));
}

void CFaceDBPersonsPanel::OnUpdatePersonTotalNumber()
{
    if (m_joinIds.empty())
        return;
    emit SignalPersonsChanged();
    OnSearchGroupPerson(m_joinIds);
}

QList<PersonExportRow> CFaceDBPersonsPanel::ExportRows() const
{
    QMutexLocker lock(&m_mutex);
    return m_rows;
}

void CFaceDBPersonsPanel::ExportLibraryPersons(int64_t device,
                                               const Halvik::FaceLibraryGroupRecord& library)
{
    if (!m_intelligent)
        return;
    m_received = 0;
    m_expected = 0;
    m_findHandle = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_rows.clear();
    }
    m_exportLibrary = FromLocal8Bit(library.groupName.c_str());
    CPersonFindRecords::Filter filter;
    // The record's texts are the platform's bytes; Latin-1 carries them through unchanged.
    filter.libraryId = QString::fromLatin1(library.groupId.c_str());
    filter.libraryName = QString::fromLatin1(library.groupName.c_str());
    filter.gender = -1;
    filter.certificateType = -1;
    m_exportCondition = std::make_unique<CPersonFindRecords::Condition>();
    CPersonFindRecords::Fill(m_exportCondition.get(), filter);
    m_ledger.Remove(m_exportToken);
    m_exportToken = m_ledger.Add(device, Halvik::kMsgStartFindFaceDBPerson);
    m_wait.Clear();
    if (m_intelligent->StartFindFaceDBPerson(device, m_exportCondition->Get()) != 0) {
        failExport();
        return;
    }
    RunWithWaitDialog(this, &CFaceDBPersonsPanel::waitForExport, this);
}

void CFaceDBPersonsPanel::waitForExport()
{
    m_wait.Poll(kWaitLimitMs);
}

void CFaceDBPersonsPanel::endExport()
{
    m_ledger.Remove(m_exportToken);
    m_exportToken = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_rows.clear();
    }
    m_wait.Finish();
}

void CFaceDBPersonsPanel::failExport()
{
    notifier()->AddTextNotification(tr("Failed to export the persons of %1").arg(m_exportLibrary));
    endExport();
}

void CFaceDBPersonsPanel::onGroupInfo(quint64 token, int error, QString text)
{
    if (token == 0 || token != m_exportToken)
        return;
    m_exportToken = 0;
    PersonPageMapping::FindRecord find;
    if (error != 0 || !PersonPageMapping::ParseFindRecord(text, &find)) {
        failExport();
        return;
    }
    m_findHandle = find.handle;
    m_expected = find.total;
    m_findDevice = find.device;
    if (m_expected == 0) {
        notifier()->AddTextNotification(tr("Face library is empty!"));
        endExport();
        return;
    }
    if (m_findHandle > 0)
        requestExportPage(0);
    else
        endExport();
}

void CFaceDBPersonsPanel::requestExportPage(int first)
{
    FindPageRequest request;
    const int count = std::min(FindPageResult::kMaxRecords, m_expected - first);
    if (!CPersonFindRecords::MakePageRequest(m_findHandle, first, count, &request)) {
        endExport();
        return;
    }
    m_exportToken = m_ledger.Add(m_findDevice, Halvik::kMsgFindFaceDBPersonPage, m_findHandle);
    m_lastPageResult = m_intelligent->DoFindFaceDBPerson(m_findDevice, 0, &request);
    if (m_lastPageResult != 0)
        failExport();
}

void CFaceDBPersonsPanel::onExportPage(quint64 token, int error,
                                       std::shared_ptr<const CPersonFindRecords::Page> page)
{
    if (token == 0 || token != m_exportToken)
        return;
    m_exportToken = 0;
    if (error != 0 || !page) {
        failExport();
        return;
    }
    const QList<PersonExportRow> rows = PersonExportRow::FromPage(page->page);
    {
        QMutexLocker lock(&m_mutex);
        m_rows << rows;
    }
    m_received += rows.size();
    // A page without records: the library has no more than what came (it shrank).
    if (m_received >= m_expected || rows.isEmpty()) {
        ExportPersonsToExcel();
        endExport();
        return;
    }
    requestExportPage(m_received);
}

void CFaceDBPersonsPanel::ExportPersonsToExcel()
{
    const QList<PersonExportRow> rows = ExportRows();
    if (rows.isEmpty())
        return;
    const QString proposed =
        QStringLiteral("PersonInfo") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    const QString path = ChooseReportFile(nullptr, staticMetaObject.className(), proposed);
    if (path.isEmpty())
        return;
    UICommonMdl::AxExcelFunction writer;
    if (writer.IsHasError()) {
        ZtGUI::ZtMessageBox::ShowInformation(nullptr, tr("Prompt"), writer.GetErrorMsg(),
                                             ZtGUI::ZtMessageBox::Ok);
        return;
    }
    if (!writer.OpenExcel(path, true)) {
        notifier()->AddTextNotification(tr("Failure to open,be sure to close file."));
        return;
    }
    writer.SetCellHeaderProperty();
    writer.BeginAddMemory(5, 1, 1);
    for (const QString& header :
         {tr("Num"), tr("Name"), tr("Sex"), tr("Certificate Type"), tr("Certificate Number")})
        writer.AddCellValue(header);
    writer.EndAddMemoryAndSave();
    writer.SetCellContextProperty();
    writer.BeginAddMemory(5, 2, 1);
    for (const PersonExportRow& row : rows) {
        writer.AddCellValue(row.identifier);
        writer.AddCellValue(row.name);
        writer.AddCellValue(row.sex);
        writer.AddCellValue(row.certificateType);
        writer.AddNoAutoTranCellValue(row.certificateNo);
    }
    writer.EndAddMemoryAndSave();
    if (!writer.SaveExcel()) {
        notifier()->AddTextNotification(tr("Failure to open,be sure to close file."));
        return;
    }
    notifier()->AddFileNotification(tr("It's successful to export."), path);
}

int CFaceDBPersonsPanel::OnIntelligentMessage(int, const Halvik::HalvikCBMessage* message,
                                              void* user)
{
    auto* self = static_cast<CFaceDBPersonsPanel*>(user);
    if (!message || !self)
        return -1;
    CRequestLedger& ledger = self->m_ledger;
    const int64_t device = message->deviceId;
    switch (message->messageType) {
    case Halvik::kMsgStartFindFaceDBPerson: {
        const auto* m = reinterpret_cast<const Halvik::PersonFindStartMsg*>(message);
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(device, Halvik::kMsgStartFindFaceDBPerson)))
            emit self->SignalGetGroupInfo(
                token, message->result,
                CPersonFindRecords::FindRecordText(m->handle, m->total, device));
        break;
    }
    case Halvik::kMsgFindFaceDBPersonPage: {
        const auto* m = reinterpret_cast<const Halvik::PersonFindPageMsg*>(message);
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(device, Halvik::kMsgFindFaceDBPersonPage)))
            emit self->SignalDoSearchPersonInfo(
                token, message->result,
                std::shared_ptr<const CPersonFindRecords::Page>(
                    CPersonFindRecords::CopyAnswerPage(message->result, m->page)));
        break;
    }
    case Halvik::kMsgReAbstractPerson: {
        const auto* m = reinterpret_cast<const Halvik::PersonReAbstractMsg*>(message);
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(m->requester == kReAbstractRequester
                                      ? ledger.TakeOldest(device, Halvik::kMsgReAbstractPerson)
                                      : 0))
            emit self->SignalReAbstractPersonInfo(token, message->result);
        break;
    }
    default:
        break;
    }
    return 0;
}

} // namespace Orlenta
