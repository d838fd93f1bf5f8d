#include "Common/FaceData_info.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/LocalText.h"
#include "Common/RecogInfo_e.h"
#include "ConfigManager/FaceDBDetail/PersonGraphicsTextItem.h"
#include "FaceEventViews/CCardPicture.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CaptureCardContent.h"
#include "FaceEventViews/FaceDetailRequest.h"
#include "FaceRecords.h"
#include "TestEnvironment.h"

#include <UICommonMdl/CommonFun.h>

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Orlenta::CFaceRecogPicItem;
using Orlenta::PersonGraphicsTextItem;

namespace {

using Codes = QVector<int>;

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

QString skinPicture(const QString& skin, const QString& name)
{
    return name.isEmpty() ? QString() : TestSupport::SkinFile(name + ".png", skin);
}

bool writePicture(const QString& path, const QColor& colour, const QSize& size = QSize(60, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// The part source of the scene painted on a black image.
QImage renderScene(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

// A new item (and its children) painted alone; the item is deleted.
QImage renderAlone(QGraphicsItem* item)
{
    QGraphicsScene scene;
    scene.addItem(item);
    return renderScene(scene, item->sceneBoundingRect());
}

} // namespace

class tst_FaceCards : public QObject
{
    Q_OBJECT
private slots:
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
    void cardPictureLoadsOnce();
    void recogItemTextsAndData();
    void recogCheckBox();
    void similarityBar_data();
    void similarityBar();
    void candidateThumbnail();
    void textItemElision_data();
    void textItemElision();

private:
    void writeSettings(bool on)
    {
        const QByteArray flag = on ? "true" : "false";
        QVERIFY(m_env->WriteConfigFile(
            "SystemConfig.ini", "[NormalConfig]\nAgeValid=" + flag + "\nSexValid=" + flag +
                                    "\nExpressValid=" + flag + "\nGlassValid=" + flag + "\n"));
    }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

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
    QTest::newRow("codes beyond the count ignored")
        << recordWith(1, 30, {2, 3}, 1) << true << true << "male"
        << "male"
        << "smile" << 2 << "Smile" << true << "" << -1 << "Glass" << false;
    QTest::newRow("switches off keep the codes, not the captions")
        << recordWith(1, 30, {5, 10}) << false << false << "DustyBlue:defaultFace"
        << "Sex"
        << "disgust" << 5 << "Express" << false << "glass-no" << 10 << "Glass" << false;

    // A count above 32 must not read past the code array (the next field holds 7, "surprise").
    FaceData_info overlong = recordWith(1, 30, {});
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
    auto icon = [&skin](const QString& name) {
        return name.startsWith("DustyBlue:") ? skinPicture("DustyBlue", name.mid(10))
                                             : skinPicture(skin, name);
    };
    CaptureCardContent::Switches switches;
    switches.ageValid = switches.sexValid = switches.expressValid = switches.glassValid =
        switchesOn;

    const CaptureCardContent card = CaptureCardContent::FromRecord(record, switches, skin);
    QTEST(card.ageShown, "ageShown");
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
    record.EXPRESS_CODES[31] = 13;
    record.EVENTTYPE = 0;
    const CFaceCaptureItem item(QStringLiteral("other-event.jpg"), record, 1.0, 1.0);

    QCOMPARE(item.boundingRect(), QRectF(0, 0, 225, 165));
    QCOMPARE(item.data(Orlenta::FaceCardEventIdRole).toString(), QString("42120230102030405"));
    QCOMPARE(item.data(Orlenta::FaceCardKindRole).toInt(), int(Orlenta::FaceCaptureCard));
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
    auto paint = [&scene]() { return renderScene(scene, QRectF(0, 0, 225, 165)); };
    const QImage first = paint();
    QCOMPARE(first.pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(first.pixelColor(200, 150), QColor(35, 38, 41));
    QCOMPARE(paint(), first);

    // A new picture under the same name is shown on the next paint.
    QVERIFY(writePicture(face, Qt::blue));
    QFile file(face);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(paint().pixelColor(50, 50), QColor(Qt::blue));

    FaceData_info stranger = record;
    stranger.STRANGER = true;
    scene.addItem(new CFaceCaptureItem(QString(), stranger));
    const QImage banded = paint();
    QVERIFY(banded.pixelColor(60, 122) != QColor(Qt::blue));
    QCOMPARE(banded.pixelColor(60, 100), QColor(Qt::blue));
}

void tst_FaceCards::cardPictureLoadsOnce()
{
    const QString path = m_env->WorkDir() + "/picture.png";
    CCardPicture picture(path, QSize(30, 40));
    QVERIFY(picture.Pixmap().isNull());

    QVERIFY(writePicture(path, Qt::green));
    const QPixmap& loaded = picture.Pixmap();
    QCOMPARE(loaded.size(), QSize(30, 40));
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

    QVERIFY(QFile::remove(path));
    QVERIFY(picture.Pixmap().isNull());
    QVERIFY(CCardPicture(QString(), QSize(30, 40)).Pixmap().isNull());
}

void tst_FaceCards::recogItemTextsAndData()
{
    RecogInfo_e info;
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
    QVERIFY(!item.data(Orlenta::FaceCardRecordRole).isValid());
    QCOMPARE(item.toolTip(), QStringLiteral("张三丰"));
    QCOMPARE(TestSupport::Differences(item.GetRecogInfo(), info), QString());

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
    const QPoint inBox(21, 21);
    const QColor ticked = QImage(TestSupport::SkinFile("checkbox_select.png")).pixelColor(6, 6);
    const QColor unticked = QImage(TestSupport::SkinFile("checkbox_unselect.png")).pixelColor(6, 6);
    QVERIFY(ticked.isValid() && unticked.isValid() && ticked != unticked);

    QCOMPARE(renderScene(scene, card).pixelColor(inBox), QColor(35, 38, 41));
    item->SetCheckBoxVisible(true);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), unticked);

    item->setSelected(true);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), ticked);

