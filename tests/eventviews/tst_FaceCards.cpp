/*
 * Builds face capture cards, recognition cards and candidate thumbnails from hand-made records,
 * paints them into off-screen images and compares texts, item data, signals and single pixels with
 * expected values. Most card tests follow one path: write the settings and picture files into the
 * test environment's work directory, construct the item, put it in a scene, wait for the
 * background decodes, render, then read pixels. The order matters, because a card is painted
 * before its pictures arrive and shows plain background until they do. Table-driven tests get
 * expected colours from the skin pictures or by blending the same translucent layers, so exact
 * colour comparison works. The remaining tests cover text fitting, elision and tool tips with real
 * font metrics instead of fixed widths.
 */
#include "Common/CCardPicture.h"
#include "Common/FaceData_info.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/LocalText.h"
#include "Common/PersonGraphicsTextItem.h"
#include "Common/RecogInfo_e.h"
#include "Common/SkinPicture.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CaptureCardContent.h"
#include "FaceEventViews/CardText.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/FaceDetailRequest.h"
#include "FaceRecords.h"
#include "Pictures.h"
#include "TestEnvironment.h"

#include <UICommonMdl/CommonFun.h>
#include <ztl/DPrintLog.h>

#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using Orlenta::CFaceRecogPicItem;
using Orlenta::PersonGraphicsTextItem;

