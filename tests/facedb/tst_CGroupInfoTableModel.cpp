#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"

#include "TestEnvironment.h"

#include <ZtGUI/ItemPixmapValue.h>

#include <QAbstractItemModelTester>
#include <QtTest>

using Orlenta::CGroupInfoTableModel;
using Roles = ZtGUI::struTreeViewData;

namespace {

FaceGroupInfo group(qint64 device, const QString& id, int persons, const QString& name = "lib")
{
    FaceGroupInfo info;
    info.deviceName = QStringLiteral("dev%1").arg(device);
    info.groupId = id;
    info.groupName = name;
    info.deviceId = device;
    info.personCount = persons;
    return info;
}

} // namespace

class tst_CGroupInfoTableModel : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndHeader();
    void operationIcons();
    void checkedRows();
    void updateMatchesDeviceAndId();
    void withoutOperationColumn();
};

void tst_CGroupInfoTableModel::rowsAndHeader()
{
    CGroupInfoTableModel model;
    QAbstractItemModelTester tester(&model);
    const qint64 far = qint64(1) << 40;
    model.SetGroups({group(7, "2", 15), group(far, "2", 4)});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Operation"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Roles::HeaderCheckBoxRole).toBool(), true);
    QCOMPARE(model.GetJoinId(0), QStringLiteral("7#2#15"));
    QCOMPARE(model.GetJoinId(1), QStringLiteral("%1#2#4").arg(far));
    QCOMPARE(model.GetDeviceId(1), far);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));
    QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
    QCOMPARE(model.GetJoinId(5), QString());
    QCOMPARE(model.GetGroupId(5), QString());
    model.SetGroups({});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.GetFirstCheckedRow(), -1);
    QCOMPARE(model.columnCount(), 5);
}

void tst_CGroupInfoTableModel::operationIcons()
{
    TestSupport::TestEnvironment environment;
    CGroupInfoTableModel model;
    model.AddLibraryRow(group(7, "1", 1));
    const QModelIndex operation = model.index(0, 4);
    for (int role :
         {Roles::PixmapRole1, Roles::PixmapRole2, Roles::PixmapRole3, Roles::PixmapRole5}) {
        const auto pictures = operation.data(role).value<ZtGUI::ItemPixmapValue>();
        QCOMPARE(pictures.size(), 4);
        QCOMPARE(pictures.value(ZtGUI::ItemPixmapValue::Hover).size(), QSize(18, 18));
        QVERIFY(!operation.data(role + Roles::kToolTipOffset).toString().isEmpty());
    }
    QVERIFY(!operation.data(Roles::PixmapRole4).isValid());
    QCOMPARE(operation.data(Roles::PixmapToolTipRole5).toString(), QStringLiteral("Export Excel"));
}

void tst_CGroupInfoTableModel::checkedRows()
{
    CGroupInfoTableModel model;
    QAbstractItemModelTester tester(&model);
    model.SetGroups({group(7, "1", 1), group(7, "2", 1), group(7, "3", 1)});
    QCOMPARE(model.CheckOnlyRow(2), 3);
    QCOMPARE(model.GetFirstCheckedRow(), -1);
    model.SetRowChecked(0, true);
    model.SetRowChecked(2, true);
    QCOMPARE(model.GetFirstCheckedRow(), 0);
    model.CheckOnlyRow(2);
    QVERIFY(!model.IsRowChecked(0));
    QVERIFY(model.IsRowChecked(2));

    // A checked row without a library id names no library.
    model.AddLibraryRow(group(8, QString(), 1));
    model.SetRowChecked(0, true);
    model.SetRowChecked(3, true);
    const QList<QPair<int64_t, QString>> checked = {{7, QStringLiteral("1")},
                                                    {7, QStringLiteral("3")}};
    QCOMPARE(model.GetCheckedLibraries(), checked);
}

void tst_CGroupInfoTableModel::updateMatchesDeviceAndId()
{
    CGroupInfoTableModel model;
    QAbstractItemModelTester tester(&model);
    model.SetGroups({group(7, "1", 1, "a"), group(8, "1", 1, "b")});
    model.UpdateGroupRow(group(8, "1", 20, "renamed"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("a"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("renamed"));
    QCOMPARE(model.GetJoinId(1), QStringLiteral("8#1#20"));
    model.UpdateGroupRow(group(7, "9", 5, "none"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("1"));
}

void tst_CGroupInfoTableModel::withoutOperationColumn()
{
    CGroupInfoTableModel model;
    QAbstractItemModelTester tester(&model);
    model.SetGroups({group(7, "1", 1)});
    model.HideOperationColumn();
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Roles::HeaderCheckBoxRole).toBool(), true);
    model.SetHeaderCheckable(false);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Roles::HeaderCheckBoxRole).toBool(), false);
    model.AddLibraryRow(group(7, "1", 1));
    QCOMPARE(model.columnCount(), 4);
}

QTEST_MAIN(tst_CGroupInfoTableModel)
#include "tst_CGroupInfoTableModel.moc"
