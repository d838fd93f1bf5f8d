#pragma once

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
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
class ZtLineEdit;
class ZtPushButton;
} // namespace ZtGUI

namespace Orlenta {

class CAgeSearchComponent;
class CPageComponent;

/// The form of the "Recognition Search" page: the condition column on the left, the export row,
/// the result area and the paging bar on the right.
class CRecognitionSearchWndForm
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget_2 = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    UICommonMdl::ZtImpPushButton* btnDevice = nullptr;
    QLabel* label = nullptr;
    ZtGUI::ZtDateTimeCalendar* calanderWgt = nullptr;
    QLabel* lbSex = nullptr;
    UICommonMdl::YxComboBox* CmbSex = nullptr;
    QLabel* lbAge = nullptr;
    CAgeSearchComponent* wgtAge = nullptr;
    QLabel* lbCard = nullptr;
    UICommonMdl::YxComboBox* CmbCardType = nullptr;
    QLabel* lbPersonName = nullptr;
    ZtGUI::ZtLineEdit* edtName = nullptr;
    QLabel* lbProvince = nullptr;
    UICommonMdl::YxComboBox* CmbProvince = nullptr;
    QLabel* lbCity = nullptr;
    UICommonMdl::YxComboBox* CmbCities = nullptr;
    UICommonMdl::ZtImpPushButton* pBntSearch = nullptr;
    ZtGUI::ZtPushButton* pushButton_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_Export = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    ZtGUI::ZtCheckBox* checkBox = nullptr;
    ZtGUI::ZtPushButton* pBntExport = nullptr;
    ZtGUI::ZtPushButton* pBntExportAll = nullptr;
    QWidget* wgtContrastList = nullptr;
    CPageComponent* wgtPageCom = nullptr;
};

} // namespace Orlenta
