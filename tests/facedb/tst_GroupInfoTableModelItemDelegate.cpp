/*
 * Takes the name editor of the group table through the steps a view would: createEditor,
 * setEditorData, typing, setModelData. The delegate works on a real CGroupInfoTableModel of two
 * groups, and the tests check what the editor accepts, what reaches the model and when
 * SignalEditFinished is sent. The name is in column 2.
 */
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/GroupInfoTableModelItemDelegate.h"

#include "Common/LocalText.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

using Orlenta::CGroupInfoTableModel;
using Orlenta::GroupInfoTableModelItemDelegate;

class tst_GroupInfoTableModelItemDelegate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editorTakesOnlyANameThatFits();
    void commit_data();
    void commit();

private:
    // The tester watches the model, so the model is declared first and destroyed last; cleanup
    // keeps the same order.
    std::unique_ptr<CGroupInfoTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    GroupInfoTableModelItemDelegate m_delegate;
    QWidget m_parent;
};

void tst_GroupInfoTableModelItemDelegate::init()
{
    m_model = std::make_unique<CGroupInfoTableModel>();
    // Checks the model's signals and indexes during each change and reports a breach as a test
    // failure.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get());
    FaceGroupInfo first;
    first.deviceId = 7;
    first.groupId = "1";
    first.groupName = "staff";
    FaceGroupInfo second = first;
    // Two groups on one device, so that an edit of the second can be shown to leave the first
    // alone.
    second.groupId = "2";
    second.groupName = "guests";
    m_model->SetGroups({first, second});
}

void tst_GroupInfoTableModelItemDelegate::cleanup()
{
    m_tester.reset();
    m_model.reset();
}

void tst_GroupInfoTableModelItemDelegate::editorTakesOnlyANameThatFits()
{
    const QModelIndex name = m_model->index(1, 2);
    // The editor also has m_parent as its parent. Deleting it here first is fine, as a QObject
    // leaves its parent when destroyed.
    std::unique_ptr<QWidget> editor(
        m_delegate.createEditor(&m_parent, QStyleOptionViewItem(), name));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(edit);
    QCOMPARE(edit->alignment(), Qt::AlignCenter);
    m_delegate.setEditorData(edit, name);
    QCOMPARE(edit->text(), QStringLiteral("guests"));

    int at = 0;
    // validate takes the text and the position by reference, so both must be variables.
    QString slash = QStringLiteral("a/b");
    QCOMPARE(edit->validator()->validate(slash, at), QValidator::Invalid);
    QString allowed = QStringLiteral("Hall (B) 员工");
    QCOMPARE(edit->validator()->validate(allowed, at), QValidator::Acceptable);

    // 40 characters of two bytes each: the first 32 fit into 64 bytes.
    edit->setText(QString(40, QChar(0x5458)));
    QCOMPARE(edit->text(), QString(32, QChar(0x5458)));
    // The limit is measured on the encoded text: 32 characters of two bytes fill the 64 bytes
    // exactly.
    QCOMPARE(Orlenta::ToLocal8Bit(edit->text()).size(), 64);
}

void tst_GroupInfoTableModelItemDelegate::commit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("reported");
    QTest::newRow("changed") << "lobby"
                             << "lobby" << true;
    QTest::newRow("changed, spaces around") << "  lobby "
                                            << "lobby" << true;
    // A name that is blank after trimming is no error: the old one stays in the model and nothing
    // is reported.
    QTest::newRow("blank puts the old name back") << "   "
                                                  << "guests" << false;
    QTest::newRow("empty puts the old name back") << ""
                                                  << "guests" << false;
    QTest::newRow("unchanged") << "guests"
                               << "guests" << false;
}

void tst_GroupInfoTableModelItemDelegate::commit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, reported);
    const QModelIndex name = m_model->index(1, 2);
    std::unique_ptr<QWidget> editor(
        m_delegate.createEditor(&m_parent, QStyleOptionViewItem(), name));
    m_delegate.setEditorData(editor.get(), name);
    qobject_cast<QLineEdit*>(editor.get())->setText(typed);
    // Attached after the editor is filled, so that only signals from the commit itself are
    // counted.
    QSignalSpy finished(&m_delegate, &GroupInfoTableModelItemDelegate::SignalEditFinished);
    m_delegate.setModelData(editor.get(), m_model.get(), name);
    QCOMPARE(m_model->data(name).toString(), shown);
    QCOMPARE(m_model->data(m_model->index(0, 2)).toString(), QStringLiteral("staff"));
    QCOMPARE(finished.size(), reported ? 1 : 0);
    // The signal carries the row, the trimmed new name and the name before the edit, so a receiver
    // can still tell what was replaced.
    if (reported)
        QCOMPARE(finished.first(), (QVariantList{1, shown, QStringLiteral("guests")}));
}

QTEST_MAIN(tst_GroupInfoTableModelItemDelegate)
#include "tst_GroupInfoTableModelItemDelegate.moc"
