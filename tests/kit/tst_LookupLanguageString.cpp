/*
 * Looks up texts in a language file that is written once and then only read, and checks when the
 * text itself comes back instead of a translation. The temporary folder is a member so that the
 * file exists until the last test has run.
 */
#include <UICommonMdl/LookupLanguageString.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using UICommonMdl::LookupLanguageString;

class tst_LookupLanguageString : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void answersAreIndependentCopies();

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// Qt Test runs this first and skips the other tests if a check fails here.
void tst_LookupLanguageString::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath("language.ini");
    // The destructor closes the file at the end of this function, which writes out its content
    // before the first lookup.
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Longer than the limit on purpose: the row for Long expects only the first
    // kLanguageStringLimit of these 600 bytes.
    const QByteArray longValue(600, 'x');
    file.write("[String]\nOpen=\xe6\x89\x93\xe5\xbc\x80\nEmpty=\nLong=" + longValue +
               "\n[Other]\nClose=Shut\n");
}

void tst_LookupLanguageString::lookup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("found") << QByteArray("Open") << true << true
                           << QByteArray("\xe6\x89\x93\xe5\xbc\x80");
    QTest::newRow("not translated") << QByteArray("Open") << false << true << QByteArray("Open");
    QTest::newRow("no file name") << QByteArray("Open") << true << false << QByteArray("Open");
    // An empty translation counts as none, so the text is kept.
    QTest::newRow("empty value") << QByteArray("Empty") << true << true << QByteArray("Empty");
    // Close has a value only under Other, and the lookup is confined to the String section.
    QTest::newRow("other section") << QByteArray("Close") << true << true << QByteArray("Close");
    QTest::newRow("long value") << QByteArray("Long") << true << true
                                << QByteArray(UICommonMdl::kLanguageStringLimit, 'x');
}

void tst_LookupLanguageString::lookup()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, translate);
    QFETCH(bool, withFile);
    QFETCH(QByteArray, expected);
    const std::string got =
        LookupLanguageString(text.constData(), translate, withFile ? m_file : QString());
    QCOMPARE(QByteArray::fromStdString(got), expected);
    // A null text gives an empty string even with translation on and a file at hand. It does not
    // depend on the row.
    QCOMPARE(LookupLanguageString(nullptr, true, m_file), std::string());
}

void tst_LookupLanguageString::answersAreIndependentCopies()
{
    const std::string first = LookupLanguageString("Open", true, m_file);
    const std::string second = LookupLanguageString("Close", true, m_file);
    // The first answer is checked only after the second lookup has run, which must not have
    // changed it.
    QCOMPARE(QByteArray::fromStdString(first), QByteArray("\xe6\x89\x93\xe5\xbc\x80"));
    QCOMPARE(second, std::string("Close"));
}

QTEST_APPLESS_MAIN(tst_LookupLanguageString)
#include "tst_LookupLanguageString.moc"
