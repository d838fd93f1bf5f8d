/*
 * Follows a person record from its defaults through the conversion into the device record and
 * through a queued signal between threads. samplePerson supplies texts outside ASCII and numbers
 * that narrower types would damage, and comparePersons checks a copy field by field. Sender emits
 * four kinds of payload from another thread and drops its originals, so what arrives has to stand
 * on its own copies. initTestCase registers the types first, which queued delivery relies on.
 */
#include "Common/LocalText.h"
#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <CardReader/PersonIDEvent_t.h>
#include <Halvik/OperateFacerecognitionDB_t.h>

#include <QThread>
#include <QtTest>

#include <thread>

#include <memory>

namespace {

// The values are chosen so that a lost field shows: modelStatus 3 against the default 2, a handle
// of 2^53 + 1 that a double cannot hold, a negative localId, and texts with blanks, a quote and
// several scripts.
Person_info samplePerson()
{
    Person_info p;
    p.flag = 1;
    p.registered = 1;
    p.selected = 1;
    p.modelStatus = 3;
    p.deviceHandle = Q_INT64_C(9007199254740993);
    p.localId = Q_INT64_C(-12);
    p.deviceName = QStringLiteral("前台 人脸机");
    p.groupId = QStringLiteral("lib-7");
    p.groupName = QStringLiteral("访客 库");
    p.photoPath = QStringLiteral("/tmp/照片/o'brien.jpg");
    p.nation = QStringLiteral("HA");
    p.uid = QStringLiteral("UID-ü-1");
    p.name = QStringLiteral("王 小明");
    p.gender = 2;
    p.birthday = QStringLiteral("1990-07-05");
    p.certificateType = 1;
    p.certificateNo = QStringLiteral("11010519900705001X");
    p.province = QStringLiteral("北京");
    p.city = QStringLiteral("东城");
    p.address = QStringLiteral("王府井 1号");
    p.identifier = QStringLiteral("ID-Ω");
    return p;
}

// A failing QCOMPARE leaves this helper but not the calling test, which runs on and is still
// marked as failed. The texts are compared as two lists in the same order, so a failure names the
// index of the text, not its field.
void comparePersons(const Person_info& a, const Person_info& b)
{
    QCOMPARE(a.flag, b.flag);
    QCOMPARE(a.registered, b.registered);
    QCOMPARE(a.selected, b.selected);
    QCOMPARE(a.modelStatus, b.modelStatus);
    QCOMPARE(a.deviceHandle, b.deviceHandle);
    QCOMPARE(a.localId, b.localId);
    const QStringList left = {a.deviceName, a.groupId, a.groupName, a.photoPath,     a.nation,
                              a.uid,        a.name,    a.birthday,  a.certificateNo, a.province,
                              a.city,       a.address, a.identifier};
    const QStringList right = {b.deviceName, b.groupId, b.groupName, b.photoPath,     b.nation,
                               b.uid,        b.name,    b.birthday,  b.certificateNo, b.province,
                               b.city,       b.address, b.identifier};
    QCOMPARE(left, right);
    QCOMPARE(a.gender, b.gender);
    QCOMPARE(a.certificateType, b.certificateType);
}

// Emits the records from its own thread; the sender's copies are gone before delivery.
class Sender : public QObject
{
    Q_OBJECT
public:
    void SendAll()
    {
        // Held on the heap so that the originals can be destroyed while the queued copies are
        // still waiting.
        auto person = std::make_unique<Person_info>(samplePerson());
        // The second, default person shows that empty fields also survive the trip.
        auto persons = std::make_unique<QVector<Person_info>>(QVector<Person_info>{*person, {}});
        auto operation = std::make_unique<Halvik::OperateFacerecognitionDB_t>(
            Orlenta::MakePersonOperation(*person, Halvik::PersonOperateModify));
        operation->person.pictures.push_back(PictureDescriptor{16, 2048, {}});
        CardReader::PersonIDEvent_t card;
        card.event = CardReader::PersonIDCardRead;
        card.name = QStringLiteral("王 小明");
        card.birthday = QDate(1990, 7, 5);
        card.gender = 1;
        card.photoPath = QStringLiteral("/tmp/card.bmp");
        emit sgnPerson(*person);
        emit sgnPersons(*persons);
        emit sgnOperation(*operation);
        emit sgnCard(card);
        // The resets come after the emits: queued delivery copies the arguments at the emit, so
        // the originals are not needed any longer.
        person.reset();
        persons.reset();
        operation.reset();
    }

signals:
    void sgnPerson(Person_info person);
    void sgnPersons(QVector<Person_info> persons);
    void sgnOperation(Halvik::OperateFacerecognitionDB_t operation);
    void sgnCard(CardReader::PersonIDEvent_t card);
};

} // namespace

