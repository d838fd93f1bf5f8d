/*
 * Runs the dialog that adds or edits a face library against a simulated site with three devices of
 * different types. A test first calls SetAddMode or SetEditMode, which decides whether channel
 * rows, a device-wide defence switch or neither appears, then works the widgets and reads the
 * outcome through GetLibraryRecord. The site is built once and shared, while each test makes its
 * own dialogs.
 */
#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseChannelSet.h"
#include "FaceDBTestHelpers.h"
#include "TestEnvironment.h"

#include <Sim/SimSite.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using FaceDBTest::channel;
using FaceDBTest::device;
using Orlenta::FaceDatabaseAddOrEdit;
using Orlenta::FaceDatabaseChannelSet;

namespace {

// Does not fit into 32 bits: an id cut to an int would come out as 2 and match no device of the
// site.
const qint64 kFar = (qint64(1) << 40) + 2;

/// kFar: type 2 with channels 1, 2, 3; 5: type 1; 6: type 4 (not a face device).
Sim::SiteDescription site()
{
    Sim::SiteDescription d;
    d.devices = {
        device(kFar, QStringLiteral("dev%1").arg(kFar), 2, {channel(1), channel(2), channel(3)}),
        device(5, "dev5", 1, {}), device(6, "dev6", 4, {channel(1)})};
    return d;
}

// Channels and thresholds are parallel lists joined by index. They may differ in length, which is
// how a test describes a channel without a threshold.
Halvik::FaceLibraryGroupRecord library(std::vector<int> channels, std::vector<int> thresholds)
{
    Halvik::FaceLibraryGroupRecord record;
    record.groupId = "7";
    record.groupName = "staff";
    record.personCount = 12;
    record.channelIds = std::move(channels);
    record.thresholds = std::move(thresholds);
    return record;
}

QList<int> rowChannels(const FaceDatabaseAddOrEdit& dialog)
{
    QList<int> ids;
    for (FaceDatabaseChannelSet* row : dialog.Rows())
        ids << row->CurrentChannel().id;
    return ids;
}

// The channels a row offers besides the one it has now; its current channel is not in this list.
QList<int> optionIds(const FaceDatabaseChannelSet* row)
{
    QList<int> ids;
    for (const ChannelSetItem& option : row->Options())
        ids << option.id;
    return ids;
}

} // namespace

class tst_FaceDatabaseAddOrEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addModeTakesChannelsInOrder();
    void channelExchangeBetweenRows();
    void editKeepsEveryChannelThatStillExists();
    void deviceWideDefence();
    void nameIsCutAndRequired();
    void textsReadWhole();

private:
    // Members are destroyed in reverse order, so the site goes before the environment it was
    // created in. Keep this order.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
};

void tst_FaceDatabaseAddOrEdit::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    m_site = std::make_unique<Sim::SimSite>(site());
}

void tst_FaceDatabaseAddOrEdit::addModeTakesChannelsInOrder()
{
    FaceDatabaseAddOrEdit dialog(m_site->DeviceManager());
    // -1 is no device of the site. The dialog then settles on kFar, the first one listed, as the
    // record shows below.
    dialog.SetAddMode(-1);
    QCOMPARE(dialog.size(), QSize(540, 520));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Face database Add"));
    auto* add = dialog.findChild<QPushButton*>("btnAddChannelSet");
    // Each click adds a row with the next free channel. The device has three, so the button must
    // be visible before each of the three clicks and hidden after the last.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!add->isHidden());
        add->click();
    }
    QVERIFY(add->isHidden());
    QCOMPARE(rowChannels(dialog), (QList<int>{1, 2, 3}));
    dialog.findChild<QLineEdit*>("lineName")->setText("visitors");
    // Only the middle row is changed; the others keep the default of 80, which gives 80, 65, 80.
    dialog.Rows().at(1)->SetThreshold(65);
    int64_t deviceId = 0;
    Halvik::FaceLibraryGroupRecord record;
    dialog.GetLibraryRecord(&deviceId, &record);
    QCOMPARE(deviceId, int64_t(kFar));
    // A library not yet created has an empty group id and no persons.
    QCOMPARE(record.groupId, std::string());
    QCOMPARE(record.personCount, 0);
    QCOMPARE(record.groupName, std::string("visitors"));
    QCOMPARE(record.channelIds, (std::vector<int>{1, 2, 3}));
    QCOMPARE(record.thresholds, (std::vector<int>{80, 65, 80}));
}

void tst_FaceDatabaseAddOrEdit::channelExchangeBetweenRows()
{
    FaceDatabaseAddOrEdit dialog(m_site->DeviceManager());
    // The library binds channel 1 at 55; channel 2 is free.
    dialog.SetEditMode(kFar, library({1}, {55}));
    auto* add = dialog.findChild<QPushButton*>("btnAddChannelSet");
    // The new row takes channel 2, the first free one, which leaves 3 as the only channel row 0
    // can change to.
    add->click();
    QCOMPARE(rowChannels(dialog), (QList<int>{1, 2}));
    QCOMPARE(optionIds(dialog.Rows().at(0)), (QList<int>{3}));
    // Row 0 goes from 1 to 3: 3 leaves the other rows' lists, 1 comes back with its 55.
    dialog.Rows().at(0)->SelectChannel(3);
    QCOMPARE(rowChannels(dialog), (QList<int>{3, 2}));
    QCOMPARE(optionIds(dialog.Rows().at(1)), (QList<int>{1}));
    // The threshold travels with the channel, not with the row: row 1 would get 55 if it took
    // channel 1.
    QCOMPARE(dialog.Rows().at(1)->Options().first().threshold, 55);
    QVERIFY(!dialog.FreeChannels().contains(3));
    QVERIFY(dialog.FreeChannels().contains(1));
}

