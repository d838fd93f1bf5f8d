#include "ConfigManager/PersonInfoManager/CAddPerson.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/SearchPerson.h"

#include <Halvik/FaceFindMessages.h>
#include <Halvik/PersonFindMessages.h>
#include <Sim/SimHalvikIntelligent.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <cstring>
#include <set>

using namespace Orlenta;

namespace {

const int64_t kDeviceA = 9007199254740993LL; // beyond 32 bits
const int64_t kDeviceB = 42;

Sim::StoredLibrary library(const std::string& id, int persons, const std::string& prefix)
{
    Sim::StoredLibrary lib;
    lib.id = id;
    lib.name = "Lib " + id;
    for (int i = 0; i < persons; ++i) {
        Sim::StoredPerson p;
        p.entry.uid = prefix + std::to_string(i);
        p.entry.name = "P" + std::to_string(i);
        p.entry.groupId = id;
        p.entry.gender = 1;
        p.entry.certificateType = 1;
        p.photo = QByteArray("jpeg ") + QByteArray::fromStdString(p.entry.uid);
        lib.persons.push_back(p);
    }
    return lib;
}

QString entry(int64_t device, const QString& id, int count)
{
    return QStringLiteral("%1#%2#%3").arg(device).arg(id).arg(count);
}

} // namespace

class tst_SearchPerson : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesAcrossLibraries_data();
    void pagesAcrossLibraries();
    void foreignPagesAndAnswersAreIgnored();
    void failedLibraryCountsAsEmpty();
    void pageCompletesDespiteDuplicatesOrShrinking_data();
    void pageCompletesDespiteDuplicatesOrShrinking();
    void callbacksCopyWhatTheyKeep();
    void photosArriveForShownPersons();
    void batchDeleteEndsOnceWhateverTheMix();
    void refusedModifyFailsAtOnce();
    void registerIntoEveryLibrary();

private:
    /// Runs a search of the libraries and waits for its page.
    QVector<Person_info> search(const std::vector<QString>& libraries, int page = 1);
    QVector<Person_info> waitPage(QSignalSpy& spy);

    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    std::unique_ptr<SearchPerson> m_search;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_notices;
};

void tst_SearchPerson::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_sim->Libraries()->AddDevice(kDeviceA);
    m_sim->Libraries()->AddDevice(kDeviceB);
    QVERIFY(m_sim->Libraries()->Restore(kDeviceA, library("1", 5, "a")));
    QVERIFY(m_sim->Libraries()->Restore(kDeviceB, library("2", 100, "b")));
    QVERIFY(m_sim->Libraries()->Restore(kDeviceB, library("3", 0, "c")));
    m_dir = std::make_unique<QTemporaryDir>();
    m_search = std::make_unique<SearchPerson>(m_sim.get());
    m_search->SetPhotoFolder(m_dir->path() + QStringLiteral("/照片"));
    m_search->OnOperateObject(1);
    m_notices.clear();
    m_search->SetNotifier([this](const QString& text) { m_notices << text; });
}

void tst_SearchPerson::cleanup()
{
    m_search.reset();
    m_sim.reset();
}

QVector<Person_info> tst_SearchPerson::waitPage(QSignalSpy& spy)
{
    if (spy.isEmpty() && !spy.wait(10000))
        return {};
    return spy.takeFirst().at(0).value<QVector<Person_info>>();
}

QVector<Person_info> tst_SearchPerson::search(const std::vector<QString>& libraries, int page)
{
    QSignalSpy spy(m_search.get(), &SearchPerson::signalUpdatePersonInfo);
    m_search->SetCurrentPage(1);
    m_search->SetGroupList(libraries);
    m_search->ClearFindResults();
    m_search->ClearPersonList();
    m_search->SetFindIndex(0);
    m_search->StartGroupFind(0);
    QVector<Person_info> persons = waitPage(spy);
    if (page != 1) {
        m_search->ChangePage(page, 20);
        persons = waitPage(spy);
    }
    return persons;
}

void tst_SearchPerson::pagesAcrossLibraries_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("firstA"); // persons of library 1: a<firstA>..
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("firstB");
    QTest::addColumn<int>("countB");
    QTest::newRow("page 1") << 1 << 0 << 5 << 0 << 15;
    QTest::newRow("page 2") << 2 << 0 << 0 << 15 << 20;
    QTest::newRow("page 6") << 6 << 0 << 0 << 95 << 5;
    QTest::newRow("past the end is the last page") << 40 << 0 << 0 << 95 << 5;
}

