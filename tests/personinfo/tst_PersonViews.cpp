/*
 * Exercises the person views and the add and modify dialog on real widgets, with file choices and
 * message box answers scripted. person() and drawPhoto() make the input. The tests hand it to the
 * card view, the table, the page widget or the dialog, act through direct calls, and read the
 * result from signal spies, models and selections. Layout and text rules are also tested as plain
 * functions. The scripts and the list of shown boxes are static, so a test that depends on them
 * sets them itself just before use.
 */
#include "Common/XmlProvinceData.h"
#include "ConfigManager/PersonInfoManager/CAddPersonInfo.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/CMultyPersonWidget.h"
#include "ConfigManager/PersonInfoManager/CPersonItemModel.h"
#include "ConfigManager/PersonInfoManager/CPersonTableView.h"
#include "ConfigManager/PersonInfoManager/PersonDialogRules.h"
#include "ConfigManager/PersonInfoManager/PersonGraphicsWidget.h"
#include "ConfigManager/PersonInfoManager/PersonListsView.h"
#include "TestEnvironment.h"

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtDateCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Orlenta;
namespace R = PersonDialogRules;

namespace {

// Builds a person whose fields follow from i, so a test can foretell them. person(4) is "Person
// 4", gender 2, born 1990-1-5, with modelStatus 0; person(3) has a Chinese name, gender 1 and
// modelStatus 2. The day is i % 28 + 1, which exists in each month, and has no leading zero.
Person_info person(int i, int64_t device = 7)
{
    Person_info p;
    p.deviceHandle = device;
    p.deviceName = QStringLiteral("Gate camera %1").arg(device);
    p.groupId = QStringLiteral("lib-1");
    p.groupName = QStringLiteral("Staff");
    p.uid = QStringLiteral("uid-%1").arg(i);
    p.name = i % 3 == 0 ? QStringLiteral("王小明%1").arg(i) : QStringLiteral("Person %1").arg(i);
    p.gender = i % 2 ? 1 : 2;
    p.birthday = QStringLiteral("1990-1-%1").arg(i % 28 + 1);
    p.certificateType = 1;
    p.certificateNo = QStringLiteral("11010119900101%1").arg(i, 4, 10, QLatin1Char('0'));
    p.nation = QStringLiteral("CN");
    p.city = QStringLiteral("Shenzhen");
    p.modelStatus = i % 4 == 0 ? 0 : 2;
    p.registered = 1;
    return p;
}

// Draws a small portrait and returns its path. The hue steps by 37 and wraps at 360, so the photos
// can be told apart: i = 10 gives 370 % 360 = 10. The same folder and i overwrite the earlier
// file.
QString drawPhoto(const QString& folder, int i)
{
    QImage image(114, 142, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 90, 200));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 210, 180));
    painter.drawEllipse(27, 25, 60, 75);
    painter.drawRoundedRect(17, 100, 80, 50, 20, 20);
    painter.end();
    const QString path = QStringLiteral("%1/p%2.jpg").arg(folder).arg(i);
    image.save(path, "JPG");
    return path;
}

} // namespace

class tst_PersonViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageSceneHoldsAWholePage_data();
    void pageSceneHoldsAWholePage();
    void cardGrid_data();
    void cardGrid();
    void cardShowsPlaceAndMarks();
    void cardClicks();
    void tableRows();
    void tableShowsTextsAsTheyAre();
    void tableFitsItsWidth();
    void groupModelByDevice();
    void deleteAndModelNeedASelection();
    void placeChecks_data();
    void placeChecks();
    void dialogTextRules();
    void dialogPhotoLimits();
    void dialogModifyFromPerson();
    void screenshots();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    // Removed with its files when the test object goes. The photo limit, modify and screenshot
    // tests share it.
    QTemporaryDir m_photos;
};

void tst_PersonViews::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    XmlProvinceData places;
    QVERIFY(places.SaveProvinceXml());
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
}

void tst_PersonViews::pageSceneHoldsAWholePage_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<int>("columns");
    QTest::newRow("demo window's panel") << QSizeF(715, 560) << 2;
    QTest::newRow("wide and short") << QSizeF(1566, 300) << 5;
    // GridFor alone gives no column when a card does not fit, so the scene must be made wider than
    // the 200 pixels of the view for the one column expected here.
    QTest::newRow("narrower than a card") << QSizeF(200, 560) << 1;
    QTest::newRow("taller than the page") << QSizeF(900, 2000) << 3;
}

