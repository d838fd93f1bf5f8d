#include "ConfigManager/PersonInfoManager/BatchAddPhotoReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Orlenta::BatchAddPhotoReader;

namespace {

BatchAddPhotoReader reader()
{
    const QList<QStringList> provinces = {
        {"All the nation", ""},
        {"Zhejiang Province", "ZheJiang", "unlimit", "Hangzhou", "Ningbo"},
        {"广东省", "GuangDong", "unlimit", "广州", "Shenzhen"},
        {"Beijing", "Beijing", "unlimit", "City Area"},
    };
    const QList<QStringList> nations = {{"中国", "CN", "China"}, {"Deutschland", "DE", "Germany"}};
    return BatchAddPhotoReader(provinces, nations);
}

bool writeFile(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'j')) == bytes;
}

QStringList namesOf(const QVector<Person_info>& persons)
{
    QStringList names;
    for (const Person_info& p : persons)
        names << p.name;
    return names;
}

} // namespace

class tst_BatchAddPhotoReader : public QObject
{
    Q_OBJECT

private slots:
    void sizeLimitSkipsLargerFilesButCountsThem();
    void nameFilterTakesJpgAnywhereAfterTheStem();
    void moreThanTenThousandFilesAreCut();
    void fileNameGivesTheFieldsOfThePerson();
    void placeChecks_data();
    void placeChecks();
    void nationLookup_data();
    void nationLookup();
};

void tst_BatchAddPhotoReader::sizeLimitSkipsLargerFilesButCountsThem()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a#S1.jpg"), 262144));
    QVERIFY(writeFile(dir.filePath("b#S1.jpg"), 263168)); // 257 KiB: skipped
    QVERIFY(writeFile(dir.filePath("c#S1.jpg"), 263167)); // the last byte of the 257th KiB
    bool truncated = true;
    const QVector<Person_info> persons =
        reader().ReadFolder(dir.path(), 9007199254740993LL, &truncated);
    QVERIFY(!truncated);
    QCOMPARE(namesOf(persons), (QStringList{"a", "c"}));
    QCOMPARE(persons.at(0).localId, qint64(0));
    QCOMPARE(persons.at(1).localId, qint64(2));
    for (const Person_info& p : persons) {
        QCOMPARE(p.deviceHandle, qint64(9007199254740993LL));
        QCOMPARE(p.modelStatus, 0);
        QCOMPARE(p.selected, uint8_t(0));
        QCOMPARE(p.registered, uint8_t(0));
    }
    QCOMPARE(persons.at(1).photoPath, dir.path() + "/c#S1.jpg");
}

void tst_BatchAddPhotoReader::nameFilterTakesJpgAnywhereAfterTheStem()
{
    QTemporaryDir dir;
    for (const char* name : {"a.JPG", "b.jpg.bak", "c.jpeg", "D.jpg", "e.png"})
        QVERIFY(writeFile(dir.filePath(name), 10));
    QVERIFY(QDir(dir.path()).mkdir("f.jpg"));
    QVERIFY(QFile::link(dir.filePath("a.JPG"), dir.filePath("g.jpg")));
    bool truncated = true;
    QCOMPARE(BatchAddPhotoReader::ListPhotoFiles(dir.path(), &truncated),
             (QStringList{"a.JPG", "b.jpg.bak", "D.jpg"}));
    QVERIFY(!truncated);
    QVERIFY(reader().ReadFolder(dir.filePath("missing"), 1, &truncated).isEmpty());
}

void tst_BatchAddPhotoReader::moreThanTenThousandFilesAreCut()
{
    QTemporaryDir dir;
    // Names in mixed case: the case-insensitive order decides which one is the 10,000th.
    for (int i = 0; i <= BatchAddPhotoReader::kMaxFiles; ++i) {
        const QString name =
            QStringLiteral("%1%2.jpg").arg(i % 2 ? "p" : "P").arg(i, 5, 10, QChar('0'));
        QVERIFY(writeFile(dir.filePath(name), 0));
    }
    bool truncated = false;
    const QVector<Person_info> persons = reader().ReadFolder(dir.path(), 1, &truncated);
    QVERIFY(truncated);
    QCOMPARE(persons.size(), BatchAddPhotoReader::kMaxFiles);
    QCOMPARE(persons.last().name, QStringLiteral("p09999"));
    QCOMPARE(persons.first().name, QStringLiteral("P00000"));
}

