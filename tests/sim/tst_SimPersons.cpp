#include "AnswerLog.h"

#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/FindPageRequest.h>
#include <Halvik/PersonFindCondition.h>
#include <Halvik/PersonFindMessages.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

const int64_t kDevice = 9007199254740993LL;

struct Record
{
    std::string uid;
    std::string name;
    std::string photoPath;
    std::string groupId;
    int modelStatus = 0;
    int blockSize = 0;
    std::string block;
};

/// What a callback copied out of one answer.
struct Answer
{
    uint32_t type = 0;
    int result = 0;
    int64_t device = 0;
    int64_t handle = 0;
    int total = 0;
    int tag1 = -1;
    int tag2 = -1;
    std::vector<Record> records;
    Halvik::OperateFacerecognitionDB_t operation;
    void* user = nullptr;
    int percent = 0;
    std::vector<Halvik::FaceLibraryGroupRecord> groups;
};

void copyPage(const FindPageResult* page, Answer* a)
{
    for (int i = 0; page && i < std::min(page->count, FindPageResult::kMaxRecords); ++i) {
        const FindPagePersonRecord& p = page->persons[i];
        Record r;
        r.uid = std::string(p.uid, strnlen(p.uid, sizeof p.uid));
        r.name = std::string(p.name, strnlen(p.name, sizeof p.name));
        r.groupId = std::string(p.groupId, strnlen(p.groupId, sizeof p.groupId));
        r.photoPath = p.photoPath ? p.photoPath : "";
        r.modelStatus = p.modelStatus;
        r.blockSize = page->matches[i].blockSize;
        if (page->matches[i].block)
            r.block.assign(reinterpret_cast<const char*>(page->matches[i].block), 32);
        a->records.push_back(r);
    }
}

Answer copyAnswer(const Halvik::HalvikCBMessage* message)
{
    Answer a;
    a.type = message->messageType;
    a.result = message->result;
    a.device = message->deviceId;
    switch (a.type) {
    case Halvik::kMsgStartFindGroupPerson:
    case Halvik::kMsgStartFindFaceDBPerson: {
        auto* m = reinterpret_cast<const Halvik::PersonFindStartMsg*>(message);
        a.handle = m->handle;
        a.total = m->total;
        break;
    }
    case Halvik::kMsgFindFacePage: {
        auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        a.device = m->deviceId;
        a.tag1 = m->tag1;
        a.tag2 = m->tag2;
        copyPage(m->page, &a);
        break;
    }
    case Halvik::kMsgFindFaceDBPersonPage:
        copyPage(reinterpret_cast<const Halvik::PersonFindPageMsg*>(message)->page, &a);
        break;
    case Halvik::kMsgPersonOperated: {
        auto* m = reinterpret_cast<const Halvik::PersonOperateMsg*>(message);
        a.operation = m->operation;
        a.user = m->user;
        break;
    }
    case Halvik::kMsgReAbstractProgress:
        a.percent = reinterpret_cast<const Halvik::ReAbstractProgressMsg*>(message)->percent;
        break;
    case Halvik::kMsgQueryFaceGroup:
        a.groups = reinterpret_cast<const Halvik::QueryFaceGroupMsg*>(message)->groups;
        break;
    default:
        break;
    }
    return a;
}

using Answers = TestSupport::AnswerLog<Answer>;
const Halvik::HalvikCallback keepAnswer = Answers::Keep<copyAnswer>;

Sim::StoredPerson person(const std::string& uid, const std::string& name, int gender, int cardType,
                         const std::string& cardNo, int modelStatus)
{
    Sim::StoredPerson p;
    p.entry.uid = uid;
    p.entry.name = name;
    p.entry.gender = uint8_t(gender);
    p.entry.certificateType = cardType;
    p.entry.certificateNo = cardNo;
    p.entry.groupId = "7";
    p.modelStatus = modelStatus;
    p.photo = QByteArray("jpeg of ") + QByteArray::fromStdString(uid);
    return p;
}