void tst_FaceDatabaseAddOrEdit::editKeepsEveryChannelThatStillExists()
{
    FaceDatabaseAddOrEdit dialog(m_site->DeviceManager());
    // Channels 9 and 8 are gone from the device; 3 has no threshold of its own.
    dialog.SetEditMode(kFar, library({9, 8, 2, 3}, {40, 41, 70}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Face database Edit"));
    QCOMPARE(rowChannels(dialog), (QList<int>{2, 3}));
    int64_t deviceId = 0;
    Halvik::FaceLibraryGroupRecord record;
    dialog.GetLibraryRecord(&deviceId, &record);
    QCOMPARE(record.channelIds, (std::vector<int>{2, 3}));
    // Dropping channels 9 and 8 must drop their 40 and 41 as well. Channel 2 moves from index 2 to
    // index 0 and keeps its 70, and channel 3 falls back to 80.
    QCOMPARE(record.thresholds, (std::vector<int>{70, 80}));
    // Group id and person count have no part in the editing and must come back as they were passed
    // in.
    QCOMPARE(record.groupId, std::string("7"));
    QCOMPARE(record.personCount, 12);
}

// Device 5 is of type 1 and has no channels, so one switch with one threshold covers the whole
// device. Device 6 is of type 4 and gets neither rows nor switch.
void tst_FaceDatabaseAddOrEdit::deviceWideDefence()
{
    FaceDatabaseAddOrEdit dialog(m_site->DeviceManager());
    dialog.SetEditMode(5, library({}, {}));
    // 400 wide, or wider where the defence line's texts need it.
    QCOMPARE(dialog.height(), 240);
    QVERIFY(dialog.width() >= 400);
    auto* defence = dialog.findChild<QAbstractButton*>("btnDefanceEnable");
    QVERIFY(!defence->isChecked());
    Halvik::FaceLibraryGroupRecord record;
    // The device id is optional: null is accepted when only the record is wanted.
    dialog.GetLibraryRecord(nullptr, &record);
    QVERIFY(record.channelIds.empty());
    defence->setChecked(true);
    dialog.findChild<QSpinBox*>("spinThresholdValue")->setValue(90);
    dialog.GetLibraryRecord(nullptr, &record);
    // Defence for the whole device is written as the single channel 0 with the value of the spin
    // box. With the switch off the list stays empty.
    QCOMPARE(record.channelIds, (std::vector<int>{0}));
    QCOMPARE(record.thresholds, (std::vector<int>{90}));

    FaceDatabaseAddOrEdit plain(m_site->DeviceManager());
    plain.SetEditMode(6, library({1}, {50}));
    QCOMPARE(plain.size(), QSize(400, 170));
    // The record still holds channel 0 from the dialog above, so an empty list here proves that
    // GetLibraryRecord clears old content. The library's own channel 1 is not carried over for
    // this device type.
    plain.GetLibraryRecord(nullptr, &record);
    QVERIFY(record.channelIds.empty());
}

void tst_FaceDatabaseAddOrEdit::nameIsCutAndRequired()
{
    FaceDatabaseAddOrEdit dialog(m_site->DeviceManager());
    auto* name = dialog.findChild<QLineEdit*>("lineName");
    name->setText(QString(40, QLatin1Char('a')));
    // The limit is 32 bytes, not characters: 32 letters of one byte fit, but only 16 of the
    // two-byte characters below.
    QCOMPARE(name->text().size(), 32);
    // Two bytes a character in the devices' encoding.
    name->setText(QString(20, QChar(0x4E2D)));
    QCOMPARE(name->text().size(), 16);
    name->setText("   ");
    dialog.OnBntOK();
    // A fresh QDialog already has the result Rejected, so this fails as soon as OnBntOK accepts a
    // blank name.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

// Every label and button of the dialog, with channel rows and with the device-wide defence, is
// as wide as its text.
void tst_FaceDatabaseAddOrEdit::textsReadWhole()
{
    FaceDatabaseAddOrEdit rows(m_site->DeviceManager());
    rows.SetAddMode(-1);
    auto* add = rows.findChild<QPushButton*>("btnAddChannelSet");
    add->click();
    add->click();
    FaceDatabaseAddOrEdit defence(m_site->DeviceManager());
    // Channel 0 in the library is the device-wide binding, so this dialog opens with its defence
    // line in use.
    defence.SetEditMode(5, library({0}, {70}));
    for (FaceDatabaseAddOrEdit* dialog : {&rows, &defence}) {
        dialog->show();
        // Sizes are final only once the window is shown and its pending layout events have run;
        // measured earlier, the widths would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisible() ||
                !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
                continue;
            // The size hint is the width the text needs; anything narrower would cut it off.
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(widget->objectName() + " " + widget->property("text").toString()));
            // Inside the dialog, not cut by its edge.
            const QRect shown(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            // Both rectangles are in the dialog's own coordinates, hence the mapTo above.
            QVERIFY2(dialog->rect().contains(shown), qPrintable(widget->objectName()));
        }
    }
    QVERIFY(rows.grab().save(TestSupport::OutputDir() + "/facedb-add-edit-channels.png"));
    QVERIFY(defence.grab().save(TestSupport::OutputDir() + "/facedb-add-edit-defence.png"));
}

QTEST_MAIN(tst_FaceDatabaseAddOrEdit)
#include "tst_FaceDatabaseAddOrEdit.moc"
