#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <CardReader/IPersonEventListener.h>

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class QComboBox;
class XmlProvinceData;

namespace Halvik {
class IHalvikIntelligent;
class IHalvikAlarm;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}
namespace QuarnModel {
class ACSUserDataManager;
}
namespace Ui {
class FaceGather;
}

namespace Orlenta {

class AddToPersonnel;
class CFaceGatherTableView;
class OrvoSetting;

/// The "Face Gather" page: identity cards read by the host's card reader become gathered persons
/// (a photo under its tagged file name and a row of Gather.db), which the operator views, edits,
/// deletes and hands to the personnel or to a face library.
class CFaceGather : public QWidget, public CardReader::IPersonEventListener
{
    Q_OBJECT
public:
    /// The rows a page shows until the operator picks another page size.
    static const int kRowsPerPage = 50;

    explicit CFaceGather(QWidget* parent = nullptr);
    ~CFaceGather() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    /// The index of the page the frame shows (read on platform threads too).
    void SetCurrentPage(int index);
    int GetPageId() const { return m_pageIndex.load(); }
    int CurrentPage() const { return GetPageId(); }

    /// The one gather page of the process; null while there is none.
    static CFaceGather* GetGatherPage();
    QuarnModel::ACSUserDataManager* AcsUserData() const { return m_userData; }
    QuarnLogic::IDeviceManager* DeviceManager() const { return m_deviceManager; }
    Halvik::IHalvikIntelligent* Intelligent() const { return m_intelligent; }
    Halvik::IHalvikAlarm* Alarm() const { return m_alarm; }
    CFaceGatherTableView* TableView() const;

    /// The checked gathered persons as face-library persons.
    void GetGatherList(QVector<Person_info>& persons);
    /// The tagged photo file name of the form's person; empty when the form's texts cannot make
    /// one that reads back.
    QString ComposeFileName() const;
    /// The tagged file name of the person the form holds; empty when none.
    QString CurrentFileName() const { return m_currentFileName; }
    bool IsEditMode() const;

    /// The provinces and nations read from the configuration folder when the page was made.
    QList<QStringList> Provinces() const { return m_provinces; }
    QList<QStringList> Nations() const { return m_nations; }

    /// The card reader's call, on the reader's thread.
    int OnPersonEvent(const CardReader::PersonIDEvent_t& event) override;

signals:
    void SignalPersonIDEventOccur(CardReader::PersonIDEvent_t event);
    void SignalTextNotification(QString text);
    void SignalEditState();

public slots:
    void OnIDEventOccur(CardReader::PersonIDEvent_t event);
    void OnNationChanged(int index);
    void OnProvincesChanged(QString province);
    void OnEditChanged(QString text);
    void OnBtnSaveClicked();
    void OnBtnCancelClicked();
    void OnBtnDeleteClicked();
    void OnBtnDeleteAllClicked();
    void OnBtnAddPersonnel();
    void OnBtnAddFaceLibrary();
    void OnEditState();
    void OnCheckRow(QString fileName, QStringList row);
    void OnModify(QString fileName, QStringList row);
    void OnChangePageCom(int total, int current, int perPage, int pages);
    void OnChangePage(int page, int perPage);
    void OnTextNotification(QString text);
    void OnUlmeDeviceSet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitNationCombo();
    void InitProvinceCombo();
    void ResetForm();
    void SetFormEnabled(bool enabled);
    void ShowPhoto(const QString& path);
    QStringList FormDetails() const;
    void RecountAndReload();
    bool FillFromRow(const QString& fileName, const QStringList& row);
    void MarkNameMissing(bool withErrorLabel);
    /// True when a row is checked; else the operator is told so in a box with those buttons.
    bool RequireCheckedRow(int buttons);
    QString GatherFolder() const;
    QList<QWidget*> FormFields() const;
    static void SelectComboText(QComboBox* combo, const QString& text);

    std::unique_ptr<Ui::FaceGather> m_ui;
    OrvoSetting* m_readerSettings = nullptr;
    AddToPersonnel* m_departmentDialog = nullptr;
    QuarnModel::ACSUserDataManager* m_userData = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    Halvik::IHalvikAlarm* m_alarm = nullptr;
    XmlProvinceData* m_provinceData = nullptr;
    QString m_currentFileName;
    std::atomic<int> m_pageIndex{0};
    ResourceManagerList* m_resourceList = nullptr;
    QList<QStringList> m_provinces;
    QList<QStringList> m_nations;
};

} // namespace Orlenta
