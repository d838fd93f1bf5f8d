/*
 * Checks the file names that carry a person's data as tags, such as #S2 for the gender, in both
 * directions. One group fixes the exact name composed from given fields, one composes and parses
 * back, and one parses hand-written names with damaged, overlong or missing tags. The last two
 * tests cover refusal: composing gives an empty string for a field that would break the name or
 * leave its folder, and TaggedFieldText turns such text into something that composes.
 */
#include "Common/SafePath.h"
#include "Common/TaggedPhotoName.h"

#include <QtTest>

using namespace Orlenta;

// Lets the struct travel through QVariant, which addColumn and QFETCH need. The macro has to stand
// outside namespaces and before the first such use of the type.
Q_DECLARE_METATYPE(TaggedPhotoFields)

namespace {

// A valid starting point for the rows. Province, city and person id stay unset, so their tags do
// not appear in the composed name.
TaggedPhotoFields person(const QString& name)
{
    TaggedPhotoFields f;
    f.name = name;
    f.gender = 2;
    f.birthday = QStringLiteral("1990-04-07");
    f.country = QStringLiteral("Sweden");
    f.certificateType = 2;
    f.certificateNo = QStringLiteral("P1234567");
    return f;
}

} // namespace

class tst_TaggedPhotoName : public QObject
{
    Q_OBJECT

private slots:
    void compose_data();
    void compose();
    void roundTrip_data();
    void roundTrip();
    void parse_data();
    void parse();
    void refusedNamesNeverLeaveTheFolder_data();
    void refusedNamesNeverLeaveTheFolder();
    void fieldTextReplacesWhatComposeRefuses();
};

void tst_TaggedPhotoName::compose_data()
{
    QTest::addColumn<TaggedPhotoFields>("fields");
    QTest::addColumn<QString>("expected");

    TaggedPhotoFields bare;
    bare.name = QStringLiteral("Li");
    bare.gender = 1;
    bare.birthday = QStringLiteral("1800-01-01");
    bare.certificateType = 1;
    QTest::newRow("only the fields always written") << bare << "Li#S1#B18000101#T1.jpg";

    TaggedPhotoFields all = bare;
    all.country = QStringLiteral("China");
    all.province = QStringLiteral("Zhejiang");
    all.city = QStringLiteral("Hangzhou");
    all.certificateNo = QStringLiteral("33010219800101");
    all.personId = QStringLiteral("42");
    QTest::newRow("every tag in order")
        << all << "Li#S1#B18000101#NChina#PZhejiang#CHangzhou#T1#M33010219800101#R42.jpg";

    QTest::newRow("passport without place")
        << person(QStringLiteral("Anna")) << "Anna#S2#B19900407#NSweden#T2#MP1234567.jpg";

    // Type 0 is written as T2, so a type other than 1 or 2 would not come back from a round trip.
    TaggedPhotoFields other = bare;
    other.certificateType = 0;
    QTest::newRow("any type but 1 is a passport") << other << "Li#S1#B18000101#T2.jpg";

    TaggedPhotoFields nameless = bare;
    nameless.name.clear();
    QTest::newRow("empty name") << nameless << "#S1#B18000101#T1.jpg";
}