void tst_PersonViews::pageSceneHoldsAWholePage()
{
    QFETCH(QSizeF, view);
    QFETCH(int, columns);
    // The scene is at least as high as the view and large enough for a page. GridFor is then asked
    // about the scene, not the view, since the cards are laid out there.
    const QSizeF scene = PersonListsView::PageSceneSize(view.width(), view.height());
    QVERIFY(scene.height() >= view.height());
    const PersonListsView::Grid g = PersonListsView::GridFor(scene);
    QCOMPARE(g.columns, columns);
    QVERIFY(g.columns * g.rows >= PersonListsView::kPageSize);
    QVERIFY(g.columns * PersonGraphicsWidget::kWidth <= scene.width());
}

void tst_PersonViews::cardGrid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("hgap");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("vgap");
    QTest::newRow("900 x 430") << QSize(900, 430) << 3 << 17 << 2 << 10;
    QTest::newRow("1566 x 830") << QSize(1566, 830) << 5 << 29 << 4 << 6;
    // Too narrow for a card: no column at all, so the card count below is 0 * 2 = 0.
    QTest::newRow("narrower than a card") << QSize(279, 430) << 0 << 281 << 2 << 10;
}

void tst_PersonViews::cardGrid()
{
    QFETCH(QSize, size);
    const PersonListsView::Grid g = PersonListsView::GridFor(size);
    QTEST(g.columns, "columns");
    QTEST(g.horizontalGap, "hgap");
    QTEST(g.rows, "rows");
    QTEST(g.verticalGap, "vgap");

    PersonListsView view;
    view.scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    QVector<Person_info> persons;
    // 30 persons exceed the 6, 20 and 0 places of the three sizes, so the count checked is the
    // grid's and not the list's.
    for (int i = 0; i < 30; ++i)
        persons << person(i);
    view.SetPersons(persons);
    const QList<PersonGraphicsWidget*> cards = view.Cards();
    QCOMPARE(cards.size(), g.columns * g.rows);
    if (size == QSize(900, 430)) {
        // Sets drop repeats, so six cards leave three x and two y values. The columns lie 297
        // apart, a card of 280 plus the gap of 17: 17, 314, 611.
        QSet<qreal> xs, ys;
        for (PersonGraphicsWidget* card : cards) {
            xs << card->pos().x();
            ys << card->pos().y();
        }
        QCOMPARE(xs, (QSet<qreal>{17, 314, 611}));
        QCOMPARE(ys, (QSet<qreal>{8, 218}));
    }
}

void tst_PersonViews::cardShowsPlaceAndMarks()
{
    Person_info p = person(1);
    // A person from CN shows the city. Another nation shows the country instead, under the display
    // name passed in.
    PersonGraphicsWidget home(p);
    QCOMPARE(home.PlaceLabel(), QStringLiteral("City :"));
    QCOMPARE(home.PlaceText(), QStringLiteral("Shenzhen"));
    p.nation = QStringLiteral("FR");
    PersonGraphicsWidget abroad(p, nullptr, QStringLiteral("France"));
    QCOMPARE(abroad.PlaceLabel(), QStringLiteral("Country:"));
    QCOMPARE(abroad.PlaceText(), QStringLiteral("France"));
    // Pairs of modelStatus and expected mark: 3 and 2 share mark 1, 4 and 0 share mark 2, and 5
    // has none, given as -1.
    for (const auto& [status, mark] : {std::pair{3, 1}, {2, 1}, {4, 2}, {0, 2}, {5, -1}}) {
        p.modelStatus = status;
        QCOMPARE(PersonGraphicsWidget(p).ModelMark(), mark);
    }
}

