#include <UICommonMdl/CIniFile.h>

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
    QTest::newRow("key of another section") << base << "FileConfig"
                                            << "InitialPage" << QVariant(7);
    QTest::newRow("quotes keep blanks") << base << "NormalConfig"
                                        << "Quoted" << QVariant(" a b ");
    QTest::newRow("present but empty") << base << "NormalConfig"
                                       << "Empty" << QVariant("");
    QTest::newRow("names are case-sensitive") << base << "fileconfig"
                                              << "FacePath" << QVariant(7);
    QTest::newRow("CRLF and BOM") << QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\n") << "A"
                                  << "k" << QVariant("v");
    QTest::newRow("UTF-8 value") << QByteArray("[A]\nk=人脸 ü\n") << "A"
                                 << "k" << QVariant(QString::fromUtf8("人脸 ü"));
    QTest::newRow("first of two") << QByteArray("[A]\nk=1\nk=2\n") << "A"
                                  << "k" << QVariant("1");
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
    file.close();
    const QVariant value = UICommonMdl::CIniFile(path).ReadValue(section, key, 7);
    QCOMPARE(value.toString(), expected.toString());
}

void tst_CIniFile::missingFileGivesDefault()
{
    QTemporaryDir dir;
    UICommonMdl::CIniFile ini(dir.filePath("absent.ini"));
    QCOMPARE(ini.ReadValue("A", "k", 3).toInt(), 3);
    QVERIFY(!ini.ReadValue("A", "k").isValid());
}

QTEST_APPLESS_MAIN(tst_CIniFile)
#include "tst_CIniFile.moc"