class tst_PersonRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void fillFromPerson();
    void birthday_data();
    void birthday();
    void queuedFromAnotherThread();
};

void tst_PersonRecords::initTestCase()
{
    // Called twice because a second registration must do no harm.
    RegisterPersonMetaTypes();
    RegisterPersonMetaTypes();
    // The names are spelled as in the signal signatures; type() gives UnknownType for a name that
    // was not registered.
    for (const char* name : {"Person_info", "QVector<Person_info>",
                             "Halvik::OperateFacerecognitionDB_t", "CardReader::PersonIDEvent_t"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// Several defaults are not zero, and zero-filled memory would get them wrong: modelStatus 2 in the
// person, reserved0 1 and gender 1 in the entry, event -1 in the card. The card's gender starts at
// 0, unlike the entry's.
void tst_PersonRecords::defaults()
{
    const Person_info person;
    QCOMPARE(person.modelStatus, 2);
    QCOMPARE(int(person.flag + person.registered + person.selected), 0);
    QCOMPARE(person.deviceHandle, int64_t(0));
    QVERIFY(person.name.isEmpty() && person.uid.isEmpty() && person.birthday.isEmpty());

    const PersonEntryRecord entry;
    QCOMPARE(int(entry.reserved0), 1);
    QCOMPARE(int(entry.gender), 1);
    QCOMPARE(int(entry.birthYear + entry.birthMonth + entry.birthDay), 0);
    QCOMPARE(entry.certificateType, 0);
    QVERIFY(entry.pictures.empty() && entry.name.empty());
    for (int32_t reserved : entry.reserved7)
        QCOMPARE(reserved, 0);

    const CardReader::PersonIDEvent_t card;
    QCOMPARE(card.event, -1);
    QCOMPARE(card.eventSeconds, 0u);
    QCOMPARE(card.reserved, 0u);
    QCOMPARE(card.gender, 0);
    QVERIFY(!card.birthday.isValid());
}

void tst_PersonRecords::fillFromPerson()
{
    const Person_info person = samplePerson();
    const Halvik::OperateFacerecognitionDB_t request =
        Orlenta::MakePersonOperation(person, Halvik::PersonOperateAdd);
    QCOMPARE(request.operation, 1);
    QCOMPARE(request.reserved0, 0);
    QCOMPARE(int(request.reserved2), 1);
    // A path names a file: the file system's encoding, never the device text encoding.
    QCOMPARE(request.photoPath, std::string(QFile::encodeName(person.photoPath).constData()));

    const PersonEntryRecord& e = request.person;
    QCOMPARE(int(e.gender), 2);
    QCOMPARE(e.certificateType, 1);
    // Local 8-bit (GBK) texts read back as the person's texts through the same codec.
    const QList<QPair<std::string, QString>> local = {{e.name, person.name},
                                                      {e.nation, person.nation},
                                                      {e.province, person.province},
                                                      {e.city, person.city},
                                                      {e.groupName, person.groupName}};
    for (const auto& pair : local)
        QCOMPARE(Orlenta::FromLocal8Bit(pair.first.c_str()), pair.second);
    // The round trip alone would also pass if the codec were UTF-8. This shows that the stored
    // bytes are in a different encoding.
    QVERIFY(QByteArray::fromStdString(e.name) != person.name.toUtf8());
    // These four are stored as UTF-8 instead; mixing the two groups up would garble the ü of the
    // uid.
    const QList<QPair<std::string, QString>> utf8 = {{e.certificateNo, person.certificateNo},
                                                     {e.identifier, person.identifier},
                                                     {e.groupId, person.groupId},
                                                     {e.uid, person.uid}};
    for (const auto& pair : utf8)
        QCOMPARE(QString::fromUtf8(pair.first.c_str()), pair.second);

    // The block has no address: the text field between city and name is reserved.
    QVERIFY(e.address.empty());
    // An empty address after the first conversion could also have been written as empty. A preset
    // one that survives shows that the fill leaves the field alone.
    PersonEntryRecord kept;
    kept.address = "reserved";
    Orlenta::FillPersonEntryRecord(person, &kept);
    QCOMPARE(kept.address, std::string("reserved"));
}

void tst_PersonRecords::birthday_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    QTest::newRow("full date") << QStringLiteral("1990-07-05") << 1990 << 7 << 5;
    QTest::newRow("end of year") << QStringLiteral("2001-12-31") << 2001 << 12 << 31;
    // An empty birthday keeps what the record held.
    QTest::newRow("empty") << QString() << 1970 << 1 << 2;
}

void tst_PersonRecords::birthday()
{
    QFETCH(QString, birthday);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    Person_info person;
    person.birthday = birthday;
    PersonEntryRecord entry;
    // A known earlier date tells a field left alone from one set to zero: an empty birthday must
    // still read 1970, 1, 2.
    entry.birthYear = 1970;
    entry.birthMonth = 1;
    entry.birthDay = 2;
    Orlenta::FillPersonEntryRecord(person, &entry);
    QCOMPARE(int(entry.birthYear), year);
    QCOMPARE(int(entry.birthMonth), month);
    QCOMPARE(int(entry.birthDay), day);
}

void tst_PersonRecords::queuedFromAnotherThread()
{
    Sender sender;

    QVector<Person_info> people;
    QVector<Person_info> lists;
    QVector<Halvik::OperateFacerecognitionDB_t> operations;
    QVector<CardReader::PersonIDEvent_t> cards;
    QThread* receivingThread = nullptr;
    // The context object ties the handlers to the test's thread, so an emit on another thread is
    // queued and no handler runs side by side with this function. They write to its locals by
    // reference, which works because delivery happens inside the wait below.
    connect(&sender, &Sender::sgnPerson, this, [&](Person_info p) {
        receivingThread = QThread::currentThread();
        people << p;
    });
    // Appending a vector to a vector adds its elements, so one signal with two persons leaves two
    // entries in lists.
    connect(&sender, &Sender::sgnPersons, this, [&](QVector<Person_info> v) { lists << v; });
    connect(&sender, &Sender::sgnOperation, this,
            [&](Halvik::OperateFacerecognitionDB_t o) { operations << o; });
    connect(&sender, &Sender::sgnCard, this, [&](CardReader::PersonIDEvent_t c) { cards << c; });

    // Emitted on a thread of its own, as a platform callback would: every signal is queued.
    std::thread platform([&sender] { sender.SendAll(); });
    // join handles no events, so the sender's originals are gone before the first handler runs.
    platform.join();
    // The card is emitted last and events for one receiver keep their order, so its arrival means
    // that the others are in. The wait runs the event loop, without which nothing is delivered.
    QTRY_COMPARE_WITH_TIMEOUT(cards.size(), 1, 10000);

    // The handler ran here and not on the emitting thread, where a direct call would have hidden a
    // missing copy.
    QCOMPARE(receivingThread, QThread::currentThread());
    QCOMPARE(people.size(), 1);
    comparePersons(people[0], samplePerson());
    QCOMPARE(lists.size(), 2);
    comparePersons(lists[0], samplePerson());
    comparePersons(lists[1], Person_info());

    QCOMPARE(operations.size(), 1);
    const Halvik::OperateFacerecognitionDB_t& o = operations[0];
    QCOMPARE(o.operation, 3);
    QCOMPARE(QString::fromUtf8(o.person.uid.c_str()), samplePerson().uid);
    QCOMPARE(Orlenta::FromLocal8Bit(o.person.name.c_str()), samplePerson().name);
    // The nested list is copied along too: one picture with offset 16 and length 2048.
    QCOMPARE(int(o.person.pictures.size()), 1);
    QCOMPARE(o.person.pictures[0].offset, 16u);
    QCOMPARE(o.person.pictures[0].length, 2048u);

    const CardReader::PersonIDEvent_t& c = cards[0];
    QCOMPARE(c.event, 1);
    QCOMPARE(c.name, QStringLiteral("王 小明"));
    QCOMPARE(c.birthday, QDate(1990, 7, 5));
    QCOMPARE(c.gender, 1);
    QCOMPARE(c.photoPath, QStringLiteral("/tmp/card.bmp"));
}

QTEST_GUILESS_MAIN(tst_PersonRecords)
#include "tst_PersonRecords.moc"
