/*
 * Checks the plug-in frame and its five stacked pages: the order they are built in, what a switch
 * does to the stack and the pages, the icons of the tool list, and the answer to the host's
 * recovery query. Cases that need the pages reach them through FrameParts, drive the frame by
 * emitting the list's signal or sending it events, and read page numbers and hook counters back.
 * The starting page comes from SystemConfig.ini, which init() resets before every row, so a case
 * that wants another one writes the file before it constructs the frame.
 */
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "FaceGather/CFaceGather.h"
#include "Plugin/Frame/QFaceDetectCtrl.h"
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"
#include "Search/CCaptureSearch.h"
#include "Search/CRecognitionSearchWnd.h"

#include "TestEnvironment.h"

#include <ZtGUI/ZtToolListView.h>
#include <ZtPluginAPI/QRecoverSubWndBase.h>

#include <QDataStream>
#include <QFile>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using Orlenta::QFaceDetectCtrl;

namespace {

// The frame with its parts found the way the host's style sheet and scripts find them: by name.
struct FrameParts
{
    // A lookup that finds no child with both the name and the type leaves its pointer null. The
    // parts belong to the frame, so this struct must not be used after the frame is gone.
    explicit FrameParts(QFaceDetectCtrl* frame)
        : list(frame->findChild<ZtGUI::ZtToolListView*>("menuList")),
          stack(frame->findChild<QStackedWidget*>("stackedWidget")),
          preview(frame->findChild<Orlenta::CFaceDetectPreviewCtrl*>("pMainWnd")),
          capture(frame->findChild<Orlenta::CCaptureSearch*>("pCaptureSearch")),
          recognition(frame->findChild<Orlenta::CRecognitionSearchWnd*>("pRecognitionSearch")),
          library(frame->findChild<Orlenta::CFaceDatabaseConfig*>("pFacedataConfig")),
          gather(frame->findChild<Orlenta::CFaceGather*>("pFaceGather"))
    {
    }

    // Has to be checked before the parts are used; the cases wrap it in QVERIFY, which leaves the
    // function when a part is missing.
    bool complete() const
    {
        return list && stack && preview && capture && recognition && library && gather;
    }

    // The page number held by each page except the preview, in stack order. The pointers are
    // followed without a check, so complete() must have passed.
    QVector<int> currentPages() const
    {
        return {capture->CurrentPage(), recognition->CurrentPage(), library->CurrentPage(),
                gather->CurrentPage()};
    }

