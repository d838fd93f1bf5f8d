/*
 * Exercises the static helpers behind the capture search, with no device or database. One group
 * converts between device structures and the program's own: crop boxes to pixels, counts to
 * bounded sizes, a search condition to its request and a result record to an event. The other
 * group builds the names of cached pictures and empties their folder. Counts and coordinates come
 * from the device, so out-of-range values are tested beside ordinary ones.
 */
#include "Search/CCaptureDeviceRecords.h"
#include "Search/CCaptureSearchFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace Orlenta;

/// What the capture search sends to and reads from a device, and where it keeps the pictures.
class tst_CaptureDeviceRecords : public QObject
{
    Q_OBJECT

private slots:
    void cropRect_data();
    void cropRect();
    void deviceCountsAreClamped();
    void findConditionOfACrop();
    void resultRecordBecomesAnEvent();
    void fileNames();
    void emptyCachePathTouchesNothing();
};

void tst_CaptureDeviceRecords::cropRect_data()
{
    QTest::addColumn<QVector<int>>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("crop");
    // Box edges lie on a scale of 0 to 8192 over each side of the picture, and fractions are cut
    // off: left 1000 * 640 / 8192 = 78.1 gives 78, top 2000 * 480 / 8192 = 117.2 gives 117, width
    // 2000 * 640 / 8192 = 156.25 gives 156 and height 4000 * 480 / 8192 = 234.4 gives 234.
    QTest::newRow("products truncated")
        << QVector<int>{1000, 2000, 3000, 6000} << QSize(640, 480) << QRect(78, 117, 156, 234);
    QTest::newRow("whole picture")
        << QVector<int>{0, 0, 8192, 8192} << QSize(200, 250) << QRect(0, 0, 200, 250);
    // Left -500 becomes 0, while right 9000 and the huge bottom become 8192, so the crop spans the
    // full width and runs from 4096 * 480 / 8192 = 240 to the lower edge. The bottom value times
    // 480 does not fit in 32 bits, so scaling it in int before clamping would overflow.
    QTest::newRow("edges beyond the scale clamped")
        << QVector<int>{-500, 4096, 9000, 2000000000} << QSize(640, 480) << QRect(0, 240, 640, 240);
    // A right edge left of the left edge gives a null rectangle; the edges are not swapped.
    QTest::newRow("inverted box") << QVector<int>{3000, 3000, 1000, 4000} << QSize(640, 480)
                                  << QRect();
}

void tst_CaptureDeviceRecords::cropRect()
{
    QFETCH(QVector<int>, box);
    QFETCH(QSize, picture);
    QFETCH(QRect, crop);
    // The four box values are left, top, right and bottom, in that order.
    const Halvik::DetectSmallPicFace face{1, box[0], box[1], box[2], box[3]};
    QCOMPARE(CCaptureDeviceRecords::CropRect(face, picture.width(), picture.height()), crop);
}

void tst_CaptureDeviceRecords::deviceCountsAreClamped()
{
    // Ten entries more than the limit really exist, so the cut comes from the limit and not from
    // the end of the array.
    std::vector<Halvik::DetectSmallPicFace> entries(CCaptureDeviceRecords::kMaxFaces + 10);
    Halvik::DetectSmallPicInfo_t info;
    info.faces = entries.data();
    info.faceCount = int(entries.size());
    QCOMPARE(CCaptureDeviceRecords::CopyFaces(info).size(), CCaptureDeviceRecords::kMaxFaces);
    info.faceCount = -3;
    QVERIFY(CCaptureDeviceRecords::CopyFaces(info).isEmpty());
    // A positive count with no array must also give an empty list, or the copy would read through
    // a null pointer.
    info.faces = nullptr;
    info.faceCount = 2;
    QVERIFY(CCaptureDeviceRecords::CopyFaces(info).isEmpty());

    auto page = std::make_unique<FindPageResult>();
    std::memset(page.get(), 0, sizeof(FindPageResult));
    // A page has room for 20 records, so a reported 25 is read as 20, and a negative count as
    // none.
    for (auto pair : {std::make_pair(5, 5), std::make_pair(25, 20), std::make_pair(-1, 0)}) {
        page->count = pair.first;
        QCOMPARE(CCaptureDeviceRecords::RecordCount(*page), pair.second);
    }
}

void tst_CaptureDeviceRecords::findConditionOfACrop()
{
    // These are the defaults of a fresh condition; the fill below replaces the similarity and the
    // start time.
    CaptureFindCondition c;
    QCOMPARE(c.kind, uint8_t(1));
    QCOMPARE(c.similarity, 90);
    QCOMPARE(c.time.start[0], uint16_t(1970));
    const char bytes[] = "jpeg";
    // The similarity of 130 is outside the percentage range and ends up as 100. The length of 4
    // leaves out the terminating zero of the array.
    CCaptureDeviceRecords::FillFindCondition(&c, QDateTime(QDate(2026, 12, 22), QTime(0, 0, 0)),
                                             QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), 130,
                                             bytes, 4);
    QCOMPARE(c.kind, uint8_t(1));
    QCOMPARE(c.person.pictures.size(), size_t(1));
    QCOMPARE(c.person.pictures[0].length, 4u);
    QCOMPARE(c.mode0, 0);
    QCOMPARE(c.mode1, 0);
    QCOMPARE(c.similarity, 100);
    const uint16_t start[6] = {2026, 12, 22, 0, 0, 0};
    const uint16_t end[6] = {2026, 12, 28, 23, 59, 59};
    QVERIFY(std::equal(start, start + 6, c.time.start));
    QVERIFY(std::equal(end, end + 6, c.time.end));
    QCOMPARE(c.time.options, std::vector<int32_t>{1});
    QCOMPARE(c.time.optionFlag, 1);
    // The reserved time still has its default year after the fill.
    QCOMPARE(c.time.reserved2[0], uint16_t(1970));
    QCOMPARE(c.bytes, bytes);
    QCOMPARE(c.size, 4);
}

