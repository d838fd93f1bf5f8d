/*
 * Checks the province and nation tables: the built-in province list, its XML file on disk, and the
 * loading of both tables from files. The test environment supplies a configuration folder that
 * init resets before each test, so a table file is there when the test writes it or asks for the
 * shipped ones. Saving writes the built-in list, loading fills a separate list inside the object,
 * and a load returns 1 for success or -1 for failure. Two small guards, one gathering log lines
 * and one limiting file size, help to check that a failed call leaves the old state alone and
 * reports it once.
 */
#include "Common/XmlProvinceData.h"

#include "HostileFiles.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

#include <pugixml.hpp>
#include <ztl/DPrintLog.h>

#include <csignal>
#include <iterator>

#include <sys/resource.h>

namespace {

// Collects the log lines written while it lives.
struct LogLines
{
    // The sink holds a pointer to this object, so the object must stay where it was built; a copy
    // or move would leave the sink writing to the old one.
    LogLines()
    {
        ztl::SetLogSink(
            [this](const ztl::DLogRecord& r) { lines << QString::fromStdString(r.text); });
    }
    // The destructor body runs before lines is destroyed, so the sink is replaced while the list
    // still exists. It leaves an empty sink and does not bring back an earlier one, so two of
    // these objects should not overlap.
    ~LogLines() { ztl::SetLogSink({}); }
    QStringList lines;
};

// Lets no file of the process grow beyond a few bytes while it lives, as a full disk would.
struct FileSizeLimit
{
    // Lowers the soft limit and keeps the hard one, so that even an unprivileged process may raise
    // it again on leaving. The limit counts for the whole process, not for one file or thread.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write fails with EFBIG and the code under test sees an ordinary
        // error.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        // The old handler comes back after the old limit; the other way round, a write in between
        // could still end the process.
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit previous = {};
    void (*oldHandler)(int) = nullptr;
    bool ok = false;
};

// An English name folded for ordering: accents dropped, case ignored ("Côte" sorts as "cote").
QString sortKey(const QString& name)
{
    QString key;
    // Form D splits an accented letter into its base and a combining mark: "ô" becomes "o" and a
    // circumflex, and the mark is then skipped.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            key += c.toCaseFolded();
    }
    return key;
}

} // namespace

class tst_XmlProvinceData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<TestSupport::TestEnvironment>(); }
    // Runs before each data row too, so a file left by one row cannot reach the next.
    void init() { QVERIFY(m_env->ResetConfig()); }

    void builtInTableShape();
    void builtInRows_data();
    void builtInRows();
    void savedFileShape();
    void saveAndLoadGiveTheBuiltInTable();
    void saveReplacesAnOldFile();
    void saveFailureIsReported();
    void failedSaveKeepsTheOldFile();
    void hostileTableFiles_data();
    void hostileTableFiles();
    void loadProvinceFileWithOtherElements();
    void loadTwiceAppends();
    void loadProvinceFailures_data();
    void loadProvinceFailures();
    void loadNation_data();
    void loadNation();
    void loadNationWithoutFile();
    void shippedNationTable();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_XmlProvinceData::builtInTableShape()
{
    XmlProvinceData tables;
    const QList<QStringList> rows = tables.GetBuiltInProvinceList();
    QCOMPARE(rows.size(), 35);
    // The first row stands for the whole country and has two items. The others hold the shown
    // name, the untranslated name, "unlimit" and then the cities, hence the 3 taken off below.
    QCOMPARE(rows.first(), (QStringList{"All the nation", ""}));
    int cities = 0;
    for (int i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).value(2), QStringLiteral("unlimit"));
        cities += rows.at(i).size() - 3;
    }
    QCOMPARE(cities, 329);
    // Asking for the built-in rows must not fill the lists that loading fills.
    QVERIFY(tables.GetProvinceList().isEmpty());
    QVERIFY(tables.GetNationList().isEmpty());
}

