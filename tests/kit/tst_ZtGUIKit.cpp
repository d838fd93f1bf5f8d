/*
 * Drives three GUI parts: a dialog with its own title bar, buttons and fading close, a shared
 * record of notifications, and a layout that stacks graphics items in a column. Dialogs and
 * layouts are new in each test, but the notifications outlast a test, so the tests that use them
 * clear them before and after. Fades and signals from other threads need a running event loop,
 * which the QTRY macros provide while they wait.
 */
#include <ZtGUI/ZtCustomDialog.h>
#include <ZtGUI/ZtGraphicsLayout.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <thread>

using ZtGUI::ZtCustomDialog;
using ZtGUI::ZtGraphicsLayout;
using ZtGUI::ZtMessageNotify;

namespace {

// Gives the same object each time, so what one test adds is still there for the next until it is
// cleared.
ZtMessageNotify* notify()
{
    return ZtGUI::ZtSingleton<ZtMessageNotify>::Instance();
}

// The card has no owner at first. Adding it to a layout puts it into the scene, which then deletes
// it; a card taken out again belongs to the test.
QGraphicsRectItem* card(qreal height)
{
    auto* item = new QGraphicsRectItem(0, 0, 80, height);
    item->setPen(Qt::NoPen); // the bounding rectangle is then the rectangle itself
    return item;
}

} // namespace

class tst_ZtGUIKit : public QObject
{
    Q_OBJECT
private slots:
    void dialogBuildsTheButtonsAskedFor_data();
    void dialogBuildsTheButtonsAskedFor();
    void dialogButtonsOnlySignal();
    void dialogTitleAndCloseControl();
    void dialogFixedSizeHoldsOverItsForm();
    void dialogCloseAnimation();

    void notifyRecordsWhatItWasTold();
    void notifyFromOtherThreadsReachesTheGuiThread();

    void layoutPlacesItemsInAColumn();
    void layoutRefusesWhatItCannotPlace();
    void layoutFindsItsItemsAtAPoint();
};

void tst_ZtGUIKit::dialogBuildsTheButtonsAskedFor_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("none") << int(ZtCustomDialog::NoButton) << false << false;
    QTest::newRow("ok") << int(ZtCustomDialog::Ok) << true << false;
    QTest::newRow("ok and cancel") << (ZtCustomDialog::Ok | ZtCustomDialog::Cancel) << true << true;
    // The buttons may also come as a plain number: this one has two bits set, and both buttons
    // have to appear.
    QTest::newRow("0x400400") << 0x400400 << true << true;
}

void tst_ZtGUIKit::dialogBuildsTheButtonsAskedFor()
{
    QFETCH(int, buttons);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    ZtCustomDialog dialog(buttons);
    QCOMPARE(dialog.GetButton(ZtCustomDialog::Ok) != nullptr, ok);
    QCOMPARE(dialog.GetButton(ZtCustomDialog::Cancel) != nullptr, cancel);
    // The row that holds the buttons is built only if there is a button to put in it.
    QCOMPARE(dialog.findChild<QWidget*>("ZtDialogButtonRow") != nullptr, ok || cancel);
    // Asking for a button that is not there changes nothing.
    dialog.SetButtonText(ZtCustomDialog::Cancel, "Stop");
    dialog.SetButtonEnabled(ZtCustomDialog::Ok, false);
    QVERIFY(dialog.GetCentralWidget());
}

