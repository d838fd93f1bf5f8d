#include "Search/CCaptureSearchTree.h"
#include "ui_CCaptureSearchTree.h"

#include "Search/ChooserTreeSetup.h"
#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtMessageNotify.h>

namespace Orlenta {

CCaptureSearchTree::CCaptureSearchTree(ResourceManagerList* list, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CCaptureSearchTree>())
{
    m_ui->setupUi(this);
    const ChooserTreeParts parts = BuildChooserTree(this, m_ui->captureSearchtreeWidget, list);
    m_deviceManager = parts.deviceManager;
    m_model = parts.model;
    m_tree = parts.tree;
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CCaptureSearchTree::OnBtnCertain);
    connect(m_tree, &QuarnComponent::GroupTreeCtrl::SignalChecked, this,
            &CCaptureSearchTree::OnGroupTreeItemChecked);
}

CCaptureSearchTree::~CCaptureSearchTree() = default;

void CCaptureSearchTree::UpdateTree() {}

void CCaptureSearchTree::OnBtnCertain()
{
    const QList<QStandardItem*> ticked = m_tree->GetAllCheckedItem();
    if (ticked.isEmpty()) {
        emit SignalGetDevChanl({});
        return;
    }
    const ChannelChoice channels = ChosenChannels(m_deviceManager, ticked);
    if (DevicesOf(channels).size() > 1) {
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(
            tr("capture search only support one device!"));
        return;
    }
    emit SignalGetDevChanl(channels);
}

void CCaptureSearchTree::OnGroupTreeItemChecked(const QModelIndex& index, bool checked)
{
    TickChooserItem(m_tree, index, checked);
}

} // namespace Orlenta
