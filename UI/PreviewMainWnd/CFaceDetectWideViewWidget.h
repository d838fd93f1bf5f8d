#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

/// The overview ("eagle eye") of a zoomed window: a small picture of the whole scene with the
/// selected area marked, which can be shrunk to an icon and back.
class CFaceDetectWideViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDetectWideViewWidget(QWidget* parent = nullptr);

    /// Logical size (width / 2, height / 4) when small, else (width, height / 2); applied unless
    /// the widget is shrunk.
    void SetViewSize(bool small, int width, int height);

    bool IsShrunk() const { return m_shrunk; }
    bool IsAreaMode() const { return m_areaMode; }
    QSize LogicalSize() const { return QSize(m_logicalWidth, m_logicalHeight); }
    QRect Selection() const { return m_selection; }

    /// Whether point lies in the corner triangle of the given size at the widget's top-left,
    /// top-right or bottom-right corner.
    enum Corner
    {
        TopLeft,
        TopRight,
        BottomRight,
    };
    static bool InCorner(const QSize& widget, Corner corner, const QSize& triangle,
                         const QPoint& point);
    /// The rectangle from a to b clipped to 0 .. width - 2 and 0 .. height - 2.
    static QRect ClippedSelection(const QPoint& a, const QPoint& b, const QSize& widget);
    /// rect moved so that its centre is at point, then shifted back inside the widget.
    static QRect CentredSelection(const QRect& rect, const QPoint& point, const QSize& widget);

signals:
    void SignalPositionChanged(bool bShrink);
    void SignalAreaChanged(bool bNormal);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_area;
    QPixmap m_shrinkCorner;
    QPixmap m_expandIcon;
    QPixmap m_areaModeOff;
    QPixmap m_areaModeOn;
    bool m_shrunk = false;
    bool m_areaMode = true;
    int m_logicalWidth = 0;
    int m_logicalHeight = 0;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    QRect m_selection;
};
