#include "FaceEventViews/CCandidateDetailDlg.h"
#include "ui_CCandidateDetailDlg.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/CandidateDetailContent.h"
#include "FaceEventViews/DetailDialogPictures.h"

#include <UICommonMdl/CommonFun.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>

namespace Orlenta {
namespace {

namespace pictures = DetailDialogPictures;
namespace content = CandidateDetailContent;

constexpr int kDialogWidth = 800;
constexpr int kDialogHeight = 550;

QString local(const std::string& text)
{
    return FromLocal8Bit(QByteArray::fromStdString(text));
}

} // namespace

CCandidateDetailDlg::CCandidateDetailDlg(ResourceManagerList* resources, std::string eventId,
                                         QWidget* parent)
    : CFaceDetailDlgBase(parent), m_ui(std::make_unique<Ui::CCandidateDetailDlg>())
{
    m_ui->setupUi(GetCentralWidget());
    SetDetailWidgets({m_ui->stackedWidget, m_ui->wndPlayback, m_ui->wndGlobalPic, m_ui->lbRecordPic,
                      m_ui->lbGlobalPic});
    SetTitle(tr("Candidate Detail"));
    setFixedSize(kDialogWidth, kDialogHeight);
    m_resources = resources;

    m_stripView = new QGraphicsView(m_ui->wgtList);
    m_stripScene = new QGraphicsScene(m_ui->wgtList);
    auto* stripLayout = new QHBoxLayout(m_ui->wgtList);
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

    WatchThumbnails();
    SetSceneThumbnail(
        pictures::LoadPicture(QString::fromStdString(m_eventRows.front().DETECT_GLOBALPICPATH),
                              pictures::kThumbnailWidth, pictures::kThumbnailHeight));

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    SetCloseAnimaEnable(false);
    m_ui->stackedWidget->setCurrentIndex(0);

    ShowScenePicture(m_eventRows.front().DETECT_GLOBALPICPATH);

    StartPlayback(m_resources, m_eventRows.front());
    showRecordThumbnail(false);
}

CCandidateDetailDlg::~CCandidateDetailDlg() = default;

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
    Ui::CCandidateDetailDlg& f = *m_ui;
    f.m_pChannel->setText(QString::fromStdString(m_eventRows.front().CHANNELNAME));
    f.m_pTime->setText(local(candidate.CANDIDATE_BIRTHDAY));
    f.m_pName->setText(QString::fromStdString(candidate.CANDIDATE_NAME));
    f.m_pCardID->setText(local(candidate.CANDIDATE_CARDID));
    f.m_pGender->setText(content::GenderText(candidate.CANDIDATE_SEX));
    f.m_pType->setText(content::CardTypeText(candidate.CANDIDATE_CARDTYPE));
    // Province.xml is read once a dialog, not at every candidate pressed in the strip.
    if (m_provinces.isEmpty()) {
        XmlProvinceData provinces;
        provinces.LoadProvinceXml();
        m_provinces = provinces.GetProvinceList();
    }
    f.m_pAddress->setText(content::AddressText(
        content::ProvinceName(m_provinces, local(candidate.CANDIDATE_PROVINCE)),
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

void CCandidateDetailDlg::showRecordThumbnail(bool paused)
{
    ShowRecordThumbnail(m_playbackResult != 0 || paused);
    pictures::HighlightThumbnail(m_ui->lbRecordPic, m_ui->lbGlobalPic);
}

void CCandidateDetailDlg::OnPlayPause(bool paused)
{
    showRecordThumbnail(paused);
}

void CCandidateDetailDlg::OnNoRecord()
{
    ShowRecordThumbnail(true);
    ShowNoRecord(UICommonMdl::CommonFun::GetCurrnetSkin());
}

} // namespace Orlenta
