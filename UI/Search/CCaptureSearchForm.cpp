#include "Search/CCaptureSearchForm.h"

#include "Common/CPageComponent.h"
#include "Search/CAgeSearchComponent.h"
#include "Search/CDetectFacePicWgt.h"
#include "Search/ZtLabel.h"

#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtPushButton.h>
#include <ZtGUI/ZtSpinBox.h>
#include <ZtGUI/ZtSwitchButton.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

QLabel* conditionLabel(QWidget* parent, const char* name, int width)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(width, 30);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

template <typename Control>
Control* conditionRow(QVBoxLayout* layout, QWidget* parent, QLabel* label, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setFixedSize(190, 25);
    auto* pair = new QVBoxLayout();
    pair->setSpacing(1);
    pair->addWidget(label);
    pair->addWidget(control);
    layout->addLayout(pair);
    return control;
}

void fill(QComboBox* combo, const QList<QPair<QString, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("CCaptureSearch", text);
}

} // namespace

void CCaptureSearchForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CCaptureSearch"));
    form->resize(1192, 719);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setSpacing(6);

    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedWidth(225);
    leftLayout = new QVBoxLayout(widget);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidgetResizable(true);
    scrollContents = new QWidget();
    conditionLayout = new QVBoxLayout(scrollContents);
    conditionLayout->setSpacing(5);
    conditionLayout->setContentsMargins(0, 0, 0, 0);

    btnDevice = new UICommonMdl::ZtImpPushButton(scrollContents);
    btnDevice->setObjectName(QStringLiteral("btnDevice"));
    btnDevice->setMinimumSize(212, 24);
    btnDevice->setFixedHeight(24);
    conditionLayout->addWidget(btnDevice);
    lblDetectFace = new ZtLabel(scrollContents);
    lblDetectFace->setObjectName(QStringLiteral("lblDetectFace"));
    lblDetectFace->setMinimumSize(212, 120);
    lblDetectFace->setFixedHeight(120);
    lblDetectFace->setAlignment(Qt::AlignCenter);
    conditionLayout->addWidget(lblDetectFace);
    wgtDetectPhoto = new CDetectFacePicWgt(scrollContents);
    wgtDetectPhoto->setObjectName(QStringLiteral("wgtDetectPhoto"));
    wgtDetectPhoto->setMinimumSize(190, 113);
    wgtDetectPhoto->setFixedHeight(113);
    conditionLayout->addWidget(wgtDetectPhoto);

    labelSimilary = conditionLabel(scrollContents, "labelSimilary", 80);
    spinSimilary = conditionRow<ZtGUI::ZtSpinBox>(conditionLayout, scrollContents, labelSimilary,
                                                  "spinSimilary");
    spinSimilary->setMaximum(100);
    labelTime = conditionLabel(scrollContents, "labelTime", 70);
    widgetTime = conditionRow<ZtGUI::ZtDateTimeCalendar>(conditionLayout, scrollContents, labelTime,
                                                         "widgetTime");
    labelSex = conditionLabel(scrollContents, "labelSex", 80);
    cmbSex =
        conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents, labelSex, "cmbSex");
    labelAge = conditionLabel(scrollContents, "labelAge", 80);
    wgtAge = conditionRow<CAgeSearchComponent>(conditionLayout, scrollContents, labelAge, "wgtAge");
    labelGlass = conditionLabel(scrollContents, "labelGlass", 70);
    cmbGlass = conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents, labelGlass,
                                                     "cmbGlass");
    labelExpress = conditionLabel(scrollContents, "labelExpress", 70);
    cmbExpress = conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents,
                                                       labelExpress, "cmbExpress");
    labelRace = conditionLabel(scrollContents, "labelRace", 80);
    cmbRace = conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents, labelRace,
                                                    "cmbRace");
    labelBeard = conditionLabel(scrollContents, "labelBeard", 80);
    cmbBeard = conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents, labelBeard,
                                                     "cmbBeard");
    labelMask = conditionLabel(scrollContents, "labelMask", 80);
    cmbMask = conditionRow<UICommonMdl::YxComboBox>(conditionLayout, scrollContents, labelMask,
                                                    "cmbMask");
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    conditionLayout->addItem(verticalSpacer);
    scrollArea->setWidget(scrollContents);
    leftLayout->addWidget(scrollArea);

    pBntSearch = new UICommonMdl::ZtImpPushButton(widget);
    pBntSearch->setObjectName(QStringLiteral("pBntSearch"));
    pBntSearch->setFixedSize(210, 24);
    leftLayout->addWidget(pBntSearch);
    pushButton_2 = new ZtGUI::ZtPushButton(widget);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setFixedSize(210, 24);
    leftLayout->addWidget(pushButton_2);
    horizontalLayout->addWidget(widget);

    rightLayout = new QVBoxLayout();
    rightLayout->setSpacing(8);
    exportLayout = new QHBoxLayout();
    exportLayout->setSpacing(10);
    exportLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lbExportRecord = new QLabel(form);
    lbExportRecord->setObjectName(QStringLiteral("lbExportRecord"));
    exportLayout->addWidget(lbExportRecord);
    wgrExport = new ZtGUI::ZtSwitchButton(form);
    wgrExport->setObjectName(QStringLiteral("wgrExport"));
    wgrExport->setFixedSize(36, 18);
    exportLayout->addWidget(wgrExport);
    checkBox = new ZtGUI::ZtCheckBox(form);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setFocusPolicy(Qt::NoFocus);
    exportLayout->addWidget(checkBox);
    pBntExport = new QPushButton(form);
    pBntExport->setObjectName(QStringLiteral("pBntExport"));
    pBntExport->setFixedSize(74, 24);
    exportLayout->addWidget(pBntExport);
    pBntExportAll = new QPushButton(form);
    pBntExportAll->setObjectName(QStringLiteral("pBntExportAll"));
    pBntExportAll->setFixedSize(74, 24);
    exportLayout->addWidget(pBntExportAll);
    rightLayout->addLayout(exportLayout);
    wgtFacePic = new QWidget(form);
    wgtFacePic->setObjectName(QStringLiteral("wgtFacePic"));
    wgtFacePic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rightLayout->addWidget(wgtFacePic);
    wgtPageCom = new CPageComponent(form);
    wgtPageCom->setObjectName(QStringLiteral("wgtPageCom"));
    wgtPageCom->setFixedHeight(50);
    rightLayout->addWidget(wgtPageCom);
    horizontalLayout->addLayout(rightLayout);

    retranslateUi(form);
}

void CCaptureSearchForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("CCaptureSearch"));
    btnDevice->setText(tr("DeviceAndChannel"));
    lblDetectFace->setText(tr("Photo"));
    labelSimilary->setText(tr("Similary:"));
    labelTime->setText(tr("Time:"));
    labelSex->setText(tr("Sex:"));
    labelAge->setText(tr("Age:"));
    labelGlass->setText(tr("Glass:"));
    labelExpress->setText(tr("Express:"));
    labelRace->setText(tr("Race:"));
    labelBeard->setText(tr("beard:"));
    labelMask->setText(tr("Mask:"));
    pBntSearch->setText(tr("Search"));
    pushButton_2->setText(tr("Reset"));
    lbExportRecord->setText(tr("ExportRecord:"));
    checkBox->setText(tr("All"));
    pBntExport->setText(tr("Export"));
    pBntExportAll->setText(tr("Export All"));
}

void CCaptureSearchForm::FillAttributeCombos()
{
    fill(cmbSex, {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("male"), 1}, {tr("Female"), 2}});
    fill(cmbExpress, {{tr("All"), -1},
                      {tr("Unknown"), 0},
                      {tr("Anger"), 3},
                      {tr("Sadness"), 4},
                      {tr("Disgust"), 5},
                      {tr("Fear"), 6},
                      {tr("Surprise"), 7},
                      {tr("Neutral"), 8},
                      {tr("Happy"), 11},
                      {tr("Confused"), 12}});
    fill(cmbGlass, {{tr("All"), -1},
                    {tr("Unknown"), 0},
                    {tr("Yes"), 1},
                    {tr("No"), 10},
                    {tr("SunGlass"), 14}});
    fill(cmbMask, {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("No mask"), 2}, {tr("Wear mask"), 3}});
    fill(cmbRace, {{tr("All"), -1},
                   {tr("Unknown"), 0},
                   {tr("Yellow Face"), 2},
                   {tr("Black Face"), 3},
                   {tr("White Face"), 4}});
    fill(cmbBeard,
         {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("No beard"), 2}, {tr("Have beard"), 3}});
}

} // namespace Orlenta