void tst_SearchPerson::pagesAcrossLibraries()
{
    QFETCH(int, page);
    QFETCH(int, firstA);
    QFETCH(int, countA);
    QFETCH(int, firstB);
    QFETCH(int, countB);
    const QVector<Person_info> persons =
        search({entry(kDeviceA, "1", 5), entry(kDeviceB, "3", 0), entry(kDeviceB, "2", 100)}, page);
    std::set<QString> want, got;
    for (int i = 0; i < countA; ++i)
        want.insert(QStringLiteral("a%1").arg(firstA + i));
    for (int i = 0; i < countB; ++i)
        want.insert(QStringLiteral("b%1").arg(firstB + i));
    for (const Person_info& p : persons) {
        got.insert(p.uid);
        QCOMPARE(p.deviceHandle, p.uid.startsWith('a') ? kDeviceA : kDeviceB);
    }
    QCOMPARE(int(persons.size()), countA + countB);
    QVERIFY(got == want);
    QCOMPARE(m_search->TotalCount(), 105);
    for (const Sim::PersonFindHandler::PageLog& log : m_sim->PersonFind()->Pages()) {
        QVERIFY(log.first >= 0);
        QVERIFY(log.count >= 1 && log.count <= 20);
        QCOMPARE(log.tag1, 0);
        QCOMPARE(log.tag2, 0);
    }
}

