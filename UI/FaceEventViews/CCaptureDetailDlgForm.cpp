#include "FaceEventViews/CCaptureDetailDlgForm.h"

#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

constexpr int kPageWidth = 482;
constexpr int kPageHeight = 362;
constexpr int kFrameWidth = 222;
constexpr int kFaceRowHeight = 148;
constexpr int kSpacing = 6;
constexpr int kFormWidth = CCaptureDetailDlgForm::kDialogWidth;
constexpr int kFormHeight =
    CCaptureDetailDlgForm::kDialogHeight - ZtGUI::ZtCustomDialog::kTitleBarHeight;
// The grid keeps its spacing; its margins are what the fixed dialog size leaves around the
// pages and the face row.
constexpr int kHorizontalMargin = (kFormWidth - kPageWidth - kSpacing - kFrameWidth) / 2;
constexpr int kVerticalMargin = (kFormHeight - kPageHeight - kSpacing - kFaceRowHeight) / 2;

QLabel* captionLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(80);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMaximumSize(144, 17);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// One attribute cell: an icon label above a text label, both centred.
void attributeCell(QWidget* parent, int x, int y, QLabel** icon, const char* iconName,
                   QLabel** text, const char* textName)
{
    auto* cell = new QWidget(parent);
    cell->setGeometry(x, y, 52, 52);
    auto* layout = new QVBoxLayout(cell);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    *icon = new QLabel(cell);
    (*icon)->setObjectName(QString::fromLatin1(iconName));
    (*icon)->setFixedSize(32, 32);
    (*icon)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*icon, 0, Qt::AlignHCenter);
    *text = new QLabel(cell);
    (*text)->setObjectName(QString::fromLatin1(textName));
    (*text)->setMinimumWidth(32);
    (*text)->setMaximumWidth(50);
    (*text)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*text, 0, Qt::AlignHCenter);
}

} // namespace

void CCaptureDetailDlgForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CCaptureDetailDlg"));
    form->resize(kFormWidth, kFormHeight);
    form->setMinimumSize(665, kFormHeight);
    form->setMaximumSize(kFormWidth, kFormHeight);

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(kSpacing);
    gridLayout->setContentsMargins(kHorizontalMargin, kVerticalMargin, kHorizontalMargin,
                                   kVerticalMargin);

    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFixedSize(kPageWidth, kPageHeight);
    wndPlayback = new QFaceDevRecordPlayer();
    wndPlayback->setObjectName(QStringLiteral("wndPlayback"));
    stackedWidget->addWidget(wndPlayback);
    wndGlobalPic = new QWidget();
    wndGlobalPic->setObjectName(QStringLiteral("wndGlobalPic"));
    stackedWidget->addWidget(wndGlobalPic);
    gridLayout->addWidget(stackedWidget, 0, 0);

    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedWidth(kFrameWidth);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(1, 0, 1, 0);

    horizontalLayoutTime = new QHBoxLayout();
    label = captionLabel(frame, "label");
    m_labelTime = valueLabel(frame, "m_labelTime");
    horizontalLayoutTime->addWidget(label);
    horizontalLayoutTime->addWidget(m_labelTime);
    verticalLayout->addLayout(horizontalLayoutTime);

    horizontalLayoutChannel = new QHBoxLayout();
    label_2 = captionLabel(frame, "label_2");
    m_labelChannel = valueLabel(frame, "m_labelChannel");
    horizontalLayoutChannel->addWidget(label_2);
    horizontalLayoutChannel->addWidget(m_labelChannel);
    verticalLayout->addLayout(horizontalLayoutChannel);

    verticalSpacer = new QSpacerItem(20, 199, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    horizontalLayoutCaptions = new QHBoxLayout();
    CaptureReocrd = new QLabel(frame);
    CaptureReocrd->setObjectName(QStringLiteral("CaptureReocrd"));
    CaptureScreenShort = new QLabel(frame);
    CaptureScreenShort->setObjectName(QStringLiteral("CaptureScreenShort"));
    horizontalLayoutCaptions->addWidget(CaptureReocrd);
    horizontalLayoutCaptions->addWidget(CaptureScreenShort);
    verticalLayout->addLayout(horizontalLayoutCaptions);

    horizontalLayoutThumbnails = new QHBoxLayout();
    horizontalLayoutThumbnails->setSpacing(0);
    labelRecord = new QLabel(frame);
    labelRecord->setObjectName(QStringLiteral("labelRecord"));
    labelRecord->setFixedSize(100, 75);
    lbGlobalPic = new QLabel(frame);
    lbGlobalPic->setObjectName(QStringLiteral("lbGlobalPic"));
    lbGlobalPic->setFixedSize(100, 75);
    horizontalLayoutThumbnails->addWidget(labelRecord);
    horizontalLayoutThumbnails->addWidget(lbGlobalPic);
    verticalLayout->addLayout(horizontalLayoutThumbnails);
    gridLayout->addWidget(frame, 0, 1);

    horizontalLayoutFace = new QHBoxLayout();
    labelDetect = new QLabel(form);
    labelDetect->setObjectName(QStringLiteral("labelDetect"));
    labelDetect->setFixedHeight(kFaceRowHeight);
    horizontalLayoutFace->addWidget(labelDetect);
    widget_3 = new QWidget(form);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setMinimumSize(400, kFaceRowHeight);
    widget_3->setMaximumSize(10000, kFaceRowHeight);
    attributeCell(widget_3, 30, 0, &m_pixSex, "m_pixSex", &m_strSex, "m_strSex");
    attributeCell(widget_3, 120, 0, &m_strAgeNum, "m_strAgeNum", &m_strAge, "m_strAge");
    attributeCell(widget_3, 210, 0, &m_pixGlass, "m_pixGlass", &m_strGlass, "m_strGlass");
    attributeCell(widget_3, 300, 0, &m_pixSmile, "m_pixSmile", &m_strSmile, "m_strSmile");
    attributeCell(widget_3, 30, 60, &m_pixMask, "m_pixMask", &m_strMask, "m_strMask");
    attributeCell(widget_3, 120, 60, &m_pixRace, "m_pixRace", &m_strRace, "m_strRace");
    attributeCell(widget_3, 210, 60, &m_pixBeard, "m_pixBeard", &m_strBeard, "m_strBeard");
    attributeCell(widget_3, 300, 60, &m_strCharmNum, "m_strCharmNum", &m_strCharm, "m_strCharm");
    QFont ageFont = m_strAgeNum->font();
    ageFont.setPointSize(26);
    m_strAgeNum->setFont(ageFont);
    horizontalLayoutFace->addWidget(widget_3);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayoutFace->addItem(horizontalSpacer);
    gridLayout->addLayout(horizontalLayoutFace, 1, 0, 1, 2);

    retranslateUi(form);
    stackedWidget->setCurrentIndex(0);
}

void CCaptureDetailDlgForm::retranslateUi(QWidget* /*form*/)
{
    auto tr = [](const char* text) {
        return QCoreApplication::translate("CCaptureDetailDlg", text);
    };
    label->setText(tr("Time:"));
    m_labelTime->setText(tr("TextLabel"));
    label_2->setText(tr("Channel:"));
    m_labelChannel->setText(tr("TextLabel"));
    CaptureReocrd->setText(tr("CaptureReocrd"));
    CaptureScreenShort->setText(tr("CaptureScreenShort"));
    labelRecord->setText(tr("TextLabel"));
    lbGlobalPic->setText(tr("TextLabel"));
    labelDetect->setText(tr("TextLabel"));
    m_pixSex->setText(tr("TextLabel"));
    m_strSex->setText(tr("Sex"));
    m_strAgeNum->setText(tr("TextLabel"));
    m_strAge->setText(tr("Age"));
    m_pixGlass->setText(tr("TextLabel"));
    m_strGlass->setText(tr("Glass"));
    m_pixSmile->setText(tr("TextLabel"));
    m_strSmile->setText(tr("Express"));
    m_pixMask->setText(QString());
    m_strMask->setText(tr("Mask"));
    m_pixRace->setText(QString());
    m_strRace->setText(tr("Race"));
    m_pixBeard->setText(tr("TextLabel"));
    m_strBeard->setText(tr("beard"));
    m_strCharmNum->setText(tr("TextLabel"));
    m_strCharm->setText(tr("Charm"));
}

} // namespace Orlenta
