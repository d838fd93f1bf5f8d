#include "AnswerLog.h"
#include "SiteBuilders.h"

#include <Sim/FaceLibraryFile.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SimSite.h>

#include <Halvik/FaceLibraryMessages.h>

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cstring>
#include <vector>

namespace {

using Sim::SiteDevice;
using Sim::SiteLibrary;

/// What a callback copied out of one answer.
struct Answer
{
    uint32_t type = 0;
    int result = 0;
    int64_t device = 0;
    int operation = 0;
    std::string groupId;
    std::vector<Halvik::FaceLibraryGroupRecord> groups;
    int64_t handle = 0;
    std::string echoedGroup;
    std::string echoedPath;
    int progress = 0;
    int state = 0;
    QByteArray chunk;
    int32_t token = 0;
};

Answer copyAnswer(const Halvik::HalvikCBMessage* message)
{
    Answer a;
    a.type = message->messageType;
    a.result = message->result;
    switch (a.type) {
    case Halvik::kMsgQueryFaceGroup: {
        auto* m = reinterpret_cast<const Halvik::QueryFaceGroupMsg*>(message);
        a.device = m->head.deviceId;
        a.groupId = m->groupId;
        a.groups = m->groups;
        break;
    }
    case Halvik::kMsgOperateFaceGroup: {
        auto* m = reinterpret_cast<const Halvik::OperateFaceGroupMsg*>(message);
        a.device = m->head.deviceId;
        a.operation = m->operation;
        a.groupId = m->groupId;
        a.echoedGroup = m->group.groupId;
        break;
    }
    case Halvik::kMsgImportStarted: {
        auto* m = reinterpret_cast<const Halvik::ImportStartedMsg*>(message);
        a.device = m->head.deviceId;
        a.handle = m->handle;
        a.echoedGroup = m->task.groupId;
        a.echoedPath = m->task.path ? m->task.path : "";
        break;
    }
    case Halvik::kMsgExportStarted: {
        auto* m = reinterpret_cast<const Halvik::ExportStartedMsg*>(message);
        a.device = m->head.deviceId;
        a.handle = m->handle;
        a.echoedGroup = m->task.groupId;
        break;
    }
    case Halvik::kMsgImportProgress: {
        auto* m = reinterpret_cast<const Halvik::ImportProgressMsg*>(message);
        a.progress = m->progress;
        a.state = m->state;
        break;
    }
    case Halvik::kMsgExportProgress: {
        auto* m = reinterpret_cast<const Halvik::ExportProgressMsg*>(message);
        a.progress = m->progress;
        a.state = m->state;
        if (m->data && m->length > 0)
            a.chunk = QByteArray(m->data, m->length);
        break;
    }
    case Halvik::kMsgReAbstractGroup:
        a.token = reinterpret_cast<const Halvik::GroupReAbstractMsg*>(message)->token;
        break;
    case Halvik::kMsgReAbstractProgress: {
        auto* m = reinterpret_cast<const Halvik::ReAbstractProgressMsg*>(message);
        a.progress = m->percent;
        a.token = m->token;
        break;
    }
    default:
        a.device = message->deviceId;
        break;
    }
    return a;
}

using Answers = TestSupport::AnswerLog<Answer>;
const Halvik::HalvikCallback keepAnswer = Answers::Keep<copyAnswer>;

const int64_t kBigDevice = 9007199254740993LL;

SiteDevice faceDevice(qint64 id, int type, QList<SiteLibrary> libraries)
{
    SiteDevice device;
    device.id = id;
    device.type = type;
    device.libraries = libraries;
    return device;
}

SiteLibrary library(const QString& id, const QString& name, int persons,
                    QList<QPair<int, int>> channels = {})
{
    SiteLibrary l;
    l.id = id;
    l.name = name;
    l.persons = persons;
    l.channels = channels;
    return l;
}

Halvik::FaceDBImportTask_t importTask(const QString& path, const char* password,
                                      char (&buffer)[Halvik::FaceDBImportTask_t::kPathBufferSize])
{
    Halvik::FaceDBImportTask_t task;
    std::strcpy(task.groupId, "2");
    std::strncpy(task.password, password, sizeof(task.password) - 1);
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(buffer, 0, sizeof(buffer));
    std::memcpy(buffer, encoded.constData(), size_t(qMin(encoded.size(), 127)));
    task.path = buffer;
    return task;
}

Halvik::FaceDBExportTask_t exportTask(const char* groupId, const char* password)
{
    Halvik::FaceDBExportTask_t task;
    std::strncpy(task.groupId, groupId, sizeof(task.groupId) - 1);
    std::strncpy(task.password, password, sizeof(task.password) - 1);
    return task;
}

} // namespace

