#pragma once

#include "Search/ChooserTreeSetup.h"

#include <memory>

namespace Ui {
class CFaceRecognitionTree;
}

namespace Orlenta {

/// The recognition search's channel chooser: the host's device tree with check boxes; the confirm
/// button emits the ticked channels of any number of devices (ChosenChannels), also none.
class CFaceRecognitionTree : public ChannelChooserTree
{
    Q_OBJECT
public:
    explicit CFaceRecognitionTree(ResourceManagerList* list, QWidget* parent = nullptr);
    ~CFaceRecognitionTree() override;

    const Ui::CFaceRecognitionTree& Form() const { return *m_ui; }

public slots:
    void OnBtnCertain();

private:
    std::unique_ptr<Ui::CFaceRecognitionTree> m_ui;
};

} // namespace Orlenta
