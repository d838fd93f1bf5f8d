/*
 * Checks the parts of person management that need neither a device nor a window. MapPage turns one
 * page number over several libraries into requests per library, and the text parsers read the '#'
 * forms that carry handles and counts. PersonOperationBuilder makes the operation object for a
 * mode, and turns a person or such an object into the record to send; delete, modify and add
 * differ in the fields they leave empty. The last test covers the file names of stored photos.
 */
#include "ConfigManager/PersonInfoManager/CAddPerson.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"
#include "ConfigManager/PersonInfoManager/PersonPageMapping.h"
#include "ConfigManager/PersonInfoManager/PersonRecordParser.h"

#include <QFile>
#include <QtTest>

#include <memory>

using namespace Orlenta;
namespace M = PersonPageMapping;

// Lets the vector be a column type. The macro has to stand outside of namespaces and before
// addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(std::vector<M::FindRecord>)

class tst_PersonOperations : public QObject
{
    Q_OBJECT

private slots:
    void mapPage_data();
    void mapPage();
    void libraryTexts();
    void factory();
    void birthday_data();
    void birthday();
    void deleteRecord();
    void modifyAndAddRecords();
    void photoPathsAreSafeAndDistinct();
};

void tst_PersonOperations::mapPage_data()
{
    QTest::addColumn<std::vector<M::FindRecord>>("finds");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("mappedPage");
    QTest::addColumn<QString>("requests"); // "handle:first+count" each

    // Each entry is handle, total and device. The libraries are read as one list of 105 persons in
    // pages of 20, which makes 6 pages.
    const std::vector<M::FindRecord> fiveAndHundred{{11, 5, 1}, {12, 100, 2}};
    QTest::newRow("page 1 of 5 and 100") << fiveAndHundred << 1 << 1 << "11:0+5 12:0+15";
    // Positions 20 to 39 of the joined list. The first 5 persons belong to handle 11, so handle 12
    // starts at 20 - 5 = 15.
    QTest::newRow("page 2") << fiveAndHundred << 2 << 2 << "12:15+20";
    // Positions 100 to 104 remain, which are 95 to 99 within handle 12.
    QTest::newRow("page 6, the last 5") << fiveAndHundred << 6 << 6 << "12:95+5";
    QTest::newRow("past the last page") << fiveAndHundred << 9 << 6 << "12:95+5";
    QTest::newRow("page 0 is page 1") << fiveAndHundred << 0 << 1 << "11:0+5 12:0+15";
    QTest::newRow("negative page") << fiveAndHundred << -3 << 1 << "11:0+5 12:0+15";
    // A request for zero persons must not appear: 3 come from handle 11 and the other 17 from
    // handle 12.
    QTest::newRow("empty library skipped")
        << std::vector<M::FindRecord>{{11, 3, 1}, {13, 0, 1}, {12, 30, 2}} << 1 << 1
        << "11:0+3 12:0+17";
    QTest::newRow("all empty") << std::vector<M::FindRecord>{{11, 0, 1}, {12, 0, 2}} << 1 << 1
                               << "";
    QTest::newRow("page 2 after an add (21 persons)")
        << std::vector<M::FindRecord>{{11, 21, 1}} << 2 << 2 << "11:20+1";
    QTest::newRow("a failed library counts as empty")
        << std::vector<M::FindRecord>{{0, 0, 1}, {12, 4, 2}} << 1 << 1 << "12:0+4";
}

void tst_PersonOperations::mapPage()
{
    QFETCH(std::vector<M::FindRecord>, finds);
    QFETCH(int, page);
    QFETCH(int, mappedPage);
    QFETCH(QString, requests);
    const M::PagePlan plan = M::MapPage(finds, page, 20);
    QStringList got;
    int expected = 0;
    for (const M::PageRequest& r : plan.requests) {
        QVERIFY(r.first >= 0);
        QVERIFY(r.count >= 1 && r.count <= 20);
        got << QStringLiteral("%1:%2+%3").arg(r.handle).arg(r.first).arg(r.count);
        expected += r.count;
    }
    QCOMPARE(got.join(' '), requests);
    QCOMPARE(plan.page, mappedPage);
    QCOMPARE(plan.expected, expected);
}

