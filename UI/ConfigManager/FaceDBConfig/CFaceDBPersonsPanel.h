#pragma once

#include "Common/CRequestLedger.h"
#include "Common/RunWithWaitDialogState.h"
#include "ConfigManager/PersonInfoManager/CPersonFindRecords.h"
#include "ConfigManager/PersonInfoManager/PersonExportRow.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/HalvikCBMessage.h>

#include <QList>
#include <QMutex>
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
namespace Halvik {
class IHalvikIntelligent;
}

namespace Orlenta {

class CMultyPersonWidget;
class SearchPerson;

/// The "Group detail" tab of the face-library page: the persons of the checked libraries, found
/// across devices by the person search and shown by the multi-library person widget, with the
/// page's filter column; adding, modifying, deleting and re-extracting persons; and the export of
/// one library's persons to a spreadsheet.
class CFaceDBPersonsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWaitLimitMs = 120000;
    /// The checked libraries as "<device>#<library id>#<person count>"; remember: the checked rows
    /// are remembered for the refresh after an operation.
    using LibrarySource = std::function<QList<QString>(bool remember)>;

    explicit CFaceDBPersonsPanel(QWidget* parent = nullptr);
    ~CFaceDBPersonsPanel() override;

    /// The page's filter column.
    void SetFilterWidgets(QLineEdit* name, QComboBox* sex, QComboBox* cardType, QLineEdit* cardId);
    void SetLibrarySource(LibrarySource source) { m_libraries = std::move(source); }
    /// Creates the person search and connects it (the page's hookup).
    void SetServices(ResourceManagerList* list, Halvik::IHalvikIntelligent* intelligent);
    /// The index of the page the frame shows; answers count only while it is 3.
    void SetCurrentPage(int index) { m_pageIndex = index; }

    CMultyPersonWidget* PersonList() const { return m_list; }
    SearchPerson* Search() const { return m_search.get(); }
    RunWithWaitDialogState& WaitState() { return m_wait; }
    QList<PersonExportRow> ExportRows() const;

    static int OnIntelligentMessage(int handle, const Halvik::HalvikCBMessage* message, void* user);

public slots:
    /// The tab is shown: the search runs over the checked libraries.
    void OnBtnGroupDetail();
    /// The library tab is shown: answers of person operations are ignored.
    void OnBtnFaceGroup();
    void OnBtnSearchSelectedFaceLibrary();
    /// The library list is searched again: the shown persons go.
    void OnClearPersonInfo();
    void OnSearchGroupPerson(std::vector<QString> vecJoinID);
    void OnBtnResetSearchFaceLibraryInfo();
    void OnEditNameTextChanged(const QString& text);
    void OnPersonPageChange(int iPage, int iPageNumber);
    void OnDeleteFaceDBPersons(QVector<Person_info> vecPersonInfos);
    void OnModifySinglePerson(Person_info stuPersonInfo);
    void OnBtnMultyGroupRegister();
    void OnBtnModel(QVector<Person_info> vecPersons);
    void OnReAbstractPersonInfo(int error);
    void OnUpdatePersonTotalNumber();
    /// Row icon 440: the persons of one library to a spreadsheet.
    void ExportLibraryPersons(int64_t device, const Halvik::FaceLibraryGroupRecord& library);

signals:
    void SignalOperateObject(int object);
    void SignalSearchGroupPerson(std::vector<QString> joinIds);
    /// Persons changed on the devices: the page queries its libraries again.
    void SignalPersonsChanged();
    // Copies of the platform's answers, handed to the main thread in arrival order.
    void SignalGetGroupInfo(quint64 token, int error, QString text);
    void SignalDoSearchPersonInfo(quint64 token, int error,
                                  std::shared_ptr<const Orlenta::CPersonFindRecords::Page> page);
    void SignalReAbstractPersonInfo(quint64 token, int error);

private:
    std::vector<QString> checkedLibraries(bool remember);
    void writeFilters();
    void onGroupInfo(quint64 token, int error, QString text);
    void onExportPage(quint64 token, int error,
                      std::shared_ptr<const CPersonFindRecords::Page> page);
    void onReAbstractAnswer(quint64 token, int error);
    void requestExportPage(int first);
    void ExportPersonsToExcel();
    void endExport();
    /// Tells the operator the export failed and ends it.
    void failExport();
    void waitForExport();

    CMultyPersonWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_sex = nullptr;
    QComboBox* m_cardType = nullptr;
    QLineEdit* m_cardId = nullptr;
    LibrarySource m_libraries;
    std::unique_ptr<SearchPerson> m_search;
    ResourceManagerList* m_resources = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    bool m_callbackRegistered = false;
    std::atomic<int> m_pageIndex{0};
    std::vector<QString> m_joinIds;

    // The spreadsheet export of one library.
    CRequestLedger m_ledger;
    CRequestLedger::Token m_exportToken = 0;
    std::unique_ptr<CPersonFindRecords::Condition> m_exportCondition;
    int32_t m_received = 0;
    int32_t m_expected = 0;
    int64_t m_findDevice = 0;
    int64_t m_findHandle = 0;
    int32_t m_lastPageResult = 0;
    QString m_exportLibrary;
    mutable QMutex m_mutex;
    QList<PersonExportRow> m_rows;
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
