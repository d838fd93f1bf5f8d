#include "ConfigManager/FaceDBConfig/CFaceDBPersonsPanel.h"
#include "ConfigManager/PersonInfoManager/CMultyPersonWidget.h"
#include "ConfigManager/PersonInfoManager/SearchPerson.h"
#include "Notices.h"
#include "Pictures.h"
#include "SpreadsheetReadBack.h"
#include "TestEnvironment.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/PersonFindMessages.h>
#include <Sim/SimHalvikIntelligent.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Orlenta;

using TestSupport::Notices;
using TestSupport::NoticeTexts;

namespace {

const int64_t kDevice = 9007199254740993LL;

QByteArray photo(int i)
{
    QImage image(114, 142, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 47) % 360, 80, 190));
    QPainter painter(&image);
    painter.setBrush(QColor(236, 204, 170));
    painter.drawEllipse(29, 24, 56, 72);
    painter.drawRoundedRect(15, 100, 84, 50, 22, 22);
    painter.end();
    return TestSupport::JpegBytes(image);
}

Sim::StoredLibrary library(const std::string& id, int persons)
{
    Sim::StoredLibrary lib;
    lib.id = id;
    lib.name = "Lib " + id;
    for (int i = 0; i < persons; ++i) {
        Sim::StoredPerson p;
        p.entry.uid = id + "-" + std::to_string(i);
        p.entry.name = i == 0 ? std::string("\xcd\xf5\xce\xb0") : "P" + std::to_string(i); // GBK
        p.entry.groupId = id;
        p.entry.groupName = lib.name;
        p.entry.birthYear = uint16_t(1970 + i);
        p.entry.birthMonth = uint8_t(1 + i % 12);
        p.entry.birthDay = uint8_t(1 + i % 28);
        p.entry.nation = "CN";
        p.entry.province = "\xb9\xe3\xb6\xab"; // GBK
        p.entry.city = "\xc9\xee\xdb\xda";
        p.entry.gender = uint8_t(1 + i % 2);
        p.entry.certificateType = 1 + i % 2;
        p.entry.certificateNo = "00" + std::to_string(4401 + i); // leading zeros: text
        p.entry.identifier = std::to_string(100 + i);
        p.modelStatus = i % 3 == 0 ? 2 : 0;
        p.photo = photo(i);
        lib.persons.push_back(p);
    }
    return lib;
}

Halvik::FaceLibraryGroupRecord record(const std::string& id)
{
    Halvik::FaceLibraryGroupRecord r;
    r.deviceId = kDevice;
    r.groupId = id;
    r.groupName = "Lib " + id;
    return r;
}

} // namespace

class tst_FaceDBPersonsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportReadsBackInTheSpreadsheetProgram();
    void emptyLibraryWritesNoFile();
    void failedPageEndsTheWaitWithAMessage();
    void searchOfTheCheckedLibraries();
    void reExtractionSendsWholeUids();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    std::unique_ptr<CFaceDBPersonsPanel> m_panel;
    QList<QString> m_checked;
    QTemporaryDir m_out;
};

void tst_FaceDBPersonsPanel::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_FaceDBPersonsPanel::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_sim->Libraries()->AddDevice(kDevice);
    QVERIFY(m_sim->Libraries()->Restore(kDevice, library("1", 45)));
    QVERIFY(m_sim->Libraries()->Restore(kDevice, library("2", 0)));
    m_sim->ReAbstract()->SetStepMs(1);
    m_panel = std::make_unique<CFaceDBPersonsPanel>();
    m_panel->SetServices(nullptr, m_sim.get());
    m_panel->Search()->SetPhotoFolder(m_out.path() + "/photos");
    m_panel->SetLibrarySource([this](bool) { return m_checked; });
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
}

void tst_FaceDBPersonsPanel::cleanup()
{
    m_panel.reset();
    m_sim.reset();
    ZtGUI::ZtFileDialog::ClearScript();
}

