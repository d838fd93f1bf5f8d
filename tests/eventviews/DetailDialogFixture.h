// Shared by the detail-dialog tests: a host environment with the settings, pictures drawn for
// the events, and a simulated site whose camera keeps a recording.
#pragma once

#include "FaceEventViews/DetailDialogPictures.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "TestEnvironment.h"

#include <Sim/SimSite.h>

#include <QColor>
#include <QDateTime>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace DetailDialogFixture {

constexpr qint64 kDevice = 1001;
constexpr int kChannel = 2;

inline Sim::SiteDescription site()
{
    Sim::SiteDescription s;
    s.name = QStringLiteral("detail dialog site");
    Sim::SiteDevice d;
    d.id = kDevice;
    d.name = QStringLiteral("Gate");
    for (int i = 0; i < 4; ++i) {
        Sim::SiteChannel c;
        c.number = i;
        c.name = QStringLiteral("Gate %1").arg(i);
        d.channels.append(c);
    }
    s.devices << d;
    Sim::SiteRecording r;
    r.deviceId = kDevice;
    r.begin.seconds = -3600;
    s.recordings << r;
    return s;
}

/// A picture file of size w x h in one colour with a diagonal, so that scaling shows.
inline QString drawPicture(const QString& path, int w, int h, const QColor& colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(0, 0, w, h);
    p.end();
    image.save(path);
    return path;
}

/// The NormalConfig switches as one ini text ("1" or "0" each), and the interface language.
inline void writeSettings(const TestSupport::TestEnvironment& env, bool valid, int language = 2)
{
    const QByteArray v = valid ? "1" : "0";
    env.WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nAgeValid=" + v + "\nSexValid=" + v +
                                                "\nExpressValid=" + v + "\nGlassValid=" + v +
                                                "\nMaskValid=" + v + "\nRaceValid=" + v +
                                                "\nBeardValid=" + v + "\n");
    env.WriteConfigFile("Settings.ini",
                        "[Language]\nCurrentLanguage=" + QByteArray::number(language) + "\n");
}

inline QString skinFile(const QString& name)
{
    return QStringLiteral("./Skin/DustyBlue/Orlenta/Orlenta/") + name;
}

/// A skin picture as the dialogs show it in an attribute cell.
inline QImage icon(const QString& name)
{
    return QPixmap(skinFile(name))
        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .toImage();
}

/// A picture decoded by Qt's reader straight to w x h, as the dialogs show event pictures.
inline QImage scaledPicture(const QString& path, int w, int h)
{
    QImageReader reader(path);
    reader.setScaledSize(QSize(w, h));
    return QPixmap::fromImage(reader.read()).toImage();
}

/// What a label shows as picture; a null image when it shows none.
inline QImage shown(const QLabel* label)
{
    return label && label->pixmap() ? label->pixmap()->toImage() : QImage();
}

/// An image as a label gives it back once shown.
inline QImage asShown(const QImage& image)
{
    return QPixmap::fromImage(image).toImage();
}

inline std::string timeText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

/// A left click on a label, as the operator makes it.
inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

/// True when every visible widget inside top lies within top's rectangle.
inline bool allInside(QWidget* top, QString* outside)
{
    const QList<QWidget*> children = top->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (!w->isVisibleTo(top) || w->isWindow())
            continue;
        const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        if (!top->rect().contains(r)) {
            *outside = w->objectName() + QLatin1Char(' ') + QString::number(r.x()) + ',' +
                       QString::number(r.y()) + ' ' + QString::number(r.width()) + 'x' +
                       QString::number(r.height());
            return false;
        }
    }
    return true;
}

/// Checks that the dialog asked the playback service once, for the test camera from 10 s before
/// to 20 s after t. Callers return when QTest::currentTestFailed() says so.
inline void verifyOnePlaybackAround(Sim::SimSite& site, const QDateTime& t)
{
    const auto requests = site.PlaybackService()->OpenRequests();
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(QString::fromStdString(requests.front().cameraId), QString("1001$1$0$2#1001#2"));
    QCOMPARE(qint64(requests.front().begin), t.toSecsSinceEpoch() - 10);
    QCOMPARE(qint64(requests.front().end), t.toSecsSinceEpoch() + 20);
}

/// The record thumbnail of a scene picture as the dialogs show it, playing and paused.
struct RecordThumbnails
{
    QImage playing;
    QImage paused;
};

inline RecordThumbnails recordThumbnails(const QString& scenePath)
{
    const QPixmap thumbnail = QPixmap::fromImage(scaledPicture(scenePath, 100, 75));
    return {asShown(Orlenta::DetailDialogPictures::ComposeRecordThumbnail(thumbnail, false)),
            asShown(Orlenta::DetailDialogPictures::ComposeRecordThumbnail(thumbnail, true))};
}

} // namespace DetailDialogFixture
