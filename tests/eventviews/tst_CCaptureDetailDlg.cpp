// The capture-detail dialog filled from FaceRecognition rows: attribute and expression cells,
// the settings' switches, thumbnails and the recording, the picture manager's owner and the
// fixed size.
#include "Common/CFaceDetectPicManager.h"
#include "Common/FaceData_info.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CCaptureDetailDlg.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include "DetailDialogFixture.h"

#include <ZtGUI/ZtMessageNotify.h>

#include <QStackedWidget>
#include <QtTest>

using namespace Orlenta;
using namespace DetailDialogFixture;

// Tests run alike: write the settings, store a row and read it back through stored(), build a
// dialog from it, then look up child widgets by object name and compare them with pictures made by
// the fixture. The settings have to be on disk before the dialog is constructed. The database and
// the two pictures made in initTestCase() serve every test, and the event id keeps their rows
// apart.
class tst_CCaptureDetailDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void expressionCells_data();
    void expressionCells();
    void attributeCells_data();
    void attributeCells();
    void eventTexts();
    void languageHidesRace();
    void pictureManagerBelongsToDialog();
    void fixedSizeHoldsEverything();
    void withoutRecording();
    void emptySceneFallsBack();
    void playPauseAndNoRecord();
    void pressesAfterNoRecord();

private:
    /// A stored and read-back row of the given record (unique event id).
    FaceData_info stored(FaceData_info record);
    // A baseline record with device, channel, time and both pictures. The attributes and
    // FACE_EXPRESS keep their defaults, so each test sets just those it checks.
    FaceData_info event();
    // Gives null when no child has both the type and the name. The callers use the result at once,
    // so the names passed here have to follow the object names in the dialog.
    template <typename T> static T* find(QWidget* dlg, const char* name)
    {
        return dlg->findChild<T*>(QString::fromLatin1(name));
    }

    // Declared ahead of m_db: members are destroyed last to first, so even without
    // cleanupTestCase() the database goes before its environment.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<CFaceDataBaseManager> m_db;
    QString m_face;
    QString m_scene;
    // Never reset between tests or data rows, which keeps the event ids unique for the whole run.
    int m_next = 0;
};

void tst_CCaptureDetailDlg::initTestCase()
{
    // The environment comes first, because the pictures are drawn into its WorkDir() and the
    // database is opened while it exists.
    m_env.reset(new TestSupport::TestEnvironment());
    m_db.reset(new CFaceDataBaseManager());
    QCOMPARE(m_db->InitRecognitionDB(), 0);
    // The scene picture has the 4:3 shape of the 100 x 75 thumbnail. Both files stay on disk for
    // the whole run, as the stored rows hold only their paths.
    m_face = drawPicture(m_env->WorkDir() + "/face.jpg", 120, 150, QColor(200, 150, 120));
    m_scene = drawPicture(m_env->WorkDir() + "/scene.jpg", 640, 480, QColor(40, 90, 160));
}

void tst_CCaptureDetailDlg::cleanupTestCase()
{
    // The database is released while its environment still exists.
    m_db.reset();
    m_env.reset();
}

FaceData_info tst_CCaptureDetailDlg::stored(FaceData_info record)
{
    // The counter is raised before use, so the first row gets 100121 and the twelfth 1001212.
    // Different counts always give different ids.
    record.EVENTID = "10012" + std::to_string(++m_next);
    // QVERIFY contains a plain return and can't be used in a function with a result. A failed
    // insert is therefore reported as an empty record, which the comparisons in the calling test
    // have to notice.
    if (m_db->InsertRecognition(&record, CFaceDataBaseManager::CurrentDeleteTime()) != 0)
        return FaceData_info();
    std::vector<FaceData_info> rows;
    // The return value isn't looked at, because the row count below decides. Reading the row back
    // gives the dialog what the database kept, not what the test wrote.
    m_db->QueryRecognition(record.EVENTID, "select * from FaceRecognition where EVENTID = ?",
                           {QString::fromStdString(record.EVENTID)}, &rows);
    // No row and more than one row both end in an empty record, so a duplicate event id can't pass
    // unnoticed as the first match.
    return rows.size() == 1 ? rows.front() : FaceData_info();
}