void tst_ZtGUIKit::dialogButtonsOnlySignal()
{
    ZtCustomDialog dialog(ZtCustomDialog::Ok | ZtCustomDialog::Cancel);
    // With the fade on, a dialog that was closing would still be visible for a while, and the
    // visibility check below would pass for the wrong reason.
    dialog.SetCloseAnimaEnable(false);
    QSignalSpy okSpy(&dialog, &ZtCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancelSpy(&dialog, &ZtCustomDialog::SignalCancelButtonClicked);
    dialog.show();
    dialog.SetButtonText(ZtCustomDialog::Ok, "Import");
    QCOMPARE(dialog.GetButton(ZtCustomDialog::Ok)->text(), QString("Import"));

    QTest::mouseClick(dialog.GetButton(ZtCustomDialog::Ok), Qt::LeftButton);
    QTest::mouseClick(dialog.GetButton(ZtCustomDialog::Cancel), Qt::LeftButton);
    QCOMPARE(okSpy.count(), 1);
    QCOMPARE(cancelSpy.count(), 1);
    // The dialog itself decides what the buttons do.
    QVERIFY(dialog.isVisible());

    dialog.SetButtonEnabled(ZtCustomDialog::Ok, false);
    // A disabled button ignores the click, so the count stays at the 1 from before.
    QTest::mouseClick(dialog.GetButton(ZtCustomDialog::Ok), Qt::LeftButton);
    QCOMPARE(okSpy.count(), 1);
}

void tst_ZtGUIKit::dialogTitleAndCloseControl()
{
    ZtCustomDialog framed(ZtCustomDialog::NoButton, nullptr, ZtCustomDialog::CloseButtonHint);
    // Lets the close button hide the dialog at once; with the fade, it would still be visible
    // right after the click.
    framed.SetCloseAnimaEnable(false);
    auto* title = framed.findChild<QLabel*>("ZtDialogTitle");
    QVERIFY(title);
    framed.SetTitle("Capture Detail");
    QCOMPARE(title->text(), QString("Capture Detail"));
    // The title can also be set through QWidget's own function, and the label has to follow that
    // way as well as SetTitle().
    framed.setWindowTitle("Candidate Detail");
    QCOMPARE(title->text(), QString("Candidate Detail"));
    QCOMPARE(framed.GetTitle(), QString("Candidate Detail"));

    framed.show();
    auto* close = framed.findChild<QToolButton*>("ZtDialogCloseButton");
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!framed.isVisible());
    QCOMPARE(framed.result(), int(QDialog::Rejected));

    // With no hint flags there is no close button at all, so code that looks for it has to expect
    // null.
    ZtCustomDialog bare(ZtCustomDialog::NoButton, nullptr, 0);
    QVERIFY(!bare.findChild<QToolButton*>("ZtDialogCloseButton"));
}

void tst_ZtGUIKit::dialogFixedSizeHoldsOverItsForm()
{
    // A form whose own size limits and the title bar ask for more than the dialog's fixed size.
    ZtCustomDialog dialog(ZtCustomDialog::NoButton, nullptr, 1);
    QWidget* form = dialog.GetCentralWidget();
    form->resize(726, 540);
    form->setMinimumSize(665, 540);
    form->setMaximumSize(726, 540);
    auto* layout = new QVBoxLayout(form);
    auto* content = new QWidget(form);
    content->setFixedSize(482, 362);
    layout->addWidget(content);
    // The form's minimum height of 540 leaves only 10 of these 550 for the title bar, so the
    // layout cannot meet every wish and the fixed size has to win.
    dialog.setFixedSize(726, 550);
    dialog.show();
    // Lets the layout requests posted by show() run, since they could still change the size.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), QSize(726, 550));
    // adjustSize() goes by the size hint, which the form influences, and must not get past the
    // fixed size either.
    dialog.adjustSize();
    QCOMPARE(dialog.size(), QSize(726, 550));
    // Even in this tight space the form begins right below the title bar and does not slide under
    // it.
    QCOMPARE(form->geometry().top(), ZtCustomDialog::kTitleBarHeight);
}