void tst_TaggedPhotoName::compose()
{
    QFETCH(TaggedPhotoFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(ComposeTaggedPhotoName(fields), expected);
}

void tst_TaggedPhotoName::roundTrip_data()
{
    QTest::addColumn<TaggedPhotoFields>("fields");
    TaggedPhotoFields all = person(QString::fromUtf8("张三"));
    all.province = QString::fromUtf8("浙江");
    all.city = QString::fromUtf8("杭州");
    all.personId = QStringLiteral("4294967294");
    all.certificateType = 1;
    QTest::newRow("every field, Chinese") << all;
    // A '#' starts a tag when a tag's capital letter follows, so "#s" remains part of the name.
    QTest::newRow("lower-case letter after #") << person(QStringLiteral("a#sb"));
    // This composes to "ab##S2...": the first '#' is followed by another '#', not by a tag letter,
    // so the name ends at the second.
    QTest::newRow("# before the next tag") << person(QStringLiteral("ab#"));
    QTest::newRow("lone #") << person(QStringLiteral("#"));
    TaggedPhotoFields country = person(QStringLiteral("Ann"));
    country.country = QStringLiteral("A#b");
    QTest::newRow("# in the country") << country;
}

void tst_TaggedPhotoName::roundTrip()
{
    QFETCH(TaggedPhotoFields, fields);
    const QString name = ComposeTaggedPhotoName(fields);
    QVERIFY(!name.isEmpty());
    const TaggedPhotoFields back = ParseTaggedPhotoName(name);
    QCOMPARE(back.name, fields.name);
    QCOMPARE(back.gender, fields.gender);
    QCOMPARE(back.birthday, fields.birthday);
    QCOMPARE(back.country, fields.country);
    QCOMPARE(back.province, fields.province);
    QCOMPARE(back.city, fields.city);
    QCOMPARE(back.certificateType, fields.certificateType);
    QCOMPARE(back.certificateNo, fields.certificateNo);
    QCOMPARE(back.personId, fields.personId);
}

void tst_TaggedPhotoName::parse_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("id");

    QTest::newRow("passport") << "Anna#S2#B19900407#T2#MP99.jpg" << "Anna" << 2 << "1990-04-07"
                              << "" << "" << 2 << "P99" << "";
    // Shows the defaults for what is not found: gender 0, type -1 and empty strings.
    QTest::newRow("no tag: the stem") << "Plain Name.jpg" << "Plain Name" << 0 << "" << "" << ""
                                      << -1 << "" << "";
    QTest::newRow("dashed birthday") << "A#S1#B1990-04-07#T1.jpg" << "A" << 1 << "1990-04-07"
                                     << "" << "" << 1 << "" << "";
    // The value is neither eight digits nor the dashed form, so the birthday stays empty, and
    // parsing goes on to the type.
    QTest::newRow("six-digit birthday") << "A#S1#B199004#T1.jpg" << "A" << 1 << "" << "" << ""
                                        << 1 << "" << "";
    QTest::newRow("six-digit birthday last") << "A#S1#B199004.jpg" << "A" << 1 << "" << "" << ""
                                             << -1 << "" << "";
    // Ten characters, as long as a dashed date, but with the second dash one place early.
    QTest::newRow("bad dashed birthday") << "A#B1990-4-077#T1.jpg" << "A" << 0 << "" << "" << ""
                                         << 1 << "" << "";
    QTest::newRow("gender other") << "A#S3#T2.jpg" << "A" << 0 << "" << "" << "" << 2 << "" << "";
    QTest::newRow("gender takes one character") << "A#S12#T9.jpg" << "A" << 1 << "" << "" << ""
                                                << -1 << "" << "";
    QTest::newRow("country followed by a tag") << "A#NChina#T1.jpg" << "A" << 0 << "" << "China"
                                               << "" << 1 << "" << "";
    // The country is taken only when another tag follows it. In composed names the type tag does.
    QTest::newRow("country as the last tag is not read")
        << "A#S1#NChina.jpg" << "A" << 1 << "" << "" << "" << -1 << "" << "";
    QTest::newRow("A tag ends a value") << "A#CHangzhou#Axyz#R12.jpg" << "A" << 0 << ""
                                        << "" << "Hangzhou" << -1 << "" << "12";
    QTest::newRow("long city cut to 64 bytes")
        << "A#C" + QString(70, QLatin1Char('c')) + ".jpg" << "A" << 0 << "" << ""
        << QString(64, QLatin1Char('c')) << -1 << "" << "";
    QTest::newRow("number cut to 31") << "A#M" + QString(40, QLatin1Char('9')) + ".jpg" << "A"
                                      << 0 << "" << "" << "" << -1 << QString(31, '9') << "";
    // Eleven digits are refused outright, not cut; the ten of 4294967294 pass in roundTrip.
    QTest::newRow("id of 11 digits") << "A#R12345678901.jpg" << "A" << 0 << "" << "" << "" << -1
                                     << "" << "";
    QTest::newRow("id with a letter") << "A#R12a.jpg" << "A" << 0 << "" << "" << "" << -1 << ""
                                      << "";
    // The stem ends at the first dot, so "J" is left and the tags behind the dot are lost.
    QTest::newRow("dot in the name drops the rest") << "J.Smith#S1#B19900407.jpg" << "J" << 0
                                                    << "" << "" << "" << -1 << "" << "";
    // With '#' at position 0 the name is empty and #S2 is not read, while the birthday, type and
    // id after it are.
    QTest::newRow("tag at the start: no gender, later tags read")
        << "#S2#B19900407#T2#R7.jpg" << "" << 0 << "1990-04-07" << "" << "" << 2 << "" << "7";
    // The name ends at "#S". The value 'b' is no gender, and the later #S1 does not replace it.
    QTest::newRow("tag inside the name splits it")
        << "a#Sb#S1#T1.jpg" << "a" << 0 << "" << "" << "" << 1 << "" << "";
    QTest::newRow("name cut to 32 bytes") << QString(40, 'n') + "#S1.jpg" << QString(32, 'n')
                                          << 1 << "" << "" << "" << -1 << "" << "";
    // Ten Greek letters of two bytes and an underscore make 21 bytes in UTF-8, below the limit of
    // 32.
    QTest::newRow("name GBK lacks stays whole")
        << QStringLiteral("Ελένη_Παππά#S2#T2.jpg") << QStringLiteral("Ελένη_Παππά") << 2 << ""
        << "" << "" << 2 << "" << "";
    // The part up to "Fan" takes 5 + 4 + 3 = 12 bytes, and five more emoji of four bytes fill it
    // to 32; the sixth is dropped whole.
    QTest::newRow("emoji name cut in UTF-8")
        << QStringLiteral("Emoji😀Fan😀😀😀😀😀😀#S2.jpg") << QStringLiteral("Emoji😀Fan😀😀😀😀😀") << 2
        << "" << "" << "" << -1 << "" << "";
}

