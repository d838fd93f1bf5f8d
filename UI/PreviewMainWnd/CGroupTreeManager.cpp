#include "PreviewMainWnd/CGroupTreeManager.h"

#include "Common/SkinPicture.h"
#include "ui_CGroupTreeManager.h"

namespace Orlenta {
namespace {

constexpr int kOpenWidth = 230;

} // namespace

// Cut from the strip in the order normal, hover, pressed, disabled.
const QRect CGroupTreeManager::kFrames[4] = {QRect(14, 0, 14, 94), QRect(28, 0, 14, 94),
                                             QRect(42, 0, 14, 94), QRect(0, 0, 14, 94)};

CGroupTreeManager::CGroupTreeManager(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CGroupTreeManager>())
{
    m_ui->setupUi(this);
    setButtonPictures(QStringLiteral("TreeShow.png"));
    connect(m_ui->btnTree, &QPushButton::clicked, this, &CGroupTreeManager::OnBtnClicked);
}

CGroupTreeManager::~CGroupTreeManager() = default;

QWidget* CGroupTreeManager::TreeArea() const
{
    return m_ui->treeArea;
}

void CGroupTreeManager::setButtonPictures(const QString& fileName)
{
    // These pictures come from the default skin whatever skin is current.
    // A missing picture leaves the button without pictures, not with the other state's.
    const QPixmap strip(SkinPicture::Default(fileName));
    const auto frame = [&strip](int i) { return strip.isNull() ? QPixmap() : strip.copy(kFrames[i]); };
    m_ui->btnTree->SetPixmaps(frame(0), frame(1), frame(2), frame(3));
}

void CGroupTreeManager::Collapse()
{
    m_ui->treeArea->hide();
    setGeometry(0, 0, m_ui->btnTree->width(), height());
}

void CGroupTreeManager::OnBtnClicked()
{
    if (m_ui->treeArea->isHidden()) {
        m_ui->treeArea->show();
        setGeometry(0, 0, kOpenWidth, height());
        m_shown = true;
        setButtonPictures(QStringLiteral("TreeHide.png"));
        emit SignalTreeShow(true);
        return;
    }
    m_ui->treeArea->hide();
    setGeometry(0, 0, m_ui->btnTree->width(), height());
    m_shown = false;
    setButtonPictures(QStringLiteral("TreeShow.png"));
    emit SignalTreeShow(false);
}

} // namespace Orlenta