FaceData_info tst_CCaptureDetailDlg::event()
{
    FaceData_info e;
    e.DEVICE_CODE = kDevice;
    e.DEVICE_CHANNEL = kChannel;
    e.CHANNELNAME = "Gate 2 \xe5\x8c\x97"; // UTF-8, as the intake stores it
    e.DETECTTIME = timeText(QDateTime::currentDateTime().addSecs(-60));
    e.DETECT_PICPATH = m_face.toStdString();
    e.DETECT_GLOBALPICPATH = m_scene.toStdString();
    e.EVENTTYPE = 0;
    return e;
}

// The icon depends on the code and its switch, the text on the code alone. That is why a row can
// show the default face next to a real name.
void tst_CCaptureDetailDlg::expressionCells_data()
{
    QTest::addColumn<QString>("faceExpress");
    QTest::addColumn<bool>("expressValid");
    QTest::addColumn<bool>("glassValid");
    QTest::addColumn<QString>("expressionIcon"); // "" for an empty picture
    QTest::addColumn<QString>("expressionText");
    QTest::addColumn<QString>("glassesIcon");
    QTest::addColumn<QString>("glassesText");

    QTest::newRow("one code, glasses off") << "05" << true << false << "disgust.png"
                                           << "Disgust"
                                           << "defaultFace.png"
                                           << "Glass";
    // Glasses on without a glasses code: the cell shows an empty picture.
    QTest::newRow("one code, glasses on") << "05" << true << true << "disgust.png"
                                          << "Disgust"
                                          << ""
                                          << "Glass";
    // 01 is a glasses code and 09 an expression code. The value decides which cell a code belongs
    // to, not its place in the text.
    QTest::newRow("glasses and laugh") << "+01+09" << true << true << "laughter.png"
                                       << "Laugh"
                                       << "glass-yes.png"
                                       << "Wear glass";
    // 09 and 11 are both expressions and the later one wins, so the text is Happy. The two share
    // laughter.png. Neither is a glasses code, which leaves the glasses picture empty.
    QTest::newRow("happy after laugh") << "+09+11" << true << true << "laughter.png"
                                       << "Happy"
                                       << ""
                                       << "Glass";
    // Here the glasses code 14 stands before the expression code 12, and each still reaches its
    // own cell.
    QTest::newRow("sunglasses") << "+14+12" << true << true << "confused.png"
                                << "Confused"
                                << "glass-yes.png"
                                << "SunGlass";
    // With no text at all the glasses cell counts as switched off, even though GlassValid is 1. It
    // shows the default face and not the empty picture of the rows above.
    QTest::newRow("no codes") << "" << true << true << "defaultFace.png"
                              << "Express"
                              << "defaultFace.png"
                              << "Glass";
    // Both switches are off, so both icons fall back to the default face, while 05 and 10 still
    // give their names.
    QTest::newRow("switches off keep the names") << "+05+10" << false << false << "defaultFace.png"
                                                 << "Disgust"
                                                 << "defaultFace.png"
                                                 << "No glass";
    // 15 and 00 are both skipped. The text isn't empty, though, so the glasses cell counts as on
    // and has no picture to show, as with a lone 05.
    QTest::newRow("codes out of range") << "+15+00" << true << true << "defaultFace.png"
                                        << "Express"
                                        << ""
                                        << "Glass";
}

