#include "Search/CFaceRecognitionTree.h"
#include "ui_CFaceRecognitionTree.h"

#include "Search/ChooserTreeSetup.h"
#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <UICommonMdl/ZtImpPushButton.h>

namespace Orlenta {

CFaceRecognitionTree::CFaceRecognitionTree(ResourceManagerList* list, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CFaceRecognitionTree>())
{
    m_ui->setupUi(this);
    const ChooserTreeParts parts = BuildChooserTree(this, m_ui->treeWidget, list);
    m_deviceManager = parts.deviceManager;
    m_model = parts.model;
    m_tree = parts.tree;
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CFaceRecognitionTree::OnBtnCertain);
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
    TickChooserItem(m_tree, index, checked);
}

} // namespace Orlenta
