#include "FaceEventViews/CCaptureDetailDlg.h"
#include "Common/SkinPicture.h"

#include "Common/CFaceDetectPicManager.h"
#include "Common/CFeatureNameManager.h"
#include "Common/CSystemCfgManager.h"
#include "Common/FaceData_info.h"
#include "FaceEventViews/CCaptureDetailDlgForm.h"
#include "FaceEventViews/CaptureDetailAttributes.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include <UICommonMdl/CommonFun.h>

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>

namespace Orlenta {
namespace {

namespace pictures = DetailDialogPictures;

constexpr int kIconSize = 32;

QPixmap icon(const QPixmap& picture)
{
    return pictures::Scaled(picture, kIconSize, kIconSize);
}

} // namespace

CCaptureDetailDlg::CCaptureDetailDlg(ResourceManagerList* resources, std::string /*eventId*/,
                                     FaceData_info* event, QWidget* parent)
    : ZtGUI::ZtCustomDialog(NoButton, parent, CloseButtonHint), m_form(new CCaptureDetailDlgForm)
{
    m_form->setupUi(GetCentralWidget());
    SetTitle(tr("Capture Detail"));
    m_skin = UICommonMdl::CommonFun::GetCurrnetSkin();
    setFixedSize(CCaptureDetailDlgForm::kDialogWidth, CCaptureDetailDlgForm::kDialogHeight);

    m_resources = resources;
    // A child of the dialog, so that it goes with the dialog and not with the caller's widget.
    m_picManager = new CFaceDetectPicManager(this);
    m_picManager->LoadAttributePixmaps();

    m_form->labelRecord->installEventFilter(this);
    m_form->lbGlobalPic->installEventFilter(this);

    m_event = event;
    if (m_event)
        m_eventTime = m_event->DETECTTIME;

    applyAttributeSwitches();
    showEventData();

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    SetCloseAnimaEnable(false);
}

CCaptureDetailDlg::~CCaptureDetailDlg()
{
    // The player goes with the base class; it must not reach this part of the dialog then.
    disconnect(m_form->wndPlayback, nullptr, this, nullptr);
    delete m_form;
}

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
    const CaptureAttributeSwitches on = ComputeAttributeSwitches(
        *m_event, AttributeSettings::FromSystemConfig(), !m_expressionPixmap.isNull());
    m_sexShown = on.sex;
    m_ageShown = on.age;
    m_beardShown = on.beard;
    m_raceShown = on.race;
    m_maskShown = on.mask;
    m_expressionShown = on.expression;
    m_glassesShown = on.glasses;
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
    m_form->stackedWidget->setCurrentIndex(0);
    if (!m_event)
        return;
    m_form->labelDetect->setPixmap(
        pictures::LoadPicture(QString::fromStdString(m_event->DETECT_PICPATH), 114, 142));

    const QString valueStyle = QStringLiteral("color:rgb(171,178,189);font:12px");
    m_form->m_labelChannel->setText(QString::fromStdString(m_event->CHANNELNAME));
    m_form->m_labelTime->setText(QString::fromStdString(m_eventTime));
    m_form->m_labelChannel->setStyleSheet(valueStyle);
    m_form->m_labelTime->setStyleSheet(valueStyle);

    showAttributeCells();

    auto* scene = new QLabel(m_form->wndGlobalPic);
    scene->setObjectName(QStringLiteral("labelGlobalPicture"));
    scene->setGeometry(0, 0, pictures::kScenePageWidth, pictures::kScenePageHeight);
    scene->setPixmap(pictures::LoadScenePicture(
        m_event->DETECT_GLOBALPICPATH, pictures::kScenePageWidth, pictures::kScenePageHeight));

    if (CSystemCfgManager::Instance()->GetCurrentLanguage() == 1) {
        m_form->m_pixRace->hide();
        m_form->m_strRace->setText(QString());
    }
    m_form->m_strCharmNum->setText(QString());
    m_form->m_strCharm->setText(QString());

    startPlayback();
    showThumbnails(m_playbackResult != 0);
    pictures::HighlightThumbnail(m_form->labelRecord, m_form->lbGlobalPic);
}