// Library "7": five persons with distinct filters; names are GBK bytes as devices keep them.
Sim::StoredLibrary crafted()
{
    Sim::StoredLibrary library;
    library.id = "7";
    library.name = "Staff";
    library.persons = {person("u1", "Li Lei", 1, 1, "110101199001011234", 2),
                       person("u2", "Han Meimei", 2, 1, "110101199202022345", 1),
                       person("u3", "\xc0\xee\xcb\xc4", 1, 2, "E12345678", 4), // GBK of a name
                       person("u4", "Lily", 2, 2, "G7654321", 3),
                       person("u5", "Bob", 1, 1, "220101198003033456", 0)};
    return library;
}

PersonFindCondition condition(const char* groupId, const char* name = "**",
                              const char* cardNo = "**", int gender = -1, int cardType = -1,
                              int modelStatus = 0)
{
    PersonFindCondition c;
    std::strncpy(c.groupId, groupId, sizeof c.groupId - 1);
    std::strncpy(c.groupIdAgain, groupId, sizeof c.groupIdAgain - 1);
    std::strncpy(c.nameFilter, name, sizeof c.nameFilter - 1);
    std::strncpy(c.certificateFilter, cardNo, sizeof c.certificateFilter - 1);
    c.gender = uint8_t(gender);
    c.certificateType = uint8_t(cardType);
    c.modelStatus = modelStatus;
    return c;
}

FindPageRequest pageRequest(int64_t handle, int first, int count)
{
    FindPageRequest r;
    r.handle = handle;
    r.first = first;
    r.count = count;
    return r;
}

std::vector<std::string> uidsOf(const Answer& a)
{
    std::vector<std::string> uids;
    for (const Record& r : a.records)
        uids.push_back(r.uid);
    return uids;
}

} // namespace

class tst_SimPersons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findMatchesTheCondition_data();
    void findMatchesTheCondition();
    void pagesOfBothFindKindsCarryRecordsAndPhotos();
    void pageRequestsOutsideAFindFail();
    void addReadsThePhotoFile_data();
    void addReadsThePhotoFile();
    void modifyAndDeleteEchoTheRecordAndUserData();
    void reExtractionModelsThePersonsWithProgress();
    void seededPersonsAreDrawnOnFirstDownload();
    void refusedAndLostAnswers();
    void duplicateUidsAndShrinkingLibrary();
    void shuffledAnswersAllArrive();
    void poisonModeGivesEveryCallbackItsOwnMessage();

private:
    void start(const PersonFindCondition& c, Sim::PersonFindHandler::Kind kind, Answer* started);
    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    Answers m_answers;
    QTemporaryDir m_dir;
};

void tst_SimPersons::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_sim->Libraries()->AddDevice(kDevice);
    QVERIFY(m_sim->Libraries()->Restore(kDevice, crafted()));
    m_sim->ReAbstract()->SetStepMs(1);
    m_answers.Clear();
    QCOMPARE(m_sim->RegisterCallback(keepAnswer, &m_answers), 0);
}

void tst_SimPersons::cleanup()
{
    m_sim.reset();
}

void tst_SimPersons::start(const PersonFindCondition& c, Sim::PersonFindHandler::Kind kind,
                           Answer* started)
{
    PersonFindCondition copy = c;
    const bool group = kind == Sim::PersonFindHandler::GroupFind;
    QCOMPARE(group ? m_sim->StartFindGroupPerson(kDevice, &copy)
                   : m_sim->StartFindFaceDBPerson(kDevice, &copy),
             0);
    QVERIFY(m_sim->WaitIdle(5000));
    const auto answers =
        m_answers.Of(group ? Halvik::kMsgStartFindGroupPerson : Halvik::kMsgStartFindFaceDBPerson);
    QVERIFY(!answers.empty());
    *started = answers.back();
}

