#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseChannelSet.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"
#include "ConfigManager/FaceDBParts/QTypeLabel.h"
#include "FaceDBTestHelpers.h"
#include "FakeLibraryPlatform.h"
#include "WhenModal.h"

#include "Common/LocalText.h"
#include "Notices.h"

#include <Halvik/IHalvikAlarm.h>
#include <Sim/SimSite.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using FaceDBTest::channel;
using FaceDBTest::device;
using Orlenta::CFaceDatabaseConfig;
using Orlenta::CGroupInfoTableModel;
using Orlenta::FaceDatabaseAddOrEdit;
using TestSupport::Notices;
using TestSupport::NoticeTexts;
using TestSupport::WhenModal;

namespace {

const qint64 kFar = (qint64(1) << 40) + 1; // type 2, channels 3 and 5
const qint64 kNear = 7;                    // type 2
const qint64 kWide = 9;                    // type 1: one threshold for the whole device

Sim::SiteDescription site()
{
    Sim::SiteDescription d;
    d.devices = {device(kFar, "far", 2, {channel(3), channel(5)}),
                 device(kNear, "near", 2, {channel(1)}), device(kWide, "wide", 1, {})};
    return d;
}

/// Picks the device of that name in the add dialog.
void pickDevice(FaceDatabaseAddOrEdit* dialog, const QString& name)
{
    auto* combo = dialog->findChild<QComboBox*>("cmbDevice");
    combo->setCurrentIndex(combo->findText(name));
}

} // namespace

class tst_CFaceDatabaseConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchWithoutDevice();
    void queryOfTwoDevicesKeysRowsByDeviceAndId();
    void checkedRowsSurviveARefreshByKey();
    void deleteOfThreeWithOneFailure();
    void modifyBindsThenUnbinds();
    void addOnDeviceWideDefenceLinksFromACompleteQuery();
    void bindFailureAfterAddIsReported();
    void nestedWaitsEndOnTheirOwnAnswers();
    void blacklistFollowsAddAndDelete();
    void messagesOfOtherPagesAreDropped();
    void devicesLeaveAndJoinTheChoice();
    void renameInTheTableKeepsChannelsAndBlacklist();
    void libraryPanelAndFiltersComeBack();

private:
    void choose(const QList<qint64>& devices);
    int rowOf(qint64 device, const QString& id) const;

    std::unique_ptr<Sim::SimSite> m_site;
    std::unique_ptr<FakeLibraryPlatform> m_platform;
    std::unique_ptr<CFaceDatabaseConfig> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    Halvik::IHalvikAlarm* m_alarm = nullptr;
};

void tst_CFaceDatabaseConfig::init()
{
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(5000);
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    m_site = std::make_unique<Sim::SimSite>(site());
    m_platform = std::make_unique<FakeLibraryPlatform>();
    m_platform->AddLibrary(kFar, "1", "staff", {3, 5}, {80, 80});
    m_platform->AddLibrary(kFar, "2", "guests");
    m_platform->AddLibrary(kNear, "1", "vip");
    m_platform->AddLibrary(kWide, "1", "wide staff", {0}, {70});
    m_platform->AddLibrary(kWide, "2", "wide guests");
    m_alarm = dynamic_cast<Halvik::IHalvikAlarm*>(
        m_site->HalvikSdk()->GetFuncInterface(Halvik::HalvikFuncAlarm));
    m_page = std::make_unique<CFaceDatabaseConfig>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_page->Model());
    m_page->SetServices(m_platform.get(), m_alarm, m_site->DeviceManager());
    m_page->SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
}

void tst_CFaceDatabaseConfig::cleanup()
{
    ZtGUI::ZtMessageBox::ClearScript();
    m_tester.reset();
    m_page.reset();
    m_platform.reset();
    m_site.reset();
}

void tst_CFaceDatabaseConfig::choose(const QList<qint64>& devices)
{
    auto* combo = m_page->findChild<QDevNameComboBox*>("cmbDevice");
    combo->showPopup();
    auto* list = combo->findChild<QListWidget*>();
    const QList<DevNameItem> all = combo->GetDevices();
    for (int i = 0; i < all.size(); ++i) {
        if (devices.contains(all[i].id))
            QTest::mouseClick(list->itemWidget(list->item(i + 1)), Qt::LeftButton);
    }
    combo->hidePopup();
}

