/*
 * Checks the helpers that turn arbitrary names into file names and decide whether a path lies
 * below a folder. The name tests cover replacement and shortening, and the cutting test covers the
 * byte budget on its own. The path tests come in two strengths: a comparison of the paths as
 * written, and one that follows links on the disk. The link tests build a fresh tree in a
 * temporary folder for each row, so rows do not depend on one another. The last test converts a
 * path to its stored bytes and back.
 */
#include "Common/SafePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace Orlenta;

class tst_SafePath : public QObject
{
    Q_OBJECT

private slots:
    void safeFileName_data();
    void safeFileName();
    void childPathStaysInside_data();
    void childPathStaysInside();
    void relativeFolderHoldsItsRelativePaths();
    void longNamesFitAndStayApart_data();
    void longNamesFitAndStayApart();
    void cutUtf8_data();
    void cutUtf8();
    void realPathInside_data();
    void realPathInside();
    void realChildFolderInside_data();
    void realChildFolderInside();
    void storedPathRoundTrip();
};

void tst_SafePath::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Gate A"
                           << "Gate A";
    QTest::newRow("apostrophe and non-ASCII")
        << QString::fromUtf8("O'Brien 前台") << QString::fromUtf8("O'Brien 前台");
    QTest::newRow("every forbidden character") << "a/b\\c:d*e?f\"g<h>i|j"
                                               << "a_b_c_d_e_f_g_h_i_j";
    // A name made of dots alone would point to another folder or to the same one, so the whole of
    // it becomes one underscore. In "../x" below, just the slash is replaced, since ".._x" is an
    // ordinary name.
    QTest::newRow("parent") << ".."
                            << "_";
    QTest::newRow("current") << "."
                             << "_";
    QTest::newRow("empty") << ""
                           << "_";
    QTest::newRow("climbing") << "../x"
                              << ".._x";
    QTest::newRow("control character") << QString("a\nb") << "a_b";
}

void tst_SafePath::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SafeFileName(name), expected);
}

void tst_SafePath::childPathStaysInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "cam"
                           << "/data/faces/cam";
    QTest::newRow("climbing") << "../../etc"
                              << "/data/faces/.._.._etc";
    QTest::newRow("absolute") << "/etc"
                              << "/data/faces/_etc";
    QTest::newRow("parent") << ".."
                            << "/data/faces/_";
}

void tst_SafePath::childPathStaysInside()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString path = SafeChildPath("/data/faces/", name);
    QCOMPARE(path, expected);
    QVERIFY(IsPathInside("/data/faces", path));
    // Two refusals: ".." is resolved before comparing, so this path counts as /data/x, and a
    // folder does not count as inside itself.
    QVERIFY(!IsPathInside("/data/faces", "/data/faces/../x"));
    QVERIFY(!IsPathInside("/data/faces", "/data/faces"));
}

void tst_SafePath::relativeFolderHoldsItsRelativePaths()
{
    // The shipped settings name the face folder relative to the working folder ("faces").
    QTemporaryDir work;
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    QVERIFY(QDir().mkpath("faces/Gate"));
    const QString child = SafeChildPath("faces", "Gate");
    QCOMPARE(child, QString("faces/Gate"));
    QVERIFY(IsPathInside("faces", child));
    QVERIFY(IsRealPathInside("faces", child));
    // new.jpg does not exist; the folder above it is enough for an answer.
    QVERIFY(IsRealPathInside("faces", "faces/Gate/new.jpg"));
    QVERIFY(!IsPathInside("faces", "other/Gate"));
    QVERIFY(!IsRealPathInside("faces", "faces/../other"));
    QVERIFY(QDir::setCurrent(previous));
}

void tst_SafePath::longNamesFitAndStayApart_data()
{
    QTest::addColumn<QString>("name");
    // In UTF-8 the rows take 300, 400, 300 and 360 bytes, from letters of one, two and three bytes
    // and from a nine-byte group repeated 40 times.
    QTest::newRow("ASCII") << QString(300, QLatin1Char('a'));
    QTest::newRow("two-byte letters") << QString(200, QChar(0x0141));
    QTest::newRow("CJK") << QString(100, QChar(0x4EBA));
    // Thumbs up with a skin tone: two surrogate pairs that belong together.
    QTest::newRow("emoji with modifiers") << QString::fromUtf8("x👍🏽").repeated(40);
}

// A shortened name is a kept beginning, a '~' and a suffix. The A and B added below lie beyond the
// cut, so the suffix has to depend on the full name, and the same name has to give the same suffix
// on a later call.
void tst_SafePath::longNamesFitAndStayApart()
{
    QFETCH(QString, name);
    const QString fitted = SafeFileName(name);
    QVERIFY(QFile::encodeName(fitted).size() <= kMaxFileNameBytes);
    // The lower bound stops the cut from throwing away much more than the suffix and an unsplit
    // character need.
    QVERIFY(QFile::encodeName(fitted).size() > kMaxFileNameBytes - 24);
    // Cut between two characters: the kept part begins the name and ends on a boundary.
    const QString kept = fitted.left(fitted.lastIndexOf(QLatin1Char('~')));
    QVERIFY(name.startsWith(kept));
    // Grapheme boundaries are stricter than code points: there is none between the thumb and its
    // skin tone, though each of them is a full surrogate pair.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    boundaries.setPosition(kept.size());
    QVERIFY(boundaries.isAtBoundary());
    // Names that begin alike keep apart; the same name gives the same folder.
    QVERIFY(SafeFileName(name + "A") != SafeFileName(name + "B"));
    QCOMPARE(SafeFileName(name), fitted);
}

