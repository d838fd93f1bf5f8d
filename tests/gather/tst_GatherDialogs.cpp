/*
 * Drives two dialogs through their public calls, simulated keys and child widgets found by object
 * name. In the connection dialog SetValues fills the fields, GetValues reads them back and
 * Validate decides whether they are acceptable. The department dialog is given its tree by Init,
 * then takes clicks and search words directly. The object names are part of what these tests rely
 * on: after a rename findChild returns null and the test crashes.
 */
#include "FaceGather/AddToPersonnel.h"
#include "FaceGather/OrvoSetting.h"

#include "TestEnvironment.h"

#include <QuarnModel/DepTreeProxyModel.h>
#include <Sim/SimAcsUserData.h>
#include <ZtGUI/ZtSearchEdit.h>
#include <ZtGUI/ZtTreeView.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <UICommonMdl/ZtLineEditEx.h>

using namespace Orlenta;

class tst_GatherDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionValuesShowAndReadBack_data();
    void connectionValuesShowAndReadBack();
    void connectionFieldsRefuseWhatTheyMust();
    void departmentChoiceFollowsClicksAndStays();
    void departmentSearch();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_GatherDialogs::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
}

void tst_GatherDialogs::connectionValuesShowAndReadBack_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("readAddress");
    // A stored port of 0 or below counts as not set and is replaced by 37777 in the field; 8000 is
    // shown as it is.
    QTest::newRow("port 0 shows the default") << 0 << "37777"
                                              << "10.0.0.9"
                                              << "10.0.0.9";
    QTest::newRow("negative port") << -5 << "37777"
                                   << " 10.0.0.9 "
                                   << "10.0.0.9";
    QTest::newRow("stored port") << 8000 << "8000"
                                 << "Local"
                                 << "Local";
}

void tst_GatherDialogs::connectionValuesShowAndReadBack()
{
    QFETCH(int, stored);
    QFETCH(QString, address);
    OrvoSetting dialog;
    // Address and password are treated differently: spaces around an address are cut off when it
    // is read back, but in a password they belong to the value.
    dialog.SetValues(stored, address, "admin", " pass word ");
    QTEST(dialog.findChild<QLineEdit*>("editDevPort")->text(), "shown");
    int port = 0;
    QString ip, user, password;
    dialog.GetValues(port, ip, user, password);
    QTEST(ip, "readAddress");
    QCOMPARE(password, QStringLiteral(" pass word ")); // exactly as typed
    QVERIFY(dialog.Validate());                        // "Local" stands for the loopback address
}

void tst_GatherDialogs::connectionFieldsRefuseWhatTheyMust()
{
    OrvoSetting dialog;
    dialog.SetValues(0, "10.0.0.9", "admin", QString());
    dialog.show();
    // The test checks visibility and moves the keyboard focus, and both need a window that is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* port = dialog.findChild<UICommonMdl::ZtLineEditEx*>("editDevPort");
    // SetValues has put the default port here; the field must be empty for the typed digits to
    // show the length limit.
    port->clear();
    QTest::keyClicks(port, "1234567");
    QCOMPARE(port->text(), QStringLiteral("12345")); // five digits at most
    port->setText("80");
    QSignalSpy submitted(&dialog, &QDialog::accepted);
    QTest::keyClick(port, Qt::Key_Return); // Return in the port field does not submit
    QVERIFY(dialog.isVisible());
    QCOMPARE(submitted.count(), 0);
    // Five digits pass the length limit, so the range check has to catch this value, one above the
    // largest port.
    port->setText("65536");
    QVERIFY(!dialog.Validate());
    QVERIFY(port->IsErrorHintShown());
    QCOMPARE(port->ErrorHintText(), QStringLiteral("Port can not be more than 65535!"));
    QTest::keyClicks(port, "5"); // typing again removes the hint
    QVERIFY(!port->IsErrorHintShown());

    auto* password = dialog.findChild<QLineEdit*>("editPassWord");
    QGuiApplication::clipboard()->setText("pasted");
    password->setFocus();
    // The paste shortcut must leave the field empty, although the clipboard does hold text.
    QTest::keyClick(password, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(password->text(), QString());
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // The largest valid port replaces the refused one, since otherwise the port would block
    // submitting and hide what the empty password does.
    port->setText("65535");
    QTest::keyClick(password, Qt::Key_Return); // an empty password is fine
    QTRY_COMPARE(submitted.count(), 1);
}

void tst_GatherDialogs::departmentChoiceFollowsClicksAndStays()
{
    Sim::SimAcsUserData users;
    AddToPersonnel dialog;
    dialog.Init(&users);
    // 0 stands for no department chosen.
    QCOMPARE(dialog.GetSelectedDepId(), 0u);
    auto* tree = dialog.findChild<ZtGUI::ZtTreeView*>("treeDepartment");
    const QModelIndex top = tree->model()->index(0, 0);
    const QModelIndex child = tree->model()->index(0, 0, top);
    // A right click leaves the choice alone, while left and middle clicks, used below, select the
    // department.
    dialog.OnClicked(child, Qt::RightButton);
    QCOMPARE(dialog.GetSelectedDepId(), 0u);
    dialog.OnClicked(child, Qt::LeftButton);
    QCOMPARE(dialog.GetSelectedDepId(), 2u);
    QCOMPARE(dialog.GetSelectedDepName(2), QStringLiteral("Security"));
    QCOMPARE(dialog.GetSelectedDepLevel(), 2);
    dialog.OnClicked(top, Qt::MiddleButton);
    QCOMPARE(dialog.GetSelectedDepId(), 1u);
    dialog.Init(&users); // a later use keeps the choice
    QCOMPARE(dialog.GetSelectedDepId(), 1u);
}

void tst_GatherDialogs::departmentSearch()
{
    Sim::SimAcsUserData users;
    AddToPersonnel dialog;
    dialog.Init(&users);
    QAbstractItemModel* shown = dialog.findChild<ZtGUI::ZtTreeView*>("treeDepartment")->model();
    QCOMPARE(shown->rowCount(), 2);
    // The keyword is passed by reference and trimmed in place, so the caller's own string loses
    // its spaces.
    QString keyword = QStringLiteral(" logistics ");
    dialog.OnClickDepartmentTreeSeartchBtn(keyword);
    QCOMPARE(keyword, QStringLiteral("logistics"));
    QCOMPARE(shown->rowCount(), 1);
    // The row that stays does not show the keyword in its own text, so top rows are not judged by
    // their text alone.
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("Branch North"));
    QString spaces = QStringLiteral("   ");
    // Three spaces trim to nothing, which lifts the filter and brings both top rows back.
    dialog.OnClickDepartmentTreeSeartchBtn(spaces);
    QCOMPARE(shown->rowCount(), 2);
}

QTEST_MAIN(tst_GatherDialogs)
#include "tst_GatherDialogs.moc"