// The rows follow the table order and give both names, the number of cities, and the first and
// last city. Together with the totals in builtInTableShape this catches a lost, added or moved
// province without repeating the 329 city names.
void tst_XmlProvinceData::builtInRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("untranslated");
    QTest::addColumn<int>("cityCount");
    QTest::addColumn<QString>("firstCity");
    QTest::addColumn<QString>("lastCity");

    // A province without a city list of its own has the single entry "City Area", so its row has 3
    // + 1 = 4 items.
    QTest::newRow("Beijing") << 1 << "Beijing"
                             << "Beijing" << 1 << "City Area"
                             << "City Area";
    QTest::newRow("Tianjin") << 2 << "Tianjin"
                             << "Tianjin" << 1 << "City Area"
                             << "City Area";
    QTest::newRow("Hebei") << 3 << "Hebei"
                           << "Hebei" << 10 << "Shijiazhuang"
                           << "Hengshui";
    QTest::newRow("Shanxi") << 4 << "Shanxi"
                            << "Shanxi" << 10 << "Taiyuan"
                            << "Lvliang";
    QTest::newRow("Neimenggu") << 5 << "Neimenggu"
                               << "Neimenggu" << 11 << "Huhehaote"
                               << "Alashanmeng";
    QTest::newRow("Liaoning") << 6 << "Liaoning"
                              << "Liaoning" << 14 << "Shenyang"
                              << "Huludao";
    QTest::newRow("Jilin") << 7 << "Jilin"
                           << "Jilin" << 9 << "Changchun"
                           << "YanbianChaoxianzizhizhou";
    QTest::newRow("Heilongjiang") << 8 << "Heilongjiang"
                                  << "Heilongjiang" << 13 << "Haerbin"
                                  << "Daxinganling";
    QTest::newRow("Shanghai") << 9 << "Shanghai"
                              << "Shanghai" << 1 << "City Area"
                              << "City Area";
    QTest::newRow("Jiangsu") << 10 << "Jiangsu"
                             << "Jiangsu" << 13 << "Nanjing"
                             << "SuQian";
    QTest::newRow("ZheJiang") << 11 << "ZheJiang"
                              << "Zhejiang" << 10 << "HangZhou"
                              << "LiShui";
    QTest::newRow("Anhui") << 12 << "Anhui"
                           << "Anhui" << 17 << "Hefei"
                           << "Xuancheng";
    QTest::newRow("Fujian") << 13 << "Fujian"
                            << "Fujian" << 9 << "Fuzhou"
                            << "Ningde";
    QTest::newRow("Jiangxi") << 14 << "Jiangxi"
                             << "Jiangxi" << 9 << "Nanchang"
                             << "Shangrao";
    QTest::newRow("Shandong") << 15 << "Shandong"
                              << "Shandong" << 16 << "Jinan"
                              << "Heze";
    QTest::newRow("Henan") << 16 << "Henan"
                           << "Henan" << 17 << "Zhengzhou"
                           << "zhumadian";
    QTest::newRow("Hubei") << 17 << "Hubei"
                           << "Hubei" << 13 << "wuhan"
                           << "enshi";
    QTest::newRow("Hunan") << 18 << "Hunan"
                           << "Hunan" << 14 << "changsha"
                           << "xiangxi";
    QTest::newRow("Guangdong") << 19 << "Guangdong"
                               << "Guangdong" << 20 << "guangzhou"
                               << "yunfu";
    QTest::newRow("Guangxi") << 20 << "Guangxi"
                             << "Guangxi" << 14 << "nanning"
                             << "chongzuo";
    QTest::newRow("Hainan") << 21 << "Hainan"
                            << "Hainan" << 2 << "haikou"
                            << "sanya";
    QTest::newRow("Chongqing") << 22 << "Chongqing"
                               << "Chongqing" << 1 << "City Area"
                               << "City Area";
    QTest::newRow("Sichuan") << 23 << "Sichuan"
                             << "Sichuan" << 21 << "chengdu"
                             << "liangshan";
    QTest::newRow("Guizhou") << 24 << "Guizhou"
                             << "Guizhou" << 8 << "guiyang"
                             << "qinnanbu";
    // The shown name and the untranslated one are spelled differently; both are fixed as they
    // stand, since a saved file carries them both.
    QTest::newRow("Yunan") << 25 << "Yunan"
                           << "Yunnan" << 15 << "kunming"
                           << "diqing";
    QTest::newRow("Xizang") << 26 << "Xizang"
                            << "Xizang" << 7 << "lasa"
                            << "linzhi";
    // The shown name has to differ from "Shanxi" in row 4, which is another province; the
    // untranslated names differ by themselves.
    QTest::newRow("SHANXI1") << 27 << "SHANXI1"
                             << "Shaanxi" << 10 << "Xian"
                             << "shangluo";
    QTest::newRow("Gansu") << 28 << "Gansu"
                           << "Gansu" << 14 << "lanzhou"
                           << "gannan";
    QTest::newRow("Qinghai") << 29 << "Qinghai"
                             << "Qinghai" << 8 << "xining"
                             << "haixi";
    QTest::newRow("Ningxia") << 30 << "Ningxia"
                             << "Ningxia" << 5 << "yinchuan"
                             << "zhongwei";
    QTest::newRow("Xinjiang") << 31 << "Xinjiang"
                              << "Xinjiang" << 13 << "wulumuqi"
                              << "zi zhi qu zhi xia xian ji xing zheng qu yu";
    QTest::newRow("Taiwan") << 32 << "Taiwan"
                            << "Taiwan" << 1 << "City Area"
                            << "City Area";
    QTest::newRow("Hongkong") << 33 << "Hongkong"
                              << "Xianggang" << 1 << "City Area"
                              << "City Area";
    QTest::newRow("Macao") << 34 << "Macao"
                           << "Aomen" << 1 << "City Area"
                           << "City Area";
}

