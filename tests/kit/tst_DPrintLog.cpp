/*
 * Sets a threshold and asks whether a level passes it, then sends one line through the logging
 * macro and looks at the record that reaches a sink. Threshold and sink live outside the test
 * object, so they have to be put back for the next test.
 */
#include <ztl/DPrintLog.h>

#include <QtTest>

/// The stand-in host's logger: which levels its default output writes, and how a line names its
/// source file.
class tst_DPrintLog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row too, even a failed one, so no row inherits the
    // threshold of another.
    void cleanup() { ztl::SetLogThreshold(ztl::DLogWarning); }
    void defaultOutputShowsWarningsAndErrors_data();
    void defaultOutputShowsWarningsAndErrors();
    void linesNameSourcesFromTheTopOfTheTree();
};

void tst_DPrintLog::defaultOutputShowsWarningsAndErrors_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    const int warning = ztl::DLogWarning;
    const int debug = ztl::DLogDebug;
    QTest::newRow("debug") << warning << int(ztl::DLogDebug) << false;
    QTest::newRow("info") << warning << int(ztl::DLogInfo) << false;
    QTest::newRow("level 6 is information") << warning << int(ztl::DLogNotice) << false;
    QTest::newRow("warning") << warning << int(ztl::DLogWarning) << true;
    QTest::newRow("error") << warning << int(ztl::DLogError) << true;
    QTest::newRow("verbose: debug") << debug << int(ztl::DLogDebug) << true;
    QTest::newRow("verbose: level 6") << debug << int(ztl::DLogNotice) << true;
    QTest::newRow("errors only: warning") << int(ztl::DLogError) << warning << false;
    // A threshold lets through its own level and more severe ones. This row and the next place
    // notices between warnings and info.
    QTest::newRow("notices: warning") << int(ztl::DLogNotice) << warning << true;
    QTest::newRow("notices: info") << int(ztl::DLogNotice) << int(ztl::DLogInfo) << false;
}

void tst_DPrintLog::defaultOutputShowsWarningsAndErrors()
{
    QFETCH(int, threshold);
    QFETCH(int, level);
    QFETCH(bool, shown);
    ztl::SetLogThreshold(threshold);
    QCOMPARE(ztl::DLogShown(level), shown);
}

void tst_DPrintLog::linesNameSourcesFromTheTopOfTheTree()
{
    std::string file;
    ztl::SetLogSink([&file](const ztl::DLogRecord& record) { file = record.file; });
    ZTL_LOG(ztl::DLogNotice, "here");
    ztl::SetLogSink({});
    // The name is relative to the top of the tree, not an absolute path, and must be changed here
    // if this source is moved or renamed.
    QCOMPARE(QString::fromStdString(file), QString("tests/kit/tst_DPrintLog.cpp"));
}

QTEST_GUILESS_MAIN(tst_DPrintLog)
#include "tst_DPrintLog.moc"