namespace {

using Codes = QVector<int>;

// A negative count means "as many as codes holds"; an explicit count lets a record disagree with
// its array. With codes {2, 3} and count 1, both entries are stored but EXPRESS_COUNT is 1, so a
// reader that obeys the count sees just the 2. The copy loop stops at 32 entries, the last index
// being 31, whatever the length of codes.
FaceData_info recordWith(int sex, int age, const Codes& codes, int count = -1)
{
    FaceData_info record;
    record.SEX = sex;
    record.AGE = age;
    for (int i = 0; i < codes.size() && i < 32; ++i)
        record.EXPRESS_CODES[i] = codes.at(i);
    record.EXPRESS_COUNT = count < 0 ? codes.size() : count;
    return record;
}

// An empty name gives an empty path instead of ".png", because a card without an icon is expected
// to hold an empty path.
QString skinPicture(const QString& skin, const QString& name)
{
    return name.isEmpty() ? QString() : TestSupport::SkinFile(name + ".png", skin);
}

// The default 60 x 80 is only a source size: the cards scale their pictures, and a single flat
// colour survives the scaling, so pixels can be compared exactly.
bool writePicture(const QString& path, const QColor& colour, const QSize& size = QSize(60, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// The part source of the scene painted on a black image.
QImage renderScene(QGraphicsScene& scene, const QRectF& source)
{
    // Image and source have the same size, so nothing is scaled and scene point (x, y) lands on
    // pixel (x - source.x, y - source.y). With source (100, 100, 92, 113), pixel (5, 100) shows
    // scene point (105, 200).
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

// Every card picture asked for so far is decoded and in its card.
void settlePictures()
{
    // The order counts: first the pool runs dry, then the events its results were posted as are
    // delivered on this thread. The other way round, a decode that ends late would leave its
    // result in the queue and the next render would still lack the picture.
    CCardPicture::DecodePool()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

// A new item (and its children) painted alone once its pictures are in; the item is deleted.
QImage renderAlone(QGraphicsItem* item)
{
    // The scene takes ownership of the item and dies with this function, so the caller must not
    // use the item afterwards. An item left at its default position gives an image whose pixel
    // coordinates equal the item's own coordinates.
    QGraphicsScene scene;
    scene.addItem(item);
    settlePictures();
    return renderScene(scene, item->sceneBoundingRect());
}

// A small JPEG whose frame header claims width x height: what a faulty or hostile device sends.
bool writeClaimingJpeg(const QString& path, int width, int height)
{
    // The picture really is 16 x 16; only the size fields in its header are overwritten below. The
    // file therefore stays tiny while a reader that believes the header would reserve memory for
    // the claimed size.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes = TestSupport::JpegBytes(image);
    if (bytes.isEmpty())
        return false;
    // Baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // The highest byte written is at sof + 8, hence at least sof + 9 bytes are needed.
    if (sof < 0 || sof + 9 > bytes.size())
        return false;
    // JPEG stores both numbers with the high byte first, and height comes before width. 8193 is
    // 0x2001 and becomes 0x20, 0x01. Two bytes hold at most 65535, so larger claims cannot be
    // written here.
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The skin picture drawn at size: its first opaque pixel that differs from the card background,
// as a point in the picture and its colour.
QPair<QPoint, QColor> opaquePixel(const QString& skinFile, const QSize& size, const QRect& within)
{
    // Scaled here with the smooth filter to the size it has on the card, since the colours of a
    // scaled icon depend on that size and filter.
    const QImage icon = QImage(Orlenta::SkinPicture::Current(skinFile))
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    // The search goes row by row and stays inside both the window and the scaled icon. QRect's
    // right() and bottom() are inclusive, hence the <= for them and the < for the icon's own size.
    for (int y = within.top(); y <= within.bottom() && y < icon.height(); ++y)
        for (int x = within.left(); x <= within.right() && x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            // A translucent pixel would mix with whatever lies under the icon, and one in the
            // background colour would be found even if the icon were not painted. Both are passed
            // over, so the pixel found proves that the icon is there.
            if (c.alpha() == 255 && c != QColor(35, 38, 41))
                return {QPoint(x, y), c};
        }
    // The invalid colour marks "nothing found"; the test that uses the row checks isValid() before
    // it looks for the colour.
    return {QPoint(-1, -1), QColor()};
}

// colour with the layers painted over it, as the raster engine blends them.
QColor paintedOver(const QColor& base, const QList<QColor>& layers)
{
    // A real painter on a one-pixel image gives the same rounding as the card's painting, which
    // hand-made arithmetic might miss by one. Green (0, 255, 0) under (20, 20, 20, 90) becomes
    // about (7, 172, 7): 255 x 165/255 + 20 x 90/255 for the green part. Layers are applied in
    // list order, the first one lowest.
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(base);
    QPainter painter(&pixel);
    for (const QColor& layer : layers)
        painter.fillRect(0, 0, 1, 1, layer);
    painter.end();
    return pixel.pixelColor(0, 0);
}

// Whether some pixel of area is exactly colour (text is anti-aliased; its stems are not).
bool areaHas(const QImage& image, const QRect& area, const QColor& colour)
{
    // A 1 x 1 area turns this into a check of one pixel, as used for pictures and bands. Texts
    // need a larger area because where their full-colour pixels fall depends on the font. The area
    // has to lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// The columns of a table of painted elements: where in the card, and the colour found there.
void addElementColumns()
{
    // The three element tables share these columns. Only captureCardElements fetches switchesOn;
    // the other two tests ignore it, but their rows must still fill it to match the column count.
    QTest::addColumn<bool>("switchesOn");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
}

// drawn is the icon's place on the card and within limits the search to a part of the icon, in
// icon coordinates. A pixel found at (p, q) of an icon drawn at (120, 14) is expected at (120 + p,
// 14 + q) of the card.
void addIconRow(const char* element, bool switchesOn, const QString& skinFile, const QRect& drawn,
                const QRect& within = QRect(0, 0, 100, 100))
{
    const auto [point, colour] = opaquePixel(skinFile, drawn.size(), within);
    QTest::newRow(element) << switchesOn << QRect(drawn.topLeft() + point, QSize(1, 1)) << colour;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// made by the slot of the same name ending in _data. The tests share the work directory and the
// settings file of m_env, and some reuse a file name: element-face.png is red in
// captureCardElements and green in recogCardElements. Each test therefore writes its own files
// before it builds its cards and must not count on what an earlier one left.
class tst_FaceCards : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The environment has to exist before any of them asks for
    // WorkDir() or writes settings. The skin chosen here is the one the card tests paint with;
    // captureContent passes its own skin name instead.
    void initTestCase()
    {
        RegisterFaceEventMetaTypes();
        m_env.reset(new TestSupport::TestEnvironment);
        UICommonMdl::CommonFun::SetCurrentSkin(QStringLiteral("DustyBlue"));
    }

    void captureContent_data();
    void captureContent();
    void captureItemReadsSettings_data();
    void captureItemReadsSettings();
    void captureItemData();
    void captureItemPaintsItsFace();
    void cardFreedBeforeItsPicture();
    void cardPictureLoadsOnce();
    void claimedPictureSize_data();
    void claimedPictureSize();
    void recogItemTextsAndData();
    void recogCheckBox();
    void similarityBar_data();
    void similarityBar();
    void candidateThumbnail();
    void candidatePressSelectsOne();
    void captureCardElements_data();
    void captureCardElements();
    void recogCardElements_data();
    void recogCardElements();
    void candidateThumbnailElements_data();
    void candidateThumbnailElements();
    void textItemElision_data();
    void textItemElision();
    void textItemElidesBeforePainting();
    void cardTextFit_data();
    void cardTextFit();
    void cardTextsStayInTheirCells_data();
    void cardTextsStayInTheirCells();
    void recogTimeStaysWhole();

private:
    // One flag sets all four attribute switches together. A failing QVERIFY in here leaves only
    // this helper: the test is marked as failed, but its caller goes on. Tests call this before
    // they construct a card, whose content is expected to follow the file.
    void writeSettings(bool on)
    {
        const QByteArray flag = on ? "true" : "false";
        QVERIFY(m_env->WriteConfigFile(
            "SystemConfig.ini", "[NormalConfig]\nAgeValid=" + flag + "\nSexValid=" + flag +
                                    "\nExpressValid=" + flag + "\nGlassValid=" + flag + "\n"));
    }

    // Created in initTestCase and kept for the whole run, so paths under WorkDir() stay valid from
    // one test to the next.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

// Each row pairs a record and one state of all four switches with the full expected content. The
// codes of a record mix expressions and glasses in one array: 1 and 14 mean glasses worn, 10 means
// none, and others used here, such as 2, 5, 8 and 11, are expressions. A code of -1 means that no
// such attribute was found, and an empty icon name means an empty path.
void tst_FaceCards::captureContent_data()
{
    QTest::addColumn<FaceData_info>("record");
    QTest::addColumn<bool>("switchesOn");
    QTest::addColumn<bool>("ageShown");
    QTest::addColumn<QString>("sexIcon");
    QTest::addColumn<QString>("sexText");
    QTest::addColumn<QString>("expressionIcon");
    QTest::addColumn<int>("expressionCode");
    QTest::addColumn<QString>("expressionText");
    QTest::addColumn<bool>("expressionShown");
    QTest::addColumn<QString>("glassesIcon");
    QTest::addColumn<int>("glassesCode");
    QTest::addColumn<QString>("glassesText");
    QTest::addColumn<bool>("glassesShown");

    // Icons name the "Night" skin unless they are the fixed default face ("DustyBlue:...").
    QTest::newRow("age 0 shows no age whatever the switch")
        << recordWith(1, 0, {}) << true << false << "male"
        << "male"
        << "normal" << -1 << "Express" << false << "" << -1 << "Glass" << false;
    QTest::newRow("age and sex off")
        << recordWith(2, 30, {}) << false << false << "DustyBlue:defaultFace"
        << "Sex"
        << "normal" << -1 << "Express" << false << "" << -1 << "Glass" << false;
    QTest::newRow("sex 0 with the switch on")
        << recordWith(0, 30, {}) << true << true << "DustyBlue:defaultFace"
        << "Sex"
        << "normal" << -1 << "Express" << false << "" << -1 << "Glass" << false;
    QTest::newRow("female") << recordWith(2, 30, {}) << true << true << "female"
                            << "Female"
                            << "normal" << -1 << "Express" << false << "" << -1 << "Glass" << false;
    // An unknown sex code differs from sex 0: it gives an empty icon and an empty text, not the
    // default face and the caption "Sex".
    QTest::newRow("unknown sex code")
        << recordWith(5, 30, {}) << true << true << ""
        << ""
        << "normal" << -1 << "Express" << false << "" << -1 << "Glass" << false;
    QTest::newRow("glasses 1") << recordWith(1, 30, {1}) << true << true << "male"
                               << "male"
                               << "normal" << -1 << "Express" << false << "glass-yes" << 1
                               << "Wear glass" << true;
    QTest::newRow("sunglasses count as 1")
        << recordWith(1, 30, {14}) << true << true << "male"
        << "male"
        << "normal" << -1 << "Express" << false << "glass-yes" << 1 << "Wear glass" << true;
    // Traced through the codes: 1 sets glasses worn, 8 sets the expression, 10 then replaces the
    // 1. The two attributes are settled independently, so the 8 in between remains as the
    // expression.
    QTest::newRow("later glasses code wins")
        << recordWith(1, 30, {1, 8, 10}) << true << true << "male"
        << "male"
        << "normal" << 8 << "Neutral" << true << "glass-no" << 10 << "No glass" << true;
    QTest::newRow("happy has its own icon")
        << recordWith(1, 30, {11}) << true << true << "male"
        << "male"
        << "happy" << 11 << "Happy" << true << "" << -1 << "Glass" << false;
    QTest::newRow("codes outside 1 to 14 skipped")
        << recordWith(1, 30, {0, 15, -3, 5}) << true << true << "male"
        << "male"
        << "disgust" << 5 << "Disgust" << true << "" << -1 << "Glass" << false;
    // Code 3 is stored in the array, but the count of 1 ends the reading after the 2. Were it
    // read, the later code would win and the text would be "Anger".
    QTest::newRow("codes beyond the count ignored")
        << recordWith(1, 30, {2, 3}, 1) << true << true << "male"
        << "male"
        << "smile" << 2 << "Smile" << true << "" << -1 << "Glass" << false;
    // Switching off affects what is shown, not what is known: code 5 and its icon remain, while
    // the text falls back to the caption "Express" and expressionShown is false.
    QTest::newRow("switches off keep the codes, not the captions")
        << recordWith(1, 30, {5, 10}) << false << false << "DustyBlue:defaultFace"
        << "Sex"
        << "disgust" << 5 << "Express" << false << "glass-no" << 10 << "Glass" << false;

    // A count above 32 must not read past the code array (the next field holds 7, "surprise").
    FaceData_info overlong = recordWith(1, 30, {});
    // The 3 sits in the last slot of the array, so it is found only if reading goes right up to
    // index 31, and the 7 would replace it if reading went one further.
    overlong.EXPRESS_CODES[31] = 3;
    overlong.SEARCH_EXPRESS = 7;
    overlong.EXPRESS_COUNT = 40;
    QTest::newRow("count above 32")
        << overlong << true << true << "male"
        << "male"
        << "anger" << 3 << "Anger" << true << "" << -1 << "Glass" << false;
}

void tst_FaceCards::captureContent()
{
    QFETCH(FaceData_info, record);
    QFETCH(bool, switchesOn);
    QFETCH(QString, sexIcon);
    QFETCH(QString, expressionIcon);
    QFETCH(QString, glassesIcon);
    const QString skin = QStringLiteral("Night");
    // Rows hold short names, turned into full paths here. The prefix "DustyBlue:" is 10 characters
    // long, so mid(10) leaves "defaultFace", which is looked up in that skin even though the card
    // is built for "Night".
    auto icon = [&skin](const QString& name) {
        return name.startsWith("DustyBlue:") ? skinPicture("DustyBlue", name.mid(10))
                                             : skinPicture(skin, name);
    };
    Orlenta::AttributeSettings switches;
    switches.ageValid = switches.sexValid = switches.expressValid = switches.glassValid =
        switchesOn;

    const CaptureCardContent card = CaptureCardContent::FromRecord(record, switches, skin);
    QTEST(card.ageShown, "ageShown");
    // The icon columns hold names and not paths, so they are converted and compared by QCOMPARE,
    // whereas QTEST compares directly with a column.
    QCOMPARE(card.sexIconPath, icon(sexIcon));
    QTEST(card.sexText, "sexText");
    QCOMPARE(card.expressionIconPath, icon(expressionIcon));
    QTEST(card.expressionCode, "expressionCode");
    QTEST(card.expressionText, "expressionText");
    QTEST(card.expressionShown, "expressionShown");
    QCOMPARE(card.glassesIconPath, icon(glassesIcon));
    QTEST(card.glassesCode, "glassesCode");
    QTEST(card.glassesText, "glassesText");
    QTEST(card.glassesShown, "glassesShown");
}

void tst_FaceCards::captureItemReadsSettings_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("switches on") << true;
    QTest::newRow("switches off") << false;
}

void tst_FaceCards::captureItemReadsSettings()
{
    QFETCH(bool, on);
    writeSettings(on);
    // Code 9 is the expression "Laugh" and code 1 means glasses worn, so one record exercises
    // every switch. The settings must be on disk before this line, because the content is compared
    // straight after construction.
    const CFaceCaptureItem item(QString(), recordWith(2, 41, {9, 1}));
    QCOMPARE(item.Content().ageShown, on);
    QCOMPARE(item.Content().sexText, on ? QString("Female") : QString("Sex"));
    QCOMPARE(item.Content().expressionShown, on);
    QCOMPARE(item.Content().expressionText, on ? QString("Laugh") : QString("Express"));
    QCOMPARE(item.Content().glassesShown, on);
    QCOMPARE(item.Content().glassesText, on ? QString("Wear glass") : QString("Glass"));
}

void tst_FaceCards::captureItemData()
{
    FaceData_info record = recordWith(1, 30, {2, 10});
    record.EVENTID = "42120230102030405";
    record.CHANNELNAME = "Gate 3 entrance, north side";
    record.DETECTTIME = "2023-01-02 03:04:05";
    record.DETECT_PICPATH = "face.jpg";
    record.DETECT_GLOBALPICPATH = "scene.jpg";
    // This code lies beyond the count of 2, so it has no effect on the card, yet the record handed
    // out through FaceCardRecordRole must still carry it. It shows that the whole record is copied
    // and not just the part the card displays.
    record.EXPRESS_CODES[31] = 13;
    record.EVENTTYPE = 0;
    const CFaceCaptureItem item(QStringLiteral("other-event.jpg"), record, 1.0, 1.0);

    QCOMPARE(item.boundingRect(), QRectF(0, 0, 225, 165));
    QCOMPARE(item.data(Orlenta::FaceCardEventIdRole).toString(), QString("42120230102030405"));
    QCOMPARE(item.data(Orlenta::FaceCardKindRole).toInt(), int(Orlenta::FaceCaptureCard));
    // Listeners get the record back by value through QVariant. Differences() is expected to give
    // an empty string when no field differs, so a failure message names what was lost.
    const FaceData_info copy = item.data(Orlenta::FaceCardRecordRole).value<FaceData_info>();
    QCOMPARE(TestSupport::Differences(copy, record), QString());
    QCOMPARE(item.toolTip(), QString("Gate 3 entrance, north side"));
    QCOMPARE(item.Content().timeText, QString("2023-01-02 03:04:05"));
    // The card shows the record's own face, not the path handed beside it.
    QCOMPARE(item.Content().facePath, QString("face.jpg"));
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
}

void tst_FaceCards::captureItemPaintsItsFace()
{
    writeSettings(true);
    const QString face = m_env->WorkDir() + "/face.png";
    QVERIFY(writePicture(face, Qt::red));
    FaceData_info record = recordWith(1, 30, {});
    record.DETECT_PICPATH = face.toStdString();
    auto* item = new CFaceCaptureItem(QString(), record);
    QGraphicsScene scene;
    scene.addItem(item);
    // Point (50, 50) lies in the face picture and (200, 150) on the plain background, which must
    // keep its colour in every state.
    auto paint = [&scene]() { return renderScene(scene, QRectF(0, 0, 225, 165)); };
    // The card is there at once; its face follows once decoded.
    const QImage frame = paint();
    QCOMPARE(frame.pixelColor(50, 50), QColor(35, 38, 41));
    QCOMPARE(frame.pixelColor(200, 150), QColor(35, 38, 41));
    settlePictures();
    const QImage first = paint();
    QCOMPARE(first.pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(first.pixelColor(200, 150), QColor(35, 38, 41));
    // A second paint with nothing changed must give the identical image.
    QCOMPARE(paint(), first);

    // A new picture under the same name is shown once the card is painted again.
    QVERIFY(writePicture(face, Qt::blue));
    QFile file(face);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Both writes may fall within the resolution of the file clock. Moving the modification time
    // five seconds ahead makes the second file differ in time from the first for certain.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    item->update();
    // This paint is the one that notices the changed file and starts the new decode, so the old
    // red face is still in this frame. Blue can appear only after the result has been delivered.
    QCOMPARE(paint().pixelColor(50, 50), QColor(Qt::red));
    settlePictures();
    QCOMPARE(paint().pixelColor(50, 50), QColor(Qt::blue));

    FaceData_info stranger = record;
    stranger.STRANGER = true;
    // The new card has the same position as the first and is added later, so it is painted on top.
    // The stranger band starts at y = 120: y = 122 is tinted by it, while y = 100 is above it and
    // shows the bare face.
    scene.addItem(new CFaceCaptureItem(QString(), stranger));
    settlePictures();
    const QImage banded = paint();
    QVERIFY(banded.pixelColor(60, 122) != QColor(Qt::blue));
    QCOMPARE(banded.pixelColor(60, 100), QColor(Qt::blue));
}

void tst_FaceCards::cardFreedBeforeItsPicture()
{
    const QString face = m_env->WorkDir() + "/freed.png";
    // Larger than the other test pictures, so that decodes are likely to be still running when the
    // cards are deleted.
    QVERIFY(writePicture(face, Qt::green, QSize(800, 1000)));
    FaceData_info record = recordWith(1, 30, {});
    record.DETECT_PICPATH = face.toStdString();
    RecogInfo_e match;
    match.DETECT_PICPATH = face.toStdString();
    match.CANDIDATE_PICPATH = face.toStdString();
    QGraphicsScene scene;
    // This card uses the same file as the deleted ones and must still get its picture, so dropping
    // the results of freed cards may not drop its own.
    auto* kept = new CFaceCaptureItem(QString(), record);
    scene.addItem(kept);
    // Freed while their decodes run: the pictures go nowhere (the sanitizer build sees any
    // write into a freed card).
    for (int i = 0; i < 8; ++i) {
        delete new CFaceCaptureItem(QString(), record);
        // A recognition card has two pictures, both pointed at this file, so two requests per card
        // lose their target.
        delete new CFaceRecogPicItem(match);
    }
    settlePictures();
    QCOMPARE(renderScene(scene, QRectF(0, 0, 225, 165)).pixelColor(50, 50), QColor(Qt::green));
}

void tst_FaceCards::cardPictureLoadsOnce()
{
    const QString path = m_env->WorkDir() + "/picture.png";
    // Used directly, Pixmap() gives its result in the same call; no settlePictures() is needed
    // here, unlike with the cards. A missing file gives a null pixmap, but the failure is not
    // final: the next call after the file appears loads it.
    CCardPicture picture(path, QSize(30, 40));
    QVERIFY(picture.Pixmap().isNull());

    QVERIFY(writePicture(path, Qt::green));
    const QPixmap& loaded = picture.Pixmap();
    QCOMPARE(loaded.size(), QSize(30, 40));
    // A QPixmap's cache key changes with its content, so an equal key shows that the same pixmap
    // was handed out and no second decode took place. The key is saved as a number because loaded
    // is a reference to what the picture holds at the moment.
    const qint64 key = loaded.cacheKey();
    QCOMPARE(picture.Pixmap().cacheKey(), key);
    QCOMPARE(picture.Pixmap().cacheKey(), key);

    QVERIFY(writePicture(path, Qt::yellow, QSize(61, 80)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(picture.Pixmap().cacheKey() != key);
    QCOMPARE(picture.Pixmap().toImage().pixelColor(10, 10), QColor(Qt::yellow));

    // Once the file is gone, the picture loaded earlier must not linger.
    QVERIFY(QFile::remove(path));
    QVERIFY(picture.Pixmap().isNull());
    QVERIFY(CCardPicture(QString(), QSize(30, 40)).Pixmap().isNull());
}

void tst_FaceCards::claimedPictureSize_data()
{
    // 8192 x 8193 is 67,117,056 pixels, one row of 8192 more than 8192 x 8192, and is already
    // refused. 4000 x 3000 is 12,000,000 pixels and is accepted. At four bytes per pixel, 30000 x
    // 30000 would take 3.6 GB.
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("30000 x 30000") << QSize(30000, 30000) << true;
    QTest::newRow("12000 x 12000") << QSize(12000, 12000) << true;
    QTest::newRow("one row above the limit") << QSize(8192, 8193) << true;
    QTest::newRow("4000 x 3000 decoded small") << QSize(4000, 3000) << false;
}

void tst_FaceCards::claimedPictureSize()
{
    QFETCH(QSize, claimed);
    QFETCH(bool, refused);
    const QString path = m_env->WorkDir() + "/claiming.jpg";
    QVERIFY(writeClaimingJpeg(path, claimed.width(), claimed.height()));
    // These two lines test the test file itself: it is under 1 KB, yet a reader takes the claimed
    // size from its header. Without that, a null pixmap below could just mean a broken file.
    QVERIFY(QFileInfo(path).size() < 1024);
    QCOMPARE(QImageReader(path).size(), claimed);

    QStringList warnings;
    // The sink collects only warnings, and it refers to the local list by reference, so it must be
    // taken out again before this function returns.
    const ztl::DLogSink previous = ztl::SetLogSink([&warnings](const ztl::DLogRecord& record) {
        if (record.level == ztl::DLogWarning)
            warnings << QString::fromStdString(record.text);
    });
    // Three ways to load the same file: as a card picture, as a dialog picture and as a scene
    // picture by record path. Each must apply the size limit on its own and log its own warning.
    CCardPicture card(path, QSize(92, 113));
    const QPixmap cardPixmap = card.Pixmap();
    const QPixmap scene = Orlenta::DetailDialogPictures::LoadPicture(path, 482, 362);
    const QPixmap sceneByRecord =
        Orlenta::DetailDialogPictures::LoadScenePicture(path.toStdString(), 100, 75);
    // Restored before the first QVERIFY that follows. A failing QVERIFY returns at once, and a
    // sink still installed then would write into a list that no longer exists.
    ztl::SetLogSink(previous);

    if (refused) {
        QVERIFY(cardPixmap.isNull());
        QVERIFY(scene.isNull());
        QVERIFY(sceneByRecord.isNull());
        QCOMPARE(warnings.size(), 3);
        for (const QString& warning : warnings)
            QVERIFY2(
                warning.contains(QString("%1 x %2").arg(claimed.width()).arg(claimed.height())),
                qPrintable(warning));
    } else {
        // The results have exactly the size asked for, whatever the shape of the source: a 4:3
        // picture comes back as 92 x 113. Only sizes are compared, since the image data behind the
        // header is still that of a 16 x 16 picture.
        QCOMPARE(cardPixmap.size(), QSize(92, 113));
        QCOMPARE(scene.size(), QSize(482, 362));
        QCOMPARE(sceneByRecord.size(), QSize(100, 75));
    }
}

void tst_FaceCards::recogItemTextsAndData()
{
    RecogInfo_e info;
    // The record's strings are bytes in the local encoding, not UTF-8 by definition, so the names
    // go in through ToLocal8Bit. The tool tip and the child text below show that they are decoded
    // again without loss.
    info.CANDIDATE_NAME = Orlenta::ToLocal8Bit(QStringLiteral("张三丰")).toStdString();
    info.CANDIDATE_GROUPNAME = Orlenta::ToLocal8Bit(QStringLiteral("黑名单库")).toStdString();
    info.EVENTID = "77320230506070809";
    info.DEVICE_CODE = 7;
    info.CANDIDATE_SIMILATY = 87;
    info.CANDIDATE_TIME = "2023-05-06 07:08:09";
    CFaceRecogPicItem item(info, 1.0, 1.0);

    QCOMPARE(item.boundingRect(), QRectF(0, 0, 220, 165));
    QCOMPARE(item.data(Orlenta::FaceCardEventIdRole).toString(), QString("77320230506070809"));
    QCOMPARE(item.data(Orlenta::FaceCardKindRole).toInt(), int(Orlenta::FaceRecognitionCard));
    // Unlike the capture card, this one offers no record through item data; callers read it from
    // GetRecogInfo().
    QVERIFY(!item.data(Orlenta::FaceCardRecordRole).isValid());
    QCOMPARE(item.toolTip(), QStringLiteral("张三丰"));
    QCOMPARE(TestSupport::Differences(item.GetRecogInfo(), info), QString());

    // The library name is the one text that is a child item. The name, similarity and time are
    // painted by the card itself, so a second child would mean that the structure has changed.
    QCOMPARE(item.childItems().size(), 1);
    auto* groupName = dynamic_cast<PersonGraphicsTextItem*>(item.childItems().first());
    QVERIFY(groupName);
    QCOMPARE(groupName->toPlainText(), QStringLiteral("黑名单库"));
    QCOMPARE(groupName->pos(), QPointF(15.8, 142));
    QCOMPARE(groupName->font().pointSize(), 9);
    QCOMPARE(groupName->defaultTextColor(), QColor(171, 178, 189));
}

void tst_FaceCards::recogCheckBox()
{
    auto* item = new CFaceRecogPicItem(RecogInfo_e());
    QGraphicsScene scene;
    scene.addItem(item);
    QSignalSpy spy(item, &CFaceRecogPicItem::sgnItemCheckStateChanged);
    const QRectF card(0, 0, 220, 165);
    // Card point (21, 21) is compared with pixel (6, 6) of the check box pictures, which puts
    // their top left corner at (15, 15).
    const QPoint inBox(21, 21);
    const QColor ticked = QImage(TestSupport::SkinFile("checkbox_select.png")).pixelColor(6, 6);
    const QColor unticked = QImage(TestSupport::SkinFile("checkbox_unselect.png")).pixelColor(6, 6);
    // If both pictures had the same colour at this pixel, the comparisons below could not tell the
    // two states apart.
    QVERIFY(ticked.isValid() && unticked.isValid() && ticked != unticked);

    // No picture paths are set, so there is nothing to decode and the background shows wherever
    // the box is hidden.
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), QColor(35, 38, 41));
    item->SetCheckBoxVisible(true);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), unticked);

    item->setSelected(true);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), ticked);

    // The signal reports changes, not calls: selecting an item that is already selected leaves the
    // count at 1.
    item->setSelected(true);
    QCOMPARE(spy.size(), 1);
    item->setSelected(false);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), unticked);
}

void tst_FaceCards::similarityBar_data()
{
    // Each point of similarity is worth 2.025 pixels up to a ceiling of 207: 50 gives 101.25 and
    // 100 gives 202.5. 103 would give 208.575 and 255 would give 516.375, so both are held at 207.
    QTest::addColumn<int>("similarity");
    QTest::addColumn<qreal>("width");
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("50") << 50 << 101.25;
    QTest::newRow("100") << 100 << 202.5;
    QTest::newRow("above 100 stays in the band") << 103 << 207.0;
    QTest::newRow("255") << 255 << 207.0;
}

void tst_FaceCards::similarityBar()
{
    QFETCH(int, similarity);
    QTEST(CFaceRecogPicItem::SimilarityBarWidth(similarity), "width");

    RecogInfo_e info;
    info.CANDIDATE_SIMILATY = similarity;
    QFETCH(qreal, width);
    const QImage image = renderAlone(new CFaceRecogPicItem(info));
    // The band begins at x = 9. For 50 the red part ends at 9 + 101 = 110, so x = 109 must be red
    // and x = 111 grey; x = 110 is partly covered and therefore not tested.
    const int redEnd = 9 + int(width);
    // At width 0 there is no red pixel to look at. Over the bare background, grey and red layers
    // give a red value of about 109, well above 80, while grey alone gives about 30, below 40.
    if (width >= 1)
        QVERIFY2(image.pixelColor(redEnd - 1, 124).red() > 80, "red part of the bar");
    // At the full 207 the red fills the band up to x = 215 and there is no grey rest to test.
    if (width < 206)
        QVERIFY2(image.pixelColor(redEnd + 1, 124).red() < 40, "grey rest of the band");
    // Nothing is painted right of the band.
    QCOMPARE(image.pixelColor(218, 124), QColor(35, 38, 41));
}

void tst_FaceCards::candidateThumbnail()
{
    const QString path = m_env->WorkDir() + "/candidate.png";
    QVERIFY(writePicture(path, Qt::green, QSize(40, 50)));

    // With similarity 0 the picture has no band over it, so the point near the bottom keeps its
    // pure colour. The left edge is pure too, as long as the thumbnail is not selected.
    const QImage plain = renderAlone(new CFaceCandidatePics(path, 0));
    QCOMPARE(plain.pixelColor(5, 100), QColor(Qt::green));
    QCOMPARE(plain.pixelColor(0, 50), QColor(Qt::green));

    auto* thumbnail = new CFaceCandidatePics(path, 60);
    QCOMPARE(thumbnail->boundingRect(), QRectF(0, 0, 92, 113));
    // The shape is tested apart from the bounding rectangle: the centre belongs to it, but a point
    // 0.3 pixels inside the corner does not.
    QVERIFY(thumbnail->shape().contains(QPointF(46, 56)));
    QVERIFY(!thumbnail->shape().contains(QPointF(0.3, 0.3)));
    QGraphicsScene scene;
    scene.addItem(thumbnail);
    thumbnail->setPos(100, 100);
    const QRectF area(100, 100, 92, 113);
    QVERIFY(renderScene(scene, area).pixelColor(5, 100) != QColor(Qt::green));

    QSignalSpy spy(thumbnail, &CFaceCandidatePics::sgnItemPos);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    // The thumbnail stands at (100, 100), so this scene point is (46, 50) in its own coordinates,
    // well inside its shape. The event goes to the scene, which finds the item under it as it
    // would for a real click.
    press.setScenePos(QPointF(146, 150));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &press);
    QVERIFY(thumbnail->isSelected());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), path);
    // The same edge pixel that was green before now shows the selection outline.
    QCOMPARE(renderScene(scene, area).pixelColor(0, 50), QColor(0, 176, 255));
}