void tst_FaceDBPersonsPanel::exportReadsBackInTheSpreadsheetProgram()
{
    const QString file = m_out.path() + "/persons.xlsx";
    ZtGUI::ZtFileDialog::SetScriptedChoices({file});
    m_sim->PersonFind()->ClearLogs();
    m_panel->ExportLibraryPersons(kDevice, record("1"));
    QCOMPARE(NoticeTexts().last(), QStringLiteral("It's successful to export."));
    QStringList firsts;
    for (const auto& page : m_sim->PersonFind()->Pages())
        firsts << QString::number(page.first);
    QCOMPARE(firsts, (QStringList{"0", "20", "40"}));
    QVERIFY(m_panel->ExportRows().isEmpty());

    const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(file, m_out.path() + "/lo");
    QCOMPARE(rows.size(), 46);
    QCOMPARE(rows[0],
             (QStringList{"Num", "Name", "Sex", "Certificate Type", "Certificate Number"}));
    QCOMPARE(rows[1], (QStringList{"100", QStringLiteral("王伟"), "1", "1", "004401"}));
    QCOMPARE(rows[45].value(0), QStringLiteral("144"));
    QCOMPARE(rows[45].value(4), QStringLiteral("004445"));
}

void tst_FaceDBPersonsPanel::emptyLibraryWritesNoFile()
{
    const QString file = m_out.path() + "/empty.xlsx";
    ZtGUI::ZtFileDialog::SetScriptedChoices({file});
    m_panel->ExportLibraryPersons(kDevice, record("2"));
    QCOMPARE(NoticeTexts(), QStringList{"Face library is empty!"});
    QVERIFY(!QFile::exists(file));
}

void tst_FaceDBPersonsPanel::failedPageEndsTheWaitWithAMessage()
{
    const QString file = m_out.path() + "/failed.xlsx";
    ZtGUI::ZtFileDialog::SetScriptedChoices({file});
    m_sim->SetResult(Halvik::kMsgFindFaceDBPersonPage, -1);
    QElapsedTimer timer;
    timer.start();
    m_panel->ExportLibraryPersons(kDevice, record("1"));
    QVERIFY(timer.elapsed() < CFaceDBPersonsPanel::kWaitLimitMs / 2);
    QCOMPARE(NoticeTexts(), QStringList{"Failed to export the persons of Lib 1"});
    QVERIFY(!QFile::exists(file));
}

void tst_FaceDBPersonsPanel::searchOfTheCheckedLibraries()
{
    QSignalSpy pages(m_panel->Search(), &SearchPerson::signalUpdatePersonInfo);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_panel->OnBtnGroupDetail();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select at least one group!"));

    m_checked = {QStringLiteral("%1#1#45").arg(kDevice), QStringLiteral("%1#2#0").arg(kDevice)};
    m_panel->OnBtnGroupDetail();
    QTRY_COMPARE(pages.count(), 1);
    QTRY_COMPARE(m_panel->PersonList()->ShownPersons().size(), 20);
    m_panel->OnPersonPageChange(3, 20);
    QTRY_COMPARE(m_panel->PersonList()->ShownPersons().size(), 5);

    // Page 1 as an operator sees it, photos downloaded from the devices.
    QSignalSpy photos(m_panel->Search(), &SearchPerson::SignalPhotoArrived);
    m_panel->resize(1600, 960);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    m_panel->OnPersonPageChange(1, 20);
    QTRY_VERIFY(photos.count() >= 20);
    QCoreApplication::processEvents();
    QVERIFY(m_panel->grab().save(TestSupport::OutputDir() + "/facedb-persons-panel.png"));
}

void tst_FaceDBPersonsPanel::reExtractionSendsWholeUids()
{
    Person_info modelled;
    modelled.deviceHandle = kDevice;
    modelled.deviceName = QStringLiteral("Gate");
    modelled.uid = QStringLiteral("1-0");
    modelled.modelStatus = 2;
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_panel->OnBtnModel({modelled});
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Gate: Some personnel information has been reabstracted!"));

    // A UID longer than 31 bytes re-extracts that very person.
    Sim::StoredPerson longOne;
    longOne.entry.uid = std::string(40, 'u') + "-tail";
    longOne.entry.groupId = "2";
    longOne.modelStatus = 0;
    longOne.photo = "jpeg";
    std::string uid;
    QVERIFY(m_sim->Libraries()->AddPerson(kDevice, longOne, &uid));
    Person_info p = modelled;
    p.uid = QString::fromStdString(uid);
    p.modelStatus = 0;
    m_panel->OnBtnModel({p});
    QTRY_COMPARE(NoticeTexts().count("Reabstract group info Success!"), 1);
    const auto status = [this] {
        std::vector<Sim::StoredPerson> persons;
        m_sim->Libraries()->Persons(kDevice, "2", &persons);
        return persons.size() == 1 ? persons[0].modelStatus : -1;
    };
    QTRY_COMPARE(status(), 2);
}

QTEST_MAIN(tst_FaceDBPersonsPanel)
#include "tst_FaceDBPersonsPanel.moc"