void tst_SimPersons::findMatchesTheCondition_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("cardNo");
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("modelStatus");
    QTest::addColumn<QStringList>("uids");

    const QStringList all = {"u1", "u2", "u3", "u4", "u5"};
    QTest::newRow("empty filters") << QByteArray("**") << QByteArray("**") << -1 << -1 << 0 << all;
    QTest::newRow("zero means all") << QByteArray("**") << QByteArray("**") << 0 << 0 << 0 << all;
    QTest::newRow("name inside") << QByteArray("*Li*") << QByteArray("**") << -1 << -1 << 0
                                 << QStringList{"u1", "u4"};
    QTest::newRow("name is case-sensitive")
        << QByteArray("*li*") << QByteArray("**") << -1 << -1 << 0 << QStringList{};
    QTest::newRow("GBK name bytes")
        << QByteArray("*\xcb\xc4*") << QByteArray("**") << -1 << -1 << 0 << QStringList{"u3"};
    QTest::newRow("female") << QByteArray("**") << QByteArray("**") << 2 << -1 << 0
                            << QStringList{"u2", "u4"};
    QTest::newRow("passport") << QByteArray("**") << QByteArray("**") << -1 << 2 << 0
                              << QStringList{"u3", "u4"};
    QTest::newRow("certificate number")
        << QByteArray("**") << QByteArray("*1990*") << -1 << -1 << 0 << QStringList{"u1"};
    QTest::newRow("modelled") << QByteArray("**") << QByteArray("**") << -1 << -1 << 2
                              << QStringList{"u1", "u4"};
    QTest::newRow("not modelled") << QByteArray("**") << QByteArray("**") << -1 << -1 << 1
                                  << QStringList{"u2", "u3", "u5"};
    QTest::newRow("all filters") << QByteArray("*i*") << QByteArray("*2*") << 2 << 1 << 1
                                 << QStringList{"u2"};
}

void tst_SimPersons::findMatchesTheCondition()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, cardNo);
    QFETCH(int, gender);
    QFETCH(int, cardType);
    QFETCH(int, modelStatus);
    QFETCH(QStringList, uids);

    Answer started;
    start(condition("7", name.constData(), cardNo.constData(), gender, cardType, modelStatus),
          Sim::PersonFindHandler::GroupFind, &started);
    QCOMPARE(started.result, 0);
    QCOMPARE(started.device, kDevice);
    QCOMPARE(started.total, uids.size());
    QVERIFY(Sim::PersonFindHandler::IsPersonHandle(started.handle));

    FindPageRequest request = pageRequest(started.handle, 0, 20);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 0, 1), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const auto pages = m_answers.Of(Halvik::kMsgFindFacePage);
    QCOMPARE(pages.size(), size_t(1));
    QStringList got;
    for (const std::string& uid : uidsOf(pages.front()))
        got << QString::fromStdString(uid);
    QCOMPARE(got, uids);
}

void tst_SimPersons::pagesOfBothFindKindsCarryRecordsAndPhotos()
{
    Answer started;
    start(condition("7"), Sim::PersonFindHandler::GroupFind, &started);
    FindPageRequest request = pageRequest(started.handle, 1, 3);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 0, 1), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const Answer page = m_answers.Of(Halvik::kMsgFindFacePage).back();
    QCOMPARE(page.result, 0);
    QCOMPARE(page.device, kDevice);
    QCOMPARE(page.tag1, 0);
    QCOMPARE(page.tag2, 1);
    QCOMPARE(uidsOf(page), (std::vector<std::string>{"u2", "u3", "u4"}));
    const Record& r = page.records.front();
    QCOMPARE(r.name, std::string("Han Meimei"));
    QCOMPARE(r.groupId, std::string("7"));
    QCOMPARE(r.modelStatus, 1);
    QCOMPARE(r.blockSize, 32);
    QCOMPARE(r.block.size(), size_t(32));

    // The photo path of a record downloads that person's photo.
    const QString local = m_dir.filePath(QStringLiteral("照片 u2.jpg"));
    PictureDownloadRequest download{r.photoPath, QFile::encodeName(local).toStdString()};
    QCOMPARE(m_sim->DownloadPicture(kDevice, &download), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    QCOMPARE(m_answers.Of(Halvik::kMsgDownloadPicture).back().result, 0);
    QFile file(local);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("jpeg of u2"));

    // The library page's own find: 512, pages 516.
    Answer own;
    start(condition("7"), Sim::PersonFindHandler::LibraryFind, &own);
    QCOMPARE(own.total, 5);
    QVERIFY(own.handle != started.handle);
    request = pageRequest(own.handle, 4, 20);
    QCOMPARE(m_sim->DoFindFaceDBPerson(kDevice, 0, &request), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const Answer last = m_answers.Of(Halvik::kMsgFindFaceDBPersonPage).back();
    QCOMPARE(last.result, 0);
    QCOMPARE(uidsOf(last), std::vector<std::string>{"u5"});
}

