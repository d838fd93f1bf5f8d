#include "FaceGather/AddToPersonnel.h"

#include "ui_AddToPersonnel.h"

#include <QuarnModel/ACSUserDataManager.h>
#include <QuarnModel/DepTreeModel.h>
#include <QuarnModel/DepTreeProxyModel.h>
#include <UICommonMdl/CommonFun.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QHeaderView>
#include <QPushButton>

namespace Orlenta {
namespace {
const int kWidth = 450;
const int kHeight = 350;
} // namespace

AddToPersonnel::AddToPersonnel(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent, CloseButtonHint),
      m_ui(std::make_unique<Ui::AddToPersonnel>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Add Personnel"));
    SetButtonText(Ok, tr("Save"));
    SetButtonText(Cancel, tr("Cancel"));
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));

    m_model = new QuarnModel::DepTreeModel(1, this);
    m_filter = new QuarnModel::DepTreeProxyModel(this);
    m_filter->setSourceModel(m_model);

    ZtGUI::ZtTreeView* tree = m_ui->treeDepartment;
    tree->setHeaderHidden(true);
    tree->setAcceptDrops(true);
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    tree->setDropIndicatorShown(true);
    tree->setAutoScroll(false);
    tree->setTextElideMode(Qt::ElideRight);
    tree->setModel(m_filter);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setAnimated(true);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(tree, &ZtGUI::ZtTreeView::SignalClicked, this, &AddToPersonnel::OnClicked);
    m_ui->m_pSearchTreeBar->ClearTextContent();
    connect(m_ui->m_pSearchTreeBar, &ZtGUI::ZtSearchEdit::SignalSearchBtnClicked, this,
            &AddToPersonnel::OnClickDepartmentTreeSeartchBtn);
    connect(this, &ZtCustomDialog::SignalOkButtonClicked, this, &AddToPersonnel::OnClickOKBtn);
    connect(this, &ZtCustomDialog::SignalCancelButtonClicked, this,
            &AddToPersonnel::OnClickCancelBtn);
    resize(kWidth, kHeight);
}

AddToPersonnel::~AddToPersonnel() = default;

void AddToPersonnel::Init(QuarnModel::ACSUserDataManager* userData)
{
    m_userData = userData;
    m_model->SetUserManager(userData);
    m_model->InitDepTree(false);
    m_ui->m_pSearchTreeBar->ClearTextContent();
    m_filter->Search(QString());
    // Saving needs a department; one chosen in an earlier use counts.
    SetButtonEnabled(Ok, m_depId != 0);
}

void AddToPersonnel::CenterOnDesktop()
{
    const QRect desktop = QApplication::desktop()->screenGeometry(this);
    setGeometry(desktop.x() + (desktop.width() - kWidth) / 2,
                desktop.y() + (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

QString AddToPersonnel::GetSelectedDepName(int level) const
{
    return level >= 1 && level <= 5 ? m_depNames[level - 1] : QString();
}

void AddToPersonnel::OnClicked(QModelIndex iIndex, int iMouseButton)
{
    if (iMouseButton == Qt::RightButton)
        return;
    const QModelIndex source = m_filter->mapToSource(iIndex);
    const QStandardItem* item = m_model->itemFromIndex(source);
    OnClickDepartmentTreeItem(
        item ? ulong(item->data(QuarnModel::DepTreeModel::IdRole).toULongLong()) : 0);
}

void AddToPersonnel::OnClickDepartmentTreeItem(ulong uDepID)
{
    if (uDepID == 0 || !m_userData)
        return;
    QuarnModel::_DepartmentnodeInfo info;
    m_userData->GetDepartmentByDepID(uDepID, info);
    m_depId = static_cast<unsigned int>(info.ulDepID);
    const QString names[] = {info.strDepName1, info.strDepName2, info.strDepName3, info.strDepName4,
                             info.strDepName5};
    for (int i = 0; i < 5; ++i)
        m_depNames[i] = names[i];
    m_depLevel = info.nLevel;
    SetButtonEnabled(Ok, m_depId != 0);
}

void AddToPersonnel::OnClickDepartmentTreeSeartchBtn(QString& strKeyword)
{
    strKeyword = strKeyword.trimmed();
    if (strKeyword.isEmpty()) {
        OnClickClearTreeSeartchBtn();
        return;
    }
    m_filter->Search(QString());
    m_filter->Search(strKeyword);
    m_ui->treeDepartment->expandAll();
    emitRootDepartment();
}

void AddToPersonnel::OnClickClearTreeSeartchBtn()
{
    m_filter->Search(QString());
    emitRootDepartment();
}

void AddToPersonnel::emitRootDepartment()
{
    const QModelIndex root = m_ui->treeDepartment->rootIndex();
    QuarnModel::_DepartmentnodeInfo info;
    if (root.isValid() && m_model->GetDepInfo(m_filter->mapToSource(root), info))
        emit sgnClickDepItem(info.ulDepID);
}

void AddToPersonnel::OnClickOKBtn()
{
    // Persons handed over without a department would land outside every department.
    if (m_depId == 0)
        return;
    accept();
}

void AddToPersonnel::OnClickCancelBtn()
{
    reject();
}

} // namespace Orlenta
