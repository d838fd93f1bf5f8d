/*
 * Feeds hand-built platform messages to CCaptureFindAnswers and checks which it takes. An Expect
 * call records a request, and Read compares a message with the recorded ones: a match fills an
 * Answer and returns true, while a stranger returns false and raises the ledger's dropped count. A
 * find runs from ExpectStart through the start answer to pages, whose requests are collected with
 * TakePage, and closes with EndFind. Answers must own what they carry, because the message's
 * memory ends with the callback.
 */
#include "Search/CCaptureFindAnswers.h"

#include <Halvik/FaceFindMessages.h>

#include <QtTest>

#include <cstring>
#include <memory>

using Orlenta::CCaptureFindAnswers;

namespace {

const int64_t kDevice = 31;

/// A 515 message over a page of count records.
struct PageMessage
{
    // The count is stored as given, but at most 20 records get a path, the number a page holds.
    // PageMessage(25) thus claims 25 records and fills 20, as a faulty device might.
    explicit PageMessage(int count)
        : page(std::make_unique<FindPageResult>()), paths(size_t(std::max(count, 0)))
    {
        std::memset(page.get(), 0, sizeof(FindPageResult));
        page->count = count;
        for (int i = 0; i < std::min(count, 20); ++i) {
            // The vector has its final size before this loop and does not grow, so the c_str
            // pointers stored in the page stay valid as long as this object lives.
            paths[size_t(i)] = "/snap/" + std::to_string(i) + ".jpg";
            page->persons[i].photoPath = paths[size_t(i)].c_str();
        }
        message.messageType = Halvik::kMsgFindFacePage;
        message.tag1 = 1;
        message.tag2 = 0;
        message.deviceId = kDevice;
        // This points into the object itself, so a PageMessage must not be moved or copied after
        // construction.
        message.link = &link;
        message.page = page.get();
    }
    const Halvik::HalvikCBMessage* Head() const
    {
        // The cast relies on the page message beginning with the same fields as the common header,
        // messageType first among those Read needs to tell messages apart.
        return reinterpret_cast<const Halvik::HalvikCBMessage*>(&message);
    }

    std::unique_ptr<FindPageResult> page;
    std::vector<std::string> paths;
    Halvik::FindPageLink link{};
    Halvik::FindFacePageMsg message{};
};

} // namespace

/// Which platform answers the capture page takes, and what it copies out of them.
class tst_CaptureFindAnswers : public QObject
{
    Q_OBJECT

private slots:
    void pagesOnlyWithTheCaptureTags_data();
    void pagesOnlyWithTheCaptureTags();
    void pageCopyOwnsItsTexts();
    void startAnswers();
    void picturesByTheirOwnPath();
    void detectionOnlyWhenAsked();
};

void tst_CaptureFindAnswers::pagesOnlyWithTheCaptureTags_data()
{
    QTest::addColumn<int>("tag1");
    QTest::addColumn<int>("tag2");
    QTest::addColumn<int>("linkState");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("taken");
    // The first row is the one accepted combination; each later row departs from it in the tags,
    // the link state, the device or the result, so a refusal points to one check.
    QTest::newRow("capture search's page") << 1 << 0 << 0 << qint64(kDevice) << 0 << true;
    QTest::newRow("detail dialog's tags") << 0 << 1 << 0 << qint64(kDevice) << 0 << false;
    QTest::newRow("person search's tags") << 0 << 0 << 0 << qint64(kDevice) << 0 << false;
    QTest::newRow("page of no find") << 1 << 0 << 6 << qint64(kDevice) << 0 << false;
    QTest::newRow("another device") << 1 << 0 << 0 << qint64(99) << 0 << false;
    QTest::newRow("error result") << 1 << 0 << 0 << qint64(kDevice) << -4 << false;
}