void tst_CCaptureDetailDlg::expressionCells()
{
    QFETCH(QString, faceExpress);
    QFETCH(bool, expressValid);
    QFETCH(bool, glassValid);
    QFETCH(QString, expressionIcon);
    QFETCH(QString, glassesIcon);

    // Written by hand and not with writeSettings(), which sets all attribute switches to one
    // value: these rows need the two switches apart. The file has to be there before the dialog is
    // built, as the cells are filled by the time the constructor returns.
    m_env->WriteConfigFile("SystemConfig.ini", QByteArray("[NormalConfig]\nExpressValid=") +
                                                   (expressValid ? "1" : "0") + "\nGlassValid=" +
                                                   (glassValid ? "1" : "0") + "\n");
    FaceData_info e = event();
    e.FACE_EXPRESS = faceExpress.toStdString();
    FaceData_info row = stored(e);
    // Catches a failed store and makes sure that the text survives the round trip. "05" must not
    // come back as "5", nor "+01+09" without its plus signs.
    QCOMPARE(row.FACE_EXPRESS, e.FACE_EXPRESS);
    // With no resources there is no playback client, so only the pictures and texts take part.
    ResourceManagerList none;
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);

    const QImage smile = shown(find<QLabel>(&dlg, "m_pixSmile"));
    const QImage glass = shown(find<QLabel>(&dlg, "m_pixGlass"));
    // An empty column asks for no picture at all, which is a different result from the default
    // face.
    if (expressionIcon.isEmpty())
        QVERIFY(smile.isNull());
    else
        QCOMPARE(smile, icon(expressionIcon));
    if (glassesIcon.isEmpty())
        QVERIFY(glass.isNull());
    else
        QCOMPARE(glass, icon(glassesIcon));
    // QTEST reads the expected value from the named column itself, which is why expressionText and
    // glassesText aren't fetched above.
    QTEST(find<QLabel>(&dlg, "m_strSmile")->text(), "expressionText");
    QTEST(find<QLabel>(&dlg, "m_strGlass")->text(), "glassesText");
}

void tst_CCaptureDetailDlg::attributeCells_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("beard");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("race");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("icons"); // sex, beard, mask, race
    QTest::addColumn<QStringList>("texts"); // sex, beard, mask, race
    QTest::addColumn<QString>("ageNumber"); // "" when the default face shows

    // Every code here has its own picture and name, and a positive age is shown as a number.
    QTest::newRow("all shown") << 1 << 33 << 3 << 2 << 4 << true
                               << QStringList{"male.png", "beard-yes.png", "mask-no.png",
                                              "race-white.png"}
                               << QStringList{"male", "Have beard", "No mask", "White Face"}
                               << "33";
    // Code 1 is not zero, yet for beard, mask and race it has no name of its own: the cell keeps
    // its caption and the default face. Sex is different, as its codes 1 and 2 both have names.
    // Age 0 gives no number.
    QTest::newRow("codes 1 keep the captions")
        << 2 << 0 << 1 << 1 << 1 << true
        << QStringList{"female.png", "defaultFace.png", "defaultFace.png", "defaultFace.png"}
        << QStringList{"Female", "beard", "Mask", "Race"} << "";
    // The switches take away the icons and the age number but not the names: mask 3 still reads
    // "Wear mask" and race 2 "Yellow Face".
    QTest::newRow("settings off") << 1 << 33 << 3 << 3 << 2 << false
                                  << QStringList{"defaultFace.png", "defaultFace.png",
                                                 "defaultFace.png", "defaultFace.png"}
                                  << QStringList{"male", "Have beard", "Wear mask", "Yellow Face"}
                                  << "";
    // All switches are on, but a value of 0 means nothing to show, so the cells fall back to
    // captions and default faces.
    QTest::newRow("nothing known")
        << 0 << 0 << 0 << 0 << 0 << true
        << QStringList{"defaultFace.png", "defaultFace.png", "defaultFace.png", "defaultFace.png"}
        << QStringList{"Sex", "beard", "Mask", "Race"} << "";
}

