// The pure parts of the detail dialogs: reading FACE_EXPRESS, the attribute switches, candidate
// texts, the province lookup, the strip arithmetic and the record thumbnail.
#include "FaceEventViews/CandidateDetailContent.h"
#include "FaceEventViews/CaptureDetailAttributes.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "Common/FaceData_info.h"
#include "Common/XmlProvinceData.h"

#include "TestEnvironment.h"

#include <QPainter>
#include <QtTest>

using namespace Orlenta;

// Calls the helper functions behind the dialogs directly, with no dialog and no database. The
// tests share no state and can run in any order; most are tables of input and expected result.
class tst_DetailDialogContent : public QObject
{
    Q_OBJECT

private slots:
    void pickFaceExpressCodes_data();
    void pickFaceExpressCodes();
    void attributeSwitches_data();
    void attributeSwitches();
    void cellCaptions();
    void candidateTexts();
    void provinceName_data();
    void provinceName();
    void stripCandidateCount_data();
    void stripCandidateCount();
    void stripItemPositions();
    void eventTime();
    void recordThumbnail();
};

// The codes fall into two kinds by value: 1, 10 and 14 are glasses, while 5, 7, 8, 9 and 11 are
// expressions. Each kind has its own result, and -1 means that no code of that kind was found.
void tst_DetailDialogContent::pickFaceExpressCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expression");
    QTest::addColumn<int>("glasses");
    QTest::newRow("single code") << "05" << 5 << -1;
    QTest::newRow("glasses and laugh") << "+01+09" << 9 << 1;
    QTest::newRow("later expression wins") << "+09+11" << 11 << -1;
    // 14 is taken first and then replaced by 10. The 05 between them goes to the other result and
    // disturbs neither.
    QTest::newRow("later glasses wins") << "+14+05+10" << 5 << 10;
    QTest::newRow("empty") << "" << -1 << -1;
    // 15, 0 and -3 all lie outside the known codes. They leave both results at -1 and don't end
    // the reading.
    QTest::newRow("out of range skipped") << "+15+00+-3" << -1 << -1;
    // The leading plus sign and the leading zero are both optional.
    QTest::newRow("capture search form") << "8+10" << 8 << 10;
    // The unreadable part is passed over and the code after it still counts.
    QTest::newRow("not a number") << "+ab+07" << 7 << -1;
}

void tst_DetailDialogContent::pickFaceExpressCodes()
{
    QFETCH(QString, text);
    QFETCH(int, expression);
    QFETCH(int, glasses);
    const FaceExpressCodes codes = PickFaceExpressCodes(text);
    QCOMPARE(codes.expressionCode, expression);
    QCOMPARE(codes.glassesCode, glasses);
}

void tst_DetailDialogContent::attributeSwitches_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("shown");
    QTest::newRow("value and switch") << 2 << true << true;
    QTest::newRow("switch off") << 2 << false << false;
    QTest::newRow("value 0") << 0 << true << false;
    // The test is for non-zero, so -1 counts as a value for sex, beard, race and mask. The age is
    // stricter, as the test function shows.
    QTest::newRow("negative value") << -1 << true << true;
}

void tst_DetailDialogContent::attributeSwitches()
{
    QFETCH(int, value);
    QFETCH(bool, valid);
    QFETCH(bool, shown);
    FaceData_info e;
    // One value goes into all five fields, so a single table row covers every attribute.
    e.SEX = e.BEARD = e.RACE = e.MASK = value;
    e.AGE = value;
    AttributeSettings s;
    s.sexValid = s.ageValid = s.beardValid = s.raceValid = s.maskValid = valid;
    // The last argument tells whether a picture for the expression could be loaded. It doesn't
    // matter for the five attributes checked first.
    const CaptureAttributeSwitches on = ComputeAttributeSwitches(e, s, false);
    QCOMPARE(on.sex, shown);
    QCOMPARE(on.beard, shown);
    QCOMPARE(on.race, shown);
    QCOMPARE(on.mask, shown);
    // The age needs a positive number, not just a non-zero one.
    QCOMPARE(on.age, shown && value > 0);

    // Expression: a loaded picture and the switch. Glasses: any feature text and the switch,
    // even without a glasses code in it.
    s.expressValid = s.glassValid = true;
    QVERIFY(!ComputeAttributeSwitches(e, s, false).expression);
    QVERIFY(ComputeAttributeSwitches(e, s, true).expression);
    // GlassValid is on, but FACE_EXPRESS is still empty at this point, and that alone keeps the
    // glasses cell off.
    QVERIFY(!ComputeAttributeSwitches(e, s, true).glasses);
    // 05 is an expression code only. Any text is enough to switch the glasses cell on, and this is
    // how the dialog comes to show an empty glasses picture.
    e.FACE_EXPRESS = "05";
    QVERIFY(ComputeAttributeSwitches(e, s, true).glasses);
    s.glassValid = false;
    QVERIFY(!ComputeAttributeSwitches(e, s, true).glasses);
}