int tst_CFaceDatabaseConfig::rowOf(qint64 device, const QString& id) const
{
    return m_page->Model()->FindRow(device, id);
}

void tst_CFaceDatabaseConfig::searchWithoutDevice()
{
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().first().text,
             QStringLiteral("Please select at least one channel!"));
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchRefresh);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QVERIFY(m_platform->calls.isEmpty());
}

void tst_CFaceDatabaseConfig::queryOfTwoDevicesKeysRowsByDeviceAndId()
{
    choose({kFar, kNear});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QCOMPARE(m_platform->calls,
             (QStringList{QStringLiteral("query %1 ''").arg(kFar), "query 7 ''"}));
    QTRY_COMPARE(m_page->Model()->rowCount(), 3);
    QVERIFY(rowOf(kFar, "1") >= 0);
    QVERIFY(rowOf(kNear, "1") >= 0);
    QCOMPARE(m_page->Model()->GetJoinId(rowOf(kFar, "1")), QStringLiteral("%1#1#3").arg(kFar));
    QTRY_COMPARE(NoticeTexts(), (QStringList{"far Query face library successful!",
                                             "near Query face library successful!"}));
}

void tst_CFaceDatabaseConfig::checkedRowsSurviveARefreshByKey()
{
    choose({kFar, kNear});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QTRY_COMPARE(m_page->Model()->rowCount(), 3);
    m_page->Model()->SetRowChecked(rowOf(kNear, "1"), true);
    // The far device gains a library, so every row after it moves down.
    m_platform->AddLibrary(kFar, "0", "new");
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchRefresh);
    QTRY_COMPARE(m_page->Model()->rowCount(), 4);
    QVERIFY(m_page->Model()->IsRowChecked(rowOf(kNear, "1")));
    QVERIFY(!m_page->Model()->IsRowChecked(rowOf(kFar, "1")));
    QCOMPARE(m_page->Model()->GetFirstCheckedRow(), rowOf(kNear, "1"));
}