void tst_PersonViews::cardClicks()
{
    PersonListsView view;
    view.scene()->setSceneRect(0, 0, 900, 430);
    view.SetPersons({person(1), person(2)});
    PersonGraphicsWidget* card = view.Cards().first();
    QSignalSpy deleted(&view, &PersonListsView::SgnDeleteItem);
    QSignalSpy counted(&view, &PersonListsView::SgnCheckItemsSelected);
    // Sends a release straight to the first card, with no press before it. The position is in the
    // card's own coordinates, so the icon's rectangle can be used as it is.
    auto release = [&](QPointF at) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
        event.setPos(at);
        view.scene()->sendEvent(card, &event);
    };
    // A click on the delete icon asks for deletion and must not select the card as well.
    release(PersonGraphicsWidget::DeleteIconRect().center());
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(1).toInt(), 0);
    QVERIFY(!card->isSelected());
    release(QPointF(60, 60));
    QVERIFY(card->isSelected());
    QCOMPARE(counted.last().at(0).toInt(), 1);
    QCOMPARE(view.GetSelectedPersons().size(), 1);
    // The values match Qt::CheckState: partly checked (1) leaves the selection as it is, checked
    // (2) selects both cards and unchecked (0) clears them.
    view.SetAllSelected(1);
    QCOMPARE(view.GetSelectedPersons().size(), 1);
    view.SetAllSelected(2);
    QCOMPARE(view.GetSelectedPersons().size(), 2);
    view.SetAllSelected(0);
    QVERIFY(view.GetSelectedPersons().isEmpty());
}

void tst_PersonViews::tableRows()
{
    CPersonTableView table(0);
    // Watches the model during the row changes below and turns an inconsistent model into a test
    // failure. It is declared after the table, so it is destroyed first.
    QAbstractItemModelTester tester(table.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVector<Person_info> persons;
    for (int i = 0; i < 15; ++i)
        persons << person(i);
    table.SetPersons(persons);
    QCOMPARE(table.Model()->rowCount(), 15);
    // Going from 15 rows to 3 shows that a second call replaces the list and leaves no old rows
    // behind.
    persons.resize(3);
    persons[1].modelStatus = 4;
    // 7 has no display text, so the cell is blank, yet the row must give back the 7 itself: the
    // value is kept apart from what is shown.
    persons[2].modelStatus = 7;
    persons[2].nation = QStringLiteral("FR");
    table.SetPersons(persons);
    QCOMPARE(table.Model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(table.Model()->item(r, 0)->text(), QString::number(r + 1));
    QCOMPARE(table.Model()->item(1, CPersonTableView::ColModelStatus)->text(),
             QStringLiteral("Invalid"));
    QCOMPARE(table.Model()->item(2, CPersonTableView::ColModelStatus)->text(), QString());
    const Person_info back = table.ReadPersonRow(2);
    QCOMPARE(back.modelStatus, 7);
    QCOMPARE(back.nation, QStringLiteral("FR")); // a modify from the table keeps the nation
    QCOMPARE(back.uid, persons[2].uid);
    QCOMPARE(back.deviceHandle, persons[2].deviceHandle);
    QCOMPARE(back.birthday, persons[2].birthday);
    QCOMPARE(int(back.selected), 0);

    QVector<Person_info> checked;
    table.GetCheckedPersons(checked);
    QVERIFY(checked.isEmpty());
    table.Model()->item(1, 0)->setCheckState(Qt::Checked);
    table.GetCheckedPersons(checked);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked[0].uid, persons[1].uid);

    QSignalSpy modify(&table, &CPersonTableView::signalModifyPerson);
    // With three rows, 3 and -1 lie just outside on either side, and the invalid index has no row.
    // None of them may ask for a change.
    table.OnRowDoubleClicked(3);
    table.OnRowDoubleClicked(-1);
    table.OnRowDoubleClickedSelected(QModelIndex());
    QCOMPARE(modify.count(), 0);
    table.OnPersonOperation(table.Model()->index(0, CPersonTableView::ColOperation),
                            ZtGUI::struTreeViewData::PixmapRole1);
    QCOMPARE(modify.count(), 1);
}

void tst_PersonViews::tableShowsTextsAsTheyAre()
{
    // Texts no 8-bit device code page holds are shown and read back unchanged.
    Person_info p = person(1);
    p.deviceName = QString::fromUtf8("Πύλη 🚪");
    p.groupName = QString::fromUtf8("Προσωπικό");
    p.name = QString::fromUtf8("Ελένη 😀 Παπαδοπούλου");
    p.province = QString::fromUtf8("Αττική");
    p.city = QString::fromUtf8("Αθήνα");
    p.address = QString::fromUtf8("Οδός Ερμού 5 🏠");
    p.identifier = QString::fromUtf8("Α12");
    CPersonTableView table(0);
    table.SetPersons({p});
    using T = CPersonTableView;
    // The address is not among these columns; it is checked through ReadPersonRow alone.
    const QVector<QPair<int, QString>> shown = {{T::ColDeviceName, p.deviceName},
                                                {T::ColGroupName, p.groupName},
                                                {T::ColPersonName, p.name},
                                                {T::ColProvince, p.province},
                                                {T::ColCity, p.city},
                                                {T::ColIdentifier, p.identifier}};
    for (const auto& cell : shown)
        QCOMPARE(table.Model()->item(0, cell.first)->text(), cell.second);
    const Person_info back = table.ReadPersonRow(0);
    QCOMPARE(back.deviceName, p.deviceName);
    QCOMPARE(back.groupName, p.groupName);
    QCOMPARE(back.name, p.name);
    QCOMPARE(back.province, p.province);
    QCOMPARE(back.city, p.city);
    QCOMPARE(back.address, p.address);
    QCOMPARE(back.identifier, p.identifier);
}

void tst_PersonViews::tableFitsItsWidth()
{
    using T = CPersonTableView;
    Person_info p = person(1);
    p.name = QStringLiteral("Maximilian Alexander von Hohenberg-Lichtenstein");
    p.certificateNo = QString(24, QLatin1Char('8'));
    // In the skin its owners give it.
    QWidget owner;
    QVERIFY(UICommonMdl::CommonFun::SetStyleSheet(&owner, "Orlenta", QString(), "Orlenta"));
    auto* table = new CPersonTableView(0, &owner);
    owner.resize(1100, 400);
    table->resize(owner.size());
    owner.show();
    // Column widths are measured against the real viewport, so the window is exposed before the
    // rows are set.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    table->SetPersons({p, person(2)});
    QHeaderView* header = table->header();
    QCOMPARE(header->length(), table->viewport()->width());
    // A long certificate number is read whole; the long name gives way and is whole on hover.
    const QFontMetrics metrics(table->font());
    QVERIFY(header->sectionSize(T::ColCardId) >= metrics.horizontalAdvance(p.certificateNo) + 6);
    QVERIFY(header->sectionSize(T::ColPersonName) < metrics.horizontalAdvance(p.name));
    QCOMPARE(table->Model()->item(0, T::ColPersonName)->toolTip(), p.name);
    // A narrower view keeps every column in it.
    table->resize(1040, 400);
    // The columns may be refitted only after the resize call has returned, so the comparison is
    // retried while events run.
    QTRY_COMPARE(header->length(), table->viewport()->width());
}

// The groups come in order of device handle, not of appearance: 3 precedes 7 although 7 is first
// in the list. Within a group the input order stays, uid-1 before uid-3.
void tst_PersonViews::groupModelByDevice()
{
    const QVector<QVector<Person_info>> groups =
        CMultyPersonWidget::GroupByDevice({person(1, 7), person(2, 3), person(3, 7)});
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0].size(), 1);
    QCOMPARE(groups[0][0].uid, QStringLiteral("uid-2"));
    QCOMPARE(groups[1].size(), 2);
    QCOMPARE(groups[1][0].uid, QStringLiteral("uid-1"));
    QCOMPARE(groups[1][1].uid, QStringLiteral("uid-3"));
}