void tst_XmlProvinceData::builtInRows()
{
    QFETCH(int, row);
    QFETCH(QString, display);
    QFETCH(QString, untranslated);
    QFETCH(int, cityCount);
    QFETCH(QString, firstCity);
    QFETCH(QString, lastCity);

    // value(row) gives an empty list for a row that does not exist. The comparisons then fail and
    // leave the test before last(), which needs at least one item.
    const QStringList entry = XmlProvinceData().GetBuiltInProvinceList().value(row);
    QCOMPARE(entry.value(0), display);
    QCOMPARE(entry.value(1), untranslated);
    QCOMPARE(entry.size() - 3, cityCount);
    QCOMPARE(entry.value(3), firstCity);
    QCOMPARE(entry.last(), lastCity);
}

void tst_XmlProvinceData::savedFileShape()
{
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    const QString path = m_env->ConfigDir() + "/Province.xml";

    const QByteArray bytes = TestSupport::ReadFile(path);
    // The exact bytes fix the indentation, the space before "/>" and the encoding name "UTF_8".
    // Item 0 of a row becomes ProvinceName and each later item a City, so Beijing's four items
    // give one attribute and three elements, with the untranslated name stored as the first City.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF_8\"?>\n"
                             "<ProvinceData version=\"1.0\">\n"
                             "\t<Province ProvinceName=\"All the nation\">\n"
                             "\t\t<City CityName=\"\" />\n"
                             "\t</Province>\n"
                             "\t<Province ProvinceName=\"Beijing\">\n"
                             "\t\t<City CityName=\"Beijing\" />\n"
                             "\t\t<City CityName=\"unlimit\" />\n"
                             "\t\t<City CityName=\"City Area\" />\n"
                             "\t</Province>\n"));

    pugi::xml_document doc;
    // pugixml drops the XML declaration by default; parse_declaration keeps it as the first node,
    // where the checks below look for it.
    QVERIFY(
        doc.load_file(path.toUtf8().constData(), pugi::parse_default | pugi::parse_declaration));
    const pugi::xml_node declaration = doc.first_child();
    QCOMPARE(declaration.type(), pugi::node_declaration);
    QCOMPARE(QString(declaration.attribute("version").value()), QStringLiteral("1.0"));
    QCOMPARE(QString(declaration.attribute("encoding").value()), QStringLiteral("UTF_8"));
    const pugi::xml_node root = doc.child("ProvinceData");
    QCOMPARE(QString(root.attribute("version").value()), QStringLiteral("1.0"));
    int provinces = 0;
    for (pugi::xml_node p = root.child("Province"); p; p = p.next_sibling("Province"))
        ++provinces;
    QCOMPARE(provinces, 35);
    const pugi::xml_node first = root.child("Province");
    const auto cities = first.children("City");
    // The children range has no size, so its length is found by walking it. The first row has two
    // items, which leaves one City, with an empty name.
    QCOMPARE(int(std::distance(cities.begin(), cities.end())), 1);
    QCOMPARE(QString(first.child("City").attribute("CityName").value()), QString());
}