void tst_FaceCards::candidatePressSelectsOne()
{
    QGraphicsScene scene;
    QList<CFaceCandidatePics*> strip;
    for (int i = 0; i < 3; ++i) {
        auto* thumbnail = new CFaceCandidatePics(QStringLiteral("candidate%1.jpg").arg(i), 70);
        // Thumbnails are 92 wide, so a step of 110 leaves a gap of 18 and a press meets exactly
        // one of them.
        thumbnail->setPos(i * 110, 0);
        scene.addItem(thumbnail);
        strip << thumbnail;
    }
    auto press = [&scene](const CFaceCandidatePics* thumbnail) {
        // The release is needed as well: the scene keeps the pressed item as mouse grabber until
        // then and would send the next press to it instead of the item under the pointer.
        for (QEvent::Type type :
             {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(thumbnail->mapToScene(QPointF(46, 56)));
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton
                                                                     : Qt::NoButton);
            QCoreApplication::sendEvent(&scene, &event);
        }
    };
    // The order goes forward, back, and then to the same thumbnail twice. The last press must
    // leave it selected and not toggle it off.
    for (int chosen : {0, 2, 1, 1}) {
        press(strip.at(chosen));
        QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{strip.at(chosen)});
    }
}

void tst_FaceCards::captureCardElements_data()
{
    // Single-pixel rows stand for pictures, bands and icons, larger rectangles for texts. The rows
    // with switchesOn false expect the default face at the places where the sex, age or attribute
    // icon would otherwise be.
    addElementColumns();
    const QColor caption(112, 112, 112);
    const QColor info(171, 178, 189);
    QTest::newRow("background") << true << QRect(220, 5, 1, 1) << QColor(35, 38, 41);
    QTest::newRow("face picture") << true << QRect(50, 50, 1, 1) << QColor(Qt::red);
    addIconRow("sex icon", true, "male.png", QRect(120, 14, 28, 28));
    QTest::newRow("sex text") << true << QRect(129, 49, 26, 12) << caption;
    QTest::newRow("age number") << true << QRect(167, 17, 30, 24) << QColor(Qt::white);
    addIconRow("age off: default face", false, "defaultFace.png", QRect(165, 14, 28, 28));
    QTest::newRow("age caption") << true << QRect(171, 49, 22, 12) << caption;
    addIconRow("expression icon", true, "smile.png", QRect(120, 74, 28, 28));
    addIconRow("expression off: default face", false, "defaultFace.png", QRect(120, 74, 28, 28));
    QTest::newRow("expression text") << true << QRect(124, 108, 36, 12) << caption;
    QTest::newRow("glasses text") << true << QRect(165, 108, 50, 12) << caption;
    addIconRow("glasses icon", true, "glass-yes.png", QRect(165, 78, 37, 18));
    // The search starts at row 4 of the icon, so the pixel found lies at y = 78 or below on the
    // card.
    addIconRow("glasses off: default face", false, "defaultFace.png", QRect(165, 74, 28, 28),
               QRect(0, 4, 28, 24));
    QTest::newRow("channel name") << true << QRect(13, 144, 60, 14) << info;
    QTest::newRow("time") << true << QRect(86, 147, 60, 12) << info;
    // The band is translucent: it is seen over the face picture.
    QImage band(102, 22, QImage::Format_ARGB32);
    // The expected colour is mixed from the band picture over the red used for the face. Card
    // point (14, 125) is pixel (5, 5) of the band, whose corner is at (9, 120).
    band.fill(Qt::red);
    QPainter over(&band);
    over.drawImage(0, 0,
                   QImage(Orlenta::SkinPicture::Current("stranger.png"))
                       .scaled(band.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    over.end();
    QTest::newRow("stranger band") << true << QRect(14, 125, 1, 1) << band.pixelColor(5, 5);
    QTest::newRow("stranger text") << true << QRect(40, 125, 60, 13) << QColor(Qt::white);
}

void tst_FaceCards::captureCardElements()
{
    QFETCH(bool, switchesOn);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QVERIFY2(colour.isValid(), "the skin picture has an opaque pixel");
    writeSettings(switchesOn);
    const QString face = m_env->WorkDir() + "/element-face.png";
    QVERIFY(writePicture(face, Qt::red));
    // These values match the rows: sex 1 gives male.png, code 2 gives smile.png and code 1 gives
    // glass-yes.png. With the switches off the age is 0 as well, and the default face is expected
    // in the age's place.
    FaceData_info record = recordWith(1, switchesOn ? 30 : 0, {2, 1});
    record.DETECT_PICPATH = face.toStdString();
    record.CHANNELNAME = "Gate 3";
    record.DETECTTIME = "2023-01-02 03:04:05";
    record.STRANGER = true;
    const QImage card = renderAlone(new CFaceCaptureItem(QString(), record));
    QVERIFY2(areaHas(card, area, colour),
             qPrintable(QString("no %1 in the area; %2 at its corner")
                            .arg(colour.name(), card.pixelColor(area.topLeft()).name())));
}

void tst_FaceCards::recogCardElements_data()
{
    addElementColumns();
    const QColor info(171, 178, 189);
    // The grey layer covers the whole band and the red one lies over it. At similarity 50 the red
    // ends at x = 110, so x = 12 has both layers while x = 150 and x = 215 have just the grey.
    // Their bases differ: the green event face, the blue candidate picture, and the background
    // right of the pictures.
    const QColor grey(20, 20, 20, 90);
    const QColor red(255, 20, 20, 90);
    QTest::newRow("background") << true << QRect(217, 5, 1, 1) << QColor(35, 38, 41);
    QTest::newRow("event face") << true << QRect(50, 50, 1, 1) << QColor(Qt::green);
    QTest::newRow("candidate picture") << true << QRect(160, 50, 1, 1) << QColor(Qt::blue);
    QTest::newRow("similarity bar, red part")
        << true << QRect(12, 140, 1, 1) << paintedOver(Qt::green, {grey, red});
    QTest::newRow("similarity bar, grey rest")
        << true << QRect(150, 122, 1, 1) << paintedOver(Qt::blue, {grey});
    QTest::newRow("similarity bar beyond the pictures")
        << true << QRect(215, 122, 1, 1) << paintedOver(QColor(35, 38, 41), {grey});
    QTest::newRow("similarity text") << true << QRect(162, 130, 24, 11) << QColor(Qt::black);
    QTest::newRow("name") << true << QRect(15, 125, 90, 13) << QColor(Qt::black);
    QTest::newRow("time") << true << QRect(95, 152, 60, 10) << info;
    QTest::newRow("check box")
        << true << QRect(21, 21, 1, 1)
        << QImage(Orlenta::SkinPicture::Default("checkbox_unselect.png")).pixelColor(6, 6);
    QTest::newRow("library name") << true << QRect(19, 146, 60, 12) << info;
}

void tst_FaceCards::recogCardElements()
{
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString face = m_env->WorkDir() + "/element-face.png";
    const QString candidate = m_env->WorkDir() + "/element-candidate.png";
    QVERIFY(writePicture(face, Qt::green));
    QVERIFY(writePicture(candidate, Qt::blue));
    RecogInfo_e info;
    info.DETECT_PICPATH = Orlenta::ToLocal8Bit(face).toStdString();
    info.CANDIDATE_PICPATH = Orlenta::ToLocal8Bit(candidate).toStdString();
    info.CANDIDATE_NAME = "Li Lei";
    info.CANDIDATE_GROUPNAME = "Staff";
    info.CANDIDATE_SIMILATY = 50;
    info.CANDIDATE_TIME = "2023-05-06 07:08:09";
    auto* item = new CFaceRecogPicItem(info);
    // Made visible for every row, though only the "check box" row looks at it; without this its
    // pixel would show the event face.
    item->SetCheckBoxVisible(true);
    const QImage card = renderAlone(item);
    QVERIFY2(areaHas(card, area, colour),
             qPrintable(QString("no %1 in the area; %2 at its corner")
                            .arg(colour.name(), card.pixelColor(area.topLeft()).name())));
}

void tst_FaceCards::candidateThumbnailElements_data()
{
    addElementColumns();
    QTest::newRow("picture") << true << QRect(46, 50, 1, 1) << QColor(Qt::green);
    // Green under this band becomes about (80, 183, 8): the red part is 255 x 80/255 and the green
    // part 255 x 175/255 + 25 x 80/255.
    QTest::newRow("similarity band")
        << true << QRect(5, 110, 1, 1) << paintedOver(Qt::green, {QColor(255, 25, 25, 80)});
    QTest::newRow("similarity text") << true << QRect(40, 95, 24, 11) << QColor(Qt::black);
    QTest::newRow("selection outline") << true << QRect(0, 50, 1, 1) << QColor(0, 176, 255);
}

void tst_FaceCards::candidateThumbnailElements()
{
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString path = m_env->WorkDir() + "/element-candidate.png";
    QVERIFY(writePicture(path, Qt::green, QSize(40, 50)));
    auto* thumbnail = new CFaceCandidatePics(path, 73);
    // Selected before it belongs to a scene; the state must survive being added, or the row for
    // the outline finds plain green at the edge.
    thumbnail->setSelected(true);
    const QImage image = renderAlone(thumbnail);
    QVERIFY2(areaHas(image, area, colour),
             qPrintable(QString("no %1 in the area; %2 at its corner")
                            .arg(colour.name(), image.pixelColor(area.topLeft()).name())));
}

void tst_FaceCards::textItemElision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Li" << 50 << false;
    QTest::newRow("long") << "Alexander Maximilian Fitzgerald" << 50 << true;
    QTest::newRow("long library name") << QStringLiteral("黑名单人员库一号二号三号") << 70 << true;
    QTest::newRow("empty") << "" << 50 << false;
}

void tst_FaceCards::textItemElision()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(bool, cut);
    QGraphicsRectItem parent(0, 0, 300, 40);
    auto* item = new PersonGraphicsTextItem(text, &parent, maxWidth);
    QFont font = item->font();
    font.setPointSize(10);
    item->setFont(font);
    QCOMPARE(item->parentItem(), &parent);
    QCOMPARE(item->cursor().shape(), Qt::ArrowCursor);
    // The text is still whole here even where it is too long: cutting takes place when the item is
    // painted, once its final font is known.
    QCOMPARE(item->toPlainText(), text);

    QGraphicsScene scene;
    scene.addItem(&parent);
    QImage image(300, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter);
    const QString shown = item->toPlainText();
    if (cut) {
        QVERIFY(shown != text);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Without the ellipsis, the last character, what is shown must be the beginning of the
        // full text. The ellipsis itself counts towards maxWidth, as the next line measures the
        // text with it.
        QVERIFY(text.startsWith(shown.chopped(1)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= maxWidth);
        QCOMPARE(item->toolTip(), text);
    } else {
        QCOMPARE(shown, text);
        QVERIFY(item->toolTip().isEmpty());
    }
    // A second paint must not cut the shortened text again.
    scene.render(&painter);
    QCOMPARE(item->toPlainText(), shown);
    painter.end();
    // The parent lives on the stack, but a scene deletes the items it holds. Taking it out leaves
    // the parent to be destroyed once, and the parent then deletes the text item.
    scene.removeItem(&parent);
}

void tst_FaceCards::textItemElidesBeforePainting()
{
    const QString text = QStringLiteral("Alexander Maximilian Fitzgerald");
    const int maxWidth = 50;
    QGraphicsScene scene;
    auto* parent = scene.addRect(0, 0, 300, 40, Qt::NoPen);
    auto* item = new PersonGraphicsTextItem(text, parent, maxWidth);
    auto paintOnce = [&scene]() {
        QImage image(300, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 300, 40), QRectF(0, 0, 300, 40));
        return image;
    };
    // Nothing is drawn right of the width (plus the document margin) on the first frame.
    auto inkRightOfWidth = [item, maxWidth](const QImage& image) {
        // The document margin shifts the text to the right, so ink may reach margin + maxWidth; 2
        // more pixels allow for anti-aliasing. With Qt's default margin of 4 the first forbidden
        // column is 4 + 50 + 2 = 56.
        const int edge = int(item->document()->documentMargin()) + maxWidth + 2;
        for (int y = 0; y < image.height(); ++y)
            for (int x = edge; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };

    QFont large = item->font();
    large.setPointSize(14);
    item->setFont(large);
    // A single frame is painted and judged, so a text that was cut only after its first painting
    // would fail here.
    QVERIFY(!inkRightOfWidth(paintOnce()));
    QCOMPARE(item->toPlainText(),
             PersonGraphicsTextItem::ElideOneLine(text, QFontMetrics(large), maxWidth));
    QCOMPARE(item->toolTip(), text);

    QFont tiny = item->font();
    // At 2 pixels the whole text fits into 50. The item must then bring back the full text and
    // drop its tool tip, which works only if it keeps the full text apart from what it shows.
    tiny.setPixelSize(2);
    QVERIFY(QFontMetrics(tiny).horizontalAdvance(text) <= maxWidth);
    item->setFont(tiny);
    paintOnce();
    QCOMPARE(item->toPlainText(), text);
    QVERIFY(item->toolTip().isEmpty());
}

void tst_FaceCards::cardTextFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("preferredX");
    QTest::addColumn<int>("expectedX"); // -1: anywhere inside the cell
    QTest::addColumn<bool>("cut");
    // The cell is [100, 160).
    QTest::newRow("fits at its place") << "Age" << 120 << 120 << false;
    // -2 stands for "ends exactly at the right edge". The x itself depends on the font, so the
    // test checks origin.x() + width == 160 instead. Starting at 150, the word would run out of
    // the cell.
    QTest::newRow("moved left to end inside") << "Female" << 150 << -2 << false;
    QTest::newRow("cut when wider than the cell")
        << "Visitors of the east wing" << 120 << 100 << true;
    QTest::newRow("empty") << "" << 120 << 120 << false;
}

