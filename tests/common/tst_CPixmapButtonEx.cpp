#include "Common/CPixmapButtonEx.h"
#include "Common/CPixmapStrip.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Frame colours of the test strips: normal, hover, pressed, disabled, checked.
const QList<QColor> kFrameColours = {Qt::red, Qt::green, Qt::blue, Qt::darkGray, Qt::yellow};
const QColor kRemainder = Qt::magenta;

QImage stripImage(int frameWidth, int frameCount, int remainder, int height = 10)
{
    QImage image(frameWidth * frameCount + remainder, height, QImage::Format_ARGB32);
    image.fill(kRemainder);
    QPainter painter(&image);
    for (int i = 0; i < frameCount; ++i)
        painter.fillRect(i * frameWidth, 0, frameWidth, height, kFrameColours.at(i));
    return image;
}

QColor colourOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

// Every pixel a colour of its own, so a test can tell where an output pixel came from.
QPixmap coordinatePixmap(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x * 20, y * 20, 200));
    return QPixmap::fromImage(image);
}

void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void sendPlain(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

class tst_CPixmapButtonEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cutFrames_data();
    void cutFrames();
    void stretchKeepsCornersAndRepeatsEdges_data();
    void stretchKeepsCornersAndRepeatsEdges();
    void cropKeepsCorners();

    void stripLoading_data();
    void stripLoading();
    void mouseLooksAndSignals();
    void buttonsAndMoves();
    void fourFrameStripReleasesToHover();
    void alternateSet();
    void disabledLookAndText();
    void withoutPictures();
    void resizeFitsPictures();
    void resizeFitsNormalOnly();

private:
    QString writeStrip(const QString& name, const QImage& image);
    QTemporaryDir m_dir;
};

void tst_CPixmapButtonEx::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString tst_CPixmapButtonEx::writeStrip(const QString& name, const QImage& image)
{
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_CPixmapButtonEx::cutFrames_data()
{
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("remainder");

    QTest::newRow("100 px, 5 frames") << 20 << 5 << 0;
    QTest::newRow("103 px, 5 frames") << 20 << 5 << 3;
    QTest::newRow("80 px, 4 frames") << 20 << 4 << 0;
    QTest::newRow("1 px frames") << 1 << 5 << 4;
}

void tst_CPixmapButtonEx::cutFrames()
{
    QFETCH(int, frameWidth);
    QFETCH(int, frameCount);
    QFETCH(int, remainder);

    const QPixmap strip = QPixmap::fromImage(stripImage(frameWidth, frameCount, remainder));
    const QVector<QPixmap> frames = CPixmapStrip::CutFrames(strip, frameCount);
    QCOMPARE(frames.size(), frameCount);
    for (int i = 0; i < frameCount; ++i) {
        QCOMPARE(frames[i].size(), QSize(frameWidth, 10));
        const QImage frame = frames[i].toImage();
        QCOMPARE(frame.pixelColor(0, 0), kFrameColours.at(i));
        QCOMPARE(frame.pixelColor(frameWidth - 1, 9), kFrameColours.at(i));
    }
    QVERIFY(CPixmapStrip::CutFrames(QPixmap(), 5).isEmpty());
    QVERIFY(CPixmapStrip::CutFrames(strip, 0).isEmpty());
}

void tst_CPixmapButtonEx::stretchKeepsCornersAndRepeatsEdges_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");

    QTest::newRow("4x4 to 10x8") << QSize(4, 4) << QSize(10, 8);
    QTest::newRow("odd 5x3 to 12x7") << QSize(5, 3) << QSize(12, 7);
    QTest::newRow("wider only") << QSize(6, 6) << QSize(15, 6);
    QTest::newRow("same size") << QSize(6, 4) << QSize(6, 4);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(3, 3);
}

void tst_CPixmapButtonEx::stretchKeepsCornersAndRepeatsEdges()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);

    const QPixmap s = coordinatePixmap(source.width(), source.height());
    const QImage sImage = s.toImage();
    const QImage out = CPixmapStrip::Stretch(s, target).toImage();
    QCOMPARE(out.size(), target);
    const int cx = source.width() / 2;
    const int cy = source.height() / 2;
    auto mapX = [&](int x) {
        if (x < cx)
            return x;
        if (x >= target.width() - (source.width() - cx))
            return x - (target.width() - source.width());
        return std::max(cx - 1, 0);
    };
    auto mapY = [&](int y) {
        if (y < cy)
            return y;
        if (y >= target.height() - (source.height() - cy))
            return y - (target.height() - source.height());
        return std::max(cy - 1, 0);
    };
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QColor expected = sImage.pixelColor(mapX(x), mapY(y));
            if (out.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_CPixmapButtonEx::cropKeepsCorners()
{
    const QPixmap s = coordinatePixmap(10, 8);
    const QImage sImage = s.toImage();
    for (const QSize& target : {QSize(6, 4), QSize(7, 5), QSize(10, 3), QSize(1, 1)}) {
        const QImage out = CPixmapStrip::CropCorners(s, target).toImage();
        QCOMPARE(out.size(), target);
        const int hw = target.width() / 2;
        const int hh = target.height() / 2;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const int sx = x < hw ? x : 10 - (target.width() - x);
                const int sy = y < hh ? y : 8 - (target.height() - y);
                QCOMPARE(out.pixelColor(x, y), sImage.pixelColor(sx, sy));
            }
        }
    }
}

