#include "Search/CAgeSearchComponent.h"
#include "Search/CCaptureSearchDataManager.h"
#include "Search/CDetectFacePicItem.h"
#include "Search/CDetectFacePicScene.h"
#include "Search/CDetectFacePicWgt.h"
#include "Search/ZtLabel.h"
#include "ui_CAgeSearchComponent.h"

#include <ZtGUI/ZtLineEdit.h>

#include <QGraphicsView>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Orlenta;

/// The capture page's small parts: attribute texts, the age field, the face-crop strip and the
/// clickable label.
class tst_CaptureSearchWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void attributeCodesFromExpressList_data();
    void attributeCodesFromExpressList();
    void attributeTexts();
    void ageFieldReadsDigitsOnly_data();
    void ageFieldReadsDigitsOnly();
    void ageFieldSpaceMovesFocus();
    void cropStripPlacesThumbnailsInRowsOfThree();
    void cropStripSelectsOneAtATime();
    void labelReportsLeftClicksOnly();

private:
    void click(CDetectFacePicWgt& strip, int index);

    QTemporaryDir m_dir;
    QStringList m_crops;
};

void tst_CaptureSearchWidgets::initTestCase()
{
    for (int i = 0; i < 4; ++i) {
        QImage crop(40, 50, QImage::Format_RGB32);
        crop.fill(QColor(40 * i, 90, 160));
        m_crops << m_dir.filePath(QStringLiteral("crop-%1.jpg").arg(i));
        QVERIFY(crop.save(m_crops.last()));
    }
    CCaptureSearchDataManager::BuildTextMaps();
}

void tst_CaptureSearchWidgets::attributeCodesFromExpressList_data()
{
    QTest::addColumn<QString>("express");
    QTest::addColumn<int>("expression");
    QTest::addColumn<int>("glasses");
    QTest::newRow("intake's two codes") << "+05+10" << 5 << 10;
    QTest::newRow("sunglasses") << "14" << 0 << 1;
    QTest::newRow("only the first two") << "3+8+10" << 8 << 0;
    QTest::newRow("device result") << "8+10" << 8 << 10;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("out of range") << "15+-3" << 0 << 0;
}

void tst_CaptureSearchWidgets::attributeCodesFromExpressList()
{
    QFETCH(QString, express);
    QFETCH(int, expression);
    QFETCH(int, glasses);
    CCaptureSearchDataManager manager;
    manager.ParseAttributeList(express.split(QLatin1Char('+')));
    QCOMPARE(manager.GetExpressionCode(), expression);
    QCOMPARE(manager.GetGlassesCode(), glasses);
}

void tst_CaptureSearchWidgets::attributeTexts()
{
    QCOMPARE(CCaptureSearchDataManager::GetExpressionText(5), QStringLiteral("Disgust"));
    QCOMPARE(CCaptureSearchDataManager::GetGlassesText(10), QStringLiteral("No glass"));
    QCOMPARE(CCaptureSearchDataManager::GetGlassesText(1), QStringLiteral("Wear glass"));
    QCOMPARE(CCaptureSearchDataManager::GetGlassesText(0), QStringLiteral("Unknown"));
    QCOMPARE(CCaptureSearchDataManager::GetGlassesText(-1), QStringLiteral("Unknown"));
    QCOMPARE(CCaptureSearchDataManager::GetExpressionText(10), QString());
    QCOMPARE(CCaptureSearchDataManager::GetSexText(5), QString());
    QCOMPARE(CCaptureSearchDataManager::GetSexText(2), QStringLiteral("Female"));
    QCOMPARE(CCaptureSearchDataManager::GetMaskText(3), QStringLiteral("Wear mask"));
    QCOMPARE(CCaptureSearchDataManager::GetBeardText(2), QStringLiteral("No beard"));
    QCOMPARE(CCaptureSearchDataManager::GetRaceText(4), QStringLiteral("White Face"));
    QCOMPARE(CCaptureSearchDataManager::GetRaceText(-1), QString());
}

