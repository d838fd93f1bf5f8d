#include "FaceEventViews/CCaptureDetailDlg.h"
#include "ui_CCaptureDetailDlg.h"

#include "Common/CFaceDetectPicManager.h"
#include "Common/CFeatureNameManager.h"
#include "Common/CSystemCfgManager.h"
#include "Common/FaceData_info.h"
#include "Common/SkinPicture.h"
#include "FaceEventViews/DetailDialogPictures.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace {

namespace pictures = DetailDialogPictures;

constexpr int kIconSize = 32;
constexpr int kDialogWidth = 726;
constexpr int kDialogHeight = 550;

QPixmap icon(const QPixmap& picture)
{
    return pictures::Scaled(picture, kIconSize, kIconSize);
}

} // namespace

CCaptureDetailDlg::CCaptureDetailDlg(ResourceManagerList* resources, std::string /*eventId*/,
                                     FaceData_info* event, QWidget* parent)
    : CFaceDetailDlgBase(parent), m_ui(std::make_unique<Ui::CCaptureDetailDlg>())
{
    m_ui->setupUi(GetCentralWidget());
    SetDetailWidgets({m_ui->stackedWidget, m_ui->wndPlayback, m_ui->wndGlobalPic, m_ui->labelRecord,
                      m_ui->lbGlobalPic});
    SetTitle(tr("Capture Detail"));
    m_skin = UICommonMdl::CommonFun::GetCurrnetSkin();
    setFixedSize(kDialogWidth, kDialogHeight);

    m_resources = resources;
    // A child of the dialog, so that it goes with the dialog and not with the caller's widget.
    m_picManager = new CFaceDetectPicManager(this);
    m_picManager->LoadAttributePixmaps();

    WatchThumbnails();

    m_event = event;
    if (m_event)
        m_eventTime = m_event->DETECTTIME;

    applyAttributeSwitches();
    showEventData();

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    SetCloseAnimaEnable(false);
}

CCaptureDetailDlg::~CCaptureDetailDlg() = default;

QPixmap CCaptureDetailDlg::GetGlassPixmap() const
{
    return icon(m_picManager->GetGlassPixmap(true));
}

QPixmap CCaptureDetailDlg::GetExpressionPixmap(int code) const
{
    return icon(m_picManager->GetExpressionPixmap(code));
}

void CCaptureDetailDlg::applyAttributeSwitches()
{
    if (!m_event)
        return;
    readExpressText();
    m_shown = ComputeAttributeSwitches(*m_event, AttributeSettings::FromSystemConfig(),
                                       !m_expressionPixmap.isNull());
}

void CCaptureDetailDlg::readExpressText()
{
    const FaceExpressCodes codes =
        PickFaceExpressCodes(QString::fromStdString(m_event->FACE_EXPRESS));
    if (codes.glassesCode > 0) {
        m_glassesCode = codes.glassesCode;
        m_glassPixmap.load(
            SkinPicture::OfSkin(m_skin, CFaceDetectPicManager::FeatureIconName(m_glassesCode) +
                                            QStringLiteral(".png")));
    }
    if (codes.expressionCode > 0) {
        m_expressionCode = codes.expressionCode;
        m_expressionPixmap.load(
            SkinPicture::OfSkin(m_skin, CFaceDetectPicManager::FeatureIconName(m_expressionCode) +
                                            QStringLiteral(".png")));
    }
    CFeatureNameManager* names = CFeatureNameManager::Instance();
    m_glassesText = m_glassesCode > 0 ? names->GetFeatureName(m_glassesCode) : tr("Glass");
    m_expressionText =
        m_expressionCode > 0 ? names->GetFeatureName(m_expressionCode) : tr("Express");
}

QPixmap CCaptureDetailDlg::defaultFace() const
{
    return icon(QPixmap(SkinPicture::Default(QStringLiteral("defaultFace.png"))));
}

