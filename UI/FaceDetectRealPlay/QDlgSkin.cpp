#include "FaceDetectRealPlay/QDlgSkin.h"

#include "Common/CPixmapButtonEx.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <vector>

namespace Orlenta {
namespace {

// A loaded skin picture; the dialogs that use it hold shallow copies of it.
struct SkinCacheEntry
{
    QPixmap picture;
    QString path;
    int users = 0;
};

// One list for every dialog of the process; GUI thread only.
std::vector<SkinCacheEntry>& skinCache()
{
    static std::vector<SkinCacheEntry> cache;
    return cache;
}

// The cached picture of path, loaded on first use; a null picture when it cannot be loaded.
QPixmap acquireSkin(const QString& path, const char* format)
{
    if (path.isEmpty())
        return QPixmap();
    for (SkinCacheEntry& entry : skinCache()) {
        if (entry.path == path) {
            ++entry.users;
            return entry.picture;
        }
    }
    QPixmap picture;
    if (!picture.load(path, format) || picture.isNull())
        return QPixmap();
    skinCache().push_back({picture, path, 1});
    return picture;
}

void releaseCachedSkin(const QString& path)
{
    auto& cache = skinCache();
    auto it = std::find_if(cache.begin(), cache.end(),
                           [&path](const SkinCacheEntry& entry) { return entry.path == path; });
    if (it == cache.end() || --it->users > 0)
        return;
    cache.erase(it);
}

const QPoint kNoPosition(INT_MAX, INT_MAX);

} // namespace

QSize ParseSkinSizeText(const QString& text)
{
    const QStringList parts = text.trimmed().split(',', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return QSize(0, 0);
    return QSize(parts[0].toInt(), parts[1].toInt());
}

QPixmap StretchSkin(const QPixmap& source, const QSize& size, const QPoint& corner)
{
    const int sw = source.width();
    const int sh = source.height();
    const int W = size.width();
    const int H = size.height();
    const int cx = corner.x();
    const int cy = corner.y();
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, source, 0, 0, cx, cy);
    painter.drawPixmap(W - (sw - cx), 0, source, cx, 0, sw - cx, cy);
    painter.drawPixmap(0, H - (sh - cy), source, 0, cy, cx, sh - cy);
    painter.drawPixmap(W - (sw - cx), H - (sh - cy), source, cx, cy, sw - cx, sh - cy);
    for (int x = cx; x < W - (sw - cx); ++x) {
        painter.drawPixmap(x, 0, source, cx - 1, 0, 1, cy);
        painter.drawPixmap(x, H - (sh - cy), source, cx - 1, cy, 1, sh - cy);
    }
    for (int y = cy; y < H - (sh - cy); ++y) {
        painter.drawPixmap(0, y, source, 0, cy - 1, cx, 1);
        painter.drawPixmap(W - (sw - cx), y, source, cx, cy - 1, sw - cx, 1);
    }
    const QRect middle(cx, cy, W - (sw - cx) - cx, H - (sh - cy) - cy);
    if (middle.width() > 0 && middle.height() > 0 && cx >= 1 && cy >= 1)
        painter.fillRect(middle, source.toImage().pixelColor(cx - 1, cy - 1));
    return result;
}

QDlgSkin::QDlgSkin(QWidget* parent) : QDialog(parent), m_dragTarget(this)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

QDlgSkin::~QDlgSkin()
{
    releaseSkin();
}

void QDlgSkin::releaseSkin()
{
    if (!m_skin.isNull())
        releaseCachedSkin(m_skinPath);
    m_skin = QPixmap();
}

int QDlgSkin::SkinUsers(const QString& skinPath)
{
    for (const SkinCacheEntry& entry : skinCache()) {
        if (entry.path == skinPath)
            return entry.users;
    }
    return 0;
}

bool QDlgSkin::SetSkin(const char* format, const QString& skinPath, const QString& sizeText,
                       const QString& secondSizeText)
{
    if (!sizeText.isEmpty())
        m_normalSize = ParseSkinSizeText(sizeText);
    m_secondSize = secondSizeText.isEmpty() ? m_normalSize : ParseSkinSizeText(secondSizeText);
    if (!sizeText.isEmpty()) {
        m_savedSize = clampedSize();
        resize(m_savedSize);
    }
    releaseSkin();
    m_skin = acquireSkin(skinPath, format);
    m_skinPath = skinPath;
    if (!m_skin.isNull())
        resizeEvent(nullptr);
    return !m_skin.isNull();
}

QSize QDlgSkin::clampedSize() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int width = m_normalSize.width() <= area.width()
                          ? m_normalSize.width()
                          : std::max(m_secondSize.width(), area.width());
    const int height = m_normalSize.height() <= area.height()
                           ? m_normalSize.height()
                           : std::max(m_secondSize.height(), area.height());
    return QSize(width, height);
}

QPoint QDlgSkin::centrePosition() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    if (width() <= area.width() && height() <= area.height())
        return QPoint(area.left() + (area.width() - width()) / 2,
                      area.top() + (area.height() - height()) / 2);
    return area.topLeft();
}

void QDlgSkin::SetTitle(const QString& text)
{
    if (!m_title) {
        m_title = new QLabel(this);
        m_title->setObjectName(QStringLiteral("DlgTiTle"));
        style()->polish(m_title);
    }
    const QFontMetrics metrics(m_title->font());
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    m_title->setGeometry((width() - (tw + 1)) / 2, (30 - (th + 1)) / 2, tw + 2, th + 2);
    m_title->setText(text);
    setWindowTitle(text);
}

