#pragma once

#include "Common/RunWithWaitDialogState.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class CMultyPersonWidget;
}
class CPersonTableView;

namespace Orlenta {

class PersonListsView;

/// The persons panel of the face-library page: the persons of one page of the search across
/// libraries as cards or as a table, with a paging bar and Add, Delete and Group Model. Every
/// request leaves it as a signal; it talks to no platform.
class CMultyPersonWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWaitLimitMs = 120000;

    explicit CMultyPersonWidget(QWidget* parent = nullptr);
    ~CMultyPersonWidget() override;

    void SetCurrentPage(int page);
    int ViewMode() const { return m_iViewMode; }
    PersonListsView* CardView() const { return m_cardView; }
    CPersonTableView* TableView() const { return m_tableView; }
    RunWithWaitDialogState& WaitState() { return m_wait; }
    QVector<Person_info> ShownPersons() const { return m_vecPersons; }
    /// The selected persons of the shown view (cards selected, or rows checked).
    QVector<Person_info> SelectedPersons() const;
    /// Selected persons grouped by device, devices in ascending order, order kept within one.
    static QVector<QVector<Person_info>> GroupByDevice(const QVector<Person_info>& persons);
    void SetNationList(const QList<QStringList>& nations);

signals:
    void signalChangePage(int iPage, int iPageNumber);
    void signalDeleteFaceDBPerson(QVector<Person_info> vecPersonInfos);
    void signalModifySinglePerson(Person_info stuPersonInfo);
    void signalSearchFaceDBPerson();
    void signalAddFaceDBPerson();
    void signalModelPersonFeature(QVector<Person_info> vecPersonInfos);

public slots:
    void OnAddPersonInfo();
    void OnDelete();
    void OnModel();
    void UpdatePersonInfo(QVector<Person_info> vecInfo);
    void OnChangePage(int iPage, int iPageNumber);
    void OnDeleteSinglePerson(Person_info stuPerson, int iOperType);
    void OnModifySinglePerson(Person_info stuPerson);
    void OnBtnListClicked();
    void OnBtnTableClicked();
    void OnPerPageChanged(int iIndex);
    void OnStackedChanged(int iIndex);
    void StartWait();
    void StopWait();
    void OnTotalSearchPersonNum(int iTotalNumber);
    void OnBtnAllChecked(int state);
    /// A photo has been downloaded: the card that shows it repaints.
    void OnPhotoArrived(QString path);

private:
    /// The selected persons; with none selected the user is asked to select one.
    QVector<Person_info> SelectedPersonsOrPrompt();
    void WaitFinish();
    void switchView(int mode);

    std::unique_ptr<Ui::CMultyPersonWidget> m_ui;
    PersonListsView* m_cardView = nullptr;
    CPersonTableView* m_tableView = nullptr;
    int m_iTotal = 0;
    int m_iViewMode = 0;
    QVector<Person_info> m_vecPersons;
    bool m_waiting = false;
    bool m_pagePending = false; ///< a page is asked for and its persons have not come yet
    int m_stopsAhead = 0;       ///< stops that came before their queued start
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
