#include <UICommonMdl/ZtLineEditEx.h>
#include <UICommonMdl/ZtLineEditWithDirButton.h>
#include <ZtGUI/ZtStandardItemModel.h>
#include <ZtGUI/ZtTableView.h>

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using ZtGUI::struTreeViewData;

namespace {

ZtGUI::ItemPixmapValue buttonPictures(QColor colour)
{
    ZtGUI::ItemPixmapValue value;
    for (int state = 0; state < 4; ++state) {
        QPixmap picture(18, 18);
        picture.fill(colour.darker(100 + 20 * state));
        value[state] = picture;
    }
    return value;
}

/// Three checkable rows; column 1 holds a modify and a delete button; row 2 is disabled.
void fill(ZtGUI::ZtStandardItemModel* model)
{
    model->setColumnCount(2);
    model->setHeaderData(0, Qt::Horizontal, true, struTreeViewData::HeaderCheckBoxRole);
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    for (int row = 0; row < 3; ++row) {
        auto* check = new QStandardItem(QString::number(row + 1));
        check->setCheckable(true);
        auto* buttons = new QStandardItem;
        buttons->setData(QVariant::fromValue(buttonPictures(Qt::green)),
                         struTreeViewData::PixmapRole1);
        buttons->setData(QStringLiteral("Modify"), struTreeViewData::PixmapToolTipRole1);
        buttons->setData(QVariant::fromValue(buttonPictures(Qt::red)),
                         struTreeViewData::PixmapRole2);
        buttons->setData(132, struTreeViewData::PixmapAlignmentRole);
        if (row == 2)
            buttons->setEnabled(false);
        model->appendRow({check, buttons});
    }
}

/// Fills model, sets it on view and shows the view; true once the view is exposed.
bool showFilled(ZtGUI::ZtTableView* view, ZtGUI::ZtStandardItemModel* model)
{
    fill(model);
    view->setModel(model);
    view->resize(400, 200);
    view->show();
    return QTest::qWaitForWindowExposed(view);
}

Qt::CheckState headerState(QAbstractItemModel* model)
{
    return Qt::CheckState(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
}

} // namespace

class tst_ZtTableView : public QObject
{
    Q_OBJECT

private slots:
    void headerCheckBoxChecksEveryRowAndFollowsThem();
    void cellButtonsReportTheirRole();
    void rowsHoldTheirButtonsAndCheckBoxes();
    void errorHintOfTheLineEdit();
    void chooserButtonPutsTheChosenPathInTheField();
};

void tst_ZtTableView::headerCheckBoxChecksEveryRowAndFollowsThem()
{
    ZtGUI::ZtStandardItemModel model;
    ZtGUI::ZtTableView view;
    QVERIFY(showFilled(&view, &model));

    const QPoint section0(view.header()->sectionViewportPosition(0) + 5,
                          view.header()->height() / 2);
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(headerState(&model), Qt::Checked);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.item(row, 0)->checkState(), Qt::Checked);

    // One row unchecked unchecks the header; checking it again checks the header.
    model.item(1, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(headerState(&model), Qt::Unchecked);
    model.item(1, 0)->setCheckState(Qt::Checked);
    QCOMPARE(headerState(&model), Qt::Checked);
    // A new unchecked row, and then an empty table, leave it unchecked.
    auto* added = new QStandardItem("4");
    added->setCheckable(true);
    model.appendRow(added);
    QCOMPARE(headerState(&model), Qt::Unchecked);
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(model.item(3, 0)->checkState(), Qt::Checked);
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Unchecked);
    view.SetAllChecked(true);
    model.removeRows(0, model.rowCount());
    QCOMPARE(headerState(&model), Qt::Unchecked);

    // Without the header role the header is a plain one.
    model.setHeaderData(0, Qt::Horizontal, false, struTreeViewData::HeaderCheckBoxRole);
    fill(&model);
    model.setHeaderData(0, Qt::Horizontal, false, struTreeViewData::HeaderCheckBoxRole);
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Unchecked);
}

