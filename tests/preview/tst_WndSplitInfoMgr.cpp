/*
 * Feeds small XML documents to the split loader and compares one layout and one window position
 * per row with the expected numbers. Other tests cover paths that must not be read, the shipped
 * file, and saving followed by loading. Log messages are collected through a sink, since a refused
 * file must be reported once and an accepted one not at all. A refused file leaves the manager
 * with its built-in layouts, which many rows rely on.
 */
#include "PreviewMainWnd/GridGeometry.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include "TestEnvironment.h"

#include <ztl/DPrintLog.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Orlenta;

namespace {

// The count attribute stays at 2 whatever the body holds, and bodies with one or thirteen splits
// still load, so the elements themselves decide what is read. Without the SpecialSplit element the
// XML is still well formed, but the loader has to refuse it.
QByteArray document(const QByteArray& normalBody, bool withSpecial = true)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WndSplit version=\"1.0\">"
                     "<NormalSplit count=\"2\">" +
                     normalBody + "</NormalSplit><CustomSplit count=\"0\"/>";
    if (withSpecial)
        xml += "<SpecialSplit count=\"0\"/>";
    return xml + "</WndSplit>";
}

const QByteArray kOneWindow =
    "<Split row=\"1\" col=\"1\" count=\"1\"><Wnd enable=\"true\" x1=\"0\" y1=\"0\" x2=\"1\" "
    "y2=\"1\"/></Split>";

// The attributes go in as they are, which lets a row leave some out or give values that are not
// numbers.
QByteArray wnd(const char* attributes)
{
    return QByteArray("<Wnd ") + attributes + "/>";
}

} // namespace

class tst_WndSplitInfoMgr : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_log.clear();
        // The sink captures this object, so cleanup has to replace it with an empty one before the
        // object goes away.
        ztl::SetLogSink(
            [this](const ztl::DLogRecord& r) { m_log << QString::fromStdString(r.text); });
    }
    void cleanup() { ztl::SetLogSink({}); }

    void load_data();
    void load();
    void fileThatIsNotARegularFileIsNotRead_data();
    void fileThatIsNotARegularFileIsNotRead();
    void shippedFileHasOneAndFourWindowLayouts();
    void saveThenLoadGivesTheSameLayouts();
    void saveToAnUnwritablePathFails();

private:
    QStringList m_log;
};