void tst_XmlProvinceData::saveAndLoadGiveTheBuiltInTable()
{
    XmlProvinceData writer;
    QVERIFY(writer.SaveProvinceXml());

    // A second object does the reading, so its list can have come only from the file.
    XmlProvinceData reader;
    QCOMPARE(reader.LoadProvinceXml(), 1);
    QCOMPARE(reader.GetProvinceList(), writer.GetBuiltInProvinceList());
}

void tst_XmlProvinceData::saveReplacesAnOldFile()
{
    // The old content is longer than the new file, so a save that wrote over the beginning without
    // cutting the rest would leave a tail that does not parse.
    QVERIFY(m_env->WriteConfigFile("Province.xml", QByteArray(100000, 'x')));
    QVERIFY(XmlProvinceData().SaveProvinceXml());

    XmlProvinceData reader;
    QCOMPARE(reader.LoadProvinceXml(), 1);
    QCOMPARE(reader.GetProvinceList().size(), 35);
}

void tst_XmlProvinceData::saveFailureIsReported()
{
    // A folder of that name cannot be opened or replaced as a file, so saving has to fail. This
    // works for root as well, unlike taking away write permission.
    QVERIFY(QDir(m_env->ConfigDir()).mkdir("Province.xml"));
    QVERIFY(!XmlProvinceData().SaveProvinceXml());
}

void tst_XmlProvinceData::failedSaveKeepsTheOldFile()
{
    const QByteArray old = "<ProvinceData><Province ProvinceName=\"Old\"/></ProvinceData>";
    QVERIFY(m_env->WriteConfigFile("Province.xml", old));
    LogLines log;
    {
        // 1000 bytes is more than the old file and less than the table needs, so the write breaks
        // off midway. Leaving the block lifts the limit before the checks below run.
        FileSizeLimit limit(1000);
        QVERIFY(limit.ok);
        QVERIFY(!XmlProvinceData().SaveProvinceXml());
    }
    QCOMPARE(TestSupport::ReadFile(m_env->ConfigDir() + "/Province.xml"), old);
    // The pattern also matches longer names that begin with Province.xml, so a half-written
    // temporary file left beside it would be found.
    QCOMPARE(QDir(m_env->ConfigDir()).entryList({"Province.xml*"}), QStringList{"Province.xml"});
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().contains("Province.xml"), qPrintable(log.lines.first()));
}

void tst_XmlProvinceData::hostileTableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    for (const char* file : {"Nation.xml", "Province.xml"}) {
        for (const char* kind : {"fifo", "folder", "device", "huge"})
            QTest::addRow("%s %s", file, kind) << QString(kind) << QString(file);
    }
}

// The load has to come back at all: opening a pipe for reading blocks by default until a writer
// appears, and a device or huge file could take very long to read. After that, both lists must be
// empty and a single log line must name the file.
void tst_XmlProvinceData::hostileTableFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QVERIFY(TestSupport::MakeHostileFile(kind, m_env->ConfigDir() + "/" + file, "<NationData>"));
    LogLines log;

    XmlProvinceData tables;
    const int result = file == "Nation.xml" ? tables.LoadNationXml() : tables.LoadProvinceXml();

    QCOMPARE(result, -1);
    QVERIFY(tables.GetNationList().isEmpty());
    QVERIFY(tables.GetProvinceList().isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().contains(file), qPrintable(log.lines.first()));
}

