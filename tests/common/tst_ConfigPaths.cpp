#include "Common/ConfigPaths.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything below the temporary root, so that a path that escaped the configuration folder
// shows up as a new entry beside it.
QStringList treeBelow(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(root.size());
    entries.sort();
    return entries;
}

} // namespace

class tst_ConfigPaths : public QObject
{
    Q_OBJECT
private slots:
    void makeConfigSubPath_data();
    void makeConfigSubPath();
    void makeConfigSubPathRefusesEscapes_data();
    void makeConfigSubPathRefusesEscapes();
    void makeConfigSubPathFolderThatCannotBeMade();
    void makeConfigSubPathRefusesLinksOut();
};

void tst_ConfigPaths::makeConfigSubPath_data()
{
    QTest::addColumn<QString>("relPath");
    QTest::addColumn<QString>("expected");    // relative to the configuration folder
    QTest::addColumn<QStringList>("folders"); // made on the way

    QTest::newRow("empty is the folder") << QString() << QString() << QStringList();
    QTest::newRow("file in the folder") << "Province.xml"
                                        << "Province.xml" << QStringList();
    QTest::newRow("mixed separators") << "a\\b/c.xml"
                                      << "a/b/c.xml" << QStringList{"a", "a/b"};
    QTest::newRow("backslashes only") << "pics\\faces\\1.jpg"
                                      << "pics/faces/1.jpg" << QStringList{"pics", "pics/faces"};
    QTest::newRow("empty part") << "x//y.txt"
                                << "x/y.txt" << QStringList{"x"};
    QTest::newRow("dot part") << "./z/./w.txt"
                              << "z/w.txt" << QStringList{"z"};
    QTest::newRow("dots inside a name") << "a..b/..c"
                                        << "a..b/..c" << QStringList{"a..b"};
}

void tst_ConfigPaths::makeConfigSubPath()
{
    QFETCH(QString, relPath);
    QFETCH(QString, expected);
    QFETCH(QStringList, folders);
    TestSupport::TestEnvironment env;
    const QString config = QDir(env.ConfigDir()).absolutePath();

    const QString answer = MakeConfigSubPath(relPath);

    QCOMPARE(answer, expected.isEmpty() ? config : config + "/" + expected);
    for (const QString& folder : folders)
        QVERIFY2(QFileInfo(config + "/" + folder).isDir(), qPrintable(folder));
    if (!expected.isEmpty())
        QVERIFY2(!QFileInfo::exists(answer), "the last part is not created");
}

void tst_ConfigPaths::makeConfigSubPathRefusesEscapes_data()
{
    QTest::addColumn<QString>("relPath");

    QTest::newRow("parent") << "../x";
    QTest::newRow("parent with backslash") << "..\\x";
    QTest::newRow("parent after a folder") << "a/../../x";
    QTest::newRow("parent at the end") << "a/..";
    QTest::newRow("parent alone") << "..";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("absolute with backslashes") << "\\etc\\passwd";
    QTest::newRow("network share") << "\\\\server\\share\\x";
    QTest::newRow("drive") << "C:/x";
    QTest::newRow("drive with backslash") << "c:\\x";
    QTest::newRow("drive relative") << "D:x";
    QTest::newRow("resource") << ":/x";
}

void tst_ConfigPaths::makeConfigSubPathRefusesEscapes()
{
    QFETCH(QString, relPath);
    TestSupport::TestEnvironment env;
    const QString root = QFileInfo(env.ConfigDir()).absolutePath();
    const QStringList before = treeBelow(root);

    QCOMPARE(MakeConfigSubPath(relPath), QString());
    QCOMPARE(treeBelow(root), before);
}

void tst_ConfigPaths::makeConfigSubPathFolderThatCannotBeMade()
{
    TestSupport::TestEnvironment env;
    QVERIFY(env.WriteConfigFile("plain", "a file, not a folder"));

    QCOMPARE(MakeConfigSubPath("plain/sub/x.xml"), QStringLiteral("plain/sub/x.xml"));
    QVERIFY(QFileInfo(env.ConfigDir() + "/plain").isFile());
}

void tst_ConfigPaths::makeConfigSubPathRefusesLinksOut()
{
    TestSupport::TestEnvironment env;
    QTemporaryDir outside;
    const QString config = env.ConfigDir();
    QVERIFY(QFile::link(outside.path() + "/Province.xml", config + "/Province.xml"));
    QVERIFY(QFile::link(outside.path(), config + "/linked"));

    QCOMPARE(MakeConfigSubPath("Province.xml"), QString());
    QCOMPARE(MakeConfigSubPath("linked/Province.xml"), QString());
    QCOMPARE(MakeConfigSubPath("linked/deeper/x.xml"), QString());
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(MakeConfigSubPath("Nation.xml"), QDir(config).absoluteFilePath("Nation.xml"));
    QFile::remove(config + "/Province.xml");
    QFile::remove(config + "/linked");
}

QTEST_GUILESS_MAIN(tst_ConfigPaths)
#include "tst_ConfigPaths.moc"
