#include "FaceEventViews/CCandidateDetailDlg.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CCandidateDetailDlgForm.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/CandidateDetailContent.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include <UICommonMdl/CommonFun.h>

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace Orlenta {
namespace {

namespace pictures = DetailDialogPictures;
namespace content = CandidateDetailContent;

QString local(const std::string& text)
{
    return FromLocal8Bit(QByteArray::fromStdString(text));
}

} // namespace

CCandidateDetailDlg::CCandidateDetailDlg(ResourceManagerList* resources, std::string eventId,
                                         QWidget* parent)
    : ZtGUI::ZtCustomDialog(NoButton, parent, CloseButtonHint), m_form(new CCandidateDetailDlgForm)
{
    m_form->setupUi(GetCentralWidget());
    SetTitle(tr("Candidate Detail"));
    setFixedSize(CCandidateDetailDlgForm::kDialogWidth, CCandidateDetailDlgForm::kDialogHeight);
    m_resources = resources;

    m_stripView = new QGraphicsView(m_form->wgtList);
    m_stripScene = new QGraphicsScene(m_form->wgtList);
    auto* stripLayout = new QHBoxLayout(m_form->wgtList);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(m_stripView);
    m_stripView->setAlignment(Qt::AlignLeft);
    m_stripView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripView->setAttribute(Qt::WA_TranslucentBackground);
    m_stripView->setStyleSheet(QStringLiteral("background:transparent;border:0px"));

    const QVariantList byEventId{QByteArray::fromStdString(eventId)};
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    db->QueryRecognition(eventId, QStringLiteral("select * from FaceRecognition where EVENTID = ?"),
                         byEventId, &m_eventRows);
    if (m_eventRows.empty())
        return;
    db->QueryCandidate(eventId, QStringLiteral("select * from FaceCandidate where EVENTID = ?"),
                       byEventId, &m_candidates);

    buildStrip();

    m_form->lbRecordPic->installEventFilter(this);
    m_form->lbGlobalPic->installEventFilter(this);
    m_form->lbGlobalPic->setPixmap(sceneThumbnail());

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    SetCloseAnimaEnable(false);
    m_form->stackedWidget->setCurrentIndex(0);

    auto* scene = new QLabel(m_form->wndGlobalPic);
    scene->setObjectName(QStringLiteral("labelGlobalPicture"));
    scene->setGeometry(0, 0, pictures::kScenePageWidth, pictures::kScenePageHeight);
    scene->setPixmap(
        pictures::Scaled(pictures::LoadScenePicture(m_eventRows.front().DETECT_GLOBALPICPATH),
                         pictures::kScenePageWidth, pictures::kScenePageHeight));

    startPlayback();
    showRecordThumbnail(false);
}

CCandidateDetailDlg::~CCandidateDetailDlg()
{
    // The player goes with the base class; it must not reach this part of the dialog then.
    disconnect(m_form->wndPlayback, nullptr, this, nullptr);
    delete m_form;
}

void CCandidateDetailDlg::buildStrip()
{
    if (!m_stripView || !m_stripScene || m_eventRows.empty() || m_candidates.empty())
        return;
    const FaceData_info& event = m_eventRows.front();
    const QRect r = m_stripView->viewport()->rect();

    auto* face = new CFaceCandidatePics(QString::fromStdString(event.DETECT_PICPATH), 0);
    face->setPos(content::StripItemPosition(0, face->boundingRect().width(), r.x()));
    m_stripScene->addItem(face);

    const int count = content::StripCandidateCount(event.CANDIDATENUM, int(m_candidates.size()));
    for (int i = 1; i <= count; ++i) {
        const CandidateRecord& candidate = m_candidates[size_t(i - 1)];
        auto* item = new CFaceCandidatePics(PathFromStored(candidate.CANDIDATE_PICPATH),
                                            candidate.CANDIDATE_SIMILATY);
        item->setPos(content::StripItemPosition(i, item->boundingRect().width(), r.x()));
        connect(item, &CFaceCandidatePics::sgnItemPos, this,
                &CCandidateDetailDlg::OnGetCandidateInfo);
        m_stripScene->addItem(item);
    }
    if (count > 0)
        showCandidate(m_candidates.front());
    m_stripView->setScene(m_stripScene);
    m_stripScene->setSceneRect(0, 0, 700, 125);
}

void CCandidateDetailDlg::showCandidate(const CandidateRecord& candidate)
{
    CCandidateDetailDlgForm& f = *m_form;
    f.m_pChannel->setText(QString::fromStdString(m_eventRows.front().CHANNELNAME));
    f.m_pTime->setText(local(candidate.CANDIDATE_BIRTHDAY));
    f.m_pName->setText(QString::fromStdString(candidate.CANDIDATE_NAME));
    f.m_pCardID->setText(local(candidate.CANDIDATE_CARDID));
    f.m_pGender->setText(content::GenderText(candidate.CANDIDATE_SEX));
    f.m_pType->setText(content::CardTypeText(candidate.CANDIDATE_CARDTYPE));
    XmlProvinceData provinces;
    provinces.LoadProvinceXml();
    f.m_pAddress->setText(content::AddressText(
        content::ProvinceName(provinces.GetProvinceList(), local(candidate.CANDIDATE_PROVINCE)),
        local(candidate.CANDIDATE_CITY)));
    f.m_pGroupName->setText(local(candidate.CANDIDATE_GROUPNAME));
}

void CCandidateDetailDlg::OnGetCandidateInfo(QString path)
{
    const CandidateRecord* shown = nullptr;
    for (const CandidateRecord& candidate : m_candidates) {
        if (PathFromStored(candidate.CANDIDATE_PICPATH) == path)
            shown = &candidate;
    }
    if (shown)
        showCandidate(*shown);
}

void CCandidateDetailDlg::startPlayback()
{
    const FaceData_info& event = m_eventRows.front();
    QFaceDevRecordPlayer* player = m_form->wndPlayback;
    player->SetResourceManager(m_resources);
    player->show();
    player->Init();
    connect(player, &QFaceDevRecordPlayer::SignalNoRecord, this, &CCandidateDetailDlg::OnNoRecord);
    connect(player, &QFaceDevRecordPlayer::SignalPlayPause, this,
            &CCandidateDetailDlg::OnPlayPause);

    const QDateTime t = pictures::EventTime(event.DETECTTIME);
    m_playbackResult = player->PlaybackRecord(
        pictures::CameraId(event.DEVICE_CODE, event.DEVICE_CHANNEL),
        t.addSecs(-pictures::kPlaybackMarginSeconds), t.addSecs(pictures::kPlaybackMarginSeconds));
}

QPixmap CCandidateDetailDlg::sceneThumbnail() const
{
    const QPixmap scene(QString::fromStdString(m_eventRows.front().DETECT_GLOBALPICPATH));
    return pictures::Scaled(scene, pictures::kThumbnailWidth, pictures::kThumbnailHeight);
}

void CCandidateDetailDlg::showRecordThumbnail(bool paused)
{
    m_form->lbRecordPic->setPixmap(QPixmap::fromImage(
        pictures::ComposeRecordThumbnail(sceneThumbnail(), m_playbackResult != 0 || paused)));
    pictures::HighlightThumbnail(m_form->lbRecordPic, m_form->lbGlobalPic);
}

bool CCandidateDetailDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_form->lbRecordPic) {
            m_form->stackedWidget->setCurrentIndex(0);
            if (m_playbackResult == 0 && !m_noRecord) {
                m_paused = !m_paused;
                m_form->wndPlayback->PlayPause(m_paused != 0);
                showRecordThumbnail(m_paused != 0);
            }
            pictures::HighlightThumbnail(m_form->lbRecordPic, m_form->lbGlobalPic);
        } else if (watched == m_form->lbGlobalPic) {
            m_form->stackedWidget->setCurrentIndex(1);
            pictures::HighlightThumbnail(m_form->lbGlobalPic, m_form->lbRecordPic);
        }
    }
    return ZtGUI::ZtCustomDialog::eventFilter(watched, event);
}

void CCandidateDetailDlg::OnPlayPause(bool paused)
{
    showRecordThumbnail(paused);
}

void CCandidateDetailDlg::OnNoRecord()
{
    m_noRecord = 1;
    m_form->lbRecordPic->setPixmap(
        QPixmap::fromImage(pictures::ComposeRecordThumbnail(sceneThumbnail(), true)));
    pictures::FillNoRecordBackground(m_form->wndPlayback, UICommonMdl::CommonFun::GetCurrnetSkin());
}

} // namespace Orlenta