void tst_SafePath::cutUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << "Gate" << 4 << "Gate";
    QTest::newRow("ASCII cut") << "Gate A" << 4 << "Gate";
    // Two letters take 6 of the 8 bytes; the third would need 9.
    QTest::newRow("three-byte letters not split")
        << QString::fromUtf8("前台人脸") << 8 << QString::fromUtf8("前台");
    QTest::newRow("two-byte letters") << QString::fromUtf8("ŁŁŁ") << 5 << QString::fromUtf8("ŁŁ");
    // The pair takes four bytes in UTF-8, so together with "a" it needs 5 and drops out at 4.
    QTest::newRow("surrogate pair kept whole") << QString::fromUtf8("a👍b") << 4 << "a";
    QTest::newRow("surrogate pair fits")
        << QString::fromUtf8("a👍b") << 5 << QString::fromUtf8("a👍");
    QTest::newRow("nothing fits") << QString::fromUtf8("前") << 2 << "";
    QTest::newRow("long name") << QString(100000, QChar(0x4E2D)) << 99
                               << QString(33, QChar(0x4E2D));
}

void tst_SafePath::cutUtf8()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    const QString cut = CutUtf8(text, maxBytes);
    QCOMPARE(cut, expected);
    QVERIFY(cut.toUtf8().size() <= maxBytes);
}

void tst_SafePath::realPathInside_data()
{
    QTest::addColumn<QString>("path"); // below the folder
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain file") << "a.jpg" << true;
    // A path can be judged before its file is made, so a missing last part is no reason to refuse.
    QTest::newRow("file not there yet") << "new.jpg" << true;
    QTest::newRow("folder") << "sub" << true;
    QTest::newRow("file in a folder") << "sub/b.jpg" << true;
    QTest::newRow("link to a file inside") << "inner-link" << true;
    QTest::newRow("link to a folder outside") << "out" << false;
    QTest::newRow("new file through a linked folder") << "out/new.jpg" << false;
    QTest::newRow("link in place of a file") << "Province.xml" << false;
    // The target is missing too, but it would lie outside, so the answer differs from the plain
    // missing file above.
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("climbing") << "../x" << false;
    QTest::newRow("the folder itself") << "." << false;
}

// Builds the tree for one row and asks twice, the second time with both the folder and the path
// written through a link to the folder. Resolving just one of the two sides would make the answers
// through the alias wrong.
void tst_SafePath::realPathInside()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QTemporaryDir root;
    const QString folder = root.path() + "/config";
    const QString outside = root.path() + "/outside";
    QVERIFY(QDir().mkpath(folder + "/sub"));
    QVERIFY(QDir().mkpath(outside));
    QFile(folder + "/a.jpg").open(QIODevice::WriteOnly);
    QFile(outside + "/target.xml").open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(folder + "/a.jpg", folder + "/inner-link"));
    QVERIFY(QFile::link(outside, folder + "/out"));
    QVERIFY(QFile::link(outside + "/target.xml", folder + "/Province.xml"));
    QVERIFY(QFile::link(outside + "/none", folder + "/dangling"));
    QCOMPARE(IsRealPathInside(folder, folder + "/" + path), inside);
    // Reached through a linked name of the folder itself, the same answers.
    QVERIFY(QFile::link(folder, root.path() + "/alias"));
    QCOMPARE(IsRealPathInside(root.path() + "/alias", root.path() + "/alias/" + path), inside);
}

void tst_SafePath::realChildFolderInside_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary root
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain folder") << "config" << "sub" << true;
    QTest::newRow("plain folder, folder named with a slash") << "config/" << "sub" << true;
    QTest::newRow("link to a folder inside") << "config" << "sub-link" << true;
    QTest::newRow("link to a folder outside") << "config" << "out" << false;
    // Unlike IsRealPathInside, this check wants an existing folder, so a file, a missing name and
    // a link to nothing are refused.
    QTest::newRow("plain file") << "config" << "a.jpg" << false;
    QTest::newRow("missing") << "config" << "none" << false;
    QTest::newRow("dangling link") << "config" << "dangling" << false;
    QTest::newRow("folder through a link") << "alias" << "sub" << true;
    // "hop/.." is the outside folder's parent for the file system, "config" once cleaned.
    QTest::newRow("folder climbing out of a link") << "config/hop/.." << "sub" << false;
}

void tst_SafePath::realChildFolderInside()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, inside);
    QTemporaryDir root;
    const QString config = root.path() + "/config";
    const QString outside = root.path() + "/outside";
    QVERIFY(QDir().mkpath(config + "/sub"));
    QVERIFY(QDir().mkpath(outside + "/deep"));
    QFile(config + "/a.jpg").open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(config + "/sub", config + "/sub-link"));
    QVERIFY(QFile::link(outside, config + "/out"));
    QVERIFY(QFile::link(outside + "/none", config + "/dangling"));
    QVERIFY(QFile::link(outside + "/deep", config + "/hop"));
    QVERIFY(QFile::link(config, root.path() + "/alias"));
    // The base stays as written while the child is cleaned. For "config/hop/.." the child becomes
    // config/sub, which exists, but the base leads through hop to outside/deep and from there up
    // to outside, so config/sub is not in it.
    const QString base = root.path() + "/" + folder;
    QCOMPARE(IsRealChildFolderInside(base, QDir::cleanPath(base) + "/" + name), inside);
}

void tst_SafePath::storedPathRoundTrip()
{
    const QString path = QString::fromUtf8("/data/faces 😀/São Paulo/Łódź/前台/\u200Fx.jpg");
    QCOMPARE(PathFromStored(StoredPath(path)), path);
    // The stored form has to be the same bytes QFile uses for file names, not just something that
    // converts back.
    QCOMPARE(QByteArray::fromStdString(StoredPath(path)), QFile::encodeName(path));
}

QTEST_APPLESS_MAIN(tst_SafePath)
#include "tst_SafePath.moc"
