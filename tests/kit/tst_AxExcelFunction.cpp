#include "SpreadsheetReadBack.h"

#include <UICommonMdl/AxExcelFunction.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using UICommonMdl::AxExcelFunction;

namespace {

/// Title over 1..4, a header row, and one row of awkward values.
bool writeReport(const QString& file)
{
    AxExcelFunction excel;
    if (excel.IsHasError() || !excel.OpenExcel(file, true))
        return false;
    excel.SetExcelTitleProperty();
    excel.SetMergeCellValue(1, 1, 1, 4, "Candidate Data Info(2024)");
    excel.SetCellHeaderProperty();
    excel.BeginAddMemory(4, 2, 1);
    for (const char* h : {"Name", "Simility", "Time:", "Note"})
        excel.AddCellValue(h);
    excel.EndAddMemoryAndSave();
    excel.SetCellContextProperty();
    excel.BeginAddMemory(4, 3, 1);
    excel.AddCellValue(QString::fromUtf8("张三"));
    excel.AddCellValue("85");
    excel.AddNoAutoTranCellValue("2024-05-01 08:30:00");
    excel.AddCellValue("=1+1");
    excel.AddCellValue("+SUM(A1)");
    excel.AddCellValue("-2");
    excel.AddCellValue("@cmd");
    excel.AddCellValue("007");
    excel.EndAddMemoryAndSave();
    return excel.SaveExcel();
}

} // namespace

class tst_AxExcelFunction : public QObject
{
    Q_OBJECT
private slots:
    void numberCellsArePlainDecimals_data();
    void numberCellsArePlainDecimals();
    void refusesWhatItCannotWrite();
    void xmlChoiceIsSpreadsheetMl();
    void reportsReadBackInTheSpreadsheetProgram_data();
    void reportsReadBackInTheSpreadsheetProgram();
};

void tst_AxExcelFunction::numberCellsArePlainDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("integer") << "85" << true;
    QTest::newRow("decimal") << "12.5" << true;
    QTest::newRow("negative is text") << "-2" << false;
    QTest::newRow("plus is text") << "+2" << false;
    QTest::newRow("formula") << "=1+1" << false;
    QTest::newRow("date") << "2024-05-01" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("exponent") << "1e5" << false;
}

void tst_AxExcelFunction::numberCellsArePlainDecimals()
{
    QFETCH(QString, text);
    QTEST(AxExcelFunction::IsNumberCell(text), "number");
}

void tst_AxExcelFunction::refusesWhatItCannotWrite()
{
    QTemporaryDir dir;
    AxExcelFunction excel;
    QVERIFY(!excel.IsHasError());
    QVERIFY(AxExcelFunction::CheckExcelVersion() != 0);
    QVERIFY(!excel.OpenExcel("", true));
    QVERIFY(!excel.OpenExcel(dir.path(), true));
    QVERIFY(!excel.OpenExcel(dir.path() + "/missing/folder/r.xlsx", true));
    QVERIFY(!excel.SaveExcel());
    // A probe for writability leaves no file behind.
    QVERIFY(excel.OpenExcel(dir.path() + "/r.xlsx", true));
    QVERIFY(!QFile::exists(dir.path() + "/r.xlsx"));
    QVERIFY(excel.SaveExcel());
    QVERIFY(QFileInfo(dir.path() + "/r.xlsx").size() > 0);
}

void tst_AxExcelFunction::xmlChoiceIsSpreadsheetMl()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/r.xml";
    QVERIFY(writeReport(file));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&in);
    QStringList types;
    QString mergeAcross;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Cell") && xml.attributes().hasAttribute("ss:MergeAcross"))
            mergeAcross = xml.attributes().value("ss:MergeAcross").toString();
        if (xml.name() == QLatin1String("Data")) {
            const QString type = xml.attributes().value("ss:Type").toString();
            types << type + ":" + xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(mergeAcross, QStringLiteral("3"));
    QVERIFY(types.contains("Number:85"));
    QVERIFY(types.contains("String:=1+1"));
    QVERIFY(types.contains("String:2024-05-01 08:30:00"));
    QVERIFY(types.contains("Number:007")); // a plain decimal is a number
}

void tst_AxExcelFunction::reportsReadBackInTheSpreadsheetProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("workbook") << "report.xlsx";
    QTest::newRow("xls name") << "report.xls";
    QTest::newRow("xml") << "report.xml";
}

void tst_AxExcelFunction::reportsReadBackInTheSpreadsheetProgram()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("no spreadsheet program (soffice) installed");
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString file = dir.path() + "/" + name;
    QVERIFY(writeReport(file));
    const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(file, dir.path());
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].value(0), QStringLiteral("Candidate Data Info(2024)"));
    QCOMPARE(rows[1], (QStringList{"Name", "Simility", "Time:", "Note"}));
    QCOMPARE(rows[2],
             (QStringList{QString::fromUtf8("张三"), "85", "2024-05-01 08:30:00", "=1+1"}));
    QCOMPARE(rows[3], (QStringList{"+SUM(A1)", "-2", "@cmd", "7"}));
}

QTEST_MAIN(tst_AxExcelFunction)
#include "tst_AxExcelFunction.moc"