void tst_WndSplitInfoMgr::load_data()
{
    QTest::addColumn<QByteArray>("xml"); // empty: no file at all
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("split");
    QTest::addColumn<QList<int>>("rowColCount");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("cell"); // enable, combine, x1, y1, x2, y2

    // Without a usable file: the built-in four-window layout is NormalSplit 1.
    const QList<int> builtIn4{2, 2, 4};
    const QList<int> builtIn4Pos3{1, 0, 1, 1, 2, 2};
    QTest::newRow("missing file") << QByteArray() << false << 1 << builtIn4 << 3 << builtIn4Pos3;
    QTest::newRow("malformed") << QByteArray("<WndSplit><NormalSplit count=\"1\">") << false << 1
                               << builtIn4 << 3 << builtIn4Pos3;
    QTest::newRow("other root") << QByteArray("<Split/>") << false << 1 << builtIn4 << 3
                                << builtIn4Pos3;
    // The 3x3 split would land in entry 1, yet the built-in 2x2 is expected there. Layouts read
    // before the refusal must therefore not remain.
    QTest::newRow("SpecialSplit missing")
        << document(kOneWindow + "<Split row=\"3\" col=\"3\" count=\"9\"/>", false) << false << 1
        << builtIn4 << 3 << builtIn4Pos3;

    // Element names are case sensitive, and a skipped element uses up no entry: the one-window
    // split lands in entry 0, not 1.
    QTest::newRow("lower-case split skipped")
        << document("<split row=\"3\" col=\"3\" count=\"9\"/>" + kOneWindow) << true << 0
        << QList<int>{1, 1, 1} << 0 << QList<int>{1, 0, 0, 0, 1, 1};
    // The count may exceed row x col. Five plain positions come first, so the sixth, at index 5,
    // shows that the surplus ones are read too.
    QTest::newRow("positions beyond row x col kept")
        << document("<Split row=\"2\" col=\"2\" count=\"6\">" + wnd("enable=\"1\"").repeated(5) +
                    wnd("enable=\"true\" combine=\"7\" x1=\"1\" y1=\"1\" x2=\"2\" y2=\"2\"") +
                    "</Split>")
        << true << 0 << QList<int>{2, 2, 6} << 5 << QList<int>{1, 7, 1, 1, 2, 2};
    QTest::newRow("position without attributes")
        << document("<Split row=\"1\" col=\"1\" count=\"1\"><Wnd/></Split>") << true << 0
        << QList<int>{1, 1, 1} << 0 << QList<int>{0, 0, 0, 0, 0, 0};
    // The word "yes" enables a window just as "true" and "1" do. The missing x1 and y1 read as 0.
    QTest::newRow("enable yes") << document("<Split row=\"1\" col=\"1\" count=\"1\">" +
                                            wnd("enable=\"yes\" x2=\"1\" y2=\"1\"") + "</Split>")
                                << true << 0 << QList<int>{1, 1, 1} << 0
                                << QList<int>{1, 0, 0, 0, 1, 1};
    QTest::newRow("enable on") << document("<Split row=\"1\" col=\"1\" count=\"1\">" +
                                           wnd("enable=\"on\"") + "</Split>")
                               << true << 0 << QList<int>{1, 1, 1} << 0
                               << QList<int>{0, 0, 0, 0, 0, 0};
    QByteArray thirteen;
    // Each split carries its own number as the row, so the row tells which element an entry came
    // from: entry 11 must hold row 12, the last one kept.
    for (int i = 1; i <= 13; ++i)
        thirteen +=
            QByteArray("<Split row=\"") + QByteArray::number(i) + "\" col=\"1\" count=\"1\"/>";
    QTest::newRow("thirteenth split ignored")
        << document(thirteen) << true << 11 << QList<int>{12, 1, 1} << 0
        << QList<int>{0, 0, 0, 0, 0, 0};
    // Each number is clamped by itself: row 99 becomes 64, column -3 becomes 0 and count 100
    // becomes 64.
    QTest::newRow("counts clamped to 64")
        << document("<Split row=\"99\" col=\"-3\" count=\"100\"/>") << true << 0
        << QList<int>{64, 0, 64} << 0 << QList<int>{0, 0, 0, 0, 0, 0};
    // The limits are the split's own columns and rows: x1 goes from -4 to 0, x2 from 9 to 3 and y2
    // from 1000000 to 2. Text that is no number reads as 0.
    QTest::newRow("grid lines clamped to the grid")
        << document("<Split row=\"2\" col=\"3\" count=\"1\">" +
                    wnd("enable=\"true\" x1=\"-4\" y1=\"abc\" x2=\"9\" y2=\"1000000\"") +
                    "</Split>")
        << true << 0 << QList<int>{2, 3, 1} << 0 << QList<int>{1, 0, 0, 0, 3, 2};
    // Each axis is put in order separately: x from 2..0 to 0..2, y from 2..1 to 1..2. The window
    // stays enabled.
    QTest::newRow("inverted span turned round")
        << document("<Split row=\"2\" col=\"2\" count=\"1\">" +
                    wnd("enable=\"true\" x1=\"2\" y1=\"2\" x2=\"0\" y2=\"1\"") + "</Split>")
        << true << 0 << QList<int>{2, 2, 1} << 0 << QList<int>{1, 0, 0, 1, 2, 2};
    // With x1 equal to x2 the window covers no column, so enable drops to 0 while the coordinates
    // are kept as read.
    QTest::newRow("window without width disabled")
        << document("<Split row=\"2\" col=\"2\" count=\"1\">" +
                    wnd("enable=\"true\" x1=\"1\" y1=\"0\" x2=\"1\" y2=\"2\"") + "</Split>")
        << true << 0 << QList<int>{2, 2, 1} << 0 << QList<int>{0, 0, 1, 0, 1, 2};
    // The file supplies entry 0 alone. Entry 1 comes from the built-in set and the load still
    // counts as successful.
    QTest::newRow("layouts the file lacks are built in")
        << document(kOneWindow) << true << 1 << builtIn4 << 3 << builtIn4Pos3;
}

