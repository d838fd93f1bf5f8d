/*
 * Drives the folder import dialog without a user: folder choices and message box answers are
 * scripted, and the outcome is read from the signal SgnLoadLocalPersonInfo. Most of the input is
 * small files whose names carry the person data. A test scripts the folder, calls OnBtnLoadFile
 * and takes the persons out of the signal spy, which must be attached before that call or the
 * signal goes unseen. Requests and shown boxes are recorded in static state shared by the tests,
 * so init clears them before each one.
 */
#include "Common/XmlProvinceData.h"
#include "ConfigManager/PersonInfoManager/CBatchAddPicDlg.h"

#include "TestEnvironment.h"

#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only if the whole length was written. With bytes = 0 the write returns 0, which equals the
// length, so an empty file counts as written. Leaving the function closes the file and flushes it.
bool writeFile(const QString& path, int bytes = 16)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'j')) == bytes;
}

// Reads the first emission alone. Without one it gives an empty list, so a caller's size check
// fails instead of first() running on an empty spy.
QVector<Person_info> personsOf(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QVector<Person_info>()
                         : spy.first().first().value<QVector<Person_info>>();
}

} // namespace

class tst_CBatchAddPicDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cancelledOrEmptyFolderKeepsTheDialogOpen();
    void folderIsReadWithThePlaceTablesOfTheConfiguration();
    void moreThanTenThousandFilesAreToldAndCut();
    void demoPhotoFolderReads();
    void screenshot();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_CBatchAddPicDlg::initTestCase()
{
    // The spy stores signal arguments as QVariant, which needs this type registered before a spy
    // is attached.
    qRegisterMetaType<QVector<Person_info>>("QVector<Person_info>");
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    QVERIFY(XmlProvinceData().SaveProvinceXml());
}

void tst_CBatchAddPicDlg::init()
{
    ZtGUI::ZtFileDialog::ClearRequests();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
}

void tst_CBatchAddPicDlg::cancelledOrEmptyFolderKeepsTheDialogOpen()
{
    QTemporaryDir empty;
    // The folder is empty of photos, not of files: a lone text file must not count as a person.
    QVERIFY(writeFile(empty.filePath("notes.txt")));
    // The null string stands for a cancelled choice, the second entry for a folder that yields
    // nobody. The two button calls below use them in this order.
    ZtGUI::ZtFileDialog::SetScriptedChoices({QString(), empty.path()});
    CBatchAddPicDlg dialog(7);
    dialog.show();
    QSignalSpy loaded(&dialog, &CBatchAddPicDlg::SgnLoadLocalPersonInfo);
    dialog.OnBtnLoadFile();
    dialog.OnBtnLoadFile();
    QVERIFY(loaded.isEmpty());
    QVERIFY(dialog.isVisible());
    const auto requests = ZtGUI::ZtFileDialog::Requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.front().kind, ZtGUI::ZtFileDialog::ExistingDirectory);
    QCOMPARE(requests.front().caption, QStringLiteral("Open Directory"));
}

