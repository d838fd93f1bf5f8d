#include "Search/CFaceRecognitionTree.h"

#include "Plugin/Services/HostServices.h"
#include "Search/ChooserTreeSetup.h"
#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <UICommonMdl/CommonFun.h>
#include <UICommonMdl/ZtImpPushButton.h>

namespace Orlenta {

CFaceRecognitionTree::CFaceRecognitionTree(ResourceManagerList* list, QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_deviceManager = list ? GetDeviceManager(list) : nullptr;
    m_model = new QuarnModel::GroupTreeModel(m_deviceManager, 1, this);
    m_tree = new QuarnComponent::GroupTreeCtrl(m_ui.treeWidget);
    SetUpChooserTree(m_tree, m_deviceManager, m_model);
    connect(m_ui.btnOK, &QPushButton::clicked, this, &CFaceRecognitionTree::OnBtnCertain);
    connect(m_tree, &QuarnComponent::GroupTreeCtrl::SignalChecked, this,
            &CFaceRecognitionTree::OnGroupTreeItemChecked);
}

CFaceRecognitionTree::~CFaceRecognitionTree() = default;

void CFaceRecognitionTree::UpdateTree() {}

void CFaceRecognitionTree::OnBtnCertain()
{
    emit SignalGetDevChanl(ChosenChannels(m_deviceManager, m_tree->GetAllCheckedItem()));
}

void CFaceRecognitionTree::OnGroupTreeItemChecked(const QModelIndex& index, bool checked)
{
    if (QStandardItem* item = m_tree->GetItem(index))
        m_tree->UpdateSelectedState(item, checked);
}

} // namespace Orlenta
