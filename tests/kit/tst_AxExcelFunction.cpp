/*
 * Writes reports with the Excel writer and checks them in two ways: by parsing the XML output
 * directly and by letting an installed spreadsheet program read either format back. A report goes
 * through a fixed sequence: OpenExcel accepts the target, blocks of cells are added between
 * BeginAddMemory and EndAddMemoryAndSave, and SaveExcel produces the file. writeReport holds that
 * sequence, so both formats are tested with the same awkward values. The other tests cover the
 * rules for numbers, file names and refused targets.
 */
#include "SpreadsheetReadBack.h"

#include <UICommonMdl/AxExcelFunction.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using UICommonMdl::AxExcelFunction;

namespace {

/// A text longer than a cell holds, and what the cell keeps of it.
const QString kLongText = QString(AxExcelFunction::kMaxCellChars + 100, QLatin1Char('x'));
// One letter less than the limit plus the ellipsis makes exactly kMaxCellChars, so the cut is
// visible and the cell still fits.
const QString kLongCell =
    QString(AxExcelFunction::kMaxCellChars - 1, QLatin1Char('x')) + QChar(0x2026);

/// Title over 1..4, a header row, and rows of awkward values.
bool writeReport(const QString& file)
{
    // The file's suffix picks the format, so the same calls write a workbook or XML.
    AxExcelFunction excel;
    if (excel.IsHasError() || !excel.OpenExcel(file, true))
        return false;
    excel.SetExcelTitleProperty();
    excel.SetMergeCellValue(1, 1, 1, 4, "Candidate Data Info(2024)");
    excel.SetCellHeaderProperty();
    // The arguments are the number of columns, the first row and the first column: four headers
    // fill row 2.
    excel.BeginAddMemory(4, 2, 1);
    for (const char* h : {"Name", "Simility", "Time:", "Note"})
        excel.AddCellValue(h);
    excel.EndAddMemoryAndSave();
    excel.SetCellContextProperty();
    // Twelve values in four columns wrap into rows 3, 4 and 5. Adding or removing one shifts the
    // cells after it and the rows expected further down.
    excel.BeginAddMemory(4, 3, 1);
    excel.AddCellValue(QString::fromUtf8("张三"));
    excel.AddCellValue("85");
    // Added as text without number detection, so the time stays exactly as written.
    excel.AddNoAutoTranCellValue("2024-05-01 08:30:00");
    // Texts starting with =, +, - or @ can be taken for formulas by spreadsheet programs. They
    // must arrive as plain text.
    excel.AddCellValue("=1+1");
    excel.AddCellValue("+SUM(A1)");
    excel.AddCellValue("-2");
    excel.AddCellValue("@cmd");
    excel.AddCellValue("007");
    // The literal is split because a hex escape takes in every hex digit that follows: "\x01b"
    // would be a single character. XML 1.0 does not allow the two control characters, but it does
    // allow the tab.
    excel.AddCellValue(QString::fromUtf8("a\x01"
                                         "b\x0b"
                                         "c\td"));
    excel.AddCellValue("00123");
    excel.AddCellValue("0");
    excel.AddCellValue(kLongText);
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
    void reportNameSaysItsFormat_data();
    void reportNameSaysItsFormat();
    void cellThatCannotBeWrittenFailsTheSave();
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
    // A sign in front makes the value text, so the cell keeps it exactly as typed.
    QTest::newRow("negative is text") << "-2" << false;
    QTest::newRow("plus is text") << "+2" << false;
    QTest::newRow("formula") << "=1+1" << false;
    QTest::newRow("date") << "2024-05-01" << false;
    QTest::newRow("empty") << "" << false;
    // A general number parser would accept this as 100000; here just digits with an optional
    // fraction count.
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("fraction below one") << "0.25" << true;
    // As a number this would turn into 7 and lose its zeros. A single 0, alone or before the
    // point, is still a number.
    QTest::newRow("leading zeros stay a code") << "007" << false;
    QTest::newRow("leading zeros of a longer code") << "00123" << false;
    QTest::newRow("leading zero before a fraction") << "00.5" << false;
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
    // The path of an existing folder is refused, as is a file in a folder that does not exist.
    QVERIFY(!excel.OpenExcel(dir.path(), true));
    QVERIFY(!excel.OpenExcel(dir.path() + "/missing/folder/r.xlsx", true));
    // None of the refused paths was kept as a target, so there is nothing to save. The same object
    // can still open a good path afterwards.
    QVERIFY(!excel.SaveExcel());
    // A probe for writability leaves no file behind.
    QVERIFY(excel.OpenExcel(dir.path() + "/r.xlsx", true));
    QVERIFY(!QFile::exists(dir.path() + "/r.xlsx"));
    QVERIFY(excel.SaveExcel());
    QVERIFY(QFileInfo(dir.path() + "/r.xlsx").size() > 0);
}

void tst_AxExcelFunction::reportNameSaysItsFormat_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("file");
    const QString excel = "EXCEL files (*.xlsx)";
    const QString xml = "XML files (*.xml)";
    QTest::newRow("workbook") << "/r/a.xlsx" << excel << "/r/a.xlsx";
    // A known suffix wins over the chosen filter; the filter decides just when the name has no
    // usable suffix.
    QTest::newRow("xml under the excel filter") << "/r/a.xml" << excel << "/r/a.xml";
    QTest::newRow("upper-case suffix") << "/r/a.XLSX" << xml << "/r/a.XLSX";
    // The old suffix is replaced, whereas an unknown one such as .csv is kept and .xlsx is added
    // after it.
    QTest::newRow("old workbook name") << "/r/a.xls" << excel << "/r/a.xlsx";
    QTest::newRow("no suffix, excel") << "/r/a" << excel << "/r/a.xlsx";
    QTest::newRow("no suffix, xml") << "/r/a" << xml << "/r/a.xml";
    QTest::newRow("no suffix, no filter") << "/r/a.csv"
                                          << ""
                                          << "/r/a.csv.xlsx";
    // An empty name stays empty, so the caller can still recognise a cancelled dialog.
    QTest::newRow("cancelled") << "" << excel << "";
}