void tst_CaptureFindAnswers::pagesOnlyWithTheCaptureTags()
{
    QFETCH(int, tag1);
    QFETCH(int, tag2);
    QFETCH(int, linkState);
    QFETCH(qint64, device);
    QFETCH(int, result);
    QFETCH(bool, taken);
    CCaptureFindAnswers answers;
    // The start fixes the device of the find. ExpectPage takes no device of its own, which is why
    // a page from device 99 is refused.
    answers.ExpectStart(kDevice);
    const auto request = answers.ExpectPage(CCaptureFindAnswers::PageUse::Shown, 0);
    PageMessage m(3);
    m.message.tag1 = tag1;
    m.message.tag2 = tag2;
    m.link.state = linkState;
    m.message.deviceId = device;
    m.message.result = result;
    CCaptureFindAnswers::Answer a;
    QCOMPARE(answers.Read(m.Head(), &a), taken);
    QCOMPARE(answers.Ledger().Dropped(), uint64_t(taken ? 0 : 1));
    if (taken)
        QCOMPARE(a.request, request);
    // Without an awaited page even the page's own tags are not taken.
    answers.ForgetPages();
    // All fields return to the accepted values, so the missing request is the one reason left for
    // refusal.
    m.message.tag1 = 1;
    m.message.tag2 = 0;
    m.link.state = 0;
    m.message.deviceId = kDevice;
    m.message.result = 0;
    CCaptureFindAnswers::Answer late;
    QVERIFY(!answers.Read(m.Head(), &late));
    // In the accepted row the page was read but its request not yet collected; ForgetPages
    // discards that request too.
    QVERIFY(!answers.TakePage(request, nullptr));
}

void tst_CaptureFindAnswers::pageCopyOwnsItsTexts()
{
    CCaptureFindAnswers answers;
    answers.ExpectStart(kDevice);
    const auto request = answers.ExpectPage(CCaptureFindAnswers::PageUse::ExportAll, 40);
    auto m = std::make_unique<PageMessage>(25); // more than a page holds
    CCaptureFindAnswers::Answer a;
    QVERIFY(answers.Read(m->Head(), &a));
    // Destroying the message here makes any text still borrowed from it a dangling pointer, which
    // the checks below would meet.
    m.reset(); // the message's texts are gone once the callback returns
    QCOMPARE(a.kind, CCaptureFindAnswers::Page);
    QCOMPARE(a.facePaths.size(), 20);
    QCOMPARE(a.facePaths.at(19), QByteArray("/snap/19.jpg"));
    // The copied records have their path pointers cleared, so no reader can follow them into the
    // freed message; the paths live on in facePaths.
    for (const FindPagePersonRecord& person : a.page->persons)
        QVERIFY(!person.photoPath);
    CCaptureFindAnswers::PageRequest asked;
    // TakePage returns what the request was made for, here ExportAll from record 40, and removes
    // it, so a second call with the same request fails.
    QVERIFY(answers.TakePage(a.request, &asked));
    QCOMPARE(a.request, request);
    QVERIFY(asked.use == CCaptureFindAnswers::PageUse::ExportAll);
    QCOMPARE(asked.first, 40);
    QVERIFY(!answers.TakePage(a.request, nullptr));
}

void tst_CaptureFindAnswers::startAnswers()
{
    CCaptureFindAnswers answers;
    Halvik::StartFindFaceMsg start{};
    start.head.messageType = Halvik::kMsgStartFindFace;
    start.head.deviceId = kDevice;
    start.handle = 1001;
    start.total = 45;
    CCaptureFindAnswers::Answer a;
    QVERIFY(!answers.Read(&start.head, &a)); // no find started
    answers.ExpectStart(kDevice);
    QVERIFY(answers.Read(&start.head, &a));
    QCOMPARE(a.handle, int64_t(1001));
    QCOMPARE(a.total, 45);

    // A total of -1 in 513 only keeps the handle; 530 then brings the total.
    start.handle = 1002;
    // The start request is still open although it was answered above: it lasts until
    // StartAnswered, so this second start message replaces the handle without a new ExpectStart.
    start.total = -1;
    CCaptureFindAnswers::Answer none;
    QVERIFY(!answers.Read(&start.head, &none));
    QCOMPARE(answers.Handle(), int64_t(1002));
    Halvik::FindFaceTotalMsg total{};
    total.messageType = Halvik::kMsgFindFaceTotal;
    total.total = -1;
    CCaptureFindAnswers::Answer failed;
    // The total message carries no handle, so the answer takes 1002 from the start message. A
    // total of -1 is passed on here, since no later message would bring a better one.
    QVERIFY(answers.Read(reinterpret_cast<const Halvik::HalvikCBMessage*>(&total), &failed));
    QCOMPARE(failed.handle, int64_t(1002));
    QCOMPARE(failed.total, -1);
    answers.StartAnswered();
    CCaptureFindAnswers::Answer late;
    QVERIFY(!answers.Read(reinterpret_cast<const Halvik::HalvikCBMessage*>(&total), &late));
    // The two drops are the start before any request and the total after StartAnswered. The start
    // message with total -1 returned false too but was used, so it does not count.
    QCOMPARE(answers.Ledger().Dropped(), uint64_t(2));

    // Pages of the find go to the device it was started on, with its handle.
    answers.ExpectStart(kDevice);
    start.total = 45;
    QVERIFY(answers.Read(&start.head, &a));
    answers.ExpectPage(CCaptureFindAnswers::PageUse::Shown, 0);
    // Looking up the page request by handle 1002 gives the same entry as the oldest one for the
    // device, so the request was recorded under the find's handle.
    QCOMPARE(answers.Ledger().MatchHandle(kDevice, Halvik::kMsgFindFacePage, 1002),
             answers.Ledger().MatchOldest(kDevice, Halvik::kMsgFindFacePage));
    // The page request is still unanswered at this point; ending the find clears it along with the
    // handle.
    answers.EndFind();
    QCOMPARE(answers.Handle(), int64_t(0));
    QCOMPARE(answers.Ledger().PendingCount(), 0);
}

