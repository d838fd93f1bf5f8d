#include "ConfigManager/PersonInfoManager/CMultyPersonWidget.h"

#include "Common/CCardPicture.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/SkinPicture.h"
#include "ConfigManager/PersonInfoManager/CPersonTableView.h"
#include "ConfigManager/PersonInfoManager/PersonListsView.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "ConfigManager/PersonInfoManager/PersonViewIcons.h"
#include "ui_CMultyPersonWidget.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>

#include <map>

namespace Orlenta {
namespace {

QIcon icon(const QString& file)
{
    return QIcon(CCardPicture::SharedIcon(SkinPicture::Default(file)).copy(0, 0, 18, 18));
}

} // namespace

CMultyPersonWidget::CMultyPersonWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CMultyPersonWidget>())
{
    m_ui->setupUi(this);
    m_ui->btnView->setChecked(true);
    m_ui->btnTable->setChecked(false);
    m_ui->btnView->setToolTip(tr("Card"));
    m_ui->btnTable->setToolTip(tr("List"));
    m_ui->btnAdd->setIcon(icon(QStringLiteral("add.png")));
    m_ui->btnDel->setIcon(icon(QStringLiteral("ListDelete.png")));
    m_ui->btnModel->setIcon(icon(QStringLiteral("Modify.png")));
    m_ui->btnView->setIcon(PersonViewIcon(true));
    m_ui->btnTable->setIcon(PersonViewIcon(false));
    m_ui->wgtPage->ShowPerPage(false);

    connect(m_ui->btnView, &QToolButton::clicked, this, &CMultyPersonWidget::OnBtnListClicked);
    connect(m_ui->btnTable, &QToolButton::clicked, this, &CMultyPersonWidget::OnBtnTableClicked);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &CMultyPersonWidget::OnAddPersonInfo);
    connect(m_ui->btnDel, &QPushButton::clicked, this, &CMultyPersonWidget::OnDelete);
    connect(m_ui->btnModel, &QPushButton::clicked, this, &CMultyPersonWidget::OnModel);
    connect(m_ui->wgtPage, &CPageComponent::SignalOnPage, this, &CMultyPersonWidget::OnChangePage);
    connect(m_ui->wgtPage, &CPageComponent::SignalOnPerPage, this,
            &CMultyPersonWidget::OnPerPageChanged);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &CMultyPersonWidget::OnBtnAllChecked);

    m_cardView = new PersonListsView(this);
    m_cardView->setFrameShape(QFrame::NoFrame);
    m_cardView->SetFixedSceneSize(true);
    m_tableView = new CPersonTableView(0, this);
    m_ui->stackedWidget->addWidget(m_cardView);
    m_ui->stackedWidget->addWidget(m_tableView);
    m_ui->stackedWidget->setCurrentIndex(0);
    RegisterPersonMetaTypes();
    connect(m_cardView, &PersonListsView::SgnDeleteItem, this,
            &CMultyPersonWidget::OnDeleteSinglePerson, Qt::DirectConnection);
    connect(m_tableView, &CPersonTableView::signalDelPerson, this,
            &CMultyPersonWidget::OnDeleteSinglePerson, Qt::DirectConnection);
    connect(m_cardView, &PersonListsView::SgnModifyItem, this,
            &CMultyPersonWidget::OnModifySinglePerson, Qt::DirectConnection);
    connect(m_tableView, &CPersonTableView::signalModifyPerson, this,
            &CMultyPersonWidget::OnModifySinglePerson, Qt::DirectConnection);
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &CMultyPersonWidget::OnStackedChanged);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

CMultyPersonWidget::~CMultyPersonWidget()
{
    disconnect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this,
               &CMultyPersonWidget::OnStackedChanged);
}

void CMultyPersonWidget::SetNationList(const QList<QStringList>& nations)
{
    m_cardView->SetNationList(nations);
}

void CMultyPersonWidget::SetCurrentPage(int page)
{
    m_ui->wgtPage->SetCurrentPage(page);
}

QVector<Person_info> CMultyPersonWidget::SelectedPersons() const
{
    if (m_iViewMode == 0)
        return m_cardView->GetSelectedPersons();
    QVector<Person_info> checked;
    m_tableView->GetCheckedPersons(checked);
    return checked;
}

QVector<QVector<Person_info>> CMultyPersonWidget::GroupByDevice(const QVector<Person_info>& persons)
{
    std::map<int64_t, QVector<Person_info>> byDevice;
    for (const Person_info& p : persons)
        byDevice[p.deviceHandle] << p;
    QVector<QVector<Person_info>> groups;
    for (const auto& entry : byDevice)
        groups << entry.second;
    return groups;
}

void CMultyPersonWidget::OnAddPersonInfo()
{
    emit signalAddFaceDBPerson();
}

