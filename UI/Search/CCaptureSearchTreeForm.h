#pragma once

class QVBoxLayout;
class QWidget;

namespace UICommonMdl {
class ZtImpPushButton;
}

namespace Orlenta {

/// The form of the capture search's channel chooser: the host of the device tree over the
/// confirm button.
class CCaptureSearchTreeForm
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* captureSearchtreeWidget = nullptr;
    UICommonMdl::ZtImpPushButton* btnOK = nullptr;
};

} // namespace Orlenta