void tst_FaceCards::cardTextFit()
{
    QFETCH(QString, text);
    QFETCH(int, preferredX);
    QFETCH(int, expectedX);
    QFETCH(bool, cut);
    const QFontMetrics metrics(QGuiApplication::font());
    const CardText line = CardText::Fit(text, metrics, preferredX, 100, 160, 50);
    QCOMPARE(line.full, text);
    QCOMPARE(line.Cut(), cut);
    QCOMPARE(line.origin.y(), 50);
    // The width is that of the text shown, ellipsis included, not of the full text.
    QCOMPARE(line.width, metrics.horizontalAdvance(line.shown));
    // An empty text has nothing to draw, so its zero width is enough.
    QVERIFY(line.cell.contains(line.Drawn()) || line.width == 0);
    QCOMPARE(line.cell.left(), 100);
    // QRect's right edge is inclusive: the cell [100, 160) is 60 wide and ends at 159.
    QCOMPARE(line.cell.right(), 159);
    if (expectedX >= 0)
        QCOMPARE(line.origin.x(), expectedX);
    if (expectedX == -2)
        QCOMPARE(line.origin.x() + line.width, 160);
    if (cut)
        QVERIFY(line.shown.endsWith(QChar(0x2026)));

    const QPoint inside = line.cell.center();
    // Pointing at a text gives its full form only if it was cut; a text shown whole leaves the
    // card's general tool tip in place, and so does a point outside every text.
    QCOMPARE(CardText::ToolTipAt({line}, inside, "fallback"), cut ? text : QString("fallback"));
    QCOMPARE(CardText::ToolTipAt({line}, QPointF(10, 10), "fallback"), QString("fallback"));
}

