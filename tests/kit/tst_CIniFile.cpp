/*
 * Writes small INI contents byte for byte into a temporary folder and checks what CIniFile finds
 * for a section and key, once as a single value and once within a list of keys. The other tests
 * use a path that does not exist and paths that hold something other than an ordinary small file,
 * where the caller's default has to come back. The last test also catches log lines through a
 * sink, which it must take out again before it returns.
 */
#include <UICommonMdl/CIniFile.h>

#include "HostileFiles.h"

#include <ztl/DPrintLog.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_CIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readValue_data();
    void readValue();
    void missingFileGivesDefault();
    void hostileFileGivesDefaultAndALogLine_data();
    void hostileFileGivesDefaultAndALogLine();
};

void tst_CIniFile::readValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    const QByteArray base = "; comment\n[FileConfig]\nFacePath = D:/faces \n# other\n"
                            "[NormalConfig]\nInitialPage=4\nQuoted=\" a b \"\nEmpty=\n";
    QTest::newRow("value trimmed") << base << "FileConfig"
                                   << "FacePath" << QVariant("D:/faces");
    QTest::newRow("other section") << base << "NormalConfig"
                                   << "InitialPage" << QVariant("4");
    // InitialPage exists, but under NormalConfig, so the search in FileConfig has to stop at the
    // next section header and give the default 7 that readValue() passes.
    QTest::newRow("key of another section") << base << "FileConfig"
                                            << "InitialPage" << QVariant(7);
    QTest::newRow("quotes keep blanks") << base << "NormalConfig"
                                        << "Quoted" << QVariant(" a b ");
    // A key with nothing after the equals sign counts as found: the default would come back as the
    // text 7.
    QTest::newRow("present but empty") << base << "NormalConfig"
                                       << "Empty" << QVariant("");
    QTest::newRow("names are case-sensitive") << base << "fileconfig"
                                              << "FacePath" << QVariant(7);
    // If the BOM stayed in front of the bracket, section A would not be recognised; if the
    // carriage return stayed, the value would be longer than v.
    QTest::newRow("CRLF and BOM") << QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\n") << "A"
                                  << "k" << QVariant("v");
    QTest::newRow("UTF-8 value") << QByteArray("[A]\nk=人脸 ü\n") << "A"
                                 << "k" << QVariant(QString::fromUtf8("人脸 ü"));
    QTest::newRow("first of two") << QByteArray("[A]\nk=1\nk=2\n") << "A"
                                  << "k" << QVariant("1");
    // The four bytes after D:/ are not valid UTF-8, so the reader has to notice that and decode
    // the value as GBK.
    QTest::newRow("GBK value") << QByteArray("[A]\nk=D:/\xC8\xCB\xC1\xB3\n") << "A"
                               << "k" << QVariant(QString::fromUtf8("D:/人脸"));
    QTest::newRow("unterminated last line") << QByteArray("[A]\nk=last") << "A"
                                            << "k" << QVariant("last");
}

void tst_CIniFile::readValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes; the readers below get only the path and depend on
    // what is on disk.
    file.close();
    const QVariant value = UICommonMdl::CIniFile(path).ReadValue(section, key, 7);
    // Compared as text because the file yields strings while the default is an int: both sides
    // read 7 in the rows that expect the default.
    QCOMPARE(value.toString(), expected.toString());
    // Several keys at once: each in its place, a missing one gives the default.
    const QVariantList values =
        UICommonMdl::CIniFile(path).ReadValues(section, {"Absent", key, "Absent"}, 7);
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.at(0).toInt(), 7);
    QCOMPARE(values.at(1).toString(), expected.toString());
    QCOMPARE(values.at(2).toInt(), 7);
}

void tst_CIniFile::missingFileGivesDefault()
{
    QTemporaryDir dir;
    UICommonMdl::CIniFile ini(dir.filePath("absent.ini"));
    QCOMPARE(ini.ReadValue("A", "k", 3).toInt(), 3);
    // Without a third argument the result is an invalid QVariant, which lets a caller tell a
    // missing key from an empty value.
    QVERIFY(!ini.ReadValue("A", "k").isValid());
}

void tst_CIniFile::hostileFileGivesDefaultAndALogLine_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "folder", "device", "huge"})
        QTest::newRow(kind) << QString(kind);
}

void tst_CIniFile::hostileFileGivesDefaultAndALogLine()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("SystemConfig.ini");
    QVERIFY(TestSupport::MakeHostileFile(kind, path, "[A]\nk=v\n"));
    QStringList lines;
    // The sink refers to the local list, so it must not stay installed after this function.
    ztl::SetLogSink(
        [&lines](const ztl::DLogRecord& r) { lines << QString::fromStdString(r.text); });

    const QVariant value = UICommonMdl::CIniFile(path).ReadValue("A", "k", 3);

    // An empty function removes the sink before the checks, since a failed check returns at once
    // and would skip a removal placed after it.
    ztl::SetLogSink({});
    QCOMPARE(value.toInt(), 3);
    // This check also guards first() below, which needs a list that is not empty.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QFile::encodeName(path)), qPrintable(lines.first()));
}

QTEST_APPLESS_MAIN(tst_CIniFile)
#include "tst_CIniFile.moc"