void tst_CFaceDatabaseConfig::deleteOfThreeWithOneFailure()
{
    choose({kFar, kNear});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QTRY_COMPARE(m_page->Model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        m_page->Model()->SetRowChecked(row, true);
    m_platform->failOperations.insert("2");
    m_platform->calls.clear();
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnBtnDel();
    QTRY_COMPARE(m_page->Model()->rowCount(), 1);
    QCOMPARE(m_platform->calls.mid(0, 3),
             (QStringList{QStringLiteral("operate %1 3 '1'").arg(kFar),
                          QStringLiteral("operate %1 3 '2'").arg(kFar), "operate 7 3 '1'"}));
    QVERIFY(rowOf(kFar, "2") >= 0);
    QTRY_VERIFY(NoticeTexts().contains("Delete face library failed!"));
    QCOMPARE(NoticeTexts().filter("Delete face library").size(), 1);
}

void tst_CFaceDatabaseConfig::modifyBindsThenUnbinds()
{
    choose({kFar});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QTRY_COMPARE(m_page->Model()->rowCount(), 2);
    m_platform->calls.clear();
    WhenModal<FaceDatabaseAddOrEdit>([](FaceDatabaseAddOrEdit* dialog) {
        // Channel 3 is switched off, channel 5 raised to 95.
        dialog->Rows().at(0)->findChild<QAbstractButton*>("btnDefanceEnable")->setChecked(false);
        dialog->Rows().at(1)->SetThreshold(95);
        dialog->accept();
    });
    const QModelIndex index = m_page->Model()->index(rowOf(kFar, "1"), 4);
    m_page->OnOperateBtnClicked(index, ZtGUI::struTreeViewData::PixmapRole2);
    QTRY_COMPARE(m_platform->calls.filter("unbind").size(), 1);
    // The table's refresh query goes out between them.
    QCOMPARE(m_platform->calls.filter(QRegularExpression("^(operate|bind|unbind)")),
             (QStringList{QStringLiteral("operate %1 2 '1'").arg(kFar),
                          QStringLiteral("bind %1 '1' [5:95]").arg(kFar),
                          QStringLiteral("unbind %1 '1' [3]").arg(kFar)}));
    QTRY_VERIFY(m_platform->calls.contains(QStringLiteral("query %1 '1'").arg(kFar)));
}

void tst_CFaceDatabaseConfig::addOnDeviceWideDefenceLinksFromACompleteQuery()
{
    choose({kWide});
    m_platform->calls.clear();
    WhenModal<FaceDatabaseAddOrEdit>([](FaceDatabaseAddOrEdit* dialog) {
        pickDevice(dialog, "wide");
        dialog->findChild<QLineEdit*>("lineName")->setText("night");
        dialog->findChild<QAbstractButton*>("btnDefanceEnable")->setChecked(true);
        dialog->findChild<QSpinBox*>("spinThresholdValue")->setValue(85);
        dialog->accept();
    });
    // Nothing was queried before: the table knows none of the device's libraries.
    m_page->OnBtnAdd();
    QTRY_VERIFY(!m_platform->calls.filter("link").isEmpty());
    QCOMPARE(m_platform->calls.mid(0, 2), (QStringList{"operate 9 1 ''", "query 9 ''"}));
    QCOMPARE(m_platform->calls.filter("link"), QStringList{"link 9 [1:70,101:85]"});
    QTRY_COMPARE(m_page->Model()->rowCount(), 3);
}

void tst_CFaceDatabaseConfig::bindFailureAfterAddIsReported()
{
    choose({kFar});
    m_platform->failBind = true;
    WhenModal<FaceDatabaseAddOrEdit>([](FaceDatabaseAddOrEdit* dialog) {
        dialog->findChild<QLineEdit*>("lineName")->setText("door");
        dialog->findChild<QAbstractButton*>("btnAddChannelSet")->click();
        dialog->accept();
    });
    m_page->OnBtnAdd();
    QTRY_VERIFY(NoticeTexts().contains("Failed to add face library!"));
    QCOMPARE(NoticeTexts().first(), QStringLiteral("Add face library successful!"));
}

void tst_CFaceDatabaseConfig::nestedWaitsEndOnTheirOwnAnswers()
{
    // A delete's answer sets off the refresh, whose wait opens over the delete's: each must end
    // on its own answer, none may sit out the limit.
    auto* watcher = ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance();
    watcher->SetLimitOverride(0);
    choose({kFar});
    QElapsedTimer clock;
    clock.start();
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QTRY_COMPARE(m_page->Model()->rowCount(), 2);
    const int shown = watcher->ShownCount();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnOperateBtnClicked(m_page->Model()->index(rowOf(kFar, "2"), 4),
                                ZtGUI::struTreeViewData::PixmapRole3);
    QTRY_COMPARE(m_page->Model()->rowCount(), 1);
    QCOMPARE(watcher->ShownCount() - shown, 2);
    QTRY_COMPARE(watcher->OpenDialogCount(), 0);
    QVERIFY(clock.elapsed() < CFaceDatabaseConfig::kWaitLimitMs / 2);
}

void tst_CFaceDatabaseConfig::blacklistFollowsAddAndDelete()
{
    choose({kNear});
    WhenModal<FaceDatabaseAddOrEdit>([](FaceDatabaseAddOrEdit* dialog) {
        pickDevice(dialog, "near");
        dialog->findChild<QLineEdit*>("lineName")->setText("banned");
        dialog->findChild<QAbstractButton*>("btnBlacklistEnable")->setChecked(true);
        dialog->accept();
    });
    m_page->OnBtnAdd();
    QTRY_VERIFY(rowOf(kNear, "101") >= 0);
    int flag = 0;
    const std::string query =
        "SELECT BLACKLIST FROM BlackListFaceDB WHERE DEVICE_CODE = 7 AND GROUPID = '101'";
    QVERIFY(m_alarm->QueryBlacklistGroup(query, &flag));
    QCOMPARE(flag, 1);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnOperateBtnClicked(m_page->Model()->index(rowOf(kNear, "101"), 4),
                                ZtGUI::struTreeViewData::PixmapRole3);
    QTRY_COMPARE(rowOf(kNear, "101"), -1);
    QVERIFY(!m_alarm->QueryBlacklistGroup(query, &flag));
}

void tst_CFaceDatabaseConfig::messagesOfOtherPagesAreDropped()
{
    Halvik::QueryFaceGroupMsg message{};
    message.head.messageType = Halvik::kMsgQueryFaceGroup;
    message.head.deviceId = kNear;
    m_page->SetCurrentPage(1);
    QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, &message.head, m_page.get()), -1);
    m_page->SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
    QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, &message.head, m_page.get()), 0);
    QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, nullptr, m_page.get()), -1);
    QCOMPARE(CFaceDatabaseConfig::OnIntelligentMessage(0, &message.head, nullptr), -1);
    // An answer nobody on this page asked for changes nothing.
    message.groups.resize(1);
    message.groups[0].groupId = "5";
    CFaceDatabaseConfig::OnIntelligentMessage(0, &message.head, m_page.get());
    QCoreApplication::processEvents();
    QCOMPARE(m_page->Model()->rowCount(), 0);
}