void tst_CCaptureDetailDlg::attributeCells()
{
    QFETCH(bool, valid);
    QFETCH(QStringList, icons);
    QFETCH(QStringList, texts);
    QFETCH(QString, ageNumber);
    // No language is passed, so the fixture's default applies. It has to be one other than 1,
    // because language 1 leaves the race text empty and the rows expect one.
    writeSettings(*m_env, valid);

    FaceData_info e = event();
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(int, beard);
    QFETCH(int, mask);
    QFETCH(int, race);
    e.SEX = sex;
    e.AGE = age;
    e.BEARD = beard;
    e.MASK = mask;
    e.RACE = race;
    FaceData_info row = stored(e);
    ResourceManagerList none;
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);

    // The order sex, beard, mask, race is the same as in the icons and texts columns, since one
    // index walks through all four lists.
    const char* const iconLabels[] = {"m_pixSex", "m_pixBeard", "m_pixMask", "m_pixRace"};
    const char* const textLabels[] = {"m_strSex", "m_strBeard", "m_strMask", "m_strRace"};
    // The labels get their real widths only from the layout of a shown window, and the width check
    // in the loop depends on them.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shown(find<QLabel>(&dlg, iconLabels[i])), icon(icons.at(i)));
        QLabel* text = find<QLabel>(&dlg, textLabels[i]);
        QCOMPARE(text->text(), texts.at(i));
        // Read whole, not cut at both sides.
        QVERIFY2(text->contentsRect().width() >=
                     text->fontMetrics().horizontalAdvance(text->text()),
                 qPrintable(text->text()));
    }
    QLabel* ageNum = find<QLabel>(&dlg, "m_strAgeNum");
    // One label serves as both picture and number. Without a usable age it holds the default face.
    // With one it must have dropped the picture, or the number wouldn't be seen.
    if (ageNumber.isEmpty()) {
        QCOMPARE(shown(ageNum), icon("defaultFace.png"));
    } else {
        QVERIFY(shown(ageNum).isNull());
        QCOMPARE(ageNum->text(), ageNumber);
        QCOMPARE(ageNum->font().pixelSize(), 26);
    }
    QCOMPARE(find<QLabel>(&dlg, "m_strAge")->text(), QString("Age"));
    // The charm cell stays empty.
    QVERIFY(find<QLabel>(&dlg, "m_strCharmNum")->text().isEmpty());
    QVERIFY(find<QLabel>(&dlg, "m_strCharm")->text().isEmpty());
}