void tst_WndSplitInfoMgr::load()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, loaded);
    QFETCH(int, split);
    QFETCH(QList<int>, rowColCount);
    QFETCH(int, position);
    QFETCH(QList<int>, cell);

    QTemporaryDir dir;
    const QString path = dir.filePath("WndSplit.xml");
    // An empty document means that no file is written. The QFile is local to this block, so it is
    // flushed and closed before the loader opens the path.
    if (!xml.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(xml), qint64(xml.size()));
    }
    WndSplitInfoMgr mgr;
    QCOMPARE(mgr.LoadSplitFile(QFile::encodeName(path).constData()), loaded);
    QCOMPARE(m_log.size(), loaded ? 0 : 1);

    const SplitEntry& entry = mgr.NormalSplit().split[split];
    QCOMPARE((QList<int>{entry.row, entry.col, entry.count}), rowColCount);
    const WndCell& c = entry.wnd[position];
    QCOMPARE((QList<int>{c.enable, c.combine, c.x1, c.y1, c.x2, c.y2}), cell);
    // After a refusal the other entries are checked as well: one window in entry 0 and an empty
    // custom group.
    if (!loaded) {
        QCOMPARE(mgr.NormalSplit().split[0].count, 1);
        QCOMPARE(mgr.CustomSplit().count, 0);
    }
}

void tst_WndSplitInfoMgr::fileThatIsNotARegularFileIsNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo without a writer") << "fifo";
    QTest::newRow("oversized") << "oversized";
}

void tst_WndSplitInfoMgr::fileThatIsNotARegularFileIsNotRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("WndSplit.xml");
    const QByteArray name = QFile::encodeName(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        // Opening a fifo for reading blocks until a writer appears, so a loader that simply opened
        // the path would hang here instead of failing.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray valid = document(kOneWindow);
        // Cuts off the 11 characters of the closing tag so that 5 MiB of spaces can go in before
        // it. The document stays well formed, which leaves its size as the reason to refuse it.
        QCOMPARE(file.write(valid.left(valid.size() - 11)), qint64(valid.size() - 11));
        QVERIFY(file.write(QByteArray(5 * 1024 * 1024, ' ')) > 0);
        QVERIFY(file.write("</WndSplit>") > 0);
    }
    WndSplitInfoMgr mgr;
    QVERIFY(!mgr.LoadSplitFile(name.constData()));
    const SplitEntry& four = mgr.NormalSplit().split[1];
    QCOMPARE((QList<int>{four.row, four.col, four.count}), (QList<int>{2, 2, 4}));
}

void tst_WndSplitInfoMgr::shippedFileHasOneAndFourWindowLayouts()
{
    WndSplitInfoMgr mgr;
    const QString path = TestSupport::DataDir() + "/WndSplit.xml";
    QVERIFY(mgr.LoadSplitFile(QFile::encodeName(path).constData()));
    const SplitEntry& one = mgr.NormalSplit().split[0];
    QCOMPARE((QList<int>{one.row, one.col, one.count}), (QList<int>{1, 1, 1}));
    const SplitEntry& four = mgr.NormalSplit().split[1];
    QCOMPARE((QList<int>{four.row, four.col, four.count}), (QList<int>{2, 2, 4}));
    QCOMPARE(GridGeometry::BuildSlotMap(four)[3], 3);
}

void tst_WndSplitInfoMgr::saveThenLoadGivesTheSameLayouts()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("saved.xml"));
    WndSplitInfoMgr builtIn;
    // A manager holds the built-in layouts from construction on, so it can be saved without
    // loading anything first.
    QVERIFY(builtIn.SaveSplitFile(path.constData()));
    WndSplitInfoMgr loaded;
    QVERIFY(loaded.LoadSplitFile(path.constData()));
    QCOMPARE(loaded.NormalSplit().count, builtIn.NormalSplit().count);
    // Goes through all entries of the group, not just those within count; the message names the
    // entry that differs.
    for (int i = 0; i < kSplitsPerGroup; ++i)
        QVERIFY2(
            GridGeometry::SameLayout(loaded.NormalSplit().split[i], builtIn.NormalSplit().split[i]),
            qPrintable(QString::number(i)));
}

void tst_WndSplitInfoMgr::saveToAnUnwritablePathFails()
{
    WndSplitInfoMgr mgr;
    QVERIFY(!mgr.SaveSplitFile("/nonexistent-folder/WndSplit.xml"));
}

// No widget is used here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_WndSplitInfoMgr)
#include "tst_WndSplitInfoMgr.moc"