void tst_CFaceDatabaseConfig::devicesLeaveAndJoinTheChoice()
{
    auto* combo = m_page->findChild<QDevNameComboBox*>("cmbDevice");
    const auto ids = [combo] {
        QList<qint64> list;
        for (const DevNameItem& item : combo->GetDevices())
            list << item.id;
        return list;
    };
    QCOMPARE(ids(), (QList<qint64>{kFar, kNear, kWide}));
    m_site->DeviceManager()->SetDeviceOnline(kNear, false);
    QTRY_COMPARE(ids(), (QList<qint64>{kFar, kWide}));
    m_site->DeviceManager()->SetDeviceOnline(kNear, true);
    QTRY_COMPARE(ids(), (QList<qint64>{kFar, kWide, kNear}));
}

void tst_CFaceDatabaseConfig::renameInTheTableKeepsChannelsAndBlacklist()
{
    choose({kFar});
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    QTRY_COMPARE(m_page->Model()->rowCount(), 2);
    QCOMPARE(m_alarm->InsertBlacklistGroup("1", "staff", 1, kFar), 0);
    m_platform->calls.clear();
    Notices()->ClearNotifications();
    m_page->OnGroupNameChanged(rowOf(kFar, "1"), QStringLiteral("前台"), QStringLiteral("staff"));
    QTRY_COMPARE(m_page->Model()->data(m_page->Model()->index(rowOf(kFar, "1"), 2)).toString(),
                 QStringLiteral("前台"));
    QCOMPARE(m_platform->calls.first(), QStringLiteral("operate %1 2 '1'").arg(kFar));
    QVERIFY(m_platform->calls.filter(QRegularExpression("^(bind|unbind|link)")).isEmpty());
    // The device keeps the name as local 8-bit text.
    QCOMPARE(QByteArray::fromStdString(m_platform->Find(kFar, "1")->groupName),
             Orlenta::ToLocal8Bit(QStringLiteral("前台")));
    int flag = 0;
    QVERIFY(m_alarm->QueryBlacklistGroup(
        "SELECT BLACKLIST FROM BlackListFaceDB WHERE DEVICE_CODE = 1099511627777 AND GROUPID = '1'",
        &flag));
    QCOMPARE(flag, 1);
    QTRY_VERIFY(NoticeTexts().contains("Modify face library successful!"));
}

void tst_CFaceDatabaseConfig::libraryPanelAndFiltersComeBack()
{
    auto* sex = m_page->findChild<QComboBox*>("CmbSex");
    auto* card = m_page->findChild<QComboBox*>("cmbCardType");
    sex->addItem("stray");
    m_page->RefillFilterCombos();
    QCOMPARE(sex->count(), 3);
    QCOMPARE(card->count(), 3);
    m_page->show();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnBtnGroupDetail();
    QVERIFY(!m_page->findChild<QWidget*>("wgtGroupInfo")->isVisible());
    QVERIFY(m_page->findChild<QWidget*>("wgtPersonList")->isVisible());
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select at least one group!"));
    m_page->ShowLibraryPanel();
    QVERIFY(m_page->findChild<QWidget*>("wgtGroupInfo")->isVisible());
    QVERIFY(!m_page->findChild<QWidget*>("wgtPersonList")->isVisible());
    QVERIFY(m_page->findChild<QAbstractButton*>("btnFaceGroup")->isChecked());
}

QTEST_MAIN(tst_CFaceDatabaseConfig)
#include "tst_CFaceDatabaseConfig.moc"