void tst_PersonOperations::libraryTexts()
{
    M::FindRecord find;
    // Both numbers need 64 bits: the handle is 2^53 + 1, beyond the exact range of a double, and
    // the device is 2^33 + 5, which 32 bits would cut to 5.
    QVERIFY(M::ParseFindRecord(QStringLiteral("9007199254740993#45#8589934597"), &find));
    QCOMPARE(find.handle, 9007199254740993LL);
    QCOMPARE(find.total, 45);
    QCOMPARE(find.device, 8589934597LL);
    QVERIFY(!M::ParseFindRecord(QStringLiteral("12#3"), &find));
    QVERIFY(!M::ParseFindRecord(QStringLiteral("x#3#1"), &find));

    M::LibraryEntry entry;
    // The library id may hold '#' itself, so the device ends at the first '#' and the count starts
    // after the last one.
    QVERIFY(M::ParseLibraryEntry(QStringLiteral("8589934597#lib#1#7"), &entry));
    QCOMPARE(entry.device, 8589934597LL);
    QCOMPARE(entry.libraryId, QStringLiteral("lib#1"));
    QCOMPARE(entry.count, 7);
    // 3 + 0, and the text that does not parse adds nothing.
    QCOMPARE(M::TotalOfLibraries({"1#a#3", "2#b#0", "bad"}), 3);
}

void tst_PersonOperations::factory()
{
    // The builder returns a bare pointer that the caller owns, hence the unique_ptr. qobject_cast
    // gives null for the wrong class.
    for (int mode : {0, 2}) {
        std::unique_ptr<CPersonBase> p(PersonOperationBuilder::CreatePersonOperation(mode));
        QVERIFY(qobject_cast<CAddPerson*>(p.get()));
    }
    for (int mode : {1, 3}) {
        std::unique_ptr<CPersonBase> p(PersonOperationBuilder::CreatePersonOperation(mode));
        QVERIFY(qobject_cast<CModifyPerson*>(p.get()));
    }
    QVERIFY(!PersonOperationBuilder::CreatePersonOperation(5));
    QVERIFY(!PersonOperationBuilder::CreatePersonOperation(-1));
}

void tst_PersonOperations::birthday_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("short form") << "1990-1-5" << true << 1990 << 1 << 5;
    QTest::newRow("padded") << "1990-01-05" << true << 1990 << 1 << 5;
    QTest::newRow("blank") << " " << false << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
    QTest::newRow("two parts") << "1990-1" << false << 0 << 0 << 0;
    QTest::newRow("four parts") << "1990-1-5-7" << false << 0 << 0 << 0;
    // One bad part zeroes the whole date: the 1990 in front of it is not handed out.
    QTest::newRow("not a number") << "1990-x-5" << false << 0 << 0 << 0;
}

void tst_PersonOperations::birthday()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // Starting at -1 shows that a refused text sets the three numbers to 0 instead of leaving them
    // alone.
    int y = -1, m = -1, d = -1;
    QCOMPARE(PersonOperationBuilder::SplitBirthday(text, &y, &m, &d), ok);
    QTEST(y, "year");
    QTEST(m, "month");
    QTEST(d, "day");
}

void tst_PersonOperations::deleteRecord()
{
    Person_info person;
    person.deviceHandle = 8589934597LL;
    person.uid = QString(40, QLatin1Char('u')) + QStringLiteral("-end"); // longer than 31 bytes
    person.groupId = QStringLiteral("lib-1");
    person.groupName = QStringLiteral("Staff");
    person.name = QStringLiteral("王伟");
    person.birthday = QStringLiteral("1990-1-5");
    person.gender = 2;
    person.certificateType = 1;
    person.certificateNo = QStringLiteral("4401");
    person.province = QStringLiteral("Guangdong");
    person.city = QStringLiteral("Shenzhen");
    // Nation, identifier and group name are filled in here, so their absence from the delete
    // record is a real result and not just empty input.
    person.nation = QStringLiteral("CN");
    person.identifier = QStringLiteral("77");
    person.photoPath = QStringLiteral("/tmp/照片/p.jpg");
    const Halvik::OperateFacerecognitionDB_t r = PersonOperationBuilder::MakeDeleteOperation(person);
    QCOMPARE(r.operation, 2);
    QCOMPARE(int(r.reserved2), 1);
    QCOMPARE(r.photoPath, QFile::encodeName(person.photoPath).toStdString());
    QCOMPARE(int(r.person.birthYear), 1990);
    QCOMPARE(int(r.person.birthMonth), 1);
    QCOMPARE(int(r.person.birthDay), 5);
    QCOMPARE(int(r.person.gender), 2);
    QCOMPARE(r.person.certificateType, 1);
    QCOMPARE(r.person.uid, person.uid.toStdString()); // whole, never cut
    QCOMPARE(r.person.groupId, std::string("lib-1"));
    QCOMPARE(r.person.city, std::string("Shenzhen"));
    QVERIFY(r.person.identifier.empty());
    QVERIFY(r.person.nation.empty());
    QVERIFY(r.person.groupName.empty());

    person.birthday = QStringLiteral(" ");
    const Halvik::OperateFacerecognitionDB_t blank = PersonOperationBuilder::MakeDeleteOperation(person);
    QCOMPARE(int(blank.person.birthYear), 0);
    QCOMPARE(int(blank.person.birthMonth), 0);
}