void tst_CBatchAddPicDlg::folderIsReadWithThePlaceTablesOfTheConfiguration()
{
    QTemporaryDir dir;
    // The parts are split by '#' and led by a letter. Their text is not taken over as it stands:
    // NChina must come out as CN, and PHangZhou as the province Zhejiang.
    QVERIFY(writeFile(dir.filePath("Ann#S2#B19900105#NChina#PHangZhou#CHangZhou#T1#M33010.jpg")));
    QVERIFY(writeFile(dir.filePath("Ben#S1#Cunlimit#T2.jpg")));
    // 263168 bytes are 257 * 1024, too large for a photo, so three files give two persons.
    QVERIFY(writeFile(dir.filePath("Big#S1.jpg"), 263168));
    ZtGUI::ZtFileDialog::SetScriptedChoices({dir.path()});
    // 2^53 + 1 has no exact double, so a handle that passed through floating point would come back
    // as 9007199254740992.
    CBatchAddPicDlg dialog(9007199254740993LL);
    dialog.show();
    QSignalSpy loaded(&dialog, &CBatchAddPicDlg::SgnLoadLocalPersonInfo);
    dialog.OnBtnLoadFile();
    QCOMPARE(loaded.count(), 1);
    const QVector<Person_info> persons = personsOf(loaded);
    QCOMPARE(persons.size(), 2);
    QCOMPARE(persons[0].name, QStringLiteral("Ann"));
    QCOMPARE(persons[0].nation, QStringLiteral("CN"));
    QCOMPARE(persons[0].province, QStringLiteral("Zhejiang"));
    QCOMPARE(persons[0].city, QStringLiteral("HangZhou"));
    QCOMPARE(persons[0].deviceHandle, qint64(9007199254740993LL));
    QCOMPARE(persons[1].name, QStringLiteral("Ben"));
    QVERIFY(persons[1].city.isEmpty());
    QCOMPARE(persons[1].localId, qint64(1));
    QVERIFY(ZtGUI::ZtMessageBox::ShownBoxes().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_CBatchAddPicDlg::moreThanTenThousandFilesAreToldAndCut()
{
    QTemporaryDir dir;
    // Counts from 0 to 10000, which makes 10001 files, one more than the limit. Five padded digits
    // make name order equal number order, so p10000 is the one dropped and p09999 the last kept.
    for (int i = 0; i <= 10000; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 5, 10, QChar('0'))), 0));
    ZtGUI::ZtFileDialog::SetScriptedChoices({dir.path()});
    CBatchAddPicDlg dialog(1);
    QSignalSpy loaded(&dialog, &CBatchAddPicDlg::SgnLoadLocalPersonInfo);
    dialog.OnBtnLoadFile();
    const auto boxes = ZtGUI::ZtMessageBox::ShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Prompt"));
    QCOMPARE(boxes.front().text, QStringLiteral("At most import 10000 person info items!"));
    QCOMPARE(boxes.front().buttons, 0x4000);
    QCOMPARE(personsOf(loaded).size(), 10000);
    QCOMPARE(personsOf(loaded).last().name, QStringLiteral("p09999"));
}

void tst_CBatchAddPicDlg::demoPhotoFolderReads()
{
    ZtGUI::ZtFileDialog::SetScriptedChoices({TestSupport::DataDir() + "/demo-photos"});
    CBatchAddPicDlg dialog(1001);
    QSignalSpy loaded(&dialog, &CBatchAddPicDlg::SgnLoadLocalPersonInfo);
    dialog.OnBtnLoadFile();
    const QVector<Person_info> persons = personsOf(loaded);
    QCOMPARE(persons.size(), 19); // the one photo over the size limit is left out
    QHash<QString, Person_info> byName;
    for (const Person_info& p : persons) {
        QVERIFY(QFile::exists(p.photoPath));
        byName.insert(p.name, p);
    }
    QVERIFY(!byName.contains(QStringLiteral("Too_Large")));
    const Person_info han = byName.value(QStringLiteral("李娜"));
    QCOMPARE(han.nation, QStringLiteral("CN"));
    QCOMPARE(han.province, QStringLiteral("Zhejiang"));
    QCOMPARE(han.city, QStringLiteral("HangZhou"));
    QCOMPARE(han.birthday, QStringLiteral("1992-07-21"));
    QCOMPARE(byName.value(QStringLiteral("Иван_Петров")).nation, QStringLiteral("RU"));
    const Person_info bad = byName.value(QStringLiteral("孙强"));
    QCOMPARE(bad.gender, 0);
    QVERIFY(bad.birthday.isEmpty() && bad.nation.isEmpty() && bad.province.isEmpty() &&
            bad.city.isEmpty() && bad.identifier.isEmpty());
    QCOMPARE(bad.certificateType, 0);
}

void tst_CBatchAddPicDlg::screenshot()
{
    CBatchAddPicDlg dialog(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(TestSupport::OutputDir() + "/batch-add-dialog.png"));
}

QTEST_MAIN(tst_CBatchAddPicDlg)
#include "tst_CBatchAddPicDlg.moc"