void tst_ZtGUIKit::dialogCloseAnimation()
{
    ZtCustomDialog dialog(ZtCustomDialog::Ok);
    // The fade is on unless it is switched off, which is why other tests switch it off first.
    QVERIFY(dialog.IsCloseAnimaEnable());
    dialog.show();
    dialog.reject();
    // Fading: still shown; a later answer replaces the first one.
    QVERIFY(dialog.isVisible());
    dialog.accept();
    // Runs the event loop until the fade has ended; a plain check would fail here, as nothing
    // would move the animation on.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The fade must give back full opacity, or the next show() of this same dialog would bring up
    // an invisible window.
    QCOMPARE(dialog.windowOpacity(), 1.0);

    dialog.SetCloseAnimaEnable(false);
    dialog.show();
    dialog.reject();
    // No event loop runs between reject() and this check, so the dialog has to hide within the
    // call itself.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // exec() returns once the fade is over.
    dialog.SetCloseAnimaEnable(true);
    // exec() blocks, so the answer is queued beforehand; the timer fires only once the loop inside
    // exec() is running.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void tst_ZtGUIKit::notifyRecordsWhatItWasTold()
{
    QCOMPARE(ZtGUI::ZtSingleton<ZtMessageNotify>::Instance(), notify());
    // The indexes used below count from an empty list.
    notify()->ClearNotifications();
    QSignalSpy added(notify(), &ZtMessageNotify::SignalNotificationAdded);
    notify()->AddTextNotification("Record is not found.");
    notify()->AddPictureNotification("Capture picture succeed", "/pics/a.jpg");
    notify()->AddRecordNotification("Prompt", "/rec/b.dav");
    notify()->AddFileNotification("Export candidate data info successful!", "/out/c.xls");

    const auto list = notify()->Notifications();
    QCOMPARE(list.size(), 4);
    QCOMPARE(list[0].kind, ZtMessageNotify::TextNotification);
    QCOMPARE(list[0].text, QString("Record is not found."));
    QVERIFY(list[0].file.isEmpty());
    QCOMPARE(list[1].kind, ZtMessageNotify::PictureNotification);
    QCOMPARE(list[1].title, QString("Capture picture succeed"));
    QCOMPARE(list[1].file, QString("/pics/a.jpg"));
    QCOMPARE(list[2].kind, ZtMessageNotify::RecordNotification);
    QCOMPARE(list[2].file, QString("/rec/b.dav"));
    QCOMPARE(list[3].kind, ZtMessageNotify::FileNotification);
    // For a file the first argument ends up as the text, while for a picture it is the title.
    QCOMPARE(list[3].text, QString("Export candidate data info successful!"));
    QCOMPARE(list[3].file, QString("/out/c.xls"));
    QVERIFY(list[3].time.isValid());

    QCOMPARE(added.count(), 4);
    // The signal carries kind, title, text and file in this order, so index 1 is the title and
    // index 3 the path.
    QCOMPARE(added.at(1).at(0).toInt(), int(ZtMessageNotify::PictureNotification));
    QCOMPARE(added.at(1).at(1).toString(), QString("Capture picture succeed"));
    QCOMPARE(added.at(1).at(3).toString(), QString("/pics/a.jpg"));

    // Adds five more than the list keeps. With the four from above, the nine oldest have to drop
    // out; counting starts at 0, so the newest reads kKeptNotifications + 4.
    for (int i = 0; i < ZtMessageNotify::kKeptNotifications + 5; ++i)
        notify()->AddTextNotification(QString::number(i));
    QCOMPARE(notify()->Notifications().size(), ZtMessageNotify::kKeptNotifications);
    QCOMPARE(notify()->Notifications().last().text,
             QString::number(ZtMessageNotify::kKeptNotifications + 4));
    notify()->ClearNotifications();
    QVERIFY(notify()->Notifications().isEmpty());
}

void tst_ZtGUIKit::notifyFromOtherThreadsReachesTheGuiThread()
{
    notify()->ClearNotifications();
    QObject receiver;
    QStringList seen;
    bool onGuiThread = true;
    // The receiver lives in the GUI thread, so a signal sent from another thread is queued and the
    // lambda runs here. That is why it can append to the list without a lock.
    connect(notify(), &ZtMessageNotify::SignalNotificationAdded, &receiver,
            [&](int, const QString&, const QString& text, const QString&) {
                onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                seen << text;
            });
    // The shared object already exists, as it was used above in the GUI thread. The two threads
    // therefore compete only in adding entries, not in creating it.
    std::thread a([] {
        for (int i = 0; i < 50; ++i)
            notify()->AddTextNotification("a");
    });
    std::thread b([] {
        for (int i = 0; i < 50; ++i)
            notify()->AddTextNotification("b");
    });
    // Both threads must be joined before the count is taken, and also because destroying a
    // joinable std::thread ends the program.
    a.join();
    b.join();
    // The record is complete once the threads have ended, while the signals still wait for the
    // event loop. The 100 entries also need kKeptNotifications to be at least that large.
    QCOMPARE(notify()->Notifications().size(), 100);
    QTRY_COMPARE(seen.size(), 100);
    QVERIFY(onGuiThread);
    notify()->ClearNotifications();
}

void tst_ZtGUIKit::layoutPlacesItemsInAColumn()
{
    QGraphicsView view;
    view.resize(200, 100);
    // setScene() does not take ownership, so the view is made the parent and deletes the scene
    // together with its items.
    view.setScene(new QGraphicsScene(&view));
    view.show();
    ZtGraphicsLayout layout(&view);
    // Offsets and spacing are asked of the layout, so the expected positions below hold whatever
    // its defaults are.
    const int left = layout.LeftOffset();
    const int top = layout.TopOffset();
    const int gap = layout.Spacing();

    auto* a = card(50);
    auto* b = card(30);
    auto* c = card(40);
    QCOMPARE(layout.AddItem(a), 0);
    QCOMPARE(layout.AddItem(b), 1);
    QCOMPARE(layout.AddItem(c), 2);
    QCOMPARE(layout.AddItem(b), 1); // already laid out
    QCOMPARE(layout.Count(), 3);
    QCOMPARE(a->scene(), view.scene());
    QCOMPARE(a->pos(), QPointF(left, top));
    // An item starts after the heights of those before it and one gap for each: b comes after the
    // 50 of a and a single gap.
    QCOMPARE(b->pos(), QPointF(left, top + 50 + gap));
    QCOMPARE(c->pos(), QPointF(left, top + 50 + gap + 30 + gap));
    // Only the gaps between items count: three heights make 120, plus two gaps.
    QCOMPARE(layout.ContentsRect(), QRectF(left, top, 80, 50 + 30 + 40 + 2 * gap));
    // The scene grows with the column beyond the viewport.
    QCOMPARE(view.scene()->sceneRect().height(), qreal(top + 50 + 30 + 40 + 3 * gap));
    // The scene height has a third gap, below the last item. The width stays that of the viewport,
    // since a card of 80 does not reach beyond it.
    QCOMPARE(view.scene()->sceneRect().width(), qreal(view.viewport()->width()));

    auto* first = card(20);
    QCOMPARE(layout.InsertItem(0, first), 0);
    // The insertion moves the others at once, here by the 20 of the new card and one gap, with no
    // call to Relayout().
    QCOMPARE(a->pos(), QPointF(left, top + 20 + gap));
    QCOMPARE(layout.Items(), (QList<QGraphicsItem*>{first, a, b, c}));

    // This 0 means success and is not a position, as a stood at index 1. The second call finds
    // nothing and gives -1.
    QCOMPARE(layout.RemoveItem(a), 0);
    QCOMPARE(layout.RemoveItem(a), -1);
    QVERIFY(!a->scene());
    // The item has left the scene, so nothing else would delete it.
    delete a;
    QCOMPARE(b->pos(), QPointF(left, top + 20 + gap));
    QCOMPARE(layout.IndexOf(c), 2);
    QCOMPARE(layout.ItemAt(2), c);
    QVERIFY(!layout.ItemAt(3));
    QVERIFY(!layout.ItemAt(-1));

    layout.SetSpacing(0);
    // The new spacing applies at once: c stands after the 20 of the first card and the 30 of b,
    // with no gap.
    QCOMPARE(c->pos(), QPointF(left, top + 20 + 30));

    layout.Clear();
    QCOMPARE(layout.Count(), 0);
    QCOMPARE(b->scene(), view.scene()); // the scene keeps the items
    QVERIFY(layout.ContentsRect().isEmpty());
}

void tst_ZtGUIKit::layoutRefusesWhatItCannotPlace()
{
    QGraphicsView noScene;
    ZtGraphicsLayout layout(&noScene);
    // An item on the stack works here because each attempt to place it is refused, so no scene
    // becomes its owner and deletes it.
    QGraphicsRectItem item(0, 0, 10, 10);
    QCOMPARE(layout.AddItem(nullptr), -1);
    QCOMPARE(layout.AddItem(&item), -1);
    QCOMPARE(layout.Count(), 0);
    // An empty column has nothing to place, so this succeeds even though the view has no scene.
    QVERIFY(layout.Relayout());

    // Without a view the calls still have to return, with -1 for adding and null for a lookup.
    ZtGraphicsLayout orphan(nullptr);
    QCOMPARE(orphan.AddItem(&item), -1);
    QVERIFY(!orphan.ItemAtPoint(QPointF(1, 1)));
}

void tst_ZtGUIKit::layoutFindsItsItemsAtAPoint()
{
    QGraphicsView view;
    view.resize(200, 150);
    view.setScene(new QGraphicsScene(&view));
    ZtGraphicsLayout layout(&view);
    auto* item = card(50);
    layout.AddItem(item);
    // Something on top that the layout does not know.
    auto* overlay = view.scene()->addRect(0, 0, 300, 300);
    // The overlay lies above the card and covers it, so the topmost item at a point is the wrong
    // answer; the lookup has to go on to the card beneath.
    overlay->setZValue(10);

    const QPointF inside = item->sceneBoundingRect().center();
    QCOMPARE(layout.ItemAtPoint(inside), item);
    // This point is inside the overlay but outside the card, and an item unknown to the layout
    // counts as none.
    QVERIFY(!layout.ItemAtPoint(QPointF(250, 250)));
    layout.Clear();
    // The card is still in the scene at this place, but the layout no longer knows it.
    QVERIFY(!layout.ItemAtPoint(inside));
}

QTEST_MAIN(tst_ZtGUIKit)
#include "tst_ZtGUIKit.moc"