void tst_FaceCards::cardTextsStayInTheirCells_data()
{
    QTest::addColumn<bool>("recognition");
    QTest::newRow("capture card") << false;
    QTest::newRow("recognition card") << true;
}

void tst_FaceCards::cardTextsStayInTheirCells()
{
    // Long texts everywhere: each must stay inside its cell, the cells inside the card and apart
    // from each other, and a cut text shows in full as the tool tip over it.
    QFETCH(bool, recognition);
    writeSettings(true);
    QGraphicsItem* card = nullptr;
    QString fallback;
    if (recognition) {
        RecogInfo_e info;
        info.CANDIDATE_NAME = "Alexander Maximilian Fitzgerald";
        info.CANDIDATE_GROUPNAME = "Visitors of the east wing";
        info.CANDIDATE_TIME = "2024-12-31 23:59:59.999 local time";
        info.CANDIDATE_SIMILATY = 100;
        card = new CFaceRecogPicItem(info);
        fallback = "Alexander Maximilian Fitzgerald";
    } else {
        // Age 100 gives three digits, the widest age number, and codes 5 and 1 add the expression
        // and glasses texts.
        FaceData_info record = recordWith(2, 100, {5, 1});
        record.CHANNELNAME = "Gate 3 entrance, north side";
        record.DETECTTIME = "2024-12-31 23:59:59";
        record.STRANGER = true;
        card = new CFaceCaptureItem(QString(), record);
        fallback = "Gate 3 entrance, north side";
    }
    QGraphicsScene scene;
    scene.addItem(card);
    // The card is painted once before Texts() is read, so the list describes texts laid out for
    // painting.
    renderScene(scene, card->boundingRect());
    const std::vector<CardText>& texts = recognition
                                             ? static_cast<CFaceRecogPicItem*>(card)->Texts()
                                             : static_cast<CFaceCaptureItem*>(card)->Texts();
    QVERIFY(!texts.empty());
    // The cells are integer rectangles, so the card's rectangle is converted to match.
    const QRect cardRect = card->boundingRect().toRect();
    bool anyCut = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const CardText& line = texts[i];
        QVERIFY2(line.cell.contains(line.Drawn()), qPrintable(line.full));
        QVERIFY2(cardRect.contains(line.cell), qPrintable(line.full));
        // Above the baseline: the large age digits have nothing below it.
        const auto body = [](const CardText& text) {
            // The rectangle runs from the top of the text down to its baseline, origin.y(), and
            // leaves out the descent.
            return QRect(text.Drawn().topLeft(), QPoint(text.Drawn().right(), text.origin.y()));
        };
        // Starting at i + 1 compares each pair once and no text with itself.
        for (size_t k = i + 1; k < texts.size(); ++k)
            QVERIFY2(!body(line).intersects(body(texts[k])),
                     qPrintable(line.full + " / " + texts[k].full));
        if (!line.Cut())
            continue;
        anyCut = true;
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        // The event is sent straight to the card, so the position is in the card's own
        // coordinates.
        hover.setPos(line.Drawn().center());
        scene.sendEvent(card, &hover);
        QCOMPARE(card->toolTip(), line.full);
    }
    // Without a cut text the tool tip checks above would have been skipped and the test would
    // prove nothing about them.
    QVERIFY(anyCut);
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    // (50, 50) lies on the picture, away from the texts. The tool tip must return to the card's
    // own one and not keep the text last pointed at.
    hover.setPos(QPointF(50, 50));
    scene.sendEvent(card, &hover);
    QCOMPARE(card->toolTip(), fallback);
}