void tst_CCaptureDetailDlg::eventTexts()
{
    writeSettings(*m_env, true);
    FaceData_info row = stored(event());
    ResourceManagerList none;
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Capture Detail"));
    QCOMPARE(find<QLabel>(&dlg, "m_labelChannel")->text(),
             QString::fromUtf8("Gate 2 \xe5\x8c\x97"));
    // The time is shown exactly as stored, with no reformatting on the way.
    QCOMPARE(find<QLabel>(&dlg, "m_labelTime")->text(), QString::fromStdString(row.DETECTTIME));
    // The expected picture is made from the same file at the size the dialog uses, so a wrong size
    // or a wrong file both fail.
    QCOMPARE(shown(find<QLabel>(&dlg, "labelDetect")), scaledPicture(m_face, 114, 142));
    // Page 0 holds the player and page 1 the large scene picture. The dialog opens on the player,
    // and the scene picture is filled in all the same.
    QCOMPARE(find<QStackedWidget>(&dlg, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(shown(find<QLabel>(&dlg, "labelGlobalPicture")), scaledPicture(m_scene, 482, 362));
    QCOMPARE(find<QLabel>(&dlg, "labelGlobalPicture")->parentWidget(),
             find<QWidget>(&dlg, "wndGlobalPic"));
    QVERIFY(!dlg.IsCloseAnimaEnable());
}

void tst_CCaptureDetailDlg::languageHidesRace()
{
    FaceData_info e = event();
    e.RACE = 4;
    FaceData_info row = stored(e);
    ResourceManagerList none;
    // The same stored row is shown twice and only the language differs. Each round builds a new
    // dialog after writing the settings, since an open one is not expected to follow the file.
    for (int language : {1, 2}) {
        writeSettings(*m_env, true, language);
        CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);
        // A child of a window that isn't shown is never visible. Without this the check for
        // language 1 would pass for the wrong reason and the one for language 2 would fail.
        dlg.show();
        QCOMPARE(find<QLabel>(&dlg, "m_pixRace")->isVisible(), language != 1);
        // In language 1 the text is empty too, although the row holds race 4. Hiding only the icon
        // would leave a name without its picture.
        QCOMPARE(find<QLabel>(&dlg, "m_strRace")->text(),
                 language == 1 ? QString() : QString("White Face"));
    }
}

void tst_CCaptureDetailDlg::pictureManagerBelongsToDialog()
{
    writeSettings(*m_env, true);
    FaceData_info row = stored(event());
    ResourceManagerList none;
    // Outlives the three dialogs, so whatever had been parented to it by mistake would still be
    // there after the loop.
    QWidget caller;
    for (int i = 0; i < 3; ++i) {
        auto* dlg = new CCaptureDetailDlg(&none, row.EVENTID, &row, &caller);
        const QList<CFaceDetectPicManager*> managers = dlg->findChildren<CFaceDetectPicManager*>();
        QCOMPARE(managers.size(), 1);
        QCOMPARE(managers.front()->parent(), dlg);
        // QPointer turns null when its object is destroyed, so it can be asked after the dialog is
        // gone. A plain pointer would dangle there.
        QPointer<CFaceDetectPicManager> manager = managers.front();
        delete dlg;
        QVERIFY(manager.isNull());
    }
    QVERIFY(caller.findChildren<CFaceDetectPicManager*>().isEmpty());
    // Stricter than the line above: neither a dialog nor any other helper object may stay behind
    // at the caller.
    QVERIFY(caller.children().isEmpty());
}

void tst_CCaptureDetailDlg::fixedSizeHoldsEverything()
{
    writeSettings(*m_env, true);
    FaceData_info row = stored(event());
    ResourceManagerList none;
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Equal size, minimum and maximum mean that the user can't resize the dialog, so everything
    // has to fit into 726 x 550.
    QCOMPARE(dlg.size(), QSize(726, 550));
    QCOMPARE(dlg.minimumSize(), QSize(726, 550));
    QCOMPARE(dlg.maximumSize(), QSize(726, 550));
    QString outside;
    // Checked only after the window is exposed, when the layout has given the children their final
    // places. The text in outside goes into the failure message.
    QVERIFY2(allInside(&dlg, &outside), qPrintable(outside));
    // The stack has the size of the large scene picture and the record label that of the
    // thumbnail, so neither picture is cut. The face label is 148 high for a picture of 142.
    QCOMPARE(find<QStackedWidget>(&dlg, "stackedWidget")->size(), QSize(482, 362));
    QCOMPARE(find<QLabel>(&dlg, "labelRecord")->size(), QSize(100, 75));
    QCOMPARE(find<QLabel>(&dlg, "labelDetect")->height(), 148);
}

void tst_CCaptureDetailDlg::withoutRecording()
{
    writeSettings(*m_env, true);
    FaceData_info row = stored(event());
    ResourceManagerList none; // no playback client: the player answers -1
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* record = find<QLabel>(&dlg, "labelRecord");
    auto* scene = find<QLabel>(&dlg, "lbGlobalPic");
    auto* stack = find<QStackedWidget>(&dlg, "stackedWidget");
    // Both thumbnails come from the same scene picture; the one of the recording carries the play
    // icon on top.
    const QPixmap thumbnail = QPixmap::fromImage(scaledPicture(m_scene, 100, 75));
    const QImage pausedThumbnail =
        asShown(DetailDialogPictures::ComposeRecordThumbnail(thumbnail, true));
    QCOMPARE(shown(scene), thumbnail.toImage());
    QCOMPARE(shown(record), pausedThumbnail);
    QCOMPARE(record->styleSheet(), DetailDialogPictures::SelectedThumbnailStyle());
    QCOMPARE(scene->styleSheet(), DetailDialogPictures::UnselectedThumbnailStyle());
    QCOMPARE(record->frameShape(), QFrame::Box);

    // A press on the scene turns to page 1 and swaps the two styles, so exactly one thumbnail
    // looks selected at any time.
    click(scene);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(scene->styleSheet(), DetailDialogPictures::SelectedThumbnailStyle());
    QCOMPARE(record->styleSheet(), DetailDialogPictures::UnselectedThumbnailStyle());
    // Without a recording the record thumbnail only switches back to the player.
    click(record);
    QCOMPARE(stack->currentIndex(), 0);
    // Still the paused icon: with nothing playing, the press must not toggle the picture.
    QCOMPARE(shown(record), pausedThumbnail);
    QCOMPARE(record->styleSheet(), DetailDialogPictures::SelectedThumbnailStyle());
}

void tst_CCaptureDetailDlg::emptySceneFallsBack()
{
    writeSettings(*m_env, true);
    FaceData_info e = event();
    e.DETECT_GLOBALPICPATH.clear();
    FaceData_info row = stored(e);
    ResourceManagerList none;
    CCaptureDetailDlg dlg(&none, row.EVENTID, &row, nullptr);
    const QString fallback = skinFile("default_globalpic.png");
    // The thumbnail and the large picture are filled separately, so both are checked against the
    // skin's picture.
    QCOMPARE(shown(find<QLabel>(&dlg, "lbGlobalPic")), scaledPicture(fallback, 100, 75));
    QCOMPARE(shown(find<QLabel>(&dlg, "labelGlobalPicture")), scaledPicture(fallback, 482, 362));
}

void tst_CCaptureDetailDlg::playPauseAndNoRecord()
{
    writeSettings(*m_env, true);
    // Declared before the dialog, so destroyed after it. The dialog's player can then still close
    // its session on a living site.
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    // Kept as a QDateTime as well as text, because the playback request is checked against the
    // moment itself.
    const QDateTime t = QDateTime::currentDateTime().addSecs(-60);
    FaceData_info e = event();
    e.DETECTTIME = timeText(t);
    FaceData_info row = stored(e);

    CCaptureDetailDlg dlg(&resources, row.EVENTID, &row, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* player = find<QFaceDevRecordPlayer>(&dlg, "wndPlayback");
    auto* record = find<QLabel>(&dlg, "labelRecord");
    // Playback starts by itself when the dialog opens, with no press needed.
    QVERIFY(player->IsPlaying());
    verifyOnePlaybackAround(site, t);
    // A failed check inside the helper only leaves the helper. Without this test the function
    // would run on with a player in an unknown state.
    if (QTest::currentTestFailed())
        return;

    const auto [playing, paused] = recordThumbnails(m_scene);
    QCOMPARE(shown(record), playing);

    click(record);
    QVERIFY(player->IsPaused());
    QCOMPARE(shown(record), paused);
    click(record);
    QVERIFY(!player->IsPaused());
    QCOMPARE(shown(record), playing);

    // The device stops serving: "No record now", and the thumbnail no longer toggles.
    QVERIFY(site.PlaybackService()->FailSession(player->Session()) == 0);
    // The failure reaches the player through the event loop, so the state and the thumbnail are
    // both waited for, up to 10 seconds each.
    QTRY_VERIFY_WITH_TIMEOUT(!player->IsPlaying(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shown(record), paused, 10000);
    QVERIFY(player->autoFillBackground());
    click(record);
    QCOMPARE(shown(record), paused);
    // A press after the end neither pauses the player nor asks the device again: the one open
    // request from the start remains the only one.
    QVERIFY(!player->IsPaused());
    QCOMPARE(site.PlaybackService()->OpenRequests().size(), size_t(1));
}

void tst_CCaptureDetailDlg::pressesAfterNoRecord()
{
    writeSettings(*m_env, true);
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    FaceData_info row = stored(event());
    CCaptureDetailDlg dlg(&resources, row.EVENTID, &row, nullptr);
    // The helper finds the record thumbnail by its object name, which lets it work with any dialog
    // that has one. The site is again declared first so that it outlives the dialog.
    verifyPressesAfterNoRecord(site, dlg, "labelRecord", m_scene);
}

QTEST_MAIN(tst_CCaptureDetailDlg)
#include "tst_CCaptureDetailDlg.moc"