QVector<Person_info> CMultyPersonWidget::SelectedPersonsOrPrompt()
{
    const QVector<Person_info> selected = SelectedPersons();
    if (selected.isEmpty())
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                             tr("Please select at least one person info item!"),
                                             ZtGUI::ZtMessageBox::Yes);
    return selected;
}

void CMultyPersonWidget::OnDelete()
{
    const QVector<Person_info> selected = SelectedPersonsOrPrompt();
    if (selected.isEmpty())
        return;
    if (ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Are you sure to delete the selected persons?"),
            ZtGUI::ZtMessageBox::Ok | ZtGUI::ZtMessageBox::Cancel) == ZtGUI::ZtMessageBox::Ok)
        emit signalDeleteFaceDBPerson(selected);
}

void CMultyPersonWidget::OnModel()
{
    const QVector<Person_info> selected = SelectedPersonsOrPrompt();
    if (selected.isEmpty())
        return;
    for (const QVector<Person_info>& group : GroupByDevice(selected))
        emit signalModelPersonFeature(group);
}

void CMultyPersonWidget::UpdatePersonInfo(QVector<Person_info> vecInfo)
{
    m_vecPersons = vecInfo;
    if (m_iViewMode == 0)
        m_cardView->SetPersons(m_vecPersons);
    else
        m_tableView->SetPersons(m_vecPersons);
    m_pagePending = false;
    m_ui->wgtPage->SetDisabled(false);
    m_ui->checkBox->setChecked(false);
    m_ui->wgtPage->SetPageRecords(m_vecPersons.size());
}

void CMultyPersonWidget::OnChangePage(int iPage, int iPageNumber)
{
    m_pagePending = true;
    m_ui->wgtPage->SetDisabled(true);
    emit signalChangePage(iPage, iPageNumber);
}

void CMultyPersonWidget::OnDeleteSinglePerson(Person_info stuPerson, int)
{
    emit signalDeleteFaceDBPerson(QVector<Person_info>{stuPerson});
}

void CMultyPersonWidget::OnModifySinglePerson(Person_info stuPerson)
{
    emit signalModifySinglePerson(stuPerson);
}

void CMultyPersonWidget::switchView(int mode)
{
    m_ui->wgtPage->ShowPerPage(false);
    m_ui->btnView->setChecked(mode == 0);
    m_ui->btnTable->setChecked(mode == 1);
    m_ui->checkBox->setChecked(false);
    m_ui->checkBox->setVisible(mode == 0);
    m_iViewMode = mode;
    m_ui->stackedWidget->setCurrentIndex(mode);
    if (mode == 0)
        m_cardView->SetPersons(m_vecPersons);
    else
        m_tableView->SetPersons(m_vecPersons);
    m_pagePending = true;
    m_ui->wgtPage->SetDisabled(true);
    emit signalChangePage(1, 20);
}

void CMultyPersonWidget::OnBtnListClicked()
{
    if (m_iViewMode == 0) {
        m_ui->btnView->setChecked(true);
        return;
    }
    switchView(0);
}

void CMultyPersonWidget::OnBtnTableClicked()
{
    if (m_iViewMode == 1) {
        m_ui->btnTable->setChecked(true);
        return;
    }
    switchView(1);
}

void CMultyPersonWidget::OnPerPageChanged(int) {}

void CMultyPersonWidget::OnStackedChanged(int iIndex)
{
    if (iIndex >= 0 && iIndex < m_ui->stackedWidget->count())
        emit signalSearchFaceDBPerson();
}

void CMultyPersonWidget::StartWait()
{
    // The start reaches this widget queued, the stop directly: a page that completed before
    // its start arrived needs no dialog.
    if (m_stopsAhead > 0) {
        --m_stopsAhead;
        return;
    }
    if (m_waiting)
        return;
    m_waiting = true;
    m_wait.Clear();
    RunWithWaitDialog(this, &CMultyPersonWidget::WaitFinish, this);
    m_waiting = false;
}

void CMultyPersonWidget::WaitFinish()
{
    m_wait.Poll(kWaitLimitMs);
}

void CMultyPersonWidget::StopWait()
{
    if (!m_waiting) {
        ++m_stopsAhead;
        return;
    }
    m_wait.Finish();
}

void CMultyPersonWidget::OnTotalSearchPersonNum(int iTotalNumber)
{
    m_iTotal = iTotalNumber;
    m_ui->wgtPage->SetTotalCount(iTotalNumber);
    // The total comes before the page's persons: the bar stays off until they are in.
    if (m_pagePending)
        m_ui->wgtPage->SetDisabled(true);
}

void CMultyPersonWidget::OnBtnAllChecked(int state)
{
    m_cardView->SetAllSelected(state);
}

void CMultyPersonWidget::OnPhotoArrived(QString path)
{
    m_cardView->OnPhotoArrived(path);
}

} // namespace Orlenta