void tst_FaceCards::recogTimeStaysWhole()
{
    // Beside a long library name the time keeps its whole text; the library name gives way.
    RecogInfo_e info;
    info.CANDIDATE_GROUPNAME = "Visitors of the east wing";
    info.CANDIDATE_TIME = "2024-03-02 10:14:34";
    auto* card = new CFaceRecogPicItem(info);
    QGraphicsScene scene;
    scene.addItem(card);
    renderScene(scene, card->boundingRect());
    // Painted twice, so the checks below look at the state after a repeated frame.
    renderScene(scene, card->boundingRect());
    // The name is left empty and no similarity is set, so the time is the one text painted by the
    // card. The library name is a child item and does not appear in this list.
    QCOMPARE(card->Texts().size(), size_t(1));
    const CardText& time = card->Texts().front();
    QVERIFY(!time.Cut());
    auto* groupName = dynamic_cast<PersonGraphicsTextItem*>(card->childItems().first());
    QVERIFY(groupName);
    QVERIFY(groupName->toPlainText().endsWith(QChar(0x2026)));
    QCOMPARE(groupName->toolTip(), QString("Visitors of the east wing"));
    // The right end of the library name: the item's x, plus the document margin before the text,
    // plus the width of the shortened text. It has to stay left of where the time begins.
    const qreal groupRight =
        groupName->x() + groupName->document()->documentMargin() +
        QFontMetrics(groupName->font()).horizontalAdvance(groupName->toPlainText());
    QVERIFY(groupRight < time.origin.x());
    // 220 is the width of the card.
    QVERIFY(time.Drawn().right() < 220);
}

// Creates the application object before any test runs; pixmaps, fonts and the event delivery used
// here all need one.
QTEST_MAIN(tst_FaceCards)
#include "tst_FaceCards.moc"