void tst_CaptureDeviceRecords::resultRecordBecomesAnEvent()
{
    FindPageMatchRecord m;
    std::memset(&m, 0, sizeof m);
    m.sex = 2;
    m.age = 41;
    m.glasses = 1;
    m.expression = 8;
    m.similarity = 200; // a byte: read as 0..255
    const int32_t time[6] = {2026, 3, 4, 5, 6, 7};
    std::copy(time, time + 6, m.time);
    m.channel = 3;
    // The time is written with zero-padded fields, the form in which stored events keep it, so
    // both kinds of row can be shown alike.
    const FaceData_info r = CCaptureDeviceRecords::FromResult(9, m, "Hall", "/c/f.jpg", "/c/s.jpg");
    QCOMPARE(r.DEVICE_CODE, int64_t(9));
    QCOMPARE(r.SEARCH_CODE, 200);
    QCOMPARE(r.DEVICE_CHANNEL, 3);
    QCOMPARE(r.CHANNELNAME, std::string("Hall"));
    QCOMPARE(r.DETECTTIME, std::string("2026-03-04 05:06:07"));
    QCOMPARE(r.DETECT_PICPATH, std::string("/c/f.jpg"));
    QCOMPARE(r.DETECT_GLOBALPICPATH, std::string("/c/s.jpg"));
    QCOMPARE(r.SEX, 2);
    QCOMPARE(r.AGE, 41);
    // FACE_EXPRESS joins the expression and a glasses code with a plus sign: expression 8 and
    // device glasses 1 give "8+10". Device value 2 maps to code 1, and an unknown value such as 7
    // to code 0.
    QCOMPARE(r.FACE_EXPRESS, std::string("8+10"));
    // A result found on the device has no stored event behind it, hence type -1 and an empty id.
    QCOMPARE(r.EVENTTYPE, -1);
    QVERIFY(r.EVENTID.empty());
    m.glasses = 2;
    QCOMPARE(CCaptureDeviceRecords::FromResult(9, m, "", "", "").SEARCH_GLASSES, 1);
    m.glasses = 7;
    QCOMPARE(CCaptureDeviceRecords::FromResult(9, m, "", "", "").FACE_EXPRESS, std::string("8+0"));
}

void tst_CaptureDeviceRecords::fileNames()
{
    const QString folder = CCaptureSearchFiles::CacheFolder(QStringLiteral("/cache"));
    QCOMPARE(folder, QStringLiteral("/cache/FaceDetect/CaptureSearch"));
    // The expected name is the last path part before the first ".jpg", even when that stands in a
    // folder name: "/pics/gate" gives "gate". A path without ".jpg" keeps its whole file name, as
    // "door.png" does.
    QCOMPARE(CCaptureSearchFiles::CropFile(folder, QStringLiteral("/pics/gate.jpg.bak/a.jpg"), 2),
             folder + QStringLiteral("/gate-small-2.jpg"));
    QCOMPARE(CCaptureSearchFiles::CropFile(folder, QStringLiteral("/pics/door.png"), 1),
             folder + QStringLiteral("/door.png-small-1.jpg"));
    const int32_t t[6] = {2026, 1, 2, 3, 4, 5};
    // Month, day and time are padded to two places with blanks, not zeros. The find's handle comes
    // first and the record's number last.
    QCOMPARE(CCaptureSearchFiles::FacePicture(folder, 1001, t, 21),
             folder + QStringLiteral("/1001-2026- 1- 2- 3- 4- 5-21.jpg"));
    QCOMPARE(CCaptureSearchFiles::ScenePicture(folder, 1001, t, 21),
             folder + QStringLiteral("/1001-2026- 1- 2- 3- 4- 5-21-GlobalPic.jpg"));
    // The same second and place on another page or in another find: another file.
    QVERIFY(CCaptureSearchFiles::FacePicture(folder, 1001, t, 1) !=
            CCaptureSearchFiles::FacePicture(folder, 1001, t, 21));
    QVERIFY(CCaptureSearchFiles::FacePicture(folder, 1002, t, 1) !=
            CCaptureSearchFiles::FacePicture(folder, 1001, t, 1));
}

void tst_CaptureDeviceRecords::emptyCachePathTouchesNothing()
{
    // QDir takes an empty path as the current directory, so an empty cache path must stay empty
    // through each helper; otherwise emptying the folder would delete files from the working
    // directory.
    QCOMPARE(CCaptureSearchFiles::CacheFolder(QString()), QString());
    QCOMPARE(CCaptureSearchFiles::CropFile(QString(), QStringLiteral("/a.jpg"), 1), QString());
    const int32_t t[6] = {2026, 1, 2, 3, 4, 5};
    QCOMPARE(CCaptureSearchFiles::FacePicture(QString(), 1, t, 0), QString());
    QCOMPARE(CCaptureSearchFiles::EmptyFolder(QString()), 0);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const QString& name :
         {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("sub/c.jpg")}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The return value is the number of files removed. Subfolders and their contents stay, so
    // sub/c.jpg is not counted.
    QCOMPARE(CCaptureSearchFiles::EmptyFolder(dir.path()), 2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sub/c.jpg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));
}

QTEST_GUILESS_MAIN(tst_CaptureDeviceRecords)
#include "tst_CaptureDeviceRecords.moc"
