#include "FaceEventViews/CCandidateDetailDlgForm.h"

#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

constexpr int kPageWidth = 482;
constexpr int kPageHeight = 362;
constexpr int kDataWidth = 222;
// The pages and the data column fill the fixed width exactly, so they sit side by side
// without a gap.
constexpr int kColumnSpacing = CCandidateDetailDlgForm::kDialogWidth - kPageWidth - kDataWidth;

// One caption and value row of the data column.
void dataRow(QFrame* frame, QVBoxLayout* column, QLabel** caption, const char* captionName,
             QLabel** value, const char* valueName, bool expanding)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->setContentsMargins(0, -1, -1, -1);
    *caption = new QLabel(frame);
    (*caption)->setObjectName(QString::fromLatin1(captionName));
    (*caption)->setFixedWidth(65);
    (*caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(*caption);
    *value = new QLabel(frame);
    (*value)->setObjectName(QString::fromLatin1(valueName));
    if (expanding)
        (*value)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(*value);
    column->addLayout(row);
}

} // namespace

void CCandidateDetailDlgForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CCandidateDetailDlg"));
    form->resize(706, 512);
    form->setMinimumSize(704, 510);
    form->setMaximumSize(706, 512);

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(0);

    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(kDialogWidth, kPageHeight);
    gridLayoutTop = new QGridLayout(widget);
    gridLayoutTop->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(kColumnSpacing);

    stackedWidget = new QStackedWidget(widget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFixedSize(kPageWidth, kPageHeight);
    wndPlayback = new QFaceDevRecordPlayer();
    wndPlayback->setObjectName(QStringLiteral("wndPlayback"));
    stackedWidget->addWidget(wndPlayback);
    wndGlobalPic = new QWidget();
    wndGlobalPic->setObjectName(QStringLiteral("wndGlobalPic"));
    stackedWidget->addWidget(wndGlobalPic);
    horizontalLayout->addWidget(stackedWidget);

    frame_2 = new QFrame(widget);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFixedSize(kDataWidth, kPageHeight);
    frame_2->setFrameShape(QFrame::NoFrame);
    verticalLayoutData = new QVBoxLayout(frame_2);
    verticalLayoutData->setSpacing(10);
    verticalLayoutData->setContentsMargins(1, -1, 1, 0);
    dataRow(frame_2, verticalLayoutData, &label, "label", &m_pChannel, "m_pChannel", false);
    dataRow(frame_2, verticalLayoutData, &label_3, "label_3", &m_pTime, "m_pTime", false);
    dataRow(frame_2, verticalLayoutData, &label_5, "label_5", &m_pName, "m_pName", false);
    dataRow(frame_2, verticalLayoutData, &label_7, "label_7", &m_pCardID, "m_pCardID", false);
    dataRow(frame_2, verticalLayoutData, &label_9, "label_9", &m_pGender, "m_pGender", false);
    dataRow(frame_2, verticalLayoutData, &label_11, "label_11", &m_pType, "m_pType", false);
    dataRow(frame_2, verticalLayoutData, &label_13, "label_13", &m_pAddress, "m_pAddress", true);
    dataRow(frame_2, verticalLayoutData, &label_2, "label_2", &m_pGroupName, "m_pGroupName", true);

    auto* captions = new QHBoxLayout();
    label_6 = new QLabel(frame_2);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setFixedWidth(100);
    label_8 = new QLabel(frame_2);
    label_8->setObjectName(QStringLiteral("label_8"));
    label_8->setFixedWidth(100);
    captions->addWidget(label_6);
    captions->addWidget(label_8);
    verticalLayoutData->addLayout(captions);

    auto* thumbnails = new QHBoxLayout();
    thumbnails->setSpacing(0);
    lbRecordPic = new QLabel(frame_2);
    lbRecordPic->setObjectName(QStringLiteral("lbRecordPic"));
    lbRecordPic->setFixedSize(100, 75);
    lbGlobalPic = new QLabel(frame_2);
    lbGlobalPic->setObjectName(QStringLiteral("lbGlobalPic"));
    lbGlobalPic->setFixedSize(100, 75);
    lbGlobalPic->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    thumbnails->addWidget(lbRecordPic);
    thumbnails->addWidget(lbGlobalPic);
    verticalLayoutData->addLayout(thumbnails);
    horizontalLayout->addWidget(frame_2);
    gridLayoutTop->addLayout(horizontalLayout, 0, 0);
    verticalLayout->addWidget(widget);

    wgtList = new QWidget(form);
    wgtList->setObjectName(QStringLiteral("wgtList"));
    wgtList->setFixedHeight(148);
    wgtList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalLayout->addWidget(wgtList);
    gridLayout->addLayout(verticalLayout, 0, 0);

    retranslateUi(form);
    stackedWidget->setCurrentIndex(0);
}

void CCandidateDetailDlgForm::retranslateUi(QWidget* /*form*/)
{
    auto tr = [](const char* text) {
        return QCoreApplication::translate("CCandidateDetailDlg", text);
    };
    label->setText(tr("Channel:"));
    label_3->setText(tr("Birthday:"));
    label_5->setText(tr("Name:"));
    label_7->setText(tr("CardID:"));
    label_9->setText(tr("Gender:"));
    label_11->setText(tr("Certificate Type:"));
    label_13->setText(tr("Address:"));
    label_2->setText(tr("Group Name:"));
    label_6->setText(tr("CaptureReocrd"));
    label_8->setText(tr("CaptureScreenShort"));
    lbRecordPic->setText(tr("TextLabel"));
    lbGlobalPic->setText(tr("TextLabel"));
}

} // namespace Orlenta
