/*
 * Checks how the model turns the twelve stored texts of a record into table cells: readable texts
 * under the display role, the stored values under Qt::UserRole, and pictures and tooltips for the
 * state and button cells. The tests that need a model build a fresh one, fill it with AddRow or
 * SetRows and read it back through index().data(), so they depend on no order among themselves.
 * The text converters are static and are called without a model.
 */
#include "FaceGather/CFaceGatherItemModel.h"

#include "TestEnvironment.h"

#include <ZtGUI/ItemPixmapValue.h>

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Orlenta;
using Model = CFaceGatherItemModel;

namespace {

// Builds a full row in the order AddRow expects: file, name, gender, birthday, certificate type,
// certificate number, country, two empty texts, address, person id and sync state. Tests override
// just the texts they examine.
QStringList row(const QString& file, const QString& birthday = "19900407",
                const QString& gender = "2", const QString& state = QString())
{
    return {file, "Anna", gender, birthday, "2", "P99", "Sweden", "", "", "Main St", "42", state};
}

} // namespace

class tst_CFaceGatherItemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsShowTextsAndKeepStoredValues();
    void texts_data();
    void texts();
    void numbersRestartAndBadRowsAreSkipped();
    void syncState_data();
    void syncState();
    void rowButtons();

private:
    // Created before the first test and kept until the test object is destroyed, so the tests
    // share one environment.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_CFaceGatherItemModel::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
}

void tst_CFaceGatherItemModel::cellsShowTextsAndKeepStoredValues()
{
    Model model(0, Model::ColumnCount);
    // The tester reacts to the model's signals, so it must be attached before AddRow for the row
    // insertion itself to be checked.
    QAbstractItemModelTester tester(&model);
    // "1990047" has seven digits and cannot be split into year, month and day. The cell therefore
    // shows the fallback 1800-01-01, while Qt::UserRole still returns the seven digits unchanged.
    model.AddRow(row("a.jpg", "1990047"));
    QCOMPARE(model.rowCount(), 1);
    auto cell = [&](int column, int role) { return model.index(0, column).data(role); };
    QCOMPARE(cell(Model::NumberColumn, Qt::DisplayRole).toInt(), 1);
    QCOMPARE(cell(Model::NumberColumn, Qt::UserRole).toString(), QStringLiteral("a.jpg"));
    QCOMPARE(cell(Model::NumberColumn, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(cell(Model::BirthdayColumn, Qt::DisplayRole).toString(), QStringLiteral("1800-01-01"));
    QCOMPARE(cell(Model::BirthdayColumn, Qt::UserRole).toString(), QStringLiteral("1990047"));
    QCOMPARE(cell(Model::GenderColumn, Qt::DisplayRole).toString(), QStringLiteral("Female"));
    QCOMPARE(cell(Model::GenderColumn, Qt::UserRole).toString(), QStringLiteral("2"));
    QCOMPARE(cell(Model::CertificateTypeColumn, Qt::DisplayRole).toString(),
             QStringLiteral("Passport"));
    QCOMPARE(cell(Model::PersonIdColumn, Qt::UserRole).toString(), QStringLiteral("42"));
    QCOMPARE(cell(Model::CountryColumn, Qt::UserRole).toString(), QStringLiteral("Sweden"));
    QCOMPARE(cell(Model::AddressColumn, Qt::DisplayRole).toString(), QStringLiteral("Main St"));
    QCOMPARE(cell(Model::CertificateNoColumn, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignHCenter | Qt::AlignVCenter));
    // An invalid variant means the model states no alignment for this column and leaves the choice
    // to the view.
    QVERIFY(!cell(Model::StateColumn, Qt::TextAlignmentRole).isValid());
}

// The same value goes through three independent converters, so each row lists three expected
// results.
void tst_CFaceGatherItemModel::texts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("birthday");
    QTest::newRow("1") << "1"
                       << "male"
                       << "Identity Card"
                       << "1800-01-01";
    // "2" is a known code for both gender and certificate type, but as a birthday it is too short
    // and gives the fallback date.
    QTest::newRow("2") << "2"
                       << "Female"
                       << "Passport"
                       << "1800-01-01";
    QTest::newRow("0") << "0"
                       << "Unknown"
                       << "Unknown"
                       << "1800-01-01";
    // Eight digits are cut into 2001, 12 and 31; as a gender or certificate code the same text is
    // unknown.
    QTest::newRow("eight digits") << "20011231"
                                  << "Unknown"
                                  << "Unknown"
                                  << "2001-12-31";
    QTest::newRow("empty") << ""
                           << "Unknown"
                           << "Unknown"
                           << "1800-01-01";
}

void tst_CFaceGatherItemModel::texts()
{
    QFETCH(QString, value);
    QTEST(Model::GenderText(value), "gender");
    QTEST(Model::CertificateTypeText(value), "type");
    QTEST(Model::FormatBirthday(value), "birthday");
}

void tst_CFaceGatherItemModel::numbersRestartAndBadRowsAreSkipped()
{
    Model model(0, Model::ColumnCount);
    QAbstractItemModelTester tester(&model);
    // mid(0, 11) drops the last text. A row one text short is ignored as a whole instead of being
    // stored with a gap.
    model.AddRow(row("a.jpg").mid(0, 11));
    QCOMPARE(model.rowCount(), 0);
    model.SetRows({row("a.jpg"), row("b.jpg"), row("c.jpg")});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, Model::NumberColumn).data().toInt(), 3);
    // SetRows replaces the former rows instead of appending: three rows become one, and its number
    // is 1 again, not 4.
    model.SetRows({row("d.jpg")});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, Model::NumberColumn).data().toInt(), 1);
    QCOMPARE(model.index(0, Model::NumberColumn).data(Qt::UserRole).toString(),
             QStringLiteral("d.jpg"));
}