void tst_CPixmapButtonEx::stripLoading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("5 frames") << QStringLiteral("five.png") << 5 << true;
    QTest::newRow("4 frames") << QStringLiteral("four.png") << 4 << true;
    QTest::newRow("3 frames") << QStringLiteral("five.png") << 3 << false;
    QTest::newRow("empty path") << QString() << 5 << false;
    QTest::newRow("missing file") << QStringLiteral("missing.png") << 5 << false;
}

void tst_CPixmapButtonEx::stripLoading()
{
    QFETCH(QString, file);
    QFETCH(int, frames);
    QFETCH(bool, loaded);

    writeStrip(QStringLiteral("five.png"), stripImage(20, 5, 3));
    writeStrip(QStringLiteral("four.png"), stripImage(20, 4, 0));
    CPixmapButtonEx button;
    const QPixmap before(20, 10);
    QPixmap earlier = before;
    earlier.fill(Qt::cyan);
    button.SetPixmaps(earlier, earlier, earlier, earlier, earlier);

    button.LoadPixmapStrip(file.isEmpty() ? QString() : m_dir.filePath(file), frames);
    QCOMPARE(colourOf(button.CurrentPixmap()), loaded ? kFrameColours.at(0) : QColor(Qt::cyan));
}

void tst_CPixmapButtonEx::mouseLooksAndSignals()
{
    CPixmapButtonEx button(writeStrip(QStringLiteral("looks.png"), stripImage(20, 5, 0)), QString(),
                           nullptr);
    QSignalSpy left(&button, &CPixmapButtonEx::sgnLeftClicked);
    QSignalSpy right(&button, &CPixmapButtonEx::sgnRightClicked);
    QSignalSpy released(&button, &CPixmapButtonEx::sgnReleased);
    QSignalSpy entered(&button, &CPixmapButtonEx::sgnEnter);
    QSignalSpy left_(&button, &CPixmapButtonEx::sgnLeave);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QCOMPARE(button.focusPolicy(), Qt::ClickFocus);
    button.resize(20, 10);

    QCOMPARE(button.GetState(), PixmapButtonNormal);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(0));
    sendPlain(&button, QEvent::Enter);
    QCOMPARE(button.GetState(), PixmapButtonHover);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(1));
    sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(button.GetState(), PixmapButtonPressed);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(2));
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(button.GetState(), PixmapButtonHover);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(1));
    sendPlain(&button, QEvent::Leave);
    QCOMPARE(button.GetState(), PixmapButtonNormal);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(0));

    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 0);
    QCOMPARE(released.count(), 1);
    QCOMPARE(left_.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void tst_CPixmapButtonEx::buttonsAndMoves()
{
    CPixmapButtonEx button(QStringLiteral("Text"), nullptr);
    button.resize(40, 20);
    QSignalSpy left(&button, &CPixmapButtonEx::sgnLeftClicked);
    QSignalSpy right(&button, &CPixmapButtonEx::sgnRightClicked);
    QSignalSpy moved(&button, &CPixmapButtonEx::sgnMove);

    sendMouse(&button, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(left.count(), 0);
    sendMouse(&button, QEvent::MouseMove, Qt::NoButton, Qt::RightButton);
    QCOMPARE(moved.count(), 0);
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);

    sendMouse(&button, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 1);
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton);

    sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(moved.count(), 1);
    // The pressed look stays while the pointer moves.
    QCOMPARE(button.GetState(), PixmapButtonPressed);
}

void tst_CPixmapButtonEx::fourFrameStripReleasesToHover()
{
    CPixmapButtonEx button;
    button.LoadPixmapStrip(writeStrip(QStringLiteral("four-frames.png"), stripImage(20, 4, 0)), 4);
    button.resize(20, 10);
    sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(1));
}