// Fixes the loading rule for odd content. A child element of the root makes one row, empty if it
// is not a Province, while a comment makes none. Inside a Province, a City without a name adds an
// empty item and other elements are skipped, so the first line gives "A", "a1", "", "a2".
void tst_XmlProvinceData::loadProvinceFileWithOtherElements()
{
    QVERIFY(m_env->WriteConfigFile(
        "Province.xml", "<?xml version=\"1.0\" encoding=\"UTF_8\"?>\n"
                        "<ProvinceData version=\"1.0\">\n"
                        "  <Province ProvinceName=\"A\"><City CityName=\"a1\"/>"
                        "<Town CityName=\"skipped\"/><City/><City CityName=\"a2\"/></Province>\n"
                        "  <!-- a remark -->\n"
                        "  <Extra ProvinceName=\"not a province\"/>\n"
                        "  <Province><City CityName=\"b1\"/></Province>\n"
                        "  <Province ProvinceName=\"\xe5\x8c\x97\xe4\xba\xac\"/>\n"
                        "</ProvinceData>\n"));
    XmlProvinceData tables;
    QCOMPARE(tables.LoadProvinceXml(), 1);
    const QList<QStringList> expected = {
        {"A", "a1", "", "a2"},
        {},
        {"", "b1"},
        {QString::fromUtf8("\xe5\x8c\x97\xe4\xba\xac")},
    };
    QCOMPARE(tables.GetProvinceList(), expected);
}

void tst_XmlProvinceData::loadTwiceAppends()
{
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    XmlProvinceData tables;
    QCOMPARE(tables.LoadProvinceXml(), 1);
    // The second load adds to the list instead of replacing it: 35 + 35 = 70 rows, the second half
    // equal to the first.
    QCOMPARE(tables.LoadProvinceXml(), 1);
    const QList<QStringList> list = tables.GetProvinceList();
    QCOMPARE(list.size(), 70);
    QCOMPARE(list.mid(35), list.mid(0, 35));
}

void tst_XmlProvinceData::loadProvinceFailures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file

    QTest::newRow("no file") << QByteArray();
    QTest::newRow("wrong root") << QByteArray(
        "<NationData><Province ProvinceName=\"A\"/></NationData>");
    // Province is not closed before its parent ends, so the parser rejects the file.
    QTest::newRow("not XML") << QByteArray("<ProvinceData><Province></ProvinceData>");
}

void tst_XmlProvinceData::loadProvinceFailures()
{
    QFETCH(QByteArray, content);
    if (!content.isEmpty())
        QVERIFY(m_env->WriteConfigFile("Province.xml", content));
    // The nation table is loaded first, so the test can show that a failed province load leaves it
    // as it was.
    QVERIFY(m_env->WriteConfigFile("Nation.xml",
                                   "<NationData><Nation NationName=\"X\"/></NationData>"));

    XmlProvinceData tables;
    QCOMPARE(tables.LoadNationXml(), 1);
    QCOMPARE(tables.LoadProvinceXml(), -1);
    QVERIFY(tables.GetProvinceList().isEmpty());
    QCOMPARE(tables.GetNationList().size(), 1);
}