void tst_AxExcelFunction::reportNameSaysItsFormat()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QTEST(AxExcelFunction::ReportFileName(chosen, filter), "file");
    QVERIFY(AxExcelFunction::GetExcelFileFilter().contains("*.xlsx"));
    // The closing bracket matters: "*.xls" alone would also be found inside "*.xlsx".
    QVERIFY(!AxExcelFunction::GetExcelFileFilter().contains("*.xls)"));
    // The writer does not put a workbook under a name that says the old binary format.
    QTemporaryDir dir;
    AxExcelFunction writer;
    QVERIFY(!writer.OpenExcel(dir.path() + "/r.xls", true));
    QVERIFY(!writer.SaveExcel());
}

void tst_AxExcelFunction::cellThatCannotBeWrittenFailsTheSave()
{
    // A row past the last one a workbook sheet has.
    QTemporaryDir dir;
    const QString file = dir.path() + "/r.xlsx";
    AxExcelFunction excel;
    QVERIFY(excel.OpenExcel(file, true));
    // A sheet has 1048576 rows, so this starts one row too far. EndAddMemoryAndSave is not called,
    // which leaves it to SaveExcel to report the failure.
    excel.BeginAddMemory(1, 1048577, 1);
    excel.AddCellValue("late");
    QVERIFY(!excel.SaveExcel());
    // A failed save must not leave a partial file that looks like a finished report.
    QVERIFY(!QFile::exists(file));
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
            // The type is copied before readElementText, which moves the reader to the end tag,
            // where the attributes are gone.
            const QString type = xml.attributes().value("ss:Type").toString();
            types << type + ":" + xml.readElementText();
        }
    }
    // atEnd is also true after a parse error, so without this check a broken file would look like
    // a short one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // MergeAcross counts the cells added to the first: a title over columns 1 to 4 gives 3.
    QCOMPARE(mergeAcross, QStringLiteral("3"));
    QVERIFY(types.contains("Number:85"));
    QVERIFY(types.contains("String:=1+1"));
    QVERIFY(types.contains("String:2024-05-01 08:30:00"));
    QVERIFY(types.contains("String:007"));
    QVERIFY(types.contains("String:abc\td")); // control characters left out, the tab kept
    QVERIFY(types.contains("String:" + kLongCell));
}

void tst_AxExcelFunction::reportsReadBackInTheSpreadsheetProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("workbook") << "report.xlsx";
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
    // The size is checked before rows are accessed by index, because an index past the end of a
    // QList is not allowed.
    QCOMPARE(rows.size(), 5);
    // The title is merged over four columns, so its text is looked for in the first cell and the
    // rest of the row is left open.
    QCOMPARE(rows[0].value(0), QStringLiteral("Candidate Data Info(2024)"));
    QCOMPARE(rows[1], (QStringList{"Name", "Simility", "Time:", "Note"}));
    QCOMPARE(rows[2],
             (QStringList{QString::fromUtf8("张三"), "85", "2024-05-01 08:30:00", "=1+1"}));
    QCOMPARE(rows[3], (QStringList{"+SUM(A1)", "-2", "@cmd", "007"}));
    QCOMPARE(rows[4], (QStringList{"abc\td", "00123", "0", kLongCell}));
}

QTEST_MAIN(tst_AxExcelFunction)
#include "tst_AxExcelFunction.moc"
