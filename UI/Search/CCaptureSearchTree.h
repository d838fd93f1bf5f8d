#pragma once

#include "Search/ChooserTreeSetup.h"

#include <memory>

namespace Ui {
class CCaptureSearchTree;
}

namespace Orlenta {

/// The capture search's channel chooser: the host's device tree with check boxes; the confirm
/// button emits the ticked channels (ChosenChannels) when they belong to one device, or the empty
/// list when nothing is ticked; channels of several devices are refused with a notification.
class CCaptureSearchTree : public ChannelChooserTree
{
    Q_OBJECT
public:
    explicit CCaptureSearchTree(ResourceManagerList* list, QWidget* parent = nullptr);
    ~CCaptureSearchTree() override;

    const Ui::CCaptureSearchTree& Form() const { return *m_ui; }

public slots:
    void OnBtnCertain();

private:
    std::unique_ptr<Ui::CCaptureSearchTree> m_ui;
};

} // namespace Orlenta