void tst_CaptureFindAnswers::picturesByTheirOwnPath()
{
    CCaptureFindAnswers answers;
    answers.ExpectStart(kDevice);
    answers.ExpectDownload(QStringLiteral("/cache/2026-1-2-3-4-5-0.jpg"));
    Halvik::DownloadPictureMsg download{};
    download.head.messageType = Halvik::kMsgDownloadPicture;
    download.head.deviceId = kDevice;
    // Device, message type and remote picture all fit, so the local path alone tells the two
    // owners' downloads apart.
    download.request = {"/snap/0.jpg", "/elsewhere/0.jpg"}; // another owner's download
    CCaptureFindAnswers::Answer a;
    QVERIFY(!answers.Read(&download.head, &a));
    download.request.localPath = "/cache/2026-1-2-3-4-5-0.jpg";
    QVERIFY(answers.Read(&download.head, &a));
    QCOMPARE(a.kind, CCaptureFindAnswers::Download);
    QCOMPARE(a.localPath, QStringLiteral("/cache/2026-1-2-3-4-5-0.jpg"));
    CCaptureFindAnswers::Answer again;
    QVERIFY(!answers.Read(&download.head, &again)); // one answer per request
    QCOMPARE(answers.Ledger().Dropped(), uint64_t(2));
}

void tst_CaptureFindAnswers::detectionOnlyWhenAsked()
{
    CCaptureFindAnswers answers;
    std::vector<Halvik::DetectSmallPicFace> faces(100, {1, 0, 0, 10, 10});
    Halvik::DetectFaceMsg detect{};
    detect.head.messageType = Halvik::kMsgDetectFace;
    detect.head.deviceId = kDevice;
    detect.info.faceCount = 100;
    detect.info.faces = faces.data();
    CCaptureFindAnswers::Answer a;
    QVERIFY(!answers.Read(&detect.head, &a));
    answers.ExpectDetect(kDevice);
    QVERIFY(answers.Read(&detect.head, &a));
    // The message really has 100 faces; the copy and the count in info are cut to the same 64, so
    // a loop over either stays within the list.
    QCOMPARE(a.faces.size(), 64); // clamped
    QCOMPARE(a.info.faceCount, 64);
    // The array belongs to the message, so the copied info must not keep its address; the faces
    // are read from a.faces.
    QVERIFY(!a.info.faces);
    CCaptureFindAnswers::Answer again;
    QVERIFY(!answers.Read(&detect.head, &again)); // one answer per request

    // Export answers are taken with their failure, only when an export was asked.
    Halvik::ExportPicMsg exported{};
    exported.head.messageType = Halvik::kMsgExportPicture;
    // A failed page is dropped, but a failed export is taken with ok false, so that whoever asked
    // learns of it. The header's device stays 0, as ExpectExport names none.
    exported.head.result = -1;
    exported.files = {"/pictures/a.jpg"};
    CCaptureFindAnswers::Answer e;
    QVERIFY(!answers.Read(&exported.head, &e));
    answers.ExpectExport();
    QVERIFY(answers.Read(&exported.head, &e));
    QVERIFY(!e.ok);
    QCOMPARE(e.files, QVector<QString>{"/pictures/a.jpg"});
}

QTEST_GUILESS_MAIN(tst_CaptureFindAnswers)
#include "tst_CaptureFindAnswers.moc"
