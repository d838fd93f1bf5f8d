/*
 * Checks that when several objects receive the same platform answer, the one with a matching
 * request acts on it and the others count it as dropped in their ledgers. One test exports
 * pictures through a simulated site that two search objects are attached to. The other passes a
 * hand-built answer straight to two library pages. Both compare the signals sent with the ledgers'
 * dropped counters.
 */
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "Search/CCaptureSearch.h"
#include "Search/CRecognitionSearchDataMgr.h"

#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/PictureExportRequest.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SimSite.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

const int64_t kFaceDevice = 31;

Sim::SiteDescription site()
{
    Sim::SiteDevice face = TestSupport::Device(kFaceDevice, QStringLiteral("Lobby face unit"),
                                               {TestSupport::Channel(1, QStringLiteral("Door"))});
    face.type = 2;
    Sim::SiteDescription d;
    d.devices = {face};
    return d;
}

} // namespace

/// Every owner of the platform's answers sees every answer; each keeps only its own.
class tst_AnswerOwners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneOwnersExportIsNotAnothers();
    void oneLibraryPagesQueryIsNotAnothers();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_AnswerOwners::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_AnswerOwners::oneOwnersExportIsNotAnothers()
{
    // The site and the resource list are declared before the two search objects, which hold on to
    // the list's address by way of SetResourceManager; locals are destroyed in reverse order, so
    // the searches go first.
    Sim::SimSite simSite(site());
    ResourceManagerList resources = simSite.Resources();
    CCaptureSearch capture;
    capture.SetResourceManager(&resources);
    CRecognitionSearchDataMgr recognition;
    recognition.SetResourceManager(&resources);
    // The signals go out on the platform thread; they are counted on this one.
    int captureExports = 0;
    int recognitionExports = 0;
    connect(
        &capture, &CCaptureSearch::sgnExportPic, this, [&] { ++captureExports; },
        Qt::QueuedConnection);
    connect(
        &recognition, &CRecognitionSearchDataMgr::sgnExportPic, this, [&] { ++recognitionExports; },
        Qt::QueuedConnection);

    PictureExportRequest request{m_env->WorkDir().toStdString(), {}};
    QCOMPARE(recognition.ExportPictures(&request), 0);
    // QTRY_COMPARE runs the event loop while it waits, which the queued connections need to
    // deliver their counts.
    QTRY_COMPARE(recognitionExports, 1);
    // Waiting for the simulator and then draining the event queue gives a wrongly sent capture
    // signal time to arrive; without it the zero below would prove little.
    QVERIFY(simSite.HalvikSdk()->Intelligent()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(captureExports, 0);
    // The dropped count of one shows that the answer did reach the capture search and was refused
    // there.
    QCOMPARE(capture.Answers().Ledger().Dropped(), uint64_t(1));
    QCOMPARE(recognition.Ledger().Dropped(), uint64_t(0));
}

void tst_AnswerOwners::oneLibraryPagesQueryIsNotAnothers()
{
    CFaceDatabaseConfig mine;
    CFaceDatabaseConfig other;
    mine.SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
    other.SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
    QSignalSpy mineAnswers(&mine, &CFaceDatabaseConfig::SignalQueryAnswer);
    QSignalSpy otherAnswers(&other, &CFaceDatabaseConfig::SignalQueryAnswer);
    // The ledger entry takes the place of a sent query, so no device is needed; the page named
    // other gets no entry.
    mine.Ledger().Add(kFaceDevice, Halvik::kMsgQueryFaceGroup);

    Halvik::QueryFaceGroupMsg answer{};
    answer.head.messageType = Halvik::kMsgQueryFaceGroup;
    answer.head.deviceId = kFaceDevice;
    // The page without a request comes first, so its refusal must not use up the answer. The
    // callback returns 0 whether the answer is taken or dropped.
    for (CFaceDatabaseConfig* page : {&other, &mine})
        QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, &answer.head, page), 0);
    QCOMPARE(mineAnswers.count(), 1);
    QCOMPARE(otherAnswers.count(), 0);
    QCOMPARE(other.Ledger().Dropped(), uint64_t(1));
    // A repeated answer is no longer the request's.
    QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, &answer.head, &mine), 0);
    QCOMPARE(mineAnswers.count(), 1);
    QCOMPARE(mine.Ledger().Dropped(), uint64_t(1));
}

QTEST_MAIN(tst_AnswerOwners)
#include "tst_AnswerOwners.moc"