// Codes 0 and 1 keep the cell's caption and others name a value. Only these two count: -1 is not
// treated as unknown here.
void tst_DetailDialogContent::cellCaptions()
{
    QVERIFY(UsesCellCaption(0));
    QVERIFY(UsesCellCaption(1));
    QVERIFY(!UsesCellCaption(2));
    QVERIFY(!UsesCellCaption(-1));
}

void tst_DetailDialogContent::candidateTexts()
{
    using namespace CandidateDetailContent;
    QCOMPARE(GenderText(1), QString("male"));
    QCOMPARE(GenderText(2), QString("Female"));
    QCOMPARE(GenderText(0), QString("Unknown"));
    // Codes past the known ones are handled like 0 and give a text, never an empty string.
    QCOMPARE(GenderText(3), QString("Unknown"));
    QCOMPARE(CardTypeText(1), QString("Identity Card"));
    QCOMPARE(CardTypeText(2), QString("Passport"));
    QCOMPARE(CardTypeText(0), QString("Unknown"));
    QCOMPARE(AddressText("Hebei", "Tangshan"), QString("Hebei-Tangshan"));
}

void tst_DetailDialogContent::provinceName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("province");
    QTest::newRow("city of a province") << "Tangshan"
                                        << "Hebei";
    // A province name is found as well as a city name, so a stored value may be either.
    QTest::newRow("province itself") << "Hebei"
                                     << "Hebei";
    // The result is the name the table holds for the entry, which need not be the stored spelling.
    QTest::newRow("untranslated name") << "Shaanxi"
                                       << "SHANXI1";
    // When a city name stands in more than one list, the earliest list decides, so the order of
    // the table matters.
    QTest::newRow("first list wins") << "Fuzhou"
                                     << "Fujian";
    // The comparison is exact. A name without a match is handed back unchanged, so the dialog
    // still has something to show.
    QTest::newRow("case matters") << "tangshan"
                                  << "tangshan";
    QTest::newRow("unknown stays") << "Atlantis"
                                   << "Atlantis";
}

void tst_DetailDialogContent::provinceName()
{
    QFETCH(QString, stored);
    QFETCH(QString, province);
    // The built-in list is used, so the test needs no province file on disk.
    const XmlProvinceData table;
    QCOMPARE(CandidateDetailContent::ProvinceName(table.GetBuiltInProvinceList(), stored),
             province);
}

// The count is the smallest of the announced number, the stored rows and 49, and never below 0.
// For example, 60 announced with 3 rows gives 3, 60 with 60 gives 49, and -4 gives 0.
void tst_DetailDialogContent::stripCandidateCount_data()
{
    QTest::addColumn<int>("candidateNum");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("count");
    QTest::newRow("8 of 8") << 8 << 8 << 8;
    QTest::newRow("60 of 60") << 60 << 60 << 49;
    QTest::newRow("more announced than stored") << 60 << 3 << 3;
    QTest::newRow("fewer announced than stored") << 2 << 5 << 2;
    QTest::newRow("none announced") << 0 << 5 << 0;
    QTest::newRow("negative number") << -4 << 5 << 0;
    QTest::newRow("no rows") << 5 << 0 << 0;
}

void tst_DetailDialogContent::stripCandidateCount()
{
    QFETCH(int, candidateNum);
    QFETCH(int, rows);
    QFETCH(int, count);
    QCOMPARE(CandidateDetailContent::StripCandidateCount(candidateNum, rows), count);
}