void tst_SimPersons::pageRequestsOutsideAFindFail()
{
    Answer group, own;
    start(condition("7"), Sim::PersonFindHandler::GroupFind, &group);
    start(condition("7"), Sim::PersonFindHandler::LibraryFind, &own);
    start(condition("missing"), Sim::PersonFindHandler::GroupFind, &group);
    QCOMPARE(group.result, -1);
    QCOMPARE(group.handle, int64_t(0));

    // A 516 handle asked as 515 and the other way round, a negative first record, a capture find
    // handle: each answered with an error; past the end: no records.
    const auto firstGroup = m_answers.Of(Halvik::kMsgStartFindGroupPerson).front().handle;
    FindPageRequest crossed = pageRequest(own.handle, 0, 20);
    FindPageRequest negative = pageRequest(firstGroup, -20, 20);
    FindPageRequest past = pageRequest(firstGroup, 40, 20);
    FindPageRequest crossedBack = pageRequest(firstGroup, 0, 20);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &crossed, 0, 0), 0);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &negative, 0, 0), 0);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &past, 0, 0), 0);
    QCOMPARE(m_sim->DoFindFaceDBPerson(kDevice, 0, &crossedBack), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const auto pages = m_answers.Of(Halvik::kMsgFindFacePage);
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pages[0].result, -1);
    QCOMPARE(pages[1].result, -1);
    QCOMPARE(pages[2].result, 0);
    QVERIFY(pages[2].records.empty());
    QCOMPARE(m_answers.Of(Halvik::kMsgFindFaceDBPersonPage).back().result, -1);
    QVERIFY(m_sim->CaptureFind()->Pages().empty());
}

void tst_SimPersons::addReadsThePhotoFile_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("result");
    QTest::newRow("missing") << -1 << -1;
    QTest::newRow("empty") << 0 << -1;
    QTest::newRow("256 KiB") << 262144 << 0;
    QTest::newRow("last byte of the 257th KiB") << 263167 << 0;
    QTest::newRow("257 KiB") << 263168 << -1;
}

void tst_SimPersons::addReadsThePhotoFile()
{
    QFETCH(int, bytes);
    QFETCH(int, result);
    const QString path = m_dir.filePath(QStringLiteral("新 photo %1.jpg").arg(bytes));
    if (bytes >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(bytes, 'x')), qint64(bytes));
    }
    Halvik::OperateFacerecognitionDB_t add;
    add.operation = Halvik::PersonOperateAdd;
    add.photoPath = QFile::encodeName(path).toStdString();
    add.person.name = "New";
    add.person.groupId = "7";
    int tag = 0;
    QCOMPARE(m_sim->OperateFaceDBPerson(kDevice, &add, &tag), 0);
    std::string id;
    QCOMPARE(m_sim->QueryFaceGroup(kDevice, &id), 0);
    QVERIFY(m_sim->WaitIdle(5000));

    const Answer answer = m_answers.Of(Halvik::kMsgPersonOperated).back();
    QCOMPARE(answer.result, result);
    QCOMPARE(answer.user, static_cast<void*>(&tag));
    QCOMPARE(answer.operation.person.name, std::string("New"));
    QCOMPARE(answer.operation.photoPath, add.photoPath);
    const auto groups = m_answers.Of(Halvik::kMsgQueryFaceGroup).back().groups;
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups.front().personCount, result == 0 ? 6 : 5);
    QCOMPARE(answer.operation.person.uid.empty(), result != 0);
}

