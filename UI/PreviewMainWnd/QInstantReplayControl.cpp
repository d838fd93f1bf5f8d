/*
 * Draws a replay time line and turns clicks on it into signals that carry the window index. The
 * cursor is held as seconds before the end time, so the end time must be set before the position.
 * SpanExtent maps times to pixels for painting, and TimeAt maps pixels back to times for clicks. A
 * click does not move the cursor; that happens through SetPos. The paused state has no field of
 * its own and is read from the buttons.
 */
#include "PreviewMainWnd/QInstantReplayControl.h"

#include "Common/CPixmapButtonEx.h"
#include "Common/SkinPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace Orlenta {
namespace {

constexpr int kButtonWidth = 20;

} // namespace

QInstantReplayControl::QInstantReplayControl(QWidget* parent)
    : QWidget(parent), m_btnResume(new CPixmapButtonEx(this)),
      m_btnPause(new CPixmapButtonEx(this)), m_btnClose(new CPixmapButtonEx(this)),
      m_spanPicture(SkinPicture::Theme(QStringLiteral("playback/color_green.png")))
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, QColor(54, 62, 77));
    setPalette(background);
    m_btnResume->LoadPixmapStrip(SkinPicture::Theme(QStringLiteral("playback/replay_resume.png")),
                                 4);
    m_btnPause->LoadPixmapStrip(SkinPicture::Theme(QStringLiteral("playback/replay_pause.png")), 4);
    m_btnClose->LoadPixmapStrip(SkinPicture::Theme(QStringLiteral("playback/replay_close.png")), 4);
    m_btnResume->hide();
    connect(m_btnResume, &QPushButton::clicked, this, &QInstantReplayControl::OnBtnResumeClicked);
    connect(m_btnPause, &QPushButton::clicked, this, &QInstantReplayControl::OnBtnPauseClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &QInstantReplayControl::OnBtnCloseClicked);
}

void QInstantReplayControl::SetRecords(const std::vector<InstantReplaySpan>& spans)
{
    m_spans = spans;
    update();
}

void QInstantReplayControl::SetPos(uint64_t t)
{
    // Relative to the end time held now: a later SetEndTime leaves the cursor at the same pixel,
    // where it stands for another time until SetPos is called again.
    m_cursorOffset = m_endTime - t;
    repaint();
}

void QInstantReplayControl::ResetButtons()
{
    m_btnPause->show();
    m_btnResume->hide();
}

bool QInstantReplayControl::IsPaused() const
{
    // isVisibleTo asks whether the button would show if the bar did, so the answer also holds
    // while the bar itself is hidden; isVisible would then make it look paused.
    return !m_btnPause->isVisibleTo(this);
}

void QInstantReplayControl::OnBtnPauseClicked()
{
    // The buttons change before the signal goes out, so a directly connected slot already sees
    // IsPaused return true.
    m_btnPause->hide();
    m_btnResume->show();
    emit sgnPauseInstantReplay(m_wndIndex);
}

void QInstantReplayControl::OnBtnResumeClicked()
{
    m_btnResume->hide();
    m_btnPause->show();
    emit sgnResumeInstantReplay(m_wndIndex);
}

void QInstantReplayControl::OnBtnCloseClicked()
{
    emit sgnCloseInstantReplay(m_wndIndex);
}

int32_t QInstantReplayControl::SecondsBeforeEnd(uint64_t endTime, uint32_t t)
{
    // The subtraction wraps in 32 bits, and the signed result stays right while the two times are
    // less than 2^31 seconds apart: end 1000 gives 60 for 940 and -10 for 1010.
    return int32_t(uint32_t(endTime) - t);
}

bool QInstantReplayControl::SpanExtent(uint64_t endTime, const InstantReplaySpan& span,
                                       int spanLength, int scroll, int areaWidth, int* left,
                                       int* right)
{
    if (spanLength < 1)
        return false;
    const double p = double(areaWidth) / spanLength;
    // a and b are the ages of the span's begin and end, so a is the larger for an ordered span.
    // With end 1000, 300 seconds on 600 pixels and no scroll, a span from 800 to 900 has a = 200
    // and b = 100 and covers pixels 200 to 400.
    const int64_t a = SecondsBeforeEnd(endTime, span.begin);
    const int64_t b = SecondsBeforeEnd(endTime, span.end);
    const int64_t farEdge = int64_t(scroll) + spanLength;
    if (b >= farEdge || a <= scroll)
        return false;
    // A span that starts at or beyond the far edge begins at the left end of the line.
    *left = a >= farEdge ? 0 : int(areaWidth - (a % spanLength) * p + 0.5);
    *right = int(areaWidth - (qMax(b, int64_t(scroll)) % spanLength) * p + 0.5);
    return true;
}