class tst_SimFaceLibraries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queryAnswersEachDeviceWithItsOwnLibraries();
    void operationsAddModifyDelete();
    void channelsBindUnbindAndLinkage();
    void exportThenImportRestoresTheLibrary();
    void importOutcomes_data();
    void importOutcomes();
    void importStallsAtFullProgressUntilStopped();
    void droppedAndScriptedAnswers();
    void reExtractionReportsProgressUntilStopped();
    void libraryFileResistsTampering();
    void demoSiteDevicesKeepTheirLibraries();

private:
    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    Answers m_answers;
    QByteArray exportLibrary(int64_t device, const char* groupId, const char* password);
};

void tst_SimFaceLibraries::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_answers.Clear();
    m_sim->Import()->SetStepMs(0);
    m_sim->Export()->SetStepMs(0);
    m_sim->ReAbstract()->SetStepMs(0);
    m_sim->Libraries()->Seed(
        {faceDevice(7, 2, {library("1", "VIP", 2, {{0, 85}}), library("3", "Staff", 1)}),
         faceDevice(kBigDevice, 1, {library("1", QString::fromUtf8("黑名单"), 3)}),
         faceDevice(9, 4, {library("1", "not a face device", 1)})});
    QCOMPARE(m_sim->RegisterCallback(keepAnswer, &m_answers), 0);
}

void tst_SimFaceLibraries::cleanup()
{
    m_sim->UnregisterCallback(keepAnswer, &m_answers);
    m_sim.reset();
}

void tst_SimFaceLibraries::queryAnswersEachDeviceWithItsOwnLibraries()
{
    std::string all;
    std::string one = "1";
    QCOMPARE(m_sim->QueryFaceGroup(7, &all), 0);
    QCOMPARE(m_sim->QueryFaceGroup(kBigDevice, &one), 0);
    QCOMPARE(m_sim->QueryFaceGroup(9, &all), 0);
    QCOMPARE(m_sim->QueryFaceGroup(7, nullptr), -1);
    QVERIFY(m_sim->WaitIdle(10000));
    const auto answers = m_answers.Of(Halvik::kMsgQueryFaceGroup);
    QCOMPARE(answers.size(), size_t(3));

    QCOMPARE(answers[0].device, int64_t(7));
    QCOMPARE(answers[0].result, 0);
    QCOMPARE(answers[0].groups.size(), size_t(2));
    const Halvik::FaceLibraryGroupRecord& vip = answers[0].groups[0];
    QCOMPARE(vip.deviceId, int64_t(7));
    QCOMPARE(vip.groupId, std::string("1"));
    QCOMPARE(vip.groupName, std::string("VIP"));
    QCOMPARE(vip.personCount, 2);
    QCOMPARE(vip.channelIds, std::vector<int>{0});
    QCOMPARE(vip.thresholds, std::vector<int>{85});

    QCOMPARE(answers[1].device, kBigDevice);
    QCOMPARE(answers[1].groupId, std::string("1"));
    QCOMPARE(answers[1].groups.size(), size_t(1));
    QCOMPARE(answers[1].groups[0].deviceId, kBigDevice);
    QCOMPARE(answers[1].groups[0].personCount, 3);
    // The name travels in the local 8-bit encoding.
    QCOMPARE(QTextCodec::codecForName("GBK")->toUnicode(answers[1].groups[0].groupName.c_str()),
             QString::fromUtf8("黑名单"));

    QCOMPARE(answers[2].result, -1); // type 4 keeps no libraries
}