void tst_CFaceGatherItemModel::syncState_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("picture");
    QTest::newRow("null") << ""
                          << "Not Synced" << 0 << false;
    QTest::newRow("0") << "0"
                       << "Not Synced" << 0 << false;
    QTest::newRow("1") << "1"
                       << "Synced" << 1 << true;
    // An unknown state shows no text and no picture, yet its number 7 stays readable under
    // Qt::UserRole.
    QTest::newRow("other") << "7"
                           << "" << 7 << false;
}

void tst_CFaceGatherItemModel::syncState()
{
    QFETCH(QString, stored);
    Model model(0, Model::ColumnCount);
    model.AddRow(row("a.jpg", "19900407", "1", stored));
    const QModelIndex state = model.index(0, Model::StateColumn);
    QTEST(state.data().toString(), "text");
    QTEST(state.data(Qt::UserRole).toInt(), "value");
    // value<QPixmap>() gives a null pixmap when the role holds nothing, so one check covers a
    // missing picture as well as an empty one.
    QTEST(!state.data(Qt::DecorationRole).value<QPixmap>().isNull(), "picture");
}

void tst_CFaceGatherItemModel::rowButtons()
{
    Model model(0, Model::ColumnCount);
    model.AddRow(row("a.jpg"));
    const QModelIndex ops = model.index(0, Model::OperationColumn);
    for (int role : {int(Model::ModifyButton), int(Model::DeleteButton)}) {
        // Each button role carries a set of four pictures in one value; the size is checked on the
        // first.
        const auto pictures = ops.data(role).value<ZtGUI::ItemPixmapValue>();
        QCOMPARE(pictures.size(), 4);
        QCOMPARE(pictures.value(0).size(), QSize(18, 18));
    }
    QCOMPARE(ops.data(ZtGUI::struTreeViewData::PixmapToolTipRole1).toString(),
             QStringLiteral("Modify"));
    QCOMPARE(ops.data(ZtGUI::struTreeViewData::PixmapToolTipRole2).toString(),
             QStringLiteral("Delete"));
    QCOMPARE(ops.data(ZtGUI::struTreeViewData::PixmapAlignmentRole).toInt(), 1);
}

// QPixmap needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(tst_CFaceGatherItemModel)
#include "tst_CFaceGatherItemModel.moc"
