#include "Plugin/Frame/QFaceDetectCtrl.h"
#include "ui_QFaceDetectCtrl.h"

#include "Common/CSystemCfgManager.h"
#include "Common/XmlProvinceData.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtToolListView.h>
#include <ZtPluginAPI/QRecoverSubWndBase.h>

#include <QIcon>

namespace Orlenta {
namespace {

struct ToolItem
{
    const char* normal;
    const char* active;
    const char* selected;
    const char* tooltip;
};

const ToolItem kToolItems[] = {
    {"preview-n.png", "preview-h.png", "preview-p.png",
     QT_TRANSLATE_NOOP("Orlenta::QFaceDetectCtrl", "Video preview")},
    {"capturesearch-n.png", "capturesearch-h.png", "capturesearch-p.png",
     QT_TRANSLATE_NOOP("Orlenta::QFaceDetectCtrl", "Capture Search")},
    {"recognitionsearch-n.png", "recognitionsearch-h.png", "recognitionsearch-p.png",
     QT_TRANSLATE_NOOP("Orlenta::QFaceDetectCtrl", "Recognition Search")},
    {"facedatabase-n.png", "facedatabase-h.png", "facedatabase-p.png",
     QT_TRANSLATE_NOOP("Orlenta::QFaceDetectCtrl", "FaceDatabase config")},
    {"facegather-n.png", "facegather-h.png", "facegather-p.png",
     QT_TRANSLATE_NOOP("Orlenta::QFaceDetectCtrl", "Face Gather")},
};

const int kRecoverRequestCode = 106;
const int kRecoverInitialPage = 4;
const int kRecoverKind = 7;

QString skinPicture(const char* file)
{
    return UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("Orlenta/Orlenta"),
                                               QString::fromLatin1(file));
}

} // namespace

QFaceDetectCtrl::QFaceDetectCtrl(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::QFaceDetectCtrl>())
{
    // The pages read Province.xml while they are made, so it is rewritten first.
    XmlProvinceData(this).SaveProvinceXml();
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    auto settings = CSystemCfgManager::Instance();
    settings->LoadInitialPage();
    m_initialPage = settings->GetInitialPage();
    buildToolList();
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

QFaceDetectCtrl::~QFaceDetectCtrl() = default;

void QFaceDetectCtrl::buildToolList()
{
    for (const ToolItem& item : kToolItems) {
        QIcon icon;
        icon.addPixmap(QPixmap(skinPicture(item.normal)), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap(skinPicture(item.active)), QIcon::Active, QIcon::Off);
        icon.addPixmap(QPixmap(skinPicture(item.selected)), QIcon::Selected, QIcon::Off);
        m_ui->menuList->AddItem(icon, QString(), tr(item.tooltip));
    }
    m_ui->menuList->SetCurrentIndex(PagePreview);
    m_ui->stackedWidget->setCurrentIndex(PagePreview);
    connect(m_ui->menuList, &ZtGUI::ZtToolListView::SignalClickedItem, this,
            &QFaceDetectCtrl::OnToolListCurrentIndexChanged);
}

int QFaceDetectCtrl::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return -1;
    m_ui->pMainWnd->SetResourceManager(list);
    m_ui->pRecognitionSearch->SetResourceManager(list);
    m_ui->pCaptureSearch->SetResourceManager(list);
    m_ui->pFacedataConfig->SetResourceManager(list);
    m_ui->pFaceGather->SetResourceManager(list);
    return 0;
}

int QFaceDetectCtrl::UnInit()
{
    return 0;
}

void QFaceDetectCtrl::OnToolListCurrentIndexChanged(int iIndex)
{
    switch (iIndex) {
    case PagePreview:
    case PageFaceDatabase:
    case PageFaceGather:
        m_ui->stackedWidget->setCurrentIndex(iIndex);
        break;
    case PageCaptureSearch:
        m_ui->stackedWidget->setCurrentIndex(iIndex);
        m_ui->pCaptureSearch->OnPageShown();
        break;
    case PageRecognitionSearch:
        m_ui->stackedWidget->setCurrentIndex(iIndex);
        m_ui->pRecognitionSearch->OnPageShown();
        break;
    default:
        break;
    }
    m_ui->pCaptureSearch->SetCurrentPage(iIndex);
    m_ui->pRecognitionSearch->SetCurrentPage(iIndex);
    m_ui->pFacedataConfig->SetCurrentPage(iIndex);
    m_ui->pFaceGather->SetCurrentPage(iIndex);
}

void QFaceDetectCtrl::customEvent(QEvent* event)
{
    if (event->type() != ZtPluginAPI::RecoverQueryEvent::kType)
        return;
    auto* query = static_cast<ZtPluginAPI::RecoverQueryEvent*>(event);
    if (m_initialPage != kRecoverInitialPage || query->m_requestCode != kRecoverRequestCode ||
        !query->m_answer)
        return;
    auto* answer = new ZtPluginAPI::QRecoverSubWndBase;
    answer->m_kind = kRecoverKind;
    answer->m_id = query->m_id;
    answer->m_className = QByteArrayLiteral("QRecoverSubWndBase");
    answer->m_shown = !isHidden();
    *query->m_answer = answer;
}

void QFaceDetectCtrl::resizeEvent(QResizeEvent*) {}

} // namespace Orlenta