void tst_CaptureSearchWidgets::ageFieldReadsDigitsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("age");
    QTest::newRow("digits") << "37"
                            << "37" << 37;
    QTest::newRow("letters and signs dropped") << "a-4+b2 "
                                               << "42" << 42;
    QTest::newRow("emptied") << ""
                             << "" << 0;
    QTest::newRow("too large for 32 bits") << "99999999999"
                                           << "99999999999" << 0;
}

void tst_CaptureSearchWidgets::ageFieldReadsDigitsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, age);
    CAgeSearchComponent field;
    QCOMPARE(field.GetStartAge(), 0);
    QCOMPARE(field.GetEndAge(), 200);
    field.Form().strAgeStart->clear();
    QTest::keyClicks(field.Form().strAgeStart, typed);
    QCOMPARE(field.Form().strAgeStart->text(), shown);
    QCOMPARE(field.GetStartAge(), age);
    field.Reset();
    QCOMPARE(field.GetStartAge(), 0);
    QCOMPARE(field.Form().strAgeEnd->text(), QStringLiteral("200"));
}

void tst_CaptureSearchWidgets::ageFieldSpaceMovesFocus()
{
    CAgeSearchComponent field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.activateWindow();
    field.Form().strAgeStart->setFocus();
    QTRY_VERIFY(field.Form().strAgeStart->hasFocus());
    QTest::keyClick(field.Form().strAgeStart, Qt::Key_Space);
    QTRY_VERIFY(field.Form().strAgeEnd->hasFocus());
    QCOMPARE(field.Form().strAgeStart->text(), QStringLiteral("0"));
}

void tst_CaptureSearchWidgets::cropStripPlacesThumbnailsInRowsOfThree()
{
    CDetectFacePicWgt strip;
    for (const QString& crop : m_crops)
        strip.AddPic(crop);
    QCOMPARE(strip.GetPicCount(), 4);
    QList<QPointF> positions;
    for (QGraphicsItem* item : strip.Scene()->items(Qt::AscendingOrder))
        positions << item->pos();
    QCOMPARE(positions,
             (QList<QPointF>{QPointF(5, 9), QPointF(65, 9), QPointF(125, 9), QPointF(5, 78)}));
    QCOMPARE(strip.View()->sceneRect(), QRectF(0, 0, 5, 300));
    QCOMPARE(strip.GetSelectedPicPath(), QString());
}

void tst_CaptureSearchWidgets::click(CDetectFacePicWgt& strip, int index)
{
    QGraphicsItem* item = strip.Scene()->items(Qt::AscendingOrder).at(index);
    const QPoint at = strip.View()->mapFromScene(item->mapToScene(QPointF(27, 30)));
    QTest::mouseClick(strip.View()->viewport(), Qt::LeftButton, {}, at);
}

void tst_CaptureSearchWidgets::cropStripSelectsOneAtATime()
{
    CDetectFacePicWgt strip;
    strip.resize(190, 113);
    strip.SetViewSize(190, 113);
    for (int i = 0; i < 3; ++i)
        strip.AddPic(i == 2 ? m_dir.filePath("missing.jpg") : m_crops.at(i));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.View()->setSceneRect(0, 0, 190, 113);
    QSignalSpy selected(&strip, &CDetectFacePicWgt::signalPicSelect);

    click(strip, 0);
    click(strip, 1);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).toBool(), true);
    QCOMPARE(strip.GetSelectedPicPath(), m_crops.at(1));
    QVERIFY(!strip.Scene()->items(Qt::AscendingOrder).at(0)->isSelected());

    click(strip, 1);
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.at(2).at(0).toBool(), false);
    QCOMPARE(strip.GetSelectedPicPath(), QString());

    click(strip, 2); // an unreadable crop is still a crop that can be chosen
    QCOMPARE(strip.GetSelectedPicPath(), m_dir.filePath("missing.jpg"));
    QVERIFY(!strip.grab().isNull());
    strip.Clear();
    QCOMPARE(selected.count(), 4);
    QCOMPARE(strip.GetPicCount(), 0);
}

void tst_CaptureSearchWidgets::labelReportsLeftClicksOnly()
{
    ZtLabel label(QStringLiteral("Photo"));
    QSignalSpy clicked(&label, &ZtLabel::SgnLabelClicked);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_CaptureSearchWidgets)
#include "tst_CaptureSearchWidgets.moc"