    item->setSelected(true);
    QCOMPARE(spy.size(), 1);
    item->setSelected(false);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(renderScene(scene, card).pixelColor(inBox), unticked);
}

void tst_FaceCards::similarityBar_data()
{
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
    const int redEnd = 9 + int(width);
    if (width >= 1)
        QVERIFY2(image.pixelColor(redEnd - 1, 124).red() > 80, "red part of the bar");
    if (width < 206)
        QVERIFY2(image.pixelColor(redEnd + 1, 124).red() < 40, "grey rest of the band");
    // Nothing is painted right of the band.
    QCOMPARE(image.pixelColor(218, 124), QColor(35, 38, 41));
}

void tst_FaceCards::candidateThumbnail()
{
    const QString path = m_env->WorkDir() + "/candidate.png";
    QVERIFY(writePicture(path, Qt::green, QSize(40, 50)));

    const QImage plain = renderAlone(new CFaceCandidatePics(path, 0));
    QCOMPARE(plain.pixelColor(5, 100), QColor(Qt::green));
    QCOMPARE(plain.pixelColor(0, 50), QColor(Qt::green));

    auto* thumbnail = new CFaceCandidatePics(path, 60);
    QCOMPARE(thumbnail->boundingRect(), QRectF(0, 0, 92, 113));
    QVERIFY(thumbnail->shape().contains(QPointF(46, 56)));
    QVERIFY(!thumbnail->shape().contains(QPointF(0.3, 0.3)));
    QGraphicsScene scene;
    scene.addItem(thumbnail);
    thumbnail->setPos(100, 100);
    const QRectF area(100, 100, 92, 113);
    QVERIFY(renderScene(scene, area).pixelColor(5, 100) != QColor(Qt::green));

    QSignalSpy spy(thumbnail, &CFaceCandidatePics::sgnItemPos);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(QPointF(146, 150));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &press);
    QVERIFY(thumbnail->isSelected());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), path);
    QCOMPARE(renderScene(scene, area).pixelColor(0, 50), QColor(0, 176, 255));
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
        QVERIFY(text.startsWith(shown.chopped(1)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= maxWidth);
        QCOMPARE(item->toolTip(), text);
    } else {
        QCOMPARE(shown, text);
        QVERIFY(item->toolTip().isEmpty());
    }
    scene.render(&painter);
    QCOMPARE(item->toPlainText(), shown);
    painter.end();
    scene.removeItem(&parent);
}

QTEST_MAIN(tst_FaceCards)
#include "tst_FaceCards.moc"