void tst_SearchPerson::foreignPagesAndAnswersAreIgnored()
{
    QVERIFY(!search({entry(kDeviceA, "1", 5)}).isEmpty());
    QSignalSpy pages(m_search.get(), &SearchPerson::signalUpdatePersonInfo);
    QSignalSpy done(m_search.get(), qOverload<>(&SearchPerson::SignalUpdatePersonTotalNumber));

    // Another owner's find and page (the single-library dialog's tags 0 and 1) and another
    // requester's person operation.
    PersonFindCondition condition;
    std::strcpy(condition.groupId, "1");
    std::strcpy(condition.groupIdAgain, "1");
    std::strcpy(condition.nameFilter, "**");
    std::strcpy(condition.certificateFilter, "**");
    condition.gender = 255;
    condition.certificateType = 255;
    QCOMPARE(m_sim->StartFindGroupPerson(kDeviceA, &condition), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    FindPageRequest request;
    request.handle = m_search->FindResults().at(0).section('#', 0, 0).toLongLong();
    QCOMPARE(m_sim->DoFindFaceRecognition(kDeviceA, 0, &request, 0, 1), 0);
    Halvik::OperateFacerecognitionDB_t foreign;
    foreign.operation = Halvik::PersonOperateDelete;
    foreign.person.groupId = "1";
    foreign.person.uid = "a4";
    QCOMPARE(m_sim->OperateFaceDBPerson(kDeviceA, &foreign, nullptr), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(pages.count(), 0);
    QCOMPARE(done.count(), 0);
    QVERIFY(m_notices.isEmpty());
    QVERIFY(m_search->Ledger().Dropped() >= 2); // the find start and the operation answer
}

void tst_SearchPerson::failedLibraryCountsAsEmpty()
{
    m_sim->PersonFind()->RefuseNext(1);
    const QVector<Person_info> persons =
        search({entry(kDeviceA, "1", 5), entry(kDeviceB, "2", 100)});
    QCOMPARE(persons.size(), 20);
    for (const Person_info& p : persons)
        QVERIFY(p.uid.startsWith('b'));
    QCOMPARE(m_notices.size(), 1);
    QVERIFY(m_notices[0].contains(QStringLiteral("1")));

    // A lost start answer: the next search still runs (nothing of the old one is kept).
    m_sim->DropNext(Halvik::kMsgStartFindGroupPerson);
    QSignalSpy spy(m_search.get(), &SearchPerson::signalUpdatePersonInfo);
    m_search->SetGroupList({entry(kDeviceA, "1", 5)});
    m_search->ClearFindResults();
    m_search->SetFindIndex(0);
    m_search->StartGroupFind(0);
    QVERIFY(m_sim->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(search({entry(kDeviceA, "1", 5)}).size(), 5);
}

void tst_SearchPerson::pageCompletesDespiteDuplicatesOrShrinking_data()
{
    QTest::addColumn<bool>("duplicates");
    QTest::addColumn<int>("shrink");
    QTest::newRow("duplicate UIDs") << true << 0;
    QTest::newRow("library shrank") << false << 3;
}

void tst_SearchPerson::pageCompletesDespiteDuplicatesOrShrinking()
{
    QFETCH(bool, duplicates);
    QFETCH(int, shrink);
    m_sim->PersonFind()->SetDuplicateUids(duplicates);
    m_sim->PersonFind()->SetShrinkAfterFind(shrink);
    const QVector<Person_info> persons = search({entry(kDeviceA, "1", 5)});
    QVERIFY(!persons.isEmpty());
    QVERIFY(persons.size() < 5);
    std::set<QString> uids;
    for (const Person_info& p : persons)
        QVERIFY(uids.insert(p.uid).second);
}

void tst_SearchPerson::callbacksCopyWhatTheyKeep()
{
    m_sim->SetPoisonMode(true);
    const QVector<Person_info> persons =
        search({entry(kDeviceA, "1", 5), entry(kDeviceB, "2", 100)}, 2);
    QCOMPARE(persons.size(), 20);
    for (const Person_info& p : persons) {
        QVERIFY(p.uid.startsWith('b'));
        QCOMPARE(p.name.left(1), QStringLiteral("P"));
    }
}

void tst_SearchPerson::photosArriveForShownPersons()
{
    QSignalSpy arrived(m_search.get(), &SearchPerson::SignalPhotoArrived);
    const QVector<Person_info> persons = search({entry(kDeviceA, "1", 5)});
    QCOMPARE(persons.size(), 5);
    QTRY_COMPARE(arrived.count(), 5);
    std::set<QString> paths;
    for (const Person_info& p : persons) {
        QVERIFY(p.photoPath.startsWith(m_search->PhotoFolder() + "/"));
        QVERIFY2(QFile::exists(p.photoPath), qPrintable(p.photoPath));
        paths.insert(p.photoPath);
    }
    QCOMPARE(int(paths.size()), 5);
}

void tst_SearchPerson::batchDeleteEndsOnceWhateverTheMix()
{
    const QVector<Person_info> persons = search({entry(kDeviceB, "2", 100)});
    QSignalSpy done(m_search.get(), qOverload<>(&SearchPerson::SignalUpdatePersonTotalNumber));
    m_sim->PersonOperate()->RefuseNext(1);
    m_search->DeleteFaceDBPersons(persons.mid(0, 3));
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(m_sim->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_notices, QStringList({"failed to delete person info", "Batch delete finished:2"}));

    // A single delete starts from cleared counters.
    m_notices.clear();
    m_search->DeleteFaceDBPersons(persons.mid(5, 1));
    QTRY_COMPARE(done.count(), 2);
    QCOMPARE(m_notices, QStringList({"success to delete person info"}));
    std::vector<Sim::StoredPerson> left;
    QVERIFY(m_sim->Libraries()->Persons(kDeviceB, "2", &left));
    QCOMPARE(int(left.size()), 97);

    // Answers while the library list is shown change nothing.
    m_search->OnOperateObject(0);
    m_notices.clear();
    m_search->DeleteFaceDBPersons(persons.mid(6, 1));
    QVERIFY(m_sim->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 2);
    QVERIFY(m_notices.isEmpty());
}

void tst_SearchPerson::refusedModifyFailsAtOnce()
{
    QSignalSpy done(m_search.get(), qOverload<>(&SearchPerson::SignalUpdatePersonTotalNumber));
    m_sim->PersonOperate()->RefuseNext(1);
    CModifyPerson modify;
    modify.m_lDeviceHandle = kDeviceA;
    modify.SetUID("a1");
    modify.SetGroupId("1");
    modify.SetName("New");
    m_search->ModifyPerson(&modify);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_notices, QStringList({"failed to modify person info"}));
}

void tst_SearchPerson::registerIntoEveryLibrary()
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/p.jpg";
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(photo, "JPG"));
    QSignalSpy done(m_search.get(), qOverload<>(&SearchPerson::SignalUpdatePersonTotalNumber));
    m_search->SetGroupList({entry(kDeviceA, "1", 5), entry(kDeviceB, "2", 100),
                            entry(kDeviceB, "3", 0)});
    auto* add = new CAddPerson();
    add->SetName("Added");
    add->SetPhotoPath(QFile::encodeName(photo).toStdString());
    m_search->RegisterToGroups(add); // takes the strategy
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(m_notices.count("success to add person info"), 3);
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDeviceB, "3", &persons));
    QCOMPARE(int(persons.size()), 1);
    QCOMPARE(persons[0].entry.name, std::string("Added"));

    // Page 2 of the grown library holds the new person.
    QCOMPARE(search({entry(kDeviceA, "1", 6), entry(kDeviceB, "3", 1)}).size(), 7);
}

QTEST_GUILESS_MAIN(tst_SearchPerson)
#include "tst_SearchPerson.moc"