void tst_XmlProvinceData::loadNation_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<QStringList>>("expected");

    QTest::newRow("entries")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NationData version=\"1.0\">"
               "<Nation NationName=\"\xe4\xb8\xad\xe5\x9b\xbd\" NationShort=\"CN\" "
               "NationEnglish=\"China\"/>"
               "<Nation NationName=\"Deutschland\" NationShort=\"DE\" NationEnglish=\"Germany\"/>"
               "</NationData>")
        << 1
        << QList<QStringList>{{QString::fromUtf8("\xe4\xb8\xad\xe5\x9b\xbd"), "CN", "China"},
                              {"Deutschland", "DE", "Germany"}};
    // The missing code becomes an empty item, so the English name keeps its place at index 2.
    QTest::newRow("missing attribute")
        << QByteArray(
               "<NationData><Nation NationName=\"France\" NationEnglish=\"France\"/></NationData>")
        << 1 << QList<QStringList>{{"France", "", "France"}};
    // As with provinces, a foreign element gives an empty row, so a reader of the list has to
    // check a row's length before taking an item by index.
    QTest::newRow("other child")
        << QByteArray(
               "<NationData><Nation NationName=\"A\" NationShort=\"AA\" NationEnglish=\"a\"/>"
               "<Country NationName=\"B\"/>"
               "<Nation NationName=\"C\" NationShort=\"CC\" NationEnglish=\"c\"/></NationData>")
        << 1 << QList<QStringList>{{"A", "AA", "a"}, {}, {"C", "CC", "c"}};
    // A root without entries is a success with no rows, not a failure.
    QTest::newRow("empty root") << QByteArray("<NationData/>") << 1 << QList<QStringList>{};
    QTest::newRow("wrong root") << QByteArray(
                                       "<ProvinceData><Nation NationName=\"A\"/></ProvinceData>")
                                << -1 << QList<QStringList>{};
    QTest::newRow("not XML") << QByteArray("NationData") << -1 << QList<QStringList>{};
}

void tst_XmlProvinceData::loadNation()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(QList<QStringList>, expected);
    QVERIFY(m_env->WriteConfigFile("Nation.xml", content));

    XmlProvinceData tables;
    QCOMPARE(tables.LoadNationXml(), result);
    QCOMPARE(tables.GetNationList(), expected);
    QVERIFY(tables.GetProvinceList().isEmpty());
}

void tst_XmlProvinceData::loadNationWithoutFile()
{
    XmlProvinceData tables;
    QCOMPARE(tables.LoadNationXml(), -1);
    QVERIFY(tables.GetNationList().isEmpty());
    QVERIFY2(!QFile::exists(m_env->ConfigDir() + "/Nation.xml"),
             "the nation table is never written");
}

void tst_XmlProvinceData::shippedNationTable()
{
    // After the plain reset in init there is no nation file; the load below depends on this second
    // reset bringing in the shipped one.
    QVERIFY(m_env->ResetConfig(true));
    XmlProvinceData tables;
    QCOMPARE(tables.LoadNationXml(), 1);
    const QList<QStringList> nations = tables.GetNationList();
    // A lower bound instead of an exact count, so entries can be added; the count found is printed
    // on failure.
    QVERIFY2(nations.size() >= 195, qPrintable(QString::number(nations.size())));
    QCOMPARE(nations.first(),
             (QStringList{QString::fromUtf8("\xe4\xb8\xad\xe5\x9b\xbd"), "CN", "China"}));

    const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
    QSet<QString> codes;
    QSet<QString> names;
    for (int i = 0; i < nations.size(); ++i) {
        const QStringList& nation = nations.at(i);
        const QString where = QStringLiteral("entry %1: %2").arg(i).arg(nation.join('|'));
        QVERIFY2(nation.size() == 3 && !nation.at(0).isEmpty() && !nation.at(2).isEmpty(),
                 qPrintable(where));
        QVERIFY2(code.match(nation.at(1)).hasMatch(), qPrintable(where));
        // Codes and English names are unique over the table. Both are looked up before they are
        // inserted, or an entry would find itself.
        QVERIFY2(!codes.contains(nation.at(1)), qPrintable(where));
        QVERIFY2(!names.contains(nation.at(2)), qPrintable(where));
        codes.insert(nation.at(1));
        names.insert(nation.at(2));
        // Entry 0 is China and stands outside the order, so the first pair compared is entries 1
        // and 2.
        if (i >= 2) {
            // Strictly smaller, so two neighbours that differ only in accents or case fail as
            // well.
            QVERIFY2(sortKey(nations.at(i - 1).at(2)) < sortKey(nation.at(2)), qPrintable(where));
        }
    }
}

QTEST_GUILESS_MAIN(tst_XmlProvinceData)
#include "tst_XmlProvinceData.moc"
