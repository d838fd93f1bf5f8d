#include "Search/CRecognitionSearchWndForm.h"

#include "Common/CPageComponent.h"
#include "Search/CAgeSearchComponent.h"

#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtLineEdit.h>
#include <ZtGUI/ZtPushButton.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Orlenta {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, int width, int height, bool atMost = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (atMost)
        label->setMaximumSize(width, height);
    else
        label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

/// A label over its field, in a small vertical layout of the left column.
void addPair(QVBoxLayout* column, QLabel* label, QWidget* field, int spacing)
{
    auto* pair = new QVBoxLayout;
    pair->setSpacing(spacing);
    pair->addWidget(label);
    pair->addWidget(field);
    column->addLayout(pair);
}

template <typename Field> Field* makeField(QWidget* parent, const char* name, int height)
{
    auto* field = new Field(parent);
    field->setObjectName(QString::fromLatin1(name));
    if (height > 0)
        field->setFixedHeight(height);
    return field;
}

} // namespace

void CRecognitionSearchWndForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CRecognitionSearchWnd"));
    form->resize(1194, 717);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);

    widget_2 = new QWidget(form);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumWidth(190);
    widget_2->setMaximumWidth(220);
    verticalLayout_9 = new QVBoxLayout(widget_2);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    verticalLayout_9->setSpacing(5);
    verticalLayout_9->setContentsMargins(0, 0, 0, 0);

    btnDevice = makeField<UICommonMdl::ZtImpPushButton>(widget_2, "btnDevice", 24);
    verticalLayout_9->addWidget(btnDevice);
    label = makeLabel(widget_2, "label", 100, 30);
    calanderWgt = makeField<ZtGUI::ZtDateTimeCalendar>(widget_2, "calanderWgt", 25);
    addPair(verticalLayout_9, label, calanderWgt, 1);
    lbSex = makeLabel(widget_2, "lbSex", 80, 30);
    CmbSex = makeField<UICommonMdl::YxComboBox>(widget_2, "CmbSex", 25);
    addPair(verticalLayout_9, lbSex, CmbSex, 1);
    lbAge = makeLabel(widget_2, "lbAge", 80, 30);
    wgtAge = makeField<CAgeSearchComponent>(widget_2, "wgtAge", 25);
    addPair(verticalLayout_9, lbAge, wgtAge, 1);
    lbCard = makeLabel(widget_2, "lbCard", 100, 30);
    CmbCardType = makeField<UICommonMdl::YxComboBox>(widget_2, "CmbCardType", 25);
    addPair(verticalLayout_9, lbCard, CmbCardType, 0);
    lbPersonName = makeLabel(widget_2, "lbPersonName", 80, 30);
    edtName = makeField<ZtGUI::ZtLineEdit>(widget_2, "edtName", 0);
    addPair(verticalLayout_9, lbPersonName, edtName, 6);
    lbProvince = makeLabel(widget_2, "lbProvince", 40, 30, true);
    CmbProvince = makeField<UICommonMdl::YxComboBox>(widget_2, "CmbProvince", 25);
    addPair(verticalLayout_9, lbProvince, CmbProvince, 1);
    lbCity = makeLabel(widget_2, "lbCity", 40, 30);
    CmbCities = makeField<UICommonMdl::YxComboBox>(widget_2, "CmbCities", 25);
    addPair(verticalLayout_9, lbCity, CmbCities, 1);
    verticalLayout_9->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pBntSearch = makeField<UICommonMdl::ZtImpPushButton>(widget_2, "pBntSearch", 24);
    verticalLayout_9->addWidget(pBntSearch);
    pushButton_2 = makeField<ZtGUI::ZtPushButton>(widget_2, "pushButton_2", 24);
    verticalLayout_9->addWidget(pushButton_2);
    horizontalLayout->addWidget(widget_2);

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(4);
    widget_Export = makeField<QWidget>(form, "widget_Export", 35);
    gridLayout_3 = new QGridLayout(widget_Export);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setHorizontalSpacing(10);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    gridLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          0);
    checkBox = makeField<ZtGUI::ZtCheckBox>(widget_Export, "checkBox", 0);
    checkBox->setFocusPolicy(Qt::NoFocus);
    gridLayout_3->addWidget(checkBox, 0, 1);
    pBntExport = makeField<ZtGUI::ZtPushButton>(widget_Export, "pBntExport", 0);
    pBntExportAll = makeField<ZtGUI::ZtPushButton>(widget_Export, "pBntExportAll", 0);
    for (ZtGUI::ZtPushButton* button : {pBntExport, pBntExportAll}) {
        button->setFixedSize(74, 24);
        button->setCheckable(true);
    }
    gridLayout_3->addWidget(pBntExport, 0, 2);
    gridLayout_3->addWidget(pBntExportAll, 0, 3);
    verticalLayout_2->addWidget(widget_Export);
    wgtContrastList = makeField<QWidget>(form, "wgtContrastList", 0);
    wgtContrastList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(wgtContrastList);
    wgtPageCom = makeField<CPageComponent>(form, "wgtPageCom", 50);
    verticalLayout_2->addWidget(wgtPageCom);
    horizontalLayout->addLayout(verticalLayout_2);

    retranslateUi(form);
}

void CRecognitionSearchWndForm::retranslateUi(QWidget* form)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CRecognitionSearchWnd", text);
    };
    form->setWindowTitle(tr("CRecognitionSearchWnd"));
    btnDevice->setText(tr("DeviceAndChannel"));
    label->setText(tr("time:"));
    lbSex->setText(tr("Sex:"));
    lbAge->setText(tr("Age:"));
    lbCard->setText(tr("Certificate Type:"));
    lbPersonName->setText(tr("PersonName:"));
    lbProvince->setText(tr("Province:"));
    lbCity->setText(tr("City:"));
    pBntSearch->setText(tr("Search"));
    pushButton_2->setText(tr("Reset"));
    checkBox->setText(tr("All"));
    pBntExport->setText(tr("Export"));
    pBntExportAll->setText(tr("Export All"));
}

} // namespace Orlenta
