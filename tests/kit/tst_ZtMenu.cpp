#include <ZtGUI/ZtMenu.h>

#include <QSignalSpy>
#include <QtTest>

using ZtGUI::ZtMenu;

class tst_ZtMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        ZtMenu::ClearScript();
        ZtMenu::ClearExecutedMenus();
    }
    void scriptedChoiceTriggersTheEnabledAction_data();
    void scriptedChoiceTriggersTheEnabledAction();
    void executedMenusAreRecordedWithTheirSubMenus();
};

void tst_ZtMenu::scriptedChoiceTriggersTheEnabledAction_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QVariant>("chosen"); // data of the action answered, invalid for none
    QTest::newRow("top level") << QStringList{"Close Video"} << QVariant(2);
    QTest::newRow("in a sub-menu") << QStringList{"Main Stream"} << QVariant(9);
    QTest::newRow("disabled item") << QStringList{"Capture Picture"} << QVariant();
    QTest::newRow("unknown text") << QStringList{"Preview"} << QVariant();
    QTest::newRow("script ran out") << QStringList{} << QVariant();
}

void tst_ZtMenu::scriptedChoiceTriggersTheEnabledAction()
{
    QFETCH(QStringList, choices);
    QFETCH(QVariant, chosen);
    ZtMenu menu;
    menu.addAction(QStringLiteral("Close Video"))->setData(2);
    QAction* capture = menu.addAction(QStringLiteral("Capture Picture"));
    capture->setData(6);
    capture->setEnabled(false);
    auto* streams = new ZtMenu(QStringLiteral("Stream Type"), &menu);
    menu.addMenu(streams);
    streams->addAction(QStringLiteral("Main Stream"))->setData(9);
    QSignalSpy triggered(&menu, &QMenu::triggered);

    ZtMenu::SetScriptedChoices(choices);
    QAction* answer = menu.Exec(QPoint(10, 10));
    QCOMPARE(answer ? answer->data() : QVariant(), chosen);
    QCOMPARE(triggered.count(), chosen.isValid() ? 1 : 0);
}

void tst_ZtMenu::executedMenusAreRecordedWithTheirSubMenus()
{
    ZtMenu menu;
    QAction* full = menu.addAction(QStringLiteral("Full Screen"));
    full->setData(1);
    menu.addSeparator();
    auto* streams = new ZtMenu(QStringLiteral("Stream Type"), &menu);
    menu.addMenu(streams);
    QAction* sub = streams->addAction(QStringLiteral("Assist Stream"));
    sub->setCheckable(true);
    sub->setChecked(true);
    ZtMenu::SetScriptedChoices({});
    QVERIFY(!menu.Exec(QPoint()));
    QCOMPARE(ZtMenu::ExecutedMenus().size(), 1);
    const QList<ZtMenu::Entry> entries = ZtMenu::ExecutedMenus().at(0);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).path, QStringLiteral("Full Screen"));
    QCOMPARE(entries.at(0).data, QVariant(1));
    QCOMPARE(entries.at(2).path, QStringLiteral("Stream Type/Assist Stream"));
    QVERIFY(entries.at(2).checked);
}

QTEST_MAIN(tst_ZtMenu)
#include "tst_ZtMenu.moc"