void tst_PersonOperations::modifyAndAddRecords()
{
    // Sets what both kinds share through the base class. UID and group id are set for the modify
    // alone, as an add takes its library as an argument and has no uid.
    auto fill = [](CPersonBase* p) {
        p->SetName("Wang");
        p->SetGender(1);
        p->SetBirthYear(70000); // keeps its low 16 bits
        p->SetBirthMonth(2);
        p->SetBirthDay(3);
        p->SetCertificateType(2);
        p->SetCertificateNo("E123");
        p->SetNation("CN");
        p->SetProvince("Hubei");
        p->SetCity("Wuhan");
        p->SetIdentifier("42");
        p->SetPhotoPath("/p/w.jpg");
        p->SetAddress("Road 1");
        p->SetGroupName("Staff");
    };
    CModifyPerson modify;
    fill(&modify);
    modify.SetUID("uid-1");
    modify.SetGroupId("lib-9");
    const Halvik::OperateFacerecognitionDB_t m = PersonOperationBuilder::MakeModifyOperation(modify);
    QCOMPARE(m.operation, 3);
    // Sixteen bits hold 70000 - 65536 = 4464.
    QCOMPARE(int(m.person.birthYear), 70000 & 0xffff);
    QCOMPARE(m.person.uid, std::string("uid-1"));
    QCOMPARE(m.person.groupId, std::string("lib-9"));
    QCOMPARE(m.person.groupName, std::string("Staff"));
    QCOMPARE(m.person.address, std::string("Road 1"));
    QCOMPARE(m.person.nation, std::string("CN"));
    QCOMPARE(m.photoPath, std::string("/p/w.jpg"));

    CAddPerson add;
    fill(&add);
    // One add object serves several libraries: the id comes from the argument, and the person data
    // must be the same in both records.
    const auto a1 = PersonOperationBuilder::MakeAddOperation(add, "lib-1");
    const auto a2 = PersonOperationBuilder::MakeAddOperation(add, "lib-2");
    QCOMPARE(a1.operation, 1);
    QVERIFY(a1.person.uid.empty());
    // fill did set a group name, yet an add leaves it out, unlike the modify above.
    QVERIFY(a1.person.groupName.empty());
    QCOMPARE(a1.person.groupId, std::string("lib-1"));
    QCOMPARE(a2.person.groupId, std::string("lib-2"));
    QCOMPARE(a1.person.name, a2.person.name);
    QCOMPARE(a1.person.address, std::string("Road 1"));
}

void tst_PersonOperations::photoPathsAreSafeAndDistinct()
{
    const QString folder = QStringLiteral("/cache/照片😀");
    // The two uids differ in their last character, so a name made from a shortened uid would let
    // one photo overwrite the other.
    const QString a = PersonRecordParser::PhotoPath(folder, 1, "lib", "abcdefghijk-1");
    const QString b = PersonRecordParser::PhotoPath(folder, 1, "lib", "abcdefghijk-2");
    QVERIFY(a != b);
    const QString hostile = PersonRecordParser::PhotoPath(folder, 1, "../x", "../../etc/passwd");
    // Separators in the ids must not reach the file name: after the folder there is one plain name
    // without a further '/'.
    QVERIFY(hostile.startsWith(folder + "/"));
    QVERIFY(!hostile.mid(folder.size() + 1).contains('/'));
    // Without a folder there is no path at all, rather than a file in the working directory.
    QVERIFY(PersonRecordParser::PhotoPath(QString(), 1, "lib", "u").isEmpty());
}

QTEST_GUILESS_MAIN(tst_PersonOperations)
#include "tst_PersonOperations.moc"
