#pragma once

#include "PreviewMainWnd/ActiveType.h"

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QVariant>
#include <QWidget>

class CFaceDetectWideViewWidget;
class QMimeData;

namespace Orlenta {

class CFaceDetectPlayWnd;

/// One window of the video grid: holds the render surface, fits it to an aspect ratio, and turns
/// mouse input, window drags and drops into cell events for the grid manager (sgnChildActive,
/// delivered directly). It never talks to the play engine.
class QSinglePlayMnger : public QWidget
{
    Q_OBJECT
public:
    QSinglePlayMnger(QWidget* parent, int index);
    ~QSinglePlayMnger() override;

    int GetWndIndex() const { return m_index; }
    void SetWndIndex(int index) { m_index = index; }
    CFaceDetectPlayWnd* PlayWnd() const { return m_playWnd; }

    /// Sizes and centres the render surface for an aspect mode (see GridGeometry::AspectRect);
    /// mode 0 keeps w : h as the custom ratio when both are at least 1, other modes forget it.
    /// True when the surface moved or changed size.
    bool FitAspectRatio(int mode, int w, int h);
    /// Fits again with the stored mode and custom ratio.
    bool RefitAspectRatio() { return FitAspectRatio(m_aspectMode, m_customWidth, m_customHeight); }
    int AspectMode() const { return m_aspectMode; }
    int CustomWidth() const { return m_customWidth; }
    int CustomHeight() const { return m_customHeight; }

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

    void SetZoomMode(bool rangeSelect, bool showFrame);
    bool IsRangeSelect() const { return m_rangeSelect; }
    void SetSubPictureMode(bool on);
    bool IsSubPictureMode() const { return m_subPictureMode; }
    void SetLayoutMode(int mode);
    int LayoutMode() const { return m_layoutMode; }
    /// Pane mode on: each pane selectable while a layout mode is set; off: no layout mode.
    void SetPaneMode(bool on);
    void SetPaneSelectable(int pane, bool selectable);
    bool IsPaneSelectable(int pane) const;
    void SetZoomSelectable(bool selectable) { m_zoomSelectable = selectable; }
    void SetFixedPaneLayout(int layout) { m_fixedPaneLayout = layout; }
    int FixedPaneLayout() const { return m_fixedPaneLayout; }
    void SetDragDropEnabled(bool enabled) { m_dragDropEnabled = enabled; }
    bool IsDragDropEnabled() const { return m_dragDropEnabled; }
    void SetPaneRatio(int mode, float ratio) { m_paneRatios[mode] = ratio; }
    /// A mode without a ratio gets ratio 0.
    float GetPaneRatio(int mode) { return m_paneRatios[mode]; }

    /// Pane of the in-cell layout under a render-surface point, -1 for none.
    int HitSubPicture(const QPoint& point) const;
    QRect SubPictureRect(int pane) const;

    /// An overview widget the cell keeps sized (none by default).
    void SetWideViewWidget(CFaceDetectWideViewWidget* widget) { m_wideView = widget; }
    /// Called by the grid when it placed the cell without a replay bar.
    void UpdateWideView();

    /// Whether a left drag over selection (press point to pointer, corners inclusive) is long
    /// enough to move the window: 31 pixels across either way.
    static bool IsWindowDrag(const QRect& selection);
    /// Whether a drag of data started by source (null: another application) may enter.
    bool AcceptsDrag(const QMimeData* data, const QObject* source) const;
    /// Takes a drop of data started by source and reports it; false when it is refused.
    bool HandleDrop(const QMimeData* data, const QObject* source);

signals:
    void sgnChildActive(QSinglePlayMnger* child, Orlenta::_ActiveType type,
                        const QVariant& userData);

public slots:
    void OnTimerOut();
    void OnSignalAreaChanged(bool bNormal);
    void OnSignalPositionChanged(bool bShrink);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void report(_ActiveType type, const QVariant& userData);
    QPoint surfacePoint(const QPoint& cellPoint) const;
    QPoint clampedToSurface(const QPoint& surface) const;
    bool bandWanted() const;
    void hideFrames();
    void endPress();
    void startWindowDrag();

    int m_index;
    CFaceDetectPlayWnd* m_playWnd;
    QRect m_selection;
    QPoint m_rangeStart{-1, -1};
    QPoint m_rangeEnd{-1, -1};
    bool m_selected = false;
    int m_aspectMode = 0;
    int m_customWidth = 0;
    int m_customHeight = 0;
    QTimer m_bandTimer;
    bool m_rangeSelect = false;
    bool m_subPictureMode = false;
    bool m_showFrame = false;
    bool m_zoomSelectable = false;
    bool m_paneSelectable[4] = {false, false, false, false};
    int m_layoutMode;
    QMap<int, float> m_paneRatios;
    int m_pressPane = -1;
    bool m_insidePane = true;
    QRect m_paneRect;
    bool m_dragDropEnabled = true;
    int m_fixedPaneLayout = 0;
    bool m_pressed = false;
    CFaceDetectWideViewWidget* m_wideView = nullptr;
    bool m_wideViewSmall = true;
};

} // namespace Orlenta