// The last argument moves the items to the right: with 5 the first one goes from 8 to 13. The
// steps between items are not all equal, as 13, 113 and 214 show, so a position can't be had by
// adding a fixed width.
void tst_DetailDialogContent::stripItemPositions()
{
    using CandidateDetailContent::StripItemPosition;
    QCOMPARE(StripItemPosition(0, 92, 0), QPointF(8, 12));
    QCOMPARE(StripItemPosition(0, 92, 5), QPointF(13, 12));
    QCOMPARE(StripItemPosition(1, 92, 5), QPointF(113, 12));
    QCOMPARE(StripItemPosition(2, 92, 5), QPointF(214, 12));
    // Item 7 starts beyond the 700 pixels of the visible strip.
    QCOMPARE(StripItemPosition(6, 92, 0).x(), 642.0);
    QVERIFY(StripItemPosition(7, 92, 0).x() > 700);
}

void tst_DetailDialogContent::eventTime()
{
    using namespace DetailDialogPictures;
    // The result is in local time, as the expected value is built without a time zone.
    const QDateTime t = EventTime("2024-03-05 07:08:09");
    QCOMPARE(t, QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    // Only the form with a space between date and time is read. Other text gives an invalid time
    // and not a guess, so callers can test isValid().
    QVERIFY(!EventTime("2024-03-05T07:08:09").isValid());
    QVERIFY(!EventTime("").isValid());
}

void tst_DetailDialogContent::recordThumbnail()
{
    // The other tests here do without an environment. This one works with a picture of the skin,
    // reached by a relative path.
    TestSupport::TestEnvironment env;
    using namespace DetailDialogPictures;
    QImage scene(100, 75, QImage::Format_ARGB32);
    scene.fill(QColor(40, 120, 200));
    const QPixmap thumbnail = QPixmap::fromImage(scene);

    // The second argument is the paused state; false gives the icon for a running player.
    const QImage playing = ComposeRecordThumbnail(thumbnail, false);
    const QImage paused = ComposeRecordThumbnail(thumbnail, true);
    QCOMPARE(playing.size(), QSize(100, 75));
    QCOMPARE(playing.format(), QImage::Format_ARGB32_Premultiplied);
    // Outside the icon square at (25, 13) the thumbnail shows unchanged.
    QCOMPARE(playing.pixel(5, 5), scene.pixel(5, 5));
    QCOMPARE(paused.pixel(90, 70), scene.pixel(90, 70));
    // The two icons differ, and each changes the thumbnail where it is drawn.
    QVERIFY(playing != paused);
    // Images of different formats never compare equal, so without this conversion the check below
    // would pass even if no icon had been drawn.
    const QImage plain = scene.convertToFormat(playing.format());
    // The 49 x 49 icon sits in the middle of the 100 x 75 thumbnail: (100 - 49) / 2 gives 25 and
    // (75 - 49) / 2 gives 13. It covers x 25 to 73 and y 13 to 61, so the pixels at (5, 5) and
    // (90, 70) lie outside.
    QVERIFY(playing.copy(25, 13, 49, 49) != plain.copy(25, 13, 49, 49));

    // The icon is the top (playing) or bottom (paused) square of the play-bar picture.
    const QPixmap bar("./Skin/DustyBlue/Orlenta/Orlenta/playbar.png");
    // Two squares of 49 x 49 stacked on each other. Another picture size would shift the cut made
    // below.
    QCOMPARE(bar.size(), QSize(49, 98));
    QImage expected(100, 75, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter p(&expected);
    p.drawPixmap(0, 0, thumbnail);
    // Set only after the thumbnail is drawn: the icon is blended with the scene beneath it and
    // doesn't cover it. Drawing in another order would give other pixels.
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    p.drawPixmap(25, 13, bar.copy(0, 49, 49, 49));
    // The painter has to let go of the image before it is compared.
    p.end();
    QCOMPARE(paused, expected);

    // Without a thumbnail there is no picture at all, not a lone icon on an empty ground.
    QVERIFY(ComposeRecordThumbnail(QPixmap(), true).isNull());
}

QTEST_MAIN(tst_DetailDialogContent)
#include "tst_DetailDialogContent.moc"