void tst_PersonViews::deleteAndModelNeedASelection()
{
    CMultyPersonWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.UpdatePersonInfo({person(1), person(2)});
    QSignalSpy deleted(&widget, &CMultyPersonWidget::signalDeleteFaceDBPerson);
    QSignalSpy model(&widget, &CMultyPersonWidget::signalModelPersonFeature);
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes, ZtGUI::ZtMessageBox::Yes});
    widget.OnDelete();
    widget.OnModel();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 2);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes()[0].text,
             QStringLiteral("Please select at least one person info item!"));
    widget.CardView()->SetAllSelected(2);
    // Used up in order: the first OnDelete gets Cancel and must emit nothing, the second gets Ok
    // and sends both persons.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Cancel, ZtGUI::ZtMessageBox::Ok});
    widget.OnDelete();
    QCOMPARE(deleted.count(), 0);
    widget.OnDelete();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted[0][0].value<QVector<Person_info>>().size(), 2);
    widget.OnModel();
    QCOMPARE(model.count(), 1);
}

void tst_PersonViews::placeChecks_data()
{
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("provinceFound");
    QTest::addColumn<bool>("cityFound");
    const QList<QStringList> provinces = XmlProvinceData().GetBuiltInProvinceList();
    // Entry 0 stands for the whole nation, so 1 is the first real province. Its list holds the
    // display name at 0, the name at 1, the unlimit entry at 2 and a city at 3. value() gives an
    // empty list if the entry is absent, which the size check on the next line catches.
    const QStringList first = provinces.value(1);
    QVERIFY(first.size() > 3);
    QTest::newRow("real province and city") << first[1] << first[3] << true << true;
    QTest::newRow("display name") << first[0] << first[3] << true << true;
    QTest::newRow("unlimit is no city") << first[1] << first[2] << true << false;
    QTest::newRow("a province's name is no city") << first[1] << first[1] << true << false;
    QTest::newRow("unknown province") << "Atlantis" << first[3] << false << false;
    QTest::newRow("the whole nation") << provinces.value(0).value(1) << first[3] << false << false;
}