void tst_SimFaceLibraries::operationsAddModifyDelete()
{
    Halvik::FaceLibraryGroupRecord record;
    record.groupName = "Visitors";
    record.blacklist = 1;
    std::string empty;
    QCOMPARE(m_sim->OperateFaceGroup(7, Halvik::FaceGroupAdd, &record, &empty), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    auto answers = m_answers.Of(Halvik::kMsgOperateFaceGroup);
    QCOMPARE(answers.size(), size_t(1));
    QCOMPARE(answers[0].result, 0);
    QCOMPARE(answers[0].operation, 1);
    QCOMPARE(answers[0].groupId, std::string("4")); // after the highest id, 3
    QCOMPARE(answers[0].echoedGroup, std::string("4"));

    record.groupName = "Guests";
    std::string added = "4";
    std::string missing = "99";
    QCOMPARE(m_sim->OperateFaceGroup(7, Halvik::FaceGroupModify, &record, &added), 0);
    QCOMPARE(m_sim->OperateFaceGroup(7, Halvik::FaceGroupModify, &record, &missing), 0);
    QCOMPARE(m_sim->OperateFaceGroup(7, 9, &record, &added), 0);
    QCOMPARE(m_sim->OperateFaceGroup(7, Halvik::FaceGroupDelete, nullptr, &added), -1);
    QVERIFY(m_sim->WaitIdle(10000));
    answers = m_answers.Of(Halvik::kMsgOperateFaceGroup);
    QCOMPARE(answers.size(), size_t(4));
    QCOMPARE(answers[1].result, 0);
    QCOMPARE(answers[2].result, -1);
    QCOMPARE(answers[3].result, -1);
    QCOMPARE(answers[3].operation, 9);

    Sim::StoredLibrary stored;
    QVERIFY(m_sim->Libraries()->Library(7, "4", &stored));
    QCOMPARE(stored.name, std::string("Guests"));
    QCOMPARE(stored.blacklist, 1);

    // Equal ids on two devices are two libraries: deleting one leaves the other.
    std::string one = "1";
    QCOMPARE(m_sim->OperateFaceGroup(kBigDevice, Halvik::FaceGroupDelete, &record, &one), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QVERIFY(!m_sim->Libraries()->Library(kBigDevice, "1", nullptr));
    QVERIFY(m_sim->Libraries()->Library(7, "1", nullptr));
}

void tst_SimFaceLibraries::channelsBindUnbindAndLinkage()
{
    std::string vip = "1";
    std::vector<Halvik::GroupChannelBind_t> bind = {{0, 90, 0}, {2, 70, 0}};
    QCOMPARE(m_sim->BindGroupChannels(7, &vip, &bind), 0);
    std::vector<Halvik::GroupChannelBind_t> unbind = {{0, -1, 0}};
    QCOMPARE(m_sim->UnbindGroupChannels(7, &vip, &unbind), 0);
    std::vector<Halvik::GroupChannelBind_t> bad = {{1, 101, 0}};
    QCOMPARE(m_sim->BindGroupChannels(7, &vip, &bad), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QCOMPARE(m_answers.Of(Halvik::kMsgBindGroupChannels).at(0).result, 0);
    QCOMPARE(m_answers.Of(Halvik::kMsgUnbindGroupChannels).at(0).result, 0);
    QCOMPARE(m_answers.Of(Halvik::kMsgBindGroupChannels).at(1).result, -1);
    Sim::StoredLibrary stored;
    QVERIFY(m_sim->Libraries()->Library(7, "1", &stored));
    QCOMPARE(stored.channelIds, std::vector<int>{2});
    QCOMPARE(stored.thresholds, std::vector<int>{70});

    // Device-wide defence: listed libraries get channel 0 with their threshold, the rest none.
    Halvik::FaceGroupLinkRequest link;
    link.groupIds = {"3"};
    link.thresholds = {66};
    QCOMPARE(m_sim->SetGroupLinkage(7, 1, &link), 0);
    Halvik::FaceGroupLinkRequest unknown;
    unknown.groupIds = {"42"};
    unknown.thresholds = {50};
    QCOMPARE(m_sim->SetGroupLinkage(7, 1, &unknown), 0);
    QCOMPARE(m_sim->SetGroupLinkage(7, 2, &link), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    const auto linkage = m_answers.Of(Halvik::kMsgGroupLinkage);
    QCOMPARE(linkage.size(), size_t(3));
    QCOMPARE(linkage[0].result, 0);
    QCOMPARE(linkage[1].result, -1);
    QCOMPARE(linkage[2].result, -1);
    QVERIFY(m_sim->Libraries()->Library(7, "1", &stored));
    QVERIFY(stored.channelIds.empty());
    QVERIFY(m_sim->Libraries()->Library(7, "3", &stored));
    QCOMPARE(stored.channelIds, std::vector<int>{0});
    QCOMPARE(stored.thresholds, std::vector<int>{66});
}

QByteArray tst_SimFaceLibraries::exportLibrary(int64_t device, const char* groupId,
                                               const char* password)
{
    Halvik::FaceDBExportTask_t task = exportTask(groupId, password);
    if (m_sim->StartExportFaceDB(device, &task) != 0 || !m_sim->WaitIdle(30000))
        return {};
    QByteArray file;
    for (const Answer& a : m_answers.Of(Halvik::kMsgExportProgress)) {
        if (a.state == Halvik::ExportStateData)
            file += a.chunk;
    }
    return file;
}

void tst_SimFaceLibraries::exportThenImportRestoresTheLibrary()
{
    m_sim->Export()->SetChunkSize(1000);
    const QByteArray file = exportLibrary(7, "1", "s3cret pass");
    const auto started = m_answers.Of(Halvik::kMsgExportStarted);
    QCOMPARE(started.size(), size_t(1));
    QVERIFY(started[0].handle > 0);
    QCOMPARE(started[0].echoedGroup, std::string("1"));
    const auto progress = m_answers.Of(Halvik::kMsgExportProgress);
    QVERIFY(progress.size() > 3);
    QCOMPARE(progress.front().state, int(Halvik::ExportStateFileReady));
    QCOMPARE(progress.back().state, int(Halvik::ExportStateEnd));
    QCOMPARE(progress.back().progress, 100);
    QVERIFY(file.size() > 1000); // several chunks, with the photos
    QVERIFY(!file.contains("s3cret"));
    QVERIFY(!file.contains("VIP"));

    QCOMPARE(m_sim->StopExportFaceDB(7, started[0].handle), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QCOMPARE(m_answers.Of(Halvik::kMsgExportStopped).at(0).result, 0);

    // Into another device, through a path with non-ASCII characters.
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Bibliothek ü.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), qint64(file.size()));
    out.close();
    m_answers.Clear();
    char buffer[Halvik::FaceDBImportTask_t::kPathBufferSize];
    Halvik::FaceDBImportTask_t task = importTask(path, "s3cret pass", buffer);
    QCOMPARE(m_sim->StartImportFaceDB(kBigDevice, &task), 0);
    QVERIFY(m_sim->WaitIdle(30000));
    const auto importStarted = m_answers.Of(Halvik::kMsgImportStarted);
    QCOMPARE(importStarted.size(), size_t(1));
    QVERIFY(importStarted[0].handle > 0);
    QCOMPARE(importStarted[0].echoedPath, QFile::encodeName(path).toStdString());
    QCOMPARE(m_answers.Of(Halvik::kMsgImportProgress).back().state,
             int(Halvik::ImportStateSuccess));

    Sim::StoredLibrary original;
    Sim::StoredLibrary restored;
    QVERIFY(m_sim->Libraries()->Library(7, "1", &original));
    QVERIFY(m_sim->Libraries()->Library(kBigDevice, "1", &restored));
    QCOMPARE(restored.name, original.name);
    QCOMPARE(restored.channelIds, original.channelIds);
    QCOMPARE(restored.thresholds, original.thresholds);
    QCOMPARE(restored.persons.size(), original.persons.size());
    for (size_t i = 0; i < original.persons.size(); ++i) {
        QCOMPARE(restored.persons[i].entry.uid, original.persons[i].entry.uid);
        QCOMPARE(restored.persons[i].entry.name, original.persons[i].entry.name);
        QCOMPARE(restored.persons[i].photo, original.persons[i].photo);
    }
}

void tst_SimFaceLibraries::importOutcomes_data()
{
    // "library", "truncated", "garbage", "fifo", "device" (/dev/zero) or "" (no file)
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("state");
    QTest::newRow("wrong password") << "library"
                                    << "wrong" << int(Halvik::ImportStateCipherError);
    QTest::newRow("empty password") << "library"
                                    << "" << int(Halvik::ImportStateCipherError);
    QTest::newRow("not a library") << "garbage"
                                   << "pw" << int(Halvik::ImportStateDataError);
    QTest::newRow("no file") << ""
                             << "pw" << int(Halvik::ImportStateFailed);
    QTest::newRow("truncated library") << "truncated"
                                       << "pw" << int(Halvik::ImportStateDataError);
    QTest::newRow("fifo without a writer") << "fifo"
                                           << "pw" << int(Halvik::ImportStateFailed);
    QTest::newRow("endless device") << "device"
                                    << "pw" << int(Halvik::ImportStateFailed);
}

void tst_SimFaceLibraries::importOutcomes()
{
    QFETCH(QString, content);
    QFETCH(QString, password);
    QFETCH(int, state);
    QTemporaryDir dir;
    QString path = dir.filePath("lib.bin");
    if (content == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (content == "device") {
        path = "/dev/zero";
    } else if (!content.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray library = exportLibrary(7, "3", "pw");
        out.write(content == "library"     ? library
                  : content == "truncated" ? library.left(library.size() - 100)
                                           : QByteArray(500, 'x'));
    }
    m_answers.Clear();
    char buffer[Halvik::FaceDBImportTask_t::kPathBufferSize];
    const QByteArray pw = password.toUtf8();
    Halvik::FaceDBImportTask_t task = importTask(path, pw.constData(), buffer);
    QCOMPARE(m_sim->StartImportFaceDB(kBigDevice, &task), 0);
    QVERIFY(m_sim->WaitIdle(30000));
    const auto progress = m_answers.Of(Halvik::kMsgImportProgress);
    QCOMPARE(progress.back().state, state);
    QVERIFY(!m_sim->Libraries()->Library(kBigDevice, "3", nullptr));
}

void tst_SimFaceLibraries::importStallsAtFullProgressUntilStopped()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lib.bin");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(exportLibrary(7, "3", "pw"));
    out.close();
    m_answers.Clear();
    m_sim->Import()->SetStallAtFullProgress(true);
    m_sim->Import()->SetRefused(9, true);
    char buffer[Halvik::FaceDBImportTask_t::kPathBufferSize];
    Halvik::FaceDBImportTask_t task = importTask(path, "pw", buffer);
    QCOMPARE(m_sim->StartImportFaceDB(kBigDevice, &task), 0);
    QCOMPARE(m_sim->StartImportFaceDB(9, &task), 0);     // refused
    QCOMPARE(m_sim->StartImportFaceDB(12345, &task), 0); // unknown
    QCOMPARE(m_sim->StartImportFaceDB(7, nullptr), -1);
    QVERIFY(m_sim->WaitIdle(30000));
    const auto started = m_answers.Of(Halvik::kMsgImportStarted);
    QCOMPARE(started.size(), size_t(3));
    QVERIFY(started[0].handle > 0);
    QCOMPARE(started[1].handle, int64_t(-1));
    QCOMPARE(started[2].handle, int64_t(-1));
    auto progress = m_answers.Of(Halvik::kMsgImportProgress);
    QCOMPARE(progress.back().state, 1);
    QCOMPARE(progress.back().progress, 100);

    QCOMPARE(m_sim->StopImportFaceDB(kBigDevice, started[0].handle), 0);
    QCOMPARE(m_sim->StopImportFaceDB(kBigDevice, 424242), 0);
    QCOMPARE(m_sim->StopImportFaceDB(kBigDevice, -1), -1);
    QVERIFY(m_sim->WaitIdle(10000));
    const auto stopped = m_answers.Of(Halvik::kMsgImportStopped);
    QCOMPARE(stopped.size(), size_t(2));
    QCOMPARE(stopped[0].result, 0);
    QCOMPARE(stopped[1].result, -1);

    // Retried without the stall, the same task completes.
    m_sim->Import()->SetStallAtFullProgress(false);
    QCOMPARE(m_sim->StartImportFaceDB(kBigDevice, &task), 0);
    QVERIFY(m_sim->WaitIdle(30000));
    QCOMPARE(m_answers.Of(Halvik::kMsgImportProgress).back().state,
             int(Halvik::ImportStateSuccess));
    QVERIFY(m_sim->Libraries()->Library(kBigDevice, "3", nullptr));
}

void tst_SimFaceLibraries::droppedAndScriptedAnswers()
{
    m_sim->DropNext(Halvik::kMsgQueryFaceGroup);
    m_sim->SetResult(Halvik::kMsgOperateFaceGroup, 5);
    std::string all;
    QCOMPARE(m_sim->QueryFaceGroup(7, &all), 0);
    QCOMPARE(m_sim->QueryFaceGroup(7, &all), 0);
    Halvik::FaceLibraryGroupRecord record;
    record.groupName = "x";
    QCOMPARE(m_sim->OperateFaceGroup(7, Halvik::FaceGroupAdd, &record, &all), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QCOMPARE(m_sim->DroppedCount(Halvik::kMsgQueryFaceGroup), 1);
    QCOMPARE(m_answers.Of(Halvik::kMsgQueryFaceGroup).size(), size_t(1));
    QCOMPARE(m_answers.Of(Halvik::kMsgOperateFaceGroup).at(0).result, 5);
}

void tst_SimFaceLibraries::reExtractionReportsProgressUntilStopped()
{
    Halvik::GroupReAbstractRequest request;
    request.count = 2;
    request.groupIds = {"1", "3"};
    QCOMPARE(m_sim->ReAbstractGroupFeature(7, &request), 0);
    Halvik::GroupReAbstractRequest unknown;
    unknown.count = 1;
    unknown.groupIds = {"8"};
    QCOMPARE(m_sim->ReAbstractGroupFeature(7, &unknown), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    const auto started = m_answers.Of(Halvik::kMsgReAbstractGroup);
    QCOMPARE(started.size(), size_t(2));
    QCOMPARE(started[0].result, 0);
    QVERIFY(started[0].token != 0);
    QCOMPARE(started[1].result, -1);
    const auto progress = m_answers.Of(Halvik::kMsgReAbstractProgress);
    QCOMPARE(progress.back().progress, 100);
    QCOMPARE(progress.back().token, started[0].token);

    // A slow one is stopped half way: no progress after the stop's answer.
    m_answers.Clear();
    m_sim->ReAbstract()->SetStepMs(200);
    QCOMPARE(m_sim->ReAbstractGroupFeature(7, &request), 0);
    QTRY_VERIFY(!m_answers.Of(Halvik::kMsgReAbstractProgress).empty());
    int32_t token = m_answers.Of(Halvik::kMsgReAbstractGroup).at(0).token;
    QCOMPARE(m_sim->StopReAbstractFeature(7, &token), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QCOMPARE(m_answers.Of(Halvik::kMsgStopReAbstract).at(0).result, 0);
    QVERIFY(m_answers.Of(Halvik::kMsgReAbstractProgress).back().progress < 100);

    std::vector<std::string> uids = {"7-1-1"};
    QCOMPARE(m_sim->ReAbstractPersonFeature(7, &uids, 1), 0);
    QVERIFY(m_sim->WaitIdle(10000));
    QCOMPARE(m_answers.Of(Halvik::kMsgReAbstractPerson).at(0).result, 0);
}

void tst_SimFaceLibraries::libraryFileResistsTampering()
{
    Sim::StoredLibrary library;
    QVERIFY(m_sim->Libraries()->Library(7, "1", &library));
    QByteArray file = Sim::FaceLibraryFile::Write(library, "pw");
    QVERIFY(!file.isEmpty());
    QVERIFY(Sim::FaceLibraryFile::Write(library, "").isEmpty());
    Sim::StoredLibrary read;
    QCOMPARE(Sim::FaceLibraryFile::Read(file, "pw", &read), Sim::FaceLibraryFile::Ok);
    QCOMPARE(read.persons.size(), library.persons.size());
    // Two files of the same library differ (salt and nonce are fresh each time).
    QVERIFY(Sim::FaceLibraryFile::Write(library, "pw") != file);
    // A wrong key is told from a damaged file.
    QCOMPARE(Sim::FaceLibraryFile::Read(file, "pW", &read), Sim::FaceLibraryFile::WrongPassword);
    for (int cut : {20, file.size() / 2, file.size() - 1})
        QCOMPARE(Sim::FaceLibraryFile::Read(file.left(cut), "pw", &read),
                 Sim::FaceLibraryFile::NotALibraryFile);
    file[file.size() / 2] = char(file[file.size() / 2] ^ 1);
    QCOMPARE(Sim::FaceLibraryFile::Read(file, "pw", &read), Sim::FaceLibraryFile::NotALibraryFile);
}

void tst_SimFaceLibraries::demoSiteDevicesKeepTheirLibraries()
{
    const Sim::SiteDescription description = TestSupport::DemoSite();
    Sim::SimSite site(description);
    Sim::SimHalvikIntelligent* sim = site.HalvikSdk()->Intelligent();
    Answers answers;
    QCOMPARE(sim->RegisterCallback(keepAnswer, &answers), 0);
    std::string all;
    for (const Sim::SiteDevice& device : description.devices)
        QCOMPARE(sim->QueryFaceGroup(device.id, &all), 0);
    QVERIFY(sim->WaitIdle(10000));
    const auto replies = answers.Of(Halvik::kMsgQueryFaceGroup);
    QCOMPARE(int(replies.size()), description.devices.size());
    for (size_t i = 0; i < replies.size(); ++i) {
        const Sim::SiteDevice& device = description.devices.at(int(i));
        QCOMPARE(replies[i].device, int64_t(device.id));
        QCOMPARE(replies[i].result == 0, !device.libraries.isEmpty());
        QCOMPARE(int(replies[i].groups.size()), device.libraries.size());
        for (const Halvik::FaceLibraryGroupRecord& group : replies[i].groups)
            QVERIFY(group.personCount > 0);
    }
    Sim::StoredLibrary quoted;
    QVERIFY(sim->Libraries()->Library(1004, "7'A", &quoted));
    QVERIFY(!quoted.persons.front().photo.isEmpty());
    QCOMPARE(QImage::fromData(quoted.persons.front().photo, "JPEG").isNull(), false);
    sim->UnregisterCallback(keepAnswer, &answers);
}

QTEST_MAIN(tst_SimFaceLibraries)
#include "tst_SimFaceLibraries.moc"