uint64_t QInstantReplayControl::TimeAt(uint64_t endTime, int spanLength, int scroll, int areaWidth,
                                       int x)
{
    const double p = spanLength > 0 ? double(areaWidth) / spanLength : 0.0;
    if (p <= 0.0)
        return endTime;
    // Inverse of SpanExtent: with the same numbers, pixel 200 gives 300 - 200 / 2 = 200 seconds,
    // thus time 800.
    const auto seconds = int64_t(scroll + spanLength - x / p + 0.5);
    return uint64_t(int64_t(endTime) - seconds);
}

QInstantReplayControl::Scale QInstantReplayControl::ScaleFor(int spanLength)
{
    const QString minutes = tr("Min");
    // In the cases below, divisions times factor is the whole span in the given unit: 600 seconds
    // are 5 steps of 2 minutes.
    switch (spanLength) {
    case 60:
        return {6, 10, tr("S")};
    case 180:
        return {3, 1, minutes};
    case 300:
        return {5, 1, minutes};
    case 600:
        return {5, 2, minutes};
    case 900:
        return {5, 3, minutes};
    case 1800:
        return {6, 5, minutes};
    case 3600:
        return {6, 10, minutes};
    default:
        return {5, 1, QString()};
    }
}

QRect QInstantReplayControl::timeLine() const
{
    return QRect(kButtonWidth, 0, width() - 2 * kButtonWidth, height());
}

double QInstantReplayControl::pixelsPerSecond() const
{
    return m_spanLength > 0 ? double(timeLine().width()) / m_spanLength : 0.0;
}

void QInstantReplayControl::resizeEvent(QResizeEvent*)
{
    m_btnResume->setGeometry(0, 0, kButtonWidth, height());
    m_btnPause->setGeometry(0, 0, kButtonWidth, height());
    m_btnClose->setGeometry(width() - kButtonWidth, 0, kButtonWidth, height());
}

void QInstantReplayControl::paintEvent(QPaintEvent*)
{
    const QRect area = timeLine();
    QPainter painter(this);
    const double p = pixelsPerSecond();
    for (const InstantReplaySpan& span : m_spans) {
        int left = 0;
        int right = 0;
        if (SpanExtent(m_endTime, span, m_spanLength, m_scrollOffset, area.width(), &left, &right))
            painter.drawPixmap(QRect(area.left() + left, area.bottom() - 15, right - left, 12),
                               m_spanPicture);
    }
    // Painted after the spans so that the cursor stays visible over them.
    const int x = int(area.left() + (double(m_spanLength) - double(m_cursorOffset)) * p + 0.5);
    painter.setPen(m_cursorColor);
    painter.drawLine(x, area.top(), x, area.bottom());
}

void QInstantReplayControl::PaintScale(QPainter* painter) const
{
    const QRect area = timeLine();
    const Scale scale = ScaleFor(m_spanLength);
    const int major = m_spanLength / scale.divisions;
    const int minor = major / 5;
    // A zero major would divide by zero below, and a zero minor would keep the loop from ever
    // ending.
    if (major < 1 || minor < 1)
        return;
    const double p = pixelsPerSecond();
    painter->setPen(m_scaleColor);
    // With 300 seconds the ticks are 12 seconds apart and the long ones 60; t = 240 is labelled 1,
    // one minute before the end.
    for (int t = m_spanLength; t >= 0; t -= minor) {
        const int x = int(area.right() - (m_spanLength - t) * p + 0.5);
        const bool isMajor = t % major == 0;
        painter->drawLine(x, area.bottom(), x, area.bottom() - (isMajor ? 10 : 5));
        if (isMajor && t != m_spanLength)
            painter->drawText(x + 1, area.bottom() - 8,
                              QStringLiteral("%1%2")
                                  .arg((scale.divisions - t / major) * scale.factor)
                                  .arg(scale.unit));
    }
}

void QInstantReplayControl::mousePressEvent(QMouseEvent* event)
{
    const QRect area = timeLine();
    if (IsPaused())
        return;
    const uint64_t target = TimeAt(m_endTime, m_spanLength, m_scrollOffset, area.width(),
                                   event->pos().x() - area.left());
    for (const InstantReplaySpan& span : m_spans) {
        // Only times inside a recorded span can be sought, both bounds included; a click in a gap
        // does nothing.
        if (span.begin <= target && target <= span.end) {
            emit sgnSeekInstantReplay(m_wndIndex, target, m_endTime);
            return;
        }
    }
}

} // namespace Orlenta
