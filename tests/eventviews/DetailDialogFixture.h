// Shared by the detail-dialog tests: a host environment with the settings, pictures drawn for
// the events, and a simulated site whose camera keeps a recording.
#pragma once

#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Sim/SimSite.h>

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace DetailDialogFixture {

constexpr qint64 kDevice = 1001;
constexpr int kChannel = 2;

inline Sim::SiteDescription site()
{
    Sim::SiteDescription s;
    s.name = QStringLiteral("detail dialog site");
    s.devices << TestSupport::Device(kDevice, "Gate", 4, "Gate");
    s.recordings << TestSupport::RecordingSince(kDevice, -3600);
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
    return TestSupport::SkinFile(name);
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
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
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

/// While the next modal dialog runs: once ready(dialog) holds, look(dialog), then close it. Gives
/// up (and closes it) after waitMs.
inline void whileModalRuns(const std::function<bool(QDialog*)>& ready,
                           const std::function<void(QDialog*)>& look, int waitMs = 15000)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        const bool isReady = ready(dlg);
        if (!isReady && started->elapsed() < waitMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (isReady)
            look(dlg);
        dlg->reject();
    });
    timer->start();
}

/// Runs look on the next modal dialog as soon as it shows, then closes it.
inline void whenModalShows(const std::function<void(QDialog*)>& look)
{
    whileModalRuns([](QDialog*) { return true; }, look);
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

/// What the recording tests press and read on a detail dialog: its player, the record and scene
/// thumbnails (recordName names the record one) and the stack of their pages.
struct PlaybackControls
{
    Orlenta::QFaceDevRecordPlayer* player;
    QLabel* record;
    QLabel* scene;
    QStackedWidget* stack;
};

inline PlaybackControls playbackControls(QWidget* dlg, const char* recordName)
{
    return {dlg->findChild<Orlenta::QFaceDevRecordPlayer*>(QStringLiteral("wndPlayback")),
            dlg->findChild<QLabel*>(QString::fromLatin1(recordName)),
            dlg->findChild<QLabel*>(QStringLiteral("lbGlobalPic")),
            dlg->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))};
}

/// Shows dlg, whose recording plays from the site, lets the device stop serving ("No record
/// now") and checks that every press after that only brings the player page back, pressed after
/// the scene page or not; none toggles, and nothing asks the service again.
inline void verifyPressesAfterNoRecord(Sim::SimSite& site, QDialog& dlg, const char* recordName,
                                       const QString& scenePath)
{
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const auto [player, record, scene, stack] = playbackControls(&dlg, recordName);
    QVERIFY(player->IsPlaying());
    const RecordThumbnails thumbnails = recordThumbnails(scenePath);
    QCOMPARE(site.PlaybackService()->FailSession(player->Session()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shown(record), thumbnails.paused, 10000);

    for (bool viaScene : {false, false, true, false}) {
        if (viaScene) {
            click(scene);
            QCOMPARE(stack->currentIndex(), 1);
        }
        click(record);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(shown(record), thumbnails.paused);
        QCOMPARE(record->styleSheet(), Orlenta::DetailDialogPictures::SelectedThumbnailStyle());
        QVERIFY(!player->IsPaused());
    }
    QCOMPARE(site.PlaybackService()->OpenRequests().size(), size_t(1));
}

} // namespace DetailDialogFixture