void CCaptureDetailDlg::showEventData()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    if (!m_event)
        return;
    m_ui->labelDetect->setPixmap(
        pictures::LoadPicture(QString::fromStdString(m_event->DETECT_PICPATH), 114, 142));

    const QString valueStyle = QStringLiteral("color:rgb(171,178,189);font:12px");
    m_ui->m_labelChannel->setText(QString::fromStdString(m_event->CHANNELNAME));
    m_ui->m_labelTime->setText(QString::fromStdString(m_eventTime));
    m_ui->m_labelChannel->setStyleSheet(valueStyle);
    m_ui->m_labelTime->setStyleSheet(valueStyle);

    showAttributeCells();

    ShowScenePicture(m_event->DETECT_GLOBALPICPATH);

    if (CSystemCfgManager::Instance()->GetCurrentLanguage() == 1) {
        m_ui->m_pixRace->hide();
        m_ui->m_strRace->setText(QString());
    }
    m_ui->m_strCharmNum->setText(QString());
    m_ui->m_strCharm->setText(QString());

    StartPlayback(m_resources, *m_event);
    SetSceneThumbnail(pictures::LoadScenePicture(
        m_event->DETECT_GLOBALPICPATH, pictures::kThumbnailWidth, pictures::kThumbnailHeight));
    ShowRecordThumbnail(m_playbackResult != 0);
    pictures::HighlightThumbnail(m_ui->labelRecord, m_ui->lbGlobalPic);
}

void CCaptureDetailDlg::showAttributeCells()
{
    CFeatureNameManager* names = CFeatureNameManager::Instance();
    const FaceData_info& e = *m_event;
    Ui::CCaptureDetailDlg& f = *m_ui;

    f.m_pixSex->setPixmap(m_shown.sex ? icon(m_picManager->GetSexPixmap(e.SEX)) : defaultFace());
    f.m_strSex->setText(e.SEX != 0 ? names->GetSexName(e.SEX) : tr("Sex"));

    if (m_shown.age) {
        QFont font = f.m_strAgeNum->font();
        font.setPointSize(26);
        f.m_strAgeNum->setFont(font);
        f.m_strAgeNum->setStyleSheet(QStringLiteral("font:26px"));
        f.m_strAgeNum->setText(QString::number(e.AGE));
    } else {
        f.m_strAgeNum->setPixmap(defaultFace());
    }
    f.m_strAge->setText(tr("Age"));

    f.m_pixBeard->setPixmap(m_shown.beard ? icon(m_picManager->GetBeardPixmap(e.BEARD))
                                          : defaultFace());
    f.m_strBeard->setText(UsesCellCaption(e.BEARD) ? tr("beard") : names->GetBeardName(e.BEARD));
    f.m_pixMask->setPixmap(m_shown.mask ? icon(m_picManager->GetMaskPixmap(e.MASK))
                                        : defaultFace());
    f.m_strMask->setText(UsesCellCaption(e.MASK) ? tr("Mask") : names->GetMaskName(e.MASK));
    f.m_pixRace->setPixmap(m_shown.race ? icon(m_picManager->GetRacePixmap(e.RACE))
                                        : defaultFace());
    f.m_strRace->setText(UsesCellCaption(e.RACE) ? tr("Race") : names->GetRaceName(e.RACE));

    f.m_pixSmile->setPixmap(m_shown.expression ? icon(m_expressionPixmap) : defaultFace());
    f.m_strSmile->setText(m_expressionText);
    f.m_pixGlass->setPixmap(m_shown.glasses ? icon(m_glassPixmap) : defaultFace());
    f.m_strGlass->setText(m_glassesText);

    const QString textStyle = QStringLiteral("color:rgb(112,112,112);font:12px");
    for (QLabel* text : {f.m_strSex, f.m_strAge, f.m_strGlass, f.m_strSmile, f.m_strMask,
                         f.m_strRace, f.m_strBeard, f.m_strCharm})
        text->setStyleSheet(textStyle);
}

void CCaptureDetailDlg::OnPlayPause(bool paused)
{
    ShowRecordThumbnail(paused);
}

void CCaptureDetailDlg::OnNoRecord()
{
    m_playbackResult = -1;
    ShowRecordThumbnail(true);
    ShowNoRecord(m_skin);
}

} // namespace Orlenta