    ZtGUI::ZtToolListView* list;
    QStackedWidget* stack;
    Orlenta::CFaceDetectPreviewCtrl* preview;
    Orlenta::CCaptureSearch* capture;
    Orlenta::CRecognitionSearchWnd* recognition;
    Orlenta::CFaceDatabaseConfig* library;
    Orlenta::CFaceGather* gather;
};

// Images are compared in one common format, because QImage treats a different pixel format as a
// difference even where the colours agree.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The settings object keeps the configuration folder it first saw, so one environment serves the
// whole program; cases that need other settings rewrite SystemConfig.ini before building a frame.
class tst_QFaceDetectCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void buildsPagesInStackOrder();
    void provinceTableIsWrittenBeforeThePages();
    void startingPagesBeforeAnySwitch();
    void pageSwitch_data();
    void pageSwitch();
    void repeatedSwitchCallsTheHookEachTime();
    void clickOnToolListSwitches();
    void toolListItems();
    void nullResourceList();
    void recoveryQuery_data();
    void recoveryQuery();
    void recoveryAnswerStreamsItsFields();
    void otherEventsOfTheRecoveryTypeAreIgnored();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_QFaceDetectCtrl::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

// Runs before every data row, so the InitialPage=4 that one recovery row writes does not carry
// over to the next.
void tst_QFaceDetectCtrl::init()
{
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nInitialPage=0\n"));
}

void tst_QFaceDetectCtrl::buildsPagesInStackOrder()
{
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    QCOMPARE(frame.objectName(), QStringLiteral("QFaceDetectCtrl"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("QFaceDetectCtrl"));
    QCOMPARE(parts.stack->count(), 5);
    const QList<QWidget*> pages = {parts.preview, parts.capture, parts.recognition, parts.library,
                                   parts.gather};
    // Pointer equality per slot: the switch cases rely on list row i and stack page i being the
    // same page.
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(parts.stack->widget(i), pages.at(i));
}

void tst_QFaceDetectCtrl::provinceTableIsWrittenBeforeThePages()
{
    // An earlier case's frame may have left the table behind, and then the existence check below
    // would pass without this frame writing anything.
    QFile::remove(m_env->ConfigDir() + "/Province.xml");
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    QVERIFY(QFile::exists(m_env->ConfigDir() + "/Province.xml"));
    // The gathering page reads both tables while it is made.
    QCOMPARE(parts.gather->Provinces().size(), 35);
    // A lower bound, unlike the exact count of provinces.
    QVERIFY(parts.gather->Nations().size() >= 195);
}

void tst_QFaceDetectCtrl::startingPagesBeforeAnySwitch()
{
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    QCOMPARE(parts.stack->currentIndex(), 0);
    QCOMPARE(parts.list->CurrentIndex(), 0);
    // Until the first switch the pages hold differing numbers; a switch then gives all four the
    // same one, as pageSwitch checks.
    QCOMPARE(parts.currentPages(), (QVector<int>{1, 2, 0, 0}));
    // Building the pages does not count as showing them.
    QCOMPARE(parts.capture->ShownCount(), 0);
    QCOMPARE(parts.recognition->ShownCount(), 0);
}

void tst_QFaceDetectCtrl::pageSwitch_data()
{
    // The index is what the list emits, shown is the stack page expected afterwards, and the last
    // two columns count the calls of the search pages' hooks.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("captureShown");
    QTest::addColumn<int>("recognitionShown");

    // Every row starts on page 4, so that a switch that does nothing is visible.
    QTest::newRow("preview") << 0 << 0 << 0 << 0;
    QTest::newRow("capture search") << 1 << 1 << 1 << 0;
    QTest::newRow("recognition search") << 2 << 2 << 0 << 1;
    QTest::newRow("face library") << 3 << 3 << 0 << 0;
    QTest::newRow("face gather") << 4 << 4 << 0 << 0;
    // An index outside 0 to 4 leaves the stack where it was, on page 4, and calls neither hook.
    QTest::newRow("past the end") << 5 << 4 << 0 << 0;
    QTest::newRow("negative") << -1 << 4 << 0 << 0;
}

void tst_QFaceDetectCtrl::pageSwitch()
{
    QFETCH(int, index);
    QFETCH(int, shown);
    QFETCH(int, captureShown);
    QFETCH(int, recognitionShown);
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    emit parts.list->SignalClickedItem(4);
    QCOMPARE(parts.stack->currentIndex(), 4);

    emit parts.list->SignalClickedItem(index);

    QCOMPARE(parts.stack->currentIndex(), shown);
    QCOMPARE(parts.capture->ShownCount(), captureShown);
    QCOMPARE(parts.recognition->ShownCount(), recognitionShown);
    // Four copies of the index, not the pair 4 and index. The pages are given the number even when
    // the stack refuses it: for -1 the stack stays on 4 while each page reports -1.
    QCOMPARE(parts.currentPages(), QVector<int>(4, index));
}

void tst_QFaceDetectCtrl::repeatedSwitchCallsTheHookEachTime()
{
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    emit parts.list->SignalClickedItem(1);
    // The stack is already on page 1, yet the count below reaches 2: the hook follows the signal,
    // not a change of the current page.
    emit parts.list->SignalClickedItem(1);
    emit parts.list->SignalClickedItem(2);
    QCOMPARE(parts.capture->ShownCount(), 2);
    QCOMPARE(parts.recognition->ShownCount(), 1);
}

void tst_QFaceDetectCtrl::clickOnToolListSwitches()
{
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // The item's rectangle is in viewport coordinates, which is why the click below goes to the
    // viewport and not to the list itself.
    const QRect item = parts.list->visualItemRect(parts.list->item(2));
    QVERIFY(!item.isEmpty());
    QTest::mouseClick(parts.list->viewport(), Qt::LeftButton, {}, item.center());

    QTRY_COMPARE(parts.stack->currentIndex(), 2);
    QCOMPARE(parts.recognition->ShownCount(), 1);
    QCOMPARE(parts.currentPages(), QVector<int>(4, 2));
}

void tst_QFaceDetectCtrl::toolListItems()
{
    QFaceDetectCtrl frame;
    FrameParts parts(&frame);
    QVERIFY(parts.complete());
    const QStringList files = {"preview", "capturesearch", "recognitionsearch", "facedatabase",
                               "facegather"};
    const QStringList tooltips = {"Video preview", "Capture Search", "Recognition Search",
                                  "FaceDatabase config", "Face Gather"};
    const QList<QPair<QIcon::Mode, QString>> modes = {
        {QIcon::Normal, "-n"}, {QIcon::Active, "-h"}, {QIcon::Selected, "-p"}};
    // An empty file name leaves just the skin's path prefix, to which the loop adds names such as
    // preview-n.png.
    const QString skin = m_env->WorkDir() + "/" + TestSupport::SkinFile(QString());

    QCOMPARE(parts.list->count(), 5);
    for (int i = 0; i < 5; ++i) {
        const QListWidgetItem* item = parts.list->item(i);
        QCOMPARE(item->text(), QString());
        QCOMPARE(item->toolTip(), tooltips.at(i));
        for (const auto& mode : modes) {
            const QImage expected(skin + files.at(i) + mode.second + ".png");
            QVERIFY2(!expected.isNull(), qPrintable(files.at(i) + mode.second));
            // QIcon can make up a pixmap for a mode from another mode's picture. A non-empty size
            // list shows that a picture was registered for this very mode.
            QVERIFY2(!item->icon().availableSizes(mode.first, QIcon::Off).isEmpty(),
                     qPrintable(files.at(i) + mode.second));
            // Asking for the file's own size keeps scaling from altering the pixels that are
            // compared.
            const QImage shown = item->icon().pixmap(expected.size(), mode.first).toImage();
            QVERIFY2(argb(shown) == argb(expected), qPrintable(files.at(i) + mode.second));
        }
    }
}

void tst_QFaceDetectCtrl::nullResourceList()
{
    QFaceDetectCtrl frame;
    ResourceManagerList list;
    // A null list is refused with -1, while an empty one is accepted.
    QCOMPARE(frame.SetResourceManager(nullptr), -1);
    QCOMPARE(frame.SetResourceManager(&list), 0);
    QCOMPARE(frame.UnInit(), 0);
}

void tst_QFaceDetectCtrl::recoveryQuery_data()
{
    QTest::addColumn<QByteArray>("initialPage");
    QTest::addColumn<int>("requestCode");
    QTest::addColumn<bool>("withSlot");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("answered");

    // An answer needs three things together: InitialPage 4, request code 106 and a slot to put it
    // in. The later rows each break one of them, except the hidden row, which shows that
    // visibility does not matter for answering.
    QTest::newRow("page 4, code 106") << QByteArray("4") << 106 << true << false << true;
    QTest::newRow("page 4, hidden") << QByteArray("4") << 106 << true << true << true;
    QTest::newRow("page 3") << QByteArray("3") << 106 << true << false << false;
    QTest::newRow("page 0") << QByteArray("0") << 106 << true << false << false;
    QTest::newRow("code 105") << QByteArray("4") << 105 << true << false << false;
    QTest::newRow("no answer slot") << QByteArray("4") << 106 << false << false << false;
}

void tst_QFaceDetectCtrl::recoveryQuery()
{
    QFETCH(QByteArray, initialPage);
    QFETCH(int, requestCode);
    QFETCH(bool, withSlot);
    QFETCH(bool, hidden);
    QFETCH(bool, answered);
    QVERIFY(
        m_env->WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nInitialPage=" + initialPage));
    QFaceDetectCtrl frame;
    QCOMPARE(frame.InitialPage(), initialPage.toInt());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    if (hidden)
        frame.hide();

    // What the host left in the slot must stay there when the frame does not answer.
    ZtPluginAPI::QRecoverSubWndBase hostsOwn;
    // Where an answer is expected the slot starts null, so a non-null value can only come from the
    // frame. Otherwise it starts on the host's own object, so any write to it is noticed.
    ZtPluginAPI::QRecoverSubWndBase* answer = answered ? nullptr : &hostsOwn;
    ZtPluginAPI::RecoverQueryEvent event(requestCode, 42, withSlot ? &answer : nullptr);
    // sendEvent returns after the frame has handled the event, so the slot can be read at once.
    QCoreApplication::sendEvent(&frame, &event);

    if (!answered) {
        QCOMPARE(answer, &hostsOwn);
        return;
    }
    // The receiver owns the answer; it is taken over before the checks, since a failing one
    // returns early.
    std::unique_ptr<ZtPluginAPI::QRecoverSubWndBase> owned(answer);
    QVERIFY(answer);
    QCOMPARE(answer->m_kind, 7);
    // The id sent with the query comes back in the answer.
    QCOMPARE(answer->m_id, 42);
    QCOMPARE(answer->m_className, QByteArrayLiteral("QRecoverSubWndBase"));
    // The record carries the frame's visibility at the time of the query.
    QCOMPARE(answer->m_shown, !hidden);
}

void tst_QFaceDetectCtrl::recoveryAnswerStreamsItsFields()
{
    ZtPluginAPI::QRecoverSubWndBase record;
    record.m_kind = 7;
    record.m_id = 42;
    record.m_className = "QRecoverSubWndBase";
    record.m_shown = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        record.WriteTo(out);
    }
    // Reads the fields by hand in stream order, id, class name, kind, shown, so a change of that
    // order fails here even if WriteTo and ReadFrom change together.
    QDataStream in(bytes);
    qint32 id = 0;
    QByteArray className;
    qint32 kind = 0;
    bool shown = false;
    in >> id >> className >> kind >> shown;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may follow the four fields.
    QVERIFY(in.atEnd());
    QCOMPARE(id, 42);
    QCOMPARE(className, QByteArrayLiteral("QRecoverSubWndBase"));
    QCOMPARE(kind, 7);
    QVERIFY(shown);

    ZtPluginAPI::QRecoverSubWndBase back;
    QDataStream again(bytes);
    back.ReadFrom(again);
    QCOMPARE(back.m_kind, 7);
    QCOMPARE(back.m_id, 42);
    QCOMPARE(back.m_className, record.m_className);
    QVERIFY(back.m_shown);
}

void tst_QFaceDetectCtrl::otherEventsOfTheRecoveryTypeAreIgnored()
{
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", "[NormalConfig]\nInitialPage=4"));
    QFaceDetectCtrl frame;
    QCOMPARE(frame.InitialPage(), 4);

    // Another sender's event of the same type, whose fields happen to look like a query.
    struct ForeignEvent : QEvent
    {
        // The event type number alone does not prove the class. This event has the right number
        // and the code 106, but it is not a RecoverQueryEvent, so the frame has to tell them apart
        // by more than type().
        ForeignEvent() : QEvent(ZtPluginAPI::RecoverQueryEvent::kType) {}
        qint32 code = 106;
        qint32 id = 1;
        void* target = &slot;
        void* slot = nullptr;
    };
    ForeignEvent foreign;
    QCoreApplication::sendEvent(&frame, &foreign);
    // Had the frame taken the event for a query, its answer would have been written through target
    // into slot.
    QCOMPARE(foreign.slot, nullptr);
    QCOMPARE(foreign.target, static_cast<void*>(&foreign.slot));

    // A bare event of that type: nothing after the header may be read.
    auto bare = std::make_unique<QEvent>(ZtPluginAPI::RecoverQueryEvent::kType);
    // There is nothing to compare afterwards; the case passes if the frame handles the event
    // without crashing.
    QCoreApplication::sendEvent(&frame, bare.get());
}

// Creates the application object the widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_QFaceDetectCtrl)
#include "tst_QFaceDetectCtrl.moc"