void tst_CPixmapButtonEx::alternateSet()
{
    CPixmapButtonEx button;
    button.LoadPixmapStrip(writeStrip(QStringLiteral("primary.png"), stripImage(20, 5, 0)), 5);
    button.resize(20, 10);
    button.SetPrimaryPixmapSet(false);
    QVERIFY(button.IsPrimaryPixmapSet());

    QPixmap other(20, 10);
    other.fill(Qt::white);
    QPixmap otherHover(20, 10);
    otherHover.fill(Qt::black);
    button.SetAlternatePixmaps(other, otherHover, other, other, other);
    QVERIFY(button.IsPrimaryPixmapSet());
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(0));
    button.SetPrimaryPixmapSet(false);
    QVERIFY(!button.IsPrimaryPixmapSet());
    QCOMPARE(colourOf(button.grab()), QColor(Qt::white));
    sendPlain(&button, QEvent::Enter);
    QCOMPARE(colourOf(button.grab()), QColor(Qt::black));
    button.SetPrimaryPixmapSet(true);
    QCOMPARE(colourOf(button.grab()), kFrameColours.at(1));
}

void tst_CPixmapButtonEx::disabledLookAndText()
{
    QPixmap normal(60, 30);
    normal.fill(Qt::red);
    QPixmap disabled(60, 30);
    disabled.fill(Qt::blue);
    CPixmapButtonEx button(QStringLiteral("MW"), nullptr);
    QFont font = button.font();
    font.setPixelSize(22);
    font.setBold(true);
    button.setFont(font);
    QVERIFY(button.SetPixmaps(normal, normal, normal, disabled));
    button.resize(60, 30);

    QImage shot = button.grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(hasColour(shot, QColor(254, 254, 254)));
    QVERIFY(!hasColour(shot, QColor(177, 177, 177)));

    button.setEnabled(false);
    shot = button.grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::blue));
    QVERIFY(hasColour(shot, QColor(177, 177, 177)));
    QVERIFY(!hasColour(shot, QColor(254, 254, 254)));
}

void tst_CPixmapButtonEx::withoutPictures()
{
    CPixmapButtonEx button(QStringLiteral("Plain"), nullptr);
    button.resize(60, 24);
    QSignalSpy entered(&button, &CPixmapButtonEx::sgnEnter);
    QSignalSpy released(&button, &CPixmapButtonEx::sgnReleased);
    QVERIFY(button.CurrentPixmap().isNull());
    QVERIFY(!button.grab().isNull());
    sendPlain(&button, QEvent::Enter);
    sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(released.count(), 1);
    button.FitToPixmap();
    QCOMPARE(button.size(), QSize(60, 24));
}

void tst_CPixmapButtonEx::resizeFitsPictures()
{
    CPixmapButtonEx button;
    button.LoadPixmapStrip(writeStrip(QStringLiteral("fit.png"), stripImage(20, 5, 0)), 5);
    button.FitToPixmap();
    QCOMPARE(button.size(), QSize(20, 10));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    struct Step
    {
        QSize size;
        QSize pictures;
    };
    const QList<Step> steps = {
        {QSize(40, 30), QSize(40, 30)}, // larger: stretched
        {QSize(50, 20), QSize(40, 30)}, // wider but lower: kept
        {QSize(0, 0), QSize(40, 30)},   // empty: kept, so a later size can still be fitted
        {QSize(30, 16), QSize(30, 16)}, // smaller: cut from the corners
    };
    for (const Step& step : steps) {
        button.resize(step.size);
        QTRY_COMPARE(button.size(), step.size);
        QCOMPARE(button.CurrentPixmap().size(), step.pictures);
        QCOMPARE(colourOf(button.CurrentPixmap()), kFrameColours.at(0));
    }
}

void tst_CPixmapButtonEx::resizeFitsNormalOnly()
{
    const QPixmap normal = coordinatePixmap(6, 4);
    const QImage source = normal.toImage();
    CPixmapButtonEx button;
    QVERIFY(button.SetPixmaps(normal, QPixmap(), QPixmap()));
    button.FitToPixmap();
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    button.resize(20, 12);
    QTRY_COMPARE(button.size(), QSize(20, 12));
    QImage stretched = button.CurrentPixmap().toImage();
    QCOMPARE(stretched.size(), QSize(20, 12));
    QCOMPARE(stretched.pixelColor(0, 0), source.pixelColor(0, 0));
    QCOMPARE(stretched.pixelColor(19, 11), source.pixelColor(5, 3));
    QCOMPARE(stretched.pixelColor(10, 6), source.pixelColor(2, 1));
    QCOMPARE(button.grab().toImage().pixelColor(19, 11), source.pixelColor(5, 3));

    button.resize(8, 6);
    QTRY_COMPARE(button.size(), QSize(8, 6));
    const QImage cropped = button.CurrentPixmap().toImage();
    QCOMPARE(cropped.size(), QSize(8, 6));
    QCOMPARE(cropped.pixelColor(0, 0), source.pixelColor(0, 0));
    QCOMPARE(cropped.pixelColor(7, 5), source.pixelColor(5, 3));
}

QTEST_MAIN(tst_CPixmapButtonEx)
#include "tst_CPixmapButtonEx.moc"