void CCaptureDetailDlg::showAttributeCells()
{
    CFeatureNameManager* names = CFeatureNameManager::Instance();
    const FaceData_info& e = *m_event;
    CCaptureDetailDlgForm& f = *m_form;

    f.m_pixSex->setPixmap(m_sexShown ? icon(m_picManager->GetSexPixmap(e.SEX)) : defaultFace());
    f.m_strSex->setText(e.SEX != 0 ? names->GetSexName(e.SEX) : tr("Sex"));

    if (m_ageShown) {
        QFont font = f.m_strAgeNum->font();
        font.setPointSize(26);
        f.m_strAgeNum->setFont(font);
        f.m_strAgeNum->setStyleSheet(QStringLiteral("font:26px"));
        f.m_strAgeNum->setText(QString::number(e.AGE));
    } else {
        f.m_strAgeNum->setPixmap(defaultFace());
    }
    f.m_strAge->setText(tr("Age"));

    f.m_pixBeard->setPixmap(m_beardShown ? icon(m_picManager->GetBeardPixmap(e.BEARD))
                                         : defaultFace());
    f.m_strBeard->setText(UsesCellCaption(e.BEARD) ? tr("beard") : names->GetBeardName(e.BEARD));
    f.m_pixMask->setPixmap(m_maskShown ? icon(m_picManager->GetMaskPixmap(e.MASK)) : defaultFace());
    f.m_strMask->setText(UsesCellCaption(e.MASK) ? tr("Mask") : names->GetMaskName(e.MASK));
    f.m_pixRace->setPixmap(m_raceShown ? icon(m_picManager->GetRacePixmap(e.RACE)) : defaultFace());
    f.m_strRace->setText(UsesCellCaption(e.RACE) ? tr("Race") : names->GetRaceName(e.RACE));

    f.m_pixSmile->setPixmap(m_expressionShown ? icon(m_expressionPixmap) : defaultFace());
    f.m_strSmile->setText(m_expressionText);
    f.m_pixGlass->setPixmap(m_glassesShown ? icon(m_glassPixmap) : defaultFace());
    f.m_strGlass->setText(m_glassesText);

    const QString textStyle = QStringLiteral("color:rgb(112,112,112);font:12px");
    for (QLabel* text : {f.m_strSex, f.m_strAge, f.m_strGlass, f.m_strSmile, f.m_strMask,
                         f.m_strRace, f.m_strBeard, f.m_strCharm})
        text->setStyleSheet(textStyle);
}

void CCaptureDetailDlg::startPlayback()
{
    QFaceDevRecordPlayer* player = m_form->wndPlayback;
    player->SetResourceManager(m_resources);
    player->show();
    player->Init();
    connect(player, &QFaceDevRecordPlayer::SignalNoRecord, this, &CCaptureDetailDlg::OnNoRecord);
    connect(player, &QFaceDevRecordPlayer::SignalPlayPause, this, &CCaptureDetailDlg::OnPlayPause);

    const QDateTime t = pictures::EventTime(m_eventTime);
    m_playbackResult = player->PlaybackRecord(
        pictures::CameraId(m_event->DEVICE_CODE, m_event->DEVICE_CHANNEL),
        t.addSecs(-pictures::kPlaybackMarginSeconds), t.addSecs(pictures::kPlaybackMarginSeconds));
}

QPixmap CCaptureDetailDlg::sceneThumbnail() const
{
    if (!m_event)
        return QPixmap();
    return pictures::LoadScenePicture(m_event->DETECT_GLOBALPICPATH, pictures::kThumbnailWidth,
                                      pictures::kThumbnailHeight);
}

void CCaptureDetailDlg::showThumbnails(bool paused)
{
    const QPixmap thumbnail = sceneThumbnail();
    m_form->lbGlobalPic->setPixmap(thumbnail);
    m_form->labelRecord->setPixmap(
        QPixmap::fromImage(pictures::ComposeRecordThumbnail(thumbnail, paused)));
}

bool CCaptureDetailDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_form->labelRecord) {
            m_form->stackedWidget->setCurrentIndex(0);
            if (m_playbackResult == 0) {
                m_paused = !m_paused;
                m_form->wndPlayback->PlayPause(m_paused);
                showThumbnails(m_paused);
            }
            pictures::HighlightThumbnail(m_form->labelRecord, m_form->lbGlobalPic);
        } else if (watched == m_form->lbGlobalPic) {
            m_form->stackedWidget->setCurrentIndex(1);
            pictures::HighlightThumbnail(m_form->lbGlobalPic, m_form->labelRecord);
        }
    }
    return ZtGUI::ZtCustomDialog::eventFilter(watched, event);
}

void CCaptureDetailDlg::OnPlayPause(bool paused)
{
    showThumbnails(paused);
}

void CCaptureDetailDlg::OnNoRecord()
{
    m_playbackResult = -1;
    showThumbnails(true);
    pictures::FillNoRecordBackground(m_form->wndPlayback, m_skin);
}

} // namespace Orlenta