void tst_SimPersons::modifyAndDeleteEchoTheRecordAndUserData()
{
    auto send = [&](int operation, const std::string& uid, const std::string& groupId, void* user) {
        Halvik::OperateFacerecognitionDB_t op;
        op.operation = operation;
        op.person.uid = uid;
        op.person.groupId = groupId;
        op.person.name = "Renamed";
        return m_sim->OperateFaceDBPerson(kDevice, &op, user);
    };
    int a = 0, b = 0, c = 0, d = 0;
    QCOMPARE(send(Halvik::PersonOperateModify, "u1", "7", &a), 0);
    QCOMPARE(send(Halvik::PersonOperateDelete, "u2", "7", &b), 0);
    QCOMPARE(send(Halvik::PersonOperateDelete, "u2", "7", &c), 0); // gone already
    QCOMPARE(send(Halvik::PersonOperateDeleteByUid, "u3", "", &d), 0);
    QCOMPARE(send(9, "u4", "7", nullptr), 0);
    QVERIFY(m_sim->WaitIdle(5000));

    const auto answers = m_answers.Of(Halvik::kMsgPersonOperated);
    QCOMPARE(answers.size(), size_t(5));
    const std::vector<std::pair<void*, int>> expected = {
        {&a, 0}, {&b, 0}, {&c, -1}, {&d, 0}, {nullptr, -1}};
    for (size_t i = 0; i < answers.size(); ++i) {
        QCOMPARE(answers[i].user, expected[i].first);
        QCOMPARE(answers[i].result, expected[i].second);
        QCOMPARE(answers[i].operation.person.name, std::string("Renamed"));
    }
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, "7", &persons));
    QCOMPARE(persons.size(), size_t(3));
    QCOMPARE(persons.front().entry.name, std::string("Renamed"));
    QCOMPARE(persons.front().photo, QByteArray("jpeg of u1")); // no readable file: photo kept
}

void tst_SimPersons::reExtractionModelsThePersonsWithProgress()
{
    std::vector<std::string> uids = {"u2", "u5"};
    QCOMPARE(m_sim->ReAbstractPersonFeature(kDevice, &uids, 1), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    QCOMPARE(m_answers.Of(Halvik::kMsgReAbstractPerson).back().result, 0);
    std::vector<int> percents;
    for (const Answer& a : m_answers.Of(Halvik::kMsgReAbstractProgress))
        percents.push_back(a.percent);
    QCOMPARE(percents, (std::vector<int>{25, 50, 75, 100}));

    Answer started;
    start(condition("7", "**", "**", -1, -1, 1), Sim::PersonFindHandler::GroupFind, &started);
    QCOMPARE(started.total, 1); // only u3 is still not modelled
}

void tst_SimPersons::seededPersonsAreDrawnOnFirstDownload()
{
    Sim::SiteDevice device;
    device.id = 42;
    device.type = 1;
    Sim::SiteLibrary library;
    library.id = "1";
    library.name = "Visitors";
    library.persons = 12;
    device.libraries = {library};
    Sim::SimHalvikIntelligent sim;
    sim.Libraries()->Seed({device});
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(sim.Libraries()->Persons(42, "1", &persons));
    QCOMPARE(persons.size(), size_t(12));
    int modelled = 0;
    for (const Sim::StoredPerson& p : persons) {
        QVERIFY(p.photo.isEmpty());
        modelled += p.modelStatus == 2 || p.modelStatus == 3;
    }
    QVERIFY(modelled > 0 && modelled < 12);

    QByteArray jpeg;
    const std::string path = Sim::FaceLibraryStore::PhotoPath("1", persons[3].entry.uid);
    QVERIFY(sim.Libraries()->Photo(42, path, &jpeg));
    QVERIFY(!QImage::fromData(jpeg, "JPEG").isNull());
    QVERIFY(sim.Libraries()->Persons(42, "1", &persons));
    QCOMPARE(persons[3].photo, jpeg);
    QVERIFY(persons[4].photo.isEmpty());
    QVERIFY(!sim.Libraries()->Photo(42, "facedb/1/nobody.jpg", &jpeg));
}

void tst_SimPersons::refusedAndLostAnswers()
{
    m_sim->PersonFind()->RefuseNext(1);
    m_sim->PersonOperate()->RefuseNext(1);
    PersonFindCondition c = condition("7");
    QCOMPARE(m_sim->StartFindGroupPerson(kDevice, &c), -1);
    Halvik::OperateFacerecognitionDB_t op;
    op.operation = Halvik::PersonOperateDelete;
    op.person.uid = "u1";
    op.person.groupId = "7";
    QCOMPARE(m_sim->OperateFaceDBPerson(kDevice, &op, nullptr), -1);
    QVERIFY(m_sim->WaitIdle(5000));
    QVERIFY(m_answers.Of(Halvik::kMsgStartFindGroupPerson).empty());
    QVERIFY(m_answers.Of(Halvik::kMsgPersonOperated).empty());
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, "7", &persons));
    QCOMPARE(persons.size(), size_t(5)); // a refused delete deletes nothing

    m_sim->DropNext(Halvik::kMsgStartFindGroupPerson);
    m_sim->DropNext(Halvik::kMsgPersonOperated);
    QCOMPARE(m_sim->StartFindGroupPerson(kDevice, &c), 0);
    QCOMPARE(m_sim->OperateFaceDBPerson(kDevice, &op, nullptr), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    QVERIFY(m_answers.Of(Halvik::kMsgStartFindGroupPerson).empty());
    QVERIFY(m_answers.Of(Halvik::kMsgPersonOperated).empty());
    QCOMPARE(m_sim->DroppedCount(Halvik::kMsgPersonOperated), 1);
}