void tst_PersonViews::placeChecks()
{
    QFETCH(QString, province);
    QFETCH(QString, city);
    QFETCH(bool, provinceFound);
    QFETCH(bool, cityFound);
    const QList<QStringList> provinces = XmlProvinceData().GetBuiltInProvinceList();
    const R::Place place = R::FindPlace(provinces, province, city);
    QCOMPARE(place.province > 0, provinceFound);
    QCOMPARE(place.city > 0, cityFound);
    QString sentProvince, sentCity;
    // Takes the province as an index but the city as text. An output stays empty when its part was
    // not found, so an unknown name is not sent on.
    R::PlaceToSend(provinces, place.province, city, &sentProvince, &sentCity);
    QCOMPARE(sentCity.isEmpty(), !cityFound);
    QCOMPARE(sentProvince.isEmpty(), !provinceFound);
}

void tst_PersonViews::dialogTextRules()
{
    QCOMPARE(R::BirthdayFieldText("1990-1-5"), QStringLiteral("1990-01-05"));
    // What is no full, valid date becomes one blank, not an empty text: a missing part, month 13,
    // a letter or a trailing dash.
    for (const char* bad : {"", " ", "1990-1", "1990-13-5", "x-1-5", "1990-1-5-"})
        QCOMPARE(R::BirthdayFieldText(bad), QStringLiteral(" "));
    int y = -1, m = -1, d = -1;
    R::ReadBirthdayField(" ", &y, &m, &d);
    QCOMPARE(y + m + d, 0);

    // 49 letters pass whole; a fiftieth causes a cut to 32 bytes of UTF-8, not back to 49.
    const QString ascii49(49, QLatin1Char('a'));
    QCOMPARE(R::CutNameField(ascii49), ascii49);
    QCOMPARE(R::CutNameField(ascii49 + "b"), QString(32, QLatin1Char('a')));
    const QString chinese = QString(50, QChar(0x738b)); // 3 bytes each in UTF-8
    // 10 characters take 30 bytes and an eleventh would need 33, so the cut stays at 30 rather
    // than splitting a character. For the emoji, 8 * 4 = 32 fits exactly, and no surrogate pair is
    // torn.
    QCOMPARE(R::CutNameField(chinese), QString(10, QChar(0x738b)));
    const QString emoji = QString::fromUtf8("😀").repeated(50); // 4 bytes, two UTF-16 units
    QCOMPARE(R::CutNameField(emoji), QString::fromUtf8("😀").repeated(8));

    const QList<QStringList> nations{{"China", "CN", "China"}, {"France", "FR", "France"}};
    // Case does not matter for the code, and an unknown one falls back to entry 0.
    QCOMPARE(R::NationIndex(nations, "cn"), 0);
    QCOMPARE(R::NationIndex(nations, "fr"), 1);
    QCOMPARE(R::NationIndex(nations, "xx"), 0);
}

