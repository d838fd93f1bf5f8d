#pragma once

#include "FaceDetectRealPlay/InstantReplaySpan.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class CPixmapButtonEx;
class QPainter;

namespace Orlenta {

/// The 20-pixel bar under a grid window while it replays its recent recording: recorded spans as
/// blocks on a time line that ends at the replay's end time, a cursor at the replay position, a
/// pause/resume button and a close button. It only reports the operator's wishes.
class QInstantReplayControl : public QWidget
{
    Q_OBJECT
public:
    explicit QInstantReplayControl(QWidget* parent = nullptr);

    int GetWndIndex() const { return m_wndIndex; }
    void SetWndIndex(int index) { m_wndIndex = index; }

    void SetRecords(const std::vector<InstantReplaySpan>& spans);
    void SetEndTime(uint64_t end) { m_endTime = end; }
    /// Moves the cursor to t and repaints.
    void SetPos(uint64_t t);
    /// Pause button shown, resume button hidden.
    void ResetButtons();
    bool IsPaused() const;

    /// Seconds of a time before the end time, in 32 bits (negative after it).
    static int32_t SecondsBeforeEnd(uint64_t endTime, uint32_t t);
    /// The horizontal extent [left, right) of a span on a time line areaWidth pixels wide showing
    /// spanLength seconds (scrolled by scroll seconds); false when the span is out of view.
    static bool SpanExtent(uint64_t endTime, const InstantReplaySpan& span, int spanLength,
                           int scroll, int areaWidth, int* left, int* right);
    /// The time under x pixels from the time line's left end.
    static uint64_t TimeAt(uint64_t endTime, int spanLength, int scroll, int areaWidth, int x);
    /// Major divisions, label factor and unit of the scale for a span length.
    struct Scale
    {
        int divisions;
        int factor;
        QString unit;
    };
    static Scale ScaleFor(int spanLength);
    /// Ticks and labels of the time line in the scale colour.
    void PaintScale(QPainter* painter) const;

signals:
    void sgnSeekInstantReplay(int nWndId, uint64_t tBegin, uint64_t tEnd);
    void sgnResumeInstantReplay(int nWndId);
    void sgnPauseInstantReplay(int nWndId);
    void sgnCloseInstantReplay(int nWndId);

public slots:
    void OnBtnResumeClicked();
    void OnBtnPauseClicked();
    void OnBtnCloseClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect timeLine() const;
    double pixelsPerSecond() const;

    CPixmapButtonEx* m_btnResume;
    CPixmapButtonEx* m_btnPause;
    CPixmapButtonEx* m_btnClose;
    QPixmap m_spanPicture;
    QColor m_scaleColor = QColor(255, 255, 255);
    QColor m_cursorColor = QColor(255, 0, 0);
    int m_wndIndex = 0;
    uint64_t m_endTime = 0;
    int m_spanLength = 300;
    int m_scrollOffset = 0;
    uint64_t m_cursorOffset = 0;
    std::vector<InstantReplaySpan> m_spans;
};

} // namespace Orlenta