void QDlgSkin::SetDragTarget(QWidget* target, bool draggable)
{
    m_dragTarget = target;
    m_draggable = draggable;
}

void QDlgSkin::CornerSize(QPoint* corner)
{
    if (corner && !m_skin.isNull())
        *corner = QPoint(m_skin.width() / 2, m_skin.height() / 2);
}

void QDlgSkin::OnSwitchSize()
{
    ToggleMaximize();
}

void QDlgSkin::ToggleMaximize()
{
    if (!m_maximized)
        Maximize(false);
    else
        RestoreNormal();
}

void QDlgSkin::Maximize(bool fullScreen)
{
    m_maximized = 1;
    m_savedPosition = m_savedPosition != kNoPosition ? pos() : centrePosition();
    m_savedSize = m_savedSize.isValid() ? size() : clampedSize();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = fullScreen ? screen->geometry() : screen->availableGeometry();
    const QSize clamped = clampedSize();
    if (clamped.width() <= area.width() && clamped.height() <= area.height())
        setGeometry(area);
    else
        setGeometry(QRect(area.topLeft(), clamped));
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
}

void QDlgSkin::RestoreNormal()
{
    m_maximized = 0;
    if (m_savedPosition != kNoPosition)
        move(m_savedPosition);
    if (m_savedSize.isValid())
        resize(m_savedSize);
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
}

void QDlgSkin::SetNormalGeometry(const QRect& rect)
{
    m_savedPosition = rect.topLeft();
    m_savedSize = rect.size();
}

void QDlgSkin::ShowCentredOnScreen(bool forgetMoved, int screen)
{
    if (forgetMoved)
        setAttribute(Qt::WA_Moved, false);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen != -1 && screen >= 0 && screen < screens.size()) {
        const QRect area = screens[screen]->availableGeometry();
        move(area.left() + area.width() / 2 - width() / 2,
             area.top() + area.height() / 2 - height() / 2);
    }
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
    m_savedPosition = pos();
    m_savedSize = size();
}

int QDlgSkin::ExecCentredOnScreen(int screen)
{
    setAttribute(Qt::WA_Moved, false);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen != 0 && screen > 0 && screen < screens.size()) {
        const QRect area = screens[screen]->availableGeometry();
        move(area.left() + area.width() / 2 - width() / 2,
             area.top() + area.height() / 2 - height() / 2);
    }
    return exec();
}

void QDlgSkin::SetRoundMask(int roundX, int roundY)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), roundX, roundY);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

CPixmapButtonEx* QDlgSkin::CreateSkinButton(QWidget* parent, const QPixmap& strip,
                                            const QRect (&parts)[5], const QString& text)
{
    auto* button = new CPixmapButtonEx(text, parent);
    QPixmap pictures[5];
    for (int i = 0; i < 5; ++i) {
        if (parts[i].isValid())
            pictures[i] = strip.copy(parts[i]);
    }
    button->SetPixmaps(pictures[0], pictures[1], pictures[2], pictures[3], pictures[4]);
    return button;
}

CPixmapButtonEx* QDlgSkin::CreateSkinButton(QWidget* parent, const QRect& geometry,
                                            const QPixmap (&pictures)[5], const QString& text)
{
    auto* button = new CPixmapButtonEx(text, parent);
    button->setGeometry(geometry);
    QPixmap parts[5];
    for (int i = 0; i < 5; ++i) {
        if (!pictures[i].isNull())
            parts[i] = pictures[i].copy(geometry);
    }
    button->SetPixmaps(parts[0], parts[1], parts[2], parts[3], parts[4]);
    return button;
}

void QDlgSkin::paintEvent(QPaintEvent* event)
{
    if (m_background.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void QDlgSkin::resizeEvent(QResizeEvent* event)
{
    if (event)
        QDialog::resizeEvent(event);
    if (m_skin.isNull())
        return;
    const QSize skin = m_skin.size();
    const QSize now = size();
    if (now == skin) {
        m_background = m_skin;
    } else if (now.width() >= skin.width() && now.height() >= skin.height()) {
        QPoint corner;
        CornerSize(&corner);
        m_background = StretchSkin(m_skin, now, corner);
    } else if (now.width() <= skin.width() && now.height() <= skin.height()) {
        m_background = m_skin.copy(QRect(QPoint(0, 0), now));
    } else {
        m_background = m_skin;
    }
    if (m_title)
        SetTitle(m_title->text());
}

void QDlgSkin::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_draggable && m_dragTarget && !m_maximized &&
        rect().adjusted(4, 4, -4, -4).contains(event->pos())) {
        m_dragging = true;
        m_pressOffset = event->globalPos() - m_dragTarget->pos();
    }
    QDialog::mousePressEvent(event);
}

void QDlgSkin::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !m_draggable || !m_dragTarget || m_maximized)
        return;
    int top = 0;
    int bottom = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        top = std::min(top, screen->availableGeometry().top());
        bottom = std::max(bottom, screen->availableGeometry().bottom());
    }
    const QPoint global(event->globalPos().x(), std::clamp(event->globalPos().y(), top, bottom));
    const QPoint target = global - m_pressOffset;
    const QPoint delta = target - m_dragTarget->pos();
    if (std::abs(delta.x()) < 6 && std::abs(delta.y()) < 6)
        return;
    m_dragTarget->move(target);
}

void QDlgSkin::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void QDlgSkin::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the dialog and Enter presses no default button.
    event->ignore();
}

} // namespace Orlenta