void tst_BatchAddPhotoReader::fileNameGivesTheFieldsOfThePerson()
{
    // A folder whose name is no device text: the photo path still names the file.
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("照片 😀"));
    QVERIFY(QDir().mkpath(folder));
    const QString name =
        QStringLiteral("王小明#S2#B19900105#N中国#P广州#C广州#T2#ME1234567#R42.jpg");
    QVERIFY(writeFile(folder + "/" + name, 100));
    bool truncated = false;
    const QVector<Person_info> persons = reader().ReadFolder(folder, 5, &truncated);
    QCOMPARE(persons.size(), 1);
    const Person_info& p = persons.front();
    QCOMPARE(p.name, QStringLiteral("王小明"));
    QCOMPARE(p.gender, 2);
    QCOMPARE(p.birthday, QStringLiteral("1990-01-05"));
    QCOMPARE(p.nation, QStringLiteral("CN"));
    QCOMPARE(p.province, QStringLiteral("GuangDong")); // a city names its province
    QCOMPARE(p.city, QStringLiteral("广州"));
    QCOMPARE(p.certificateType, 2);
    QCOMPARE(p.certificateNo, QStringLiteral("E1234567"));
    QCOMPARE(p.identifier, QStringLiteral("42"));
    QVERIFY(QFile::exists(p.photoPath));
    QCOMPARE(p.photoPath, folder + "/" + name);

    // Bad fields stay empty; the person is still read.
    Person_info bad;
    reader().ParsePhotoFileName(QStringLiteral("X#S7#B1990#NAtlantis#Punlimit#Cunlimit#T9.jpg"),
                                bad);
    QCOMPARE(bad.name, QStringLiteral("X"));
    QCOMPARE(bad.gender, 0);
    QVERIFY(bad.birthday.isEmpty());
    QVERIFY(bad.nation.isEmpty());
    QVERIFY(bad.province.isEmpty());
    QVERIFY(bad.city.isEmpty());
    QCOMPARE(bad.certificateType, 0);

    // A country as the last tag is not read.
    Person_info last;
    reader().ParsePhotoFileName(QStringLiteral("Y#S1#NDeutschland.jpg"), last);
    QVERIFY(last.nation.isEmpty());
}

void tst_BatchAddPhotoReader::placeChecks_data()
{
    QTest::addColumn<QString>("province");
    QTest::addColumn<bool>("provinceAccepted");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<bool>("cityAccepted");

    QTest::newRow("shown name") << "Zhejiang Province" << true << "ZheJiang" << false;
    QTest::newRow("canonical name") << "ZheJiang" << true << "ZheJiang" << false;
    QTest::newRow("city of a province") << "Ningbo" << true << "ZheJiang" << true;
    QTest::newRow("han city") << "广州" << true << "GuangDong" << true;
    QTest::newRow("han province") << "广东省" << true << "GuangDong" << false;
    QTest::newRow("shared-looking city") << "City Area" << true << "Beijing" << true;
    QTest::newRow("unlimit") << "unlimit" << false << "" << false;
    QTest::newRow("whole country") << "All the nation" << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
    QTest::newRow("unknown") << "Atlantis" << false << "" << false;
    QTest::newRow("case differs") << "ningbo" << false << "" << false;
    QTest::newRow("overlong") << QString(70, 'N') << false << "" << false;
}

void tst_BatchAddPhotoReader::placeChecks()
{
    QFETCH(QString, province);
    QFETCH(bool, provinceAccepted);
    QFETCH(QString, canonical);
    QFETCH(bool, cityAccepted);
    const BatchAddPhotoReader r = reader();
    QString text = province;
    QCOMPARE(r.CheckProvince(text), provinceAccepted);
    QCOMPARE(text, canonical);
    QCOMPARE(r.CheckCity(province), cityAccepted);
}

void tst_BatchAddPhotoReader::nationLookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("native") << "中国"
                            << "CN";
    QTest::newRow("short") << "DE"
                           << "DE";
    QTest::newRow("english") << "Germany"
                             << "DE";
    QTest::newRow("case-sensitive") << "germany"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_BatchAddPhotoReader::nationLookup()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(reader().LookupNation(text), code);
}

QTEST_GUILESS_MAIN(tst_BatchAddPhotoReader)
#include "tst_BatchAddPhotoReader.moc"