void tst_ZtTableView::cellButtonsReportTheirRole()
{
    ZtGUI::ZtStandardItemModel model;
    ZtGUI::ZtTableView view;
    QVERIFY(showFilled(&view, &model));
    QSignalSpy clicked(&view, &ZtGUI::ZtTableView::SignalPixmapClicked);

    const QModelIndex cell = model.index(0, 1);
    const QRect modify = view.PixmapRect(cell, struTreeViewData::PixmapRole1);
    const QRect remove = view.PixmapRect(cell, struTreeViewData::PixmapRole2);
    QCOMPARE(modify.size(), QSize(18, 18));
    QVERIFY(modify.right() < remove.left());
    QVERIFY(view.visualRect(cell).contains(modify.united(remove)));
    QVERIFY(view.PixmapRect(cell, struTreeViewData::PixmapRole3).isEmpty());
    // Centred (132) in the cell.
    QVERIFY(qAbs(modify.united(remove).center().x() - view.visualRect(cell).center().x()) <= 1);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, remove.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(clicked.at(0).at(1).value<struTreeViewData::ZtItemDataRole>(),
             struTreeViewData::PixmapRole2);

    // Pressed on a button and released beside it: nothing.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, modify.center());
    QCOMPARE(view.PixmapState(cell, struTreeViewData::PixmapRole1),
             int(ZtGUI::ItemPixmapValue::Pressed));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, modify.center() + QPoint(30, 0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(view.PixmapState(cell, struTreeViewData::PixmapRole1),
             int(ZtGUI::ItemPixmapValue::Normal));

    // A disabled item's buttons are drawn disabled and do not click.
    const QModelIndex disabled = model.index(2, 1);
    QCOMPARE(view.PixmapState(disabled, struTreeViewData::PixmapRole1),
             int(ZtGUI::ItemPixmapValue::Disabled));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.PixmapRect(disabled, struTreeViewData::PixmapRole1).center());
    QCOMPARE(clicked.count(), 1);
}

void tst_ZtTableView::rowsHoldTheirButtonsAndCheckBoxes()
{
    ZtGUI::ZtTableView view;
    ZtGUI::ZtStandardItemModel model;
    QVERIFY(showFilled(&view, &model));
    QStyleOptionButton probe;
    const int box =
        view.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &probe, &view).height();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QRect cell = view.visualRect(model.index(row, 1));
        // The 18-pixel buttons and the check box with room above and below.
        QVERIFY2(cell.height() >= 18 + 8, qPrintable(QString::number(cell.height())));
        QVERIFY(cell.height() >= box + 8);
        QVERIFY(cell.height() >= view.fontMetrics().height() + 8);
    }
}

void tst_ZtTableView::errorHintOfTheLineEdit()
{
    UICommonMdl::ZtLineEditEx edit;
    QVERIFY(!edit.IsErrorHintShown());
    edit.SetErrorHint(true, "Name is required");
    QVERIFY(edit.IsErrorHintShown());
    QVERIFY(edit.property("errorHint").toBool());
    QCOMPARE(edit.toolTip(), QString("Name is required"));
    edit.setText("typed");
    QVERIFY(edit.IsErrorHintShown()); // only the owner clears it
    edit.SetErrorHint(false, "ignored");
    QVERIFY(!edit.property("errorHint").toBool());
    QVERIFY(edit.ErrorHintText().isEmpty());
    QVERIFY(edit.toolTip().isEmpty());
}

void tst_ZtTableView::chooserButtonPutsTheChosenPathInTheField()
{
    QTemporaryDir dir;
    UICommonMdl::ZtLineEditWithDirButton edit;
    edit.SetDialogType(UICommonMdl::ZtLineEditWithDirButton::Folder);
    edit.show();
    QSignalSpy chosen(&edit, &UICommonMdl::ZtLineEditWithDirButton::SignalPathChosen);
    edit.ChooserAction()->trigger();
    QFileDialog* dialog = edit.OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    edit.ChooserAction()->trigger(); // one dialog at a time
    QCOMPARE(edit.OpenDialog(), dialog);
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.path());
    static_cast<QDialog*>(dialog)->accept();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(QDir(edit.text()), QDir(dir.path()));
    QTRY_VERIFY(!edit.OpenDialog());

    // An open-file chooser filters by the given pattern; a cancelled dialog keeps the text.
    edit.SetDialogType(UICommonMdl::ZtLineEditWithDirButton::OpenFile);
    edit.SetOpenFile("Select A bin File", "", "BIN Files (*.bin)");
    edit.ChooserAction()->trigger();
    QVERIFY(edit.OpenDialog());
    QCOMPARE(edit.OpenDialog()->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(edit.OpenDialog()->nameFilters(), QStringList{"BIN Files (*.bin)"});
    QCOMPARE(edit.OpenDialog()->windowTitle(), QString("Select A bin File"));
    edit.OpenDialog()->reject();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(QDir(edit.text()), QDir(dir.path()));
}

QTEST_MAIN(tst_ZtTableView)
#include "tst_ZtTableView.moc"