void tst_SimPersons::duplicateUidsAndShrinkingLibrary()
{
    m_sim->PersonFind()->SetDuplicateUids(true);
    m_sim->PersonFind()->SetShrinkAfterFind(2);
    Answer started;
    start(condition("7"), Sim::PersonFindHandler::GroupFind, &started);
    QCOMPARE(started.total, 5);
    FindPageRequest request = pageRequest(started.handle, 0, 20);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 0, 0), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    // Five promised, three left, the last of them replaced by the first.
    QCOMPARE(uidsOf(m_answers.Of(Halvik::kMsgFindFacePage).back()),
             (std::vector<std::string>{"u1", "u2", "u1"}));
}

void tst_SimPersons::shuffledAnswersAllArrive()
{
    m_sim->SetShuffle(30, 7);
    std::vector<int> users(12);
    for (int& user : users) {
        Halvik::OperateFacerecognitionDB_t op;
        op.operation = Halvik::PersonOperateModify;
        op.person.uid = "u1";
        op.person.groupId = "7";
        QCOMPARE(m_sim->OperateFaceDBPerson(kDevice, &op, &user), 0);
    }
    QVERIFY(m_sim->WaitIdle(5000));
    const auto answers = m_answers.Of(Halvik::kMsgPersonOperated);
    QCOMPARE(answers.size(), users.size());
    std::vector<void*> order, sorted;
    for (const Answer& a : answers)
        order.push_back(a.user);
    sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(order != sorted);
    QCOMPARE(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

void tst_SimPersons::poisonModeGivesEveryCallbackItsOwnMessage()
{
    Answers second;
    QCOMPARE(m_sim->RegisterCallback(keepAnswer, &second), 0);
    m_sim->SetPoisonMode(true);
    Answer started;
    start(condition("7"), Sim::PersonFindHandler::GroupFind, &started);
    FindPageRequest request = pageRequest(started.handle, 0, 20);
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 0, 0), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    // The first callback's message is wiped before the second is called: both read it whole.
    for (Answers* answers : {&m_answers, &second}) {
        const Answer page = answers->Of(Halvik::kMsgFindFacePage).back();
        QCOMPARE(page.records.size(), size_t(5));
        QCOMPARE(page.records.back().photoPath, std::string("facedb/7/u5.jpg"));
        QCOMPARE(page.records.back().block.substr(0, 2), std::string("u5"));
    }
    QCOMPARE(m_sim->UnregisterCallback(keepAnswer, &second), 0);
}

QTEST_GUILESS_MAIN(tst_SimPersons)
#include "tst_SimPersons.moc"
