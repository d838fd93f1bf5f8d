#include "Search/CCaptureSearchTree.h"
#include "ui_CCaptureSearchTree.h"

#include "Search/ChosenChannels.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtMessageNotify.h>

namespace Orlenta {

CCaptureSearchTree::CCaptureSearchTree(ResourceManagerList* list, QWidget* parent)
    : ChannelChooserTree(parent), m_ui(std::make_unique<Ui::CCaptureSearchTree>())
{
    m_ui->setupUi(this);
    BuildTree(m_ui->captureSearchtreeWidget, list);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CCaptureSearchTree::OnBtnCertain);
}

CCaptureSearchTree::~CCaptureSearchTree() = default;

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

} // namespace Orlenta