void tst_PersonViews::dialogPhotoLimits()
{
    // The limit of 256 * 1024 = 262144 bytes is still accepted, one more is not, and an empty file
    // is refused too.
    QVERIFY(R::PhotoSizeAccepted(262144));
    QVERIFY(!R::PhotoSizeAccepted(262145));
    QVERIFY(!R::PhotoSizeAccepted(0));
    auto write = [&](const QString& name, int size) {
        QFile f(m_photos.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(size, 'x'));
        return f.fileName();
    };
    CAddPersonInfo dialog(7, 2, Person_info());
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    ZtGUI::ZtFileDialog::SetScriptedChoices(
        {write("big.jpg", 262145), write("empty.jpg", 0), write("ok.jpg", 262144)});
    // Each press takes the next scripted file: too big, empty, then exactly at the limit. A
    // refused photo leaves the size at 0.
    dialog.OnBtnLoadPic();
    QCOMPARE(dialog.PhotoSize(), 0);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("The size of file is smaller than 256KB."));
    dialog.OnBtnLoadPic();
    QCOMPARE(dialog.PhotoSize(), 0);
    dialog.OnBtnLoadPic();
    QCOMPARE(dialog.PhotoSize(), 262144);
    ZtGUI::ZtFileDialog::ClearScript();
}

void tst_PersonViews::dialogModifyFromPerson()
{
    Person_info p = person(3);
    p.birthday = QStringLiteral("1990-1-5");
    p.nation = QStringLiteral("cn");
    p.photoPath = m_photos.path() + "/gone.jpg";
    CAddPersonInfo dialog(0, 3, p);
    QCOMPARE(dialog.findChild<ZtGUI::ZtDateCalendar*>("dateEditBirthday")->GetText(),
             QStringLiteral("1990-01-05"));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtName")->text(), p.name);
    QCOMPARE(dialog.findChild<QComboBox*>("CmbNation")->currentIndex(), 0);
    // person(3) has gender 1, so the female button must be off here.
    QVERIFY(dialog.findChild<QRadioButton*>("rBtnFemale")->isChecked() == (p.gender == 2));

    // Modify with the photo file gone: refused, the dialog stays open.
    dialog.SetSdkInterface(reinterpret_cast<Halvik::IHalvikIntelligent*>(&dialog));
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    dialog.OnBtnRegister();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select a photograph!"));
    QCOMPARE(dialog.result(), 0);

    // With the photo back, OK takes it and the operation carries the form.
    p.photoPath = drawPhoto(m_photos.path(), 3);
    CAddPersonInfo again(0, 3, p);
    again.SetSdkInterface(reinterpret_cast<Halvik::IHalvikIntelligent*>(&again));
    again.OnBtnRegister();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    // The caller owns what is returned. The nation went in as cn and must come out as CN.
    std::unique_ptr<CPersonBase> op(again.BuildPersonOperation());
    QVERIFY(qobject_cast<CModifyPerson*>(op.get()));
    QCOMPARE(op->GetBirthYear(), 1990);
    QCOMPARE(op->GetBirthMonth(), 1);
    QCOMPARE(op->GetBirthDay(), 5);
    QCOMPARE(op->GetNation(), std::string("CN"));
    QCOMPARE(op->GetCertificateNo(), p.certificateNo.toStdString());
    QCOMPARE(op->GetPhotoPath(), QFile::encodeName(p.photoPath).toStdString());
}

void tst_PersonViews::screenshots()
{
    CMultyPersonWidget widget;
    widget.resize(1600, 960);
    XmlProvinceData places;
    places.LoadNationXml();
    widget.SetNationList(places.GetNationList());
    QVector<Person_info> persons;
    for (int i = 0; i < 20; ++i) {
        // The first 12 persons belong to device 7 and the other 8 to a handle above 32 bits, so
        // the page holds two device groups.
        Person_info p = person(i, i < 12 ? 7 : 8589934597LL);
        p.photoPath = drawPhoto(m_photos.path(), i);
        if (i == 5)
            p.nation = QStringLiteral("FR");
        persons << p;
    }
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.OnTotalSearchPersonNum(45);
    widget.UpdatePersonInfo(persons);
    // Pending layout and paint events run first, or the picture could show the state before the
    // update.
    QCoreApplication::processEvents();
    QVERIFY(widget.grab().save(TestSupport::OutputDir() + "/persons_cards.png"));
    widget.OnBtnTableClicked();
    widget.UpdatePersonInfo(persons);
    QCoreApplication::processEvents();
    QCOMPARE(widget.TableView()->Model()->rowCount(), 20);
    QVERIFY(widget.grab().save(TestSupport::OutputDir() + "/persons_table.png"));
}

QTEST_MAIN(tst_PersonViews)
#include "tst_PersonViews.moc"
