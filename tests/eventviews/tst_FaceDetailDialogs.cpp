// A press on a card of a live picture list opens the card's detail dialog modally, with the
// card's event, and the dialog is gone once it closes.
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CCaptureDetailDlg.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceDetectPicScene.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CGraphicsLayout.h"

#include "DetailDialogFixture.h"

#include <QtTest>

using namespace Orlenta;
using namespace DetailDialogFixture;

class tst_FaceDetailDialogs : public QObject
{
    Q_OBJECT

private slots:
    void pressOnCardOpensItsDialog();
};

void tst_FaceDetailDialogs::pressOnCardOpensItsDialog()
{
    TestSupport::TestEnvironment env;
    writeSettings(env, true);
    QCOMPARE(CFaceDataBaseManager::Instance()->InitRecognitionDB(), 0);
    QCOMPARE(CFaceDataBaseManager::Instance()->InitCandidateDB(), 0);
    const QString face = drawPicture(env.WorkDir() + "/face.jpg", 102, 133, QColor(200, 150, 120));
    const QString scene = drawPicture(env.WorkDir() + "/scene.jpg", 640, 480, Qt::darkCyan);

    FaceData_info recognition;
    recognition.EVENTID = "2001";
    recognition.CHANNELNAME = "Hall";
    recognition.DETECTTIME = timeText(QDateTime::currentDateTime());
    recognition.DETECT_PICPATH = face.toStdString();
    recognition.DETECT_GLOBALPICPATH = scene.toStdString();
    recognition.CANDIDATENUM = 1;
    QCOMPARE(CFaceDataBaseManager::Instance()->InsertRecognition(&recognition, 0), 0);
    CandidateRecord candidate;
    candidate.EVENTID = "2001";
    candidate.CANDIDATE_NAME = "Alice";
    candidate.CANDIDATE_PICPATH = face.toStdString();
    QCOMPARE(CFaceDataBaseManager::Instance()->InsertCandidate(&candidate, 0), 0);

    FaceData_info snapshot = recognition;
    snapshot.EVENTID = "2002";
    snapshot.CHANNELNAME = "Gate";
    snapshot.EVENTTYPE = 0;
    RecogInfo_e match;
    match.EVENTID = "2001";
    match.CANDIDATE_NAME = "Alice";

    ResourceManagerList none;
    CFaceDetectPicView view;
    view.resize(240, 700);
    view.SetResourceManager(&none);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    layout.AppendItem(new CFaceRecogPicItem(match));         // below
    layout.AppendItem(new CFaceCaptureItem(face, snapshot)); // newest, on top
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QPointer<QDialog> opened;
    QWidget* parent = nullptr;
    QString title;
    QString shownText;
    whenModalShows([&](QDialog* dlg) {
        opened = dlg;
        parent = dlg->parentWidget();
        title = dlg->windowTitle();
        shownText = dlg->findChild<QLabel*>("m_labelChannel")->text();
        QVERIFY(qobject_cast<CCaptureDetailDlg*>(dlg));
    });
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(60, 60)));
    QCOMPARE(title, QString("Capture Detail"));
    QCOMPARE(shownText, QString("Gate"));
    QCOMPARE(parent, view.viewport());
    QVERIFY(opened.isNull()); // deleted when it closed

    whenModalShows([&](QDialog* dlg) {
        opened = dlg;
        title = dlg->windowTitle();
        shownText = dlg->findChild<QLabel*>("m_pName")->text();
        QVERIFY(qobject_cast<CCandidateDetailDlg*>(dlg));
    });
    QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                      view.mapFromScene(QPointF(60, 4 + 165 + 6 + 60)));
    QCOMPARE(title, QString("Candidate Detail"));
    QCOMPARE(shownText, QString("Alice"));
    QVERIFY(opened.isNull());
    CFaceDataBaseManager::Instance()->CloseAll();
}

QTEST_MAIN(tst_FaceDetailDialogs)
#include "tst_FaceDetailDialogs.moc"
