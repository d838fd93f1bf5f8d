#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace UICommonMdl {
class YxComboBox;
class ZtImpPushButton;
} // namespace UICommonMdl
namespace ZtGUI {
class ZtCheckBox;
class ZtDateTimeCalendar;
class ZtPushButton;
class ZtSpinBox;
class ZtSwitchButton;
} // namespace ZtGUI

namespace Orlenta {

class CAgeSearchComponent;
class CDetectFacePicWgt;
class CPageComponent;
class ZtLabel;

/// The form of the "Capture Search" page: the condition column on the left (device, picture,
/// face crops, similarity, time, attributes, Search and Reset), the results on the right.
class CCaptureSearchForm
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
    /// The attribute combos' items, each with its code as item data ("All" -1).
    void FillAttributeCombos();

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* leftLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollContents = nullptr;
    QVBoxLayout* conditionLayout = nullptr;
    UICommonMdl::ZtImpPushButton* btnDevice = nullptr;
    ZtLabel* lblDetectFace = nullptr;
    CDetectFacePicWgt* wgtDetectPhoto = nullptr;
    QLabel* labelSimilary = nullptr;
    ZtGUI::ZtSpinBox* spinSimilary = nullptr;
    QLabel* labelTime = nullptr;
    ZtGUI::ZtDateTimeCalendar* widgetTime = nullptr;
    QLabel* labelSex = nullptr;
    UICommonMdl::YxComboBox* cmbSex = nullptr;
    QLabel* labelAge = nullptr;
    CAgeSearchComponent* wgtAge = nullptr;
    QLabel* labelGlass = nullptr;
    UICommonMdl::YxComboBox* cmbGlass = nullptr;
    QLabel* labelExpress = nullptr;
    UICommonMdl::YxComboBox* cmbExpress = nullptr;
    QLabel* labelRace = nullptr;
    UICommonMdl::YxComboBox* cmbRace = nullptr;
    QLabel* labelBeard = nullptr;
    UICommonMdl::YxComboBox* cmbBeard = nullptr;
    QLabel* labelMask = nullptr;
    UICommonMdl::YxComboBox* cmbMask = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    UICommonMdl::ZtImpPushButton* pBntSearch = nullptr;
    ZtGUI::ZtPushButton* pushButton_2 = nullptr;

    QVBoxLayout* rightLayout = nullptr;
    QHBoxLayout* exportLayout = nullptr;
    QLabel* lbExportRecord = nullptr;
    ZtGUI::ZtSwitchButton* wgrExport = nullptr;
    ZtGUI::ZtCheckBox* checkBox = nullptr;
    QPushButton* pBntExport = nullptr;
    QPushButton* pBntExportAll = nullptr;
    QWidget* wgtFacePic = nullptr;
    CPageComponent* wgtPageCom = nullptr;
};

} // namespace Orlenta
