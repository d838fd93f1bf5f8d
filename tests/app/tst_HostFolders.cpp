// The demo host's working and configuration folders, prepared from the shipped data folder.
#include "HostFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks which files already in the host's folders survive preparation and which give way to the
// shipped ones. Each data row writes one shipped file and, if asked, a local copy with a chosen
// modification time, prepares both folders and reads back the target. The contents "shipped" and
// "local" tell which copy won.
bool writeFile(const QString& path, const QByteArray& text, const QDateTime& modified)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Flushed before the time is set, since a later write would renew the modification time.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return false;
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// A file that can't be opened gives a text no row expects, so it differs from an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_HostFolders : public QObject
{
    Q_OBJECT
private slots:
    void existingFiles_data();
    void existingFiles();
};

void tst_HostFolders::existingFiles_data()
{
    QTest::addColumn<QString>("file");   // below the data folder
    QTest::addColumn<QString>("target"); // "work" or "config", and the name there
    QTest::addColumn<int>("workAge");    // seconds the working copy is older than the shipped
    QTest::addColumn<QByteArray>("expected");

    const QString skin = "Skin/DustyBlue/Orlenta/Orlenta/split1-n.png";
    // An age of 0 means no local copy is written at all.
    QTest::newRow("skin missing") << skin << "work/" + skin << 0 << QByteArray("shipped");
    QTest::newRow("older skin replaced") << skin << "work/" + skin << 60 << QByteArray("shipped");
    QTest::newRow("newer skin kept") << skin << "work/" + skin << -60 << QByteArray("local");
    QTest::newRow("older sound replaced")
        << "sound/en/stranger.wav"
        << "work/sound/en/stranger.wav" << 60 << QByteArray("shipped");
    QTest::newRow("older layouts kept") << "WndSplit.xml"
                                        << "work/WndSplit.xml" << 60 << QByteArray("local");
    QTest::newRow("older settings kept") << "config/SystemConfig.ini"
                                         << "config/SystemConfig.ini" << 60 << QByteArray("local");
}

void tst_HostFolders::existingFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(int, workAge);
    QFETCH(QByteArray, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // An hour back, so that even the copy 60 seconds newer lies in the past.
    const QDateTime shipped = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(writeFile(root.path() + "/data/" + file, "shipped", shipped));
    // A positive age moves the copy back: 60 makes it a minute older, -60 a minute newer.
    if (workAge != 0)
        QVERIFY(writeFile(root.path() + "/" + target, "local", shipped.addSecs(-workAge)));

    QString error;
    // Both calls must succeed although the data folder holds only this row's file.
    QVERIFY2(PrepareConfigFolder(root.path() + "/data", root.path() + "/config", &error),
             qPrintable(error));
    QVERIFY2(PrepareWorkFolder(root.path() + "/data", root.path() + "/work", &error),
             qPrintable(error));
    QCOMPARE(readFile(root.path() + "/" + target), expected);
}

QTEST_GUILESS_MAIN(tst_HostFolders)
#include "tst_HostFolders.moc"
