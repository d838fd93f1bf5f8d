#pragma once

#include <Pelm/OverlayRecords.h>

#include <QDateTime>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace Sim {

/// What a simulated render port paints into its window: a child that covers the window, follows
/// its size (also after the window moved to another parent) and lets the mouse through to it.
/// GUI thread only.
class SimRenderSurface : public QWidget
{
    Q_OBJECT
public:
    explicit SimRenderSurface(QWidget* window);

    /// The frame to paint: the camera, the time of the frame and the number of frames shown;
    /// region is the part of the picture (pictureSize) shown, empty for all of it.
    void ShowFrame(const QString& cameraName, double time, qint64 frames, bool paused,
                   const QRect& region = QRect());
    /// Paints the window black, as a port with nothing to show.
    void ShowNothing();
    /// The in-cell fisheye layout the frames are drawn in; -1 for the plain picture.
    void SetFisheyeMode(int mode);
    /// The overlay's shapes (window pixels), painted over the picture.
    void SetOverlayShapes(const std::vector<Pelm::OverlayShape>& shapes);

    /// The colour behind the picture (tests look for it).
    static QColor BackgroundColor();
    /// Paints the synthetic picture over (0, 0, pictureSize) of painter's coordinates.
    static void PaintPicture(QPainter* painter, const QSize& pictureSize, const QString& cameraName,
                             double time, qint64 frames, bool paused);
    static QSize PictureSize();
    /// The time a frame shows, "yyyy-MM-dd hh:mm:ss" in local time, of seconds since the epoch.
    static QString TimeText(double time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_window;
    bool m_active = false;
    bool m_paused = false;
    QString m_cameraName;
    double m_time = 0;
    qint64 m_frames = 0;
    QRect m_region;
    int m_fisheyeMode = -1;
    std::vector<Pelm::OverlayShape> m_shapes;
};

} // namespace Sim
