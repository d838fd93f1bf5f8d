#include "Search/CFaceRecognitionTree.h"
#include "ui_CFaceRecognitionTree.h"

#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <UICommonMdl/ZtImpPushButton.h>

namespace Orlenta {

CFaceRecognitionTree::CFaceRecognitionTree(ResourceManagerList* list, QWidget* parent)
    : ChannelChooserTree(parent), m_ui(std::make_unique<Ui::CFaceRecognitionTree>())
{
    m_ui->setupUi(this);
    BuildTree(m_ui->treeWidget, list);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CFaceRecognitionTree::OnBtnCertain);
}

CFaceRecognitionTree::~CFaceRecognitionTree() = default;

void CFaceRecognitionTree::OnBtnCertain()
{
    emit SignalGetDevChanl(ChosenChannels(m_deviceManager, m_tree->GetAllCheckedItem()));
}

} // namespace Orlenta
