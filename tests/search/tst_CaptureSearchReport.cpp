#include "Search/CCaptureSearchDataManager.h"
#include "Search/CCaptureSearchReport.h"
#include "Search/ReportFileLink.h"

#include <UICommonMdl/AxExcelFunction.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using Orlenta::CCaptureSearchReport;

namespace {

FaceData_info record(int eventType, const char* express, const char* scene)
{
    FaceData_info r;
    r.CHANNELNAME = "Gate";
    r.DETECTTIME = "2026-12-28 10:00:00";
    r.EVENTTYPE = eventType;
    r.SEX = 1;
    r.AGE = 33;
    r.BEARD = 3;
    r.MASK = 2;
    r.FACE_EXPRESS = express;
    r.DETECT_PICPATH = "faces/a.jpg"; // the shipped face folder is relative
    r.DETECT_GLOBALPICPATH = scene;
    return r;
}

} // namespace

/// The link a spreadsheet opens: absolute, whatever folder the report lies in.
QString absoluteLink(const QString& relative)
{
    return QUrl::fromLocalFile(QDir::currentPath() + "/" + relative).toString();
}

/// The rows of the "Person Face Data Info" report.
class tst_CaptureSearchReport : public QObject
{
    Q_OBJECT

private slots:
    void columnsFollowTheFirstRecord();
    void cells_data();
    void cells();
    void linksNameAbsolutePaths_data();
    void linksNameAbsolutePaths();
    void emptyReportHasTitleAndHeaders();
};

void tst_CaptureSearchReport::columnsFollowTheFirstRecord()
{
    QCOMPARE(CCaptureSearchReport::ColumnCount({}), 10);
    QCOMPARE(CCaptureSearchReport::ColumnCount({record(-1, "", ""), record(0, "", "")}), 10);
    QCOMPARE(CCaptureSearchReport::ColumnCount({record(2, "", ""), record(-1, "", "")}), 11);
    QCOMPARE(CCaptureSearchReport::Headers(10).size(), 10);
    QVERIFY(!CCaptureSearchReport::Headers(10).contains("Event Type"));
    QCOMPARE(CCaptureSearchReport::Headers(11).at(2), QStringLiteral("Event Type"));
}

void tst_CaptureSearchReport::cells_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<QString>("express");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("detection, neutral without glasses")
        << 0 << "8+10" << QStringList{"Gate",       "2026-12-28 10:00:00",
                                      "FaceDetect", "male",
                                      "33",         "No glass",
                                      "Neutral",    "Have beard",
                                      "No mask",    absoluteLink("faces/a.jpg"),
                                      " "};
    QTest::newRow("stranger, no codes") << 2 << ""
                                        << QStringList{"Gate",
                                                       "2026-12-28 10:00:00",
                                                       "FaceRecognition(stranger)",
                                                       "male",
                                                       "33",
                                                       "Unknown",
                                                       "Unknown",
                                                       "Have beard",
                                                       "No mask",
                                                       absoluteLink("faces/a.jpg"),
                                                       " "};
    QTest::newRow("unknown event type")
        << 7 << "+05+01" << QStringList{"Gate",    "2026-12-28 10:00:00",
                                        "",        "male",
                                        "33",      "Wear glass",
                                        "Disgust", "Have beard",
                                        "No mask", absoluteLink("faces/a.jpg"),
                                        " "};
}

void tst_CaptureSearchReport::cells()
{
    QFETCH(int, eventType);
    QFETCH(QString, express);
    QFETCH(QStringList, expected);
    Orlenta::CCaptureSearchDataManager::BuildTextMaps();
    QWidget parent;
    const FaceData_info r = record(eventType, express.toUtf8().constData(), "");
    QCOMPARE(CCaptureSearchReport::Cells(r, 11, &parent), expected);
    QVERIFY(parent.children().isEmpty()); // the row's text helper is gone
    const FaceData_info withScene = record(-1, "", "/faces/s.jpg");
    QCOMPARE(CCaptureSearchReport::Cells(withScene, 10, &parent).last(),
             QStringLiteral("file:///faces/s.jpg"));
}

void tst_CaptureSearchReport::linksNameAbsolutePaths_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("link");
    QTest::newRow("absolute") << QByteArray("/faces/a.jpg") << "file:///faces/a.jpg";
    QTest::newRow("relative to the working folder")
        << QByteArray("faces/Gate/a.jpg") << absoluteLink("faces/Gate/a.jpg");
    QTest::newRow("dot parts resolved")
        << QByteArray("./faces/../faces/a.jpg") << absoluteLink("faces/a.jpg");
    QTest::newRow("blank and hash in the name")
        << QByteArray("/faces/a #1.jpg") << "file:///faces/a %231.jpg";
    QTest::newRow("no picture") << QByteArray() << "file:///";
}

void tst_CaptureSearchReport::linksNameAbsolutePaths()
{
    QFETCH(QByteArray, stored);
    QTEST(Orlenta::ReportFileLink(stored.toStdString()), "link");
}

void tst_CaptureSearchReport::emptyReportHasTitleAndHeaders()
{
    QTemporaryDir dir;
    UICommonMdl::AxExcelFunction writer;
    QVERIFY(writer.OpenExcel(dir.filePath("empty.xml"), true));
    QVERIFY(CCaptureSearchReport::Write(&writer, {}, nullptr,
                                        QDateTime(QDate(2026, 12, 28), QTime(9, 8, 7))));
    QFile file(dir.filePath("empty.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY(xml.contains("Person Face Data Info(2026-12-28-09-08-07)"));
    QVERIFY(xml.contains("Global Picture:"));
    QVERIFY(!xml.contains("Event Type"));
}

QTEST_MAIN(tst_CaptureSearchReport)
#include "tst_CaptureSearchReport.moc"