void tst_TaggedPhotoName::parse()
{
    QFETCH(QString, fileName);
    const TaggedPhotoFields f = ParseTaggedPhotoName(fileName);
    QTEST(f.name, "name");
    QTEST(f.gender, "gender");
    QTEST(f.birthday, "birthday");
    QTEST(f.country, "country");
    QTEST(f.city, "city");
    QTEST(f.certificateType, "type");
    QTEST(f.certificateNo, "number");
    QTEST(f.personId, "id");
}

void tst_TaggedPhotoName::refusedNamesNeverLeaveTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::newRow("parent") << "../x" << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
    QTest::newRow("backslash") << "..\\x" << "";
    // Unlike "a#sb" in roundTrip, this would be read as a gender tag, so composing refuses it.
    QTest::newRow("tag inside") << "a#Sb" << "";
    QTest::newRow("tag inside the number") << "a" << "12#R3";
    // Parsing stops at the first dot, so a dotted name could not be read back.
    QTest::newRow("dot") << "J.Smith" << "";
    QTest::newRow("control") << QStringLiteral("a\nb") << "";
    QTest::newRow("number path") << "a" << "../../x";
    QTest::newRow("too long") << QString(300, 'x') << "";
}

// First the raw data has to be refused with an empty string. Then the same data goes through
// TaggedFieldText, with the name cut to the 32 that parsing keeps, so that the name read back
// equals the one put in.
void tst_TaggedPhotoName::refusedNamesNeverLeaveTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    TaggedPhotoFields f = person(name);
    f.certificateNo = number;
    QCOMPARE(ComposeTaggedPhotoName(f), QString());

    // The same data made fit by the field helper composes a name that stays in its folder.
    f.name = TaggedFieldText(name).left(32);
    f.certificateNo = TaggedFieldText(number);
    const QString fileName = ComposeTaggedPhotoName(f);
    QVERIFY(!fileName.isEmpty());
    QVERIFY(IsPathInside(QStringLiteral("/data/gather"), "/data/gather/" + fileName));
    QCOMPARE(ParseTaggedPhotoName(fileName).name, f.name);
}

void tst_TaggedPhotoName::fieldTextReplacesWhatComposeRefuses()
{
    // One refused character gives one underscore: "../" becomes "___" and ">|" becomes "__", so
    // the length stays the same.
    QCOMPARE(TaggedFieldText(QStringLiteral("../a#S<b>|c")), QStringLiteral("___a_S_b__c"));
    QCOMPARE(TaggedFieldText(QString::fromUtf8("张三")), QString::fromUtf8("张三"));
}

QTEST_APPLESS_MAIN(tst_TaggedPhotoName)
#include "tst_TaggedPhotoName.moc"
