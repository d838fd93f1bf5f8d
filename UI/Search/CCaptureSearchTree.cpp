#include "Search/CCaptureSearchTree.h"

#include "Plugin/Services/HostServices.h"
#include "Search/ChooserTreeSetup.h"
#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <UICommonMdl/CommonFun.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtMessageNotify.h>

namespace Orlenta {

CCaptureSearchTree::CCaptureSearchTree(ResourceManagerList* list, QWidget* parent) : QWidget(parent)
{
    m_ui.setupUi(this);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_deviceManager = list ? GetDeviceManager(list) : nullptr;
    m_model = new QuarnModel::GroupTreeModel(m_deviceManager, 1, this);
    m_tree = new QuarnComponent::GroupTreeCtrl(m_ui.captureSearchtreeWidget);
    SetUpChooserTree(m_tree, m_deviceManager, m_model);
    connect(m_ui.btnOK, &QPushButton::clicked, this, &CCaptureSearchTree::OnBtnCertain);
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
    if (QStandardItem* item = m_tree->GetItem(index))
        m_tree->UpdateSelectedState(item, checked);
}

} // namespace Orlenta
