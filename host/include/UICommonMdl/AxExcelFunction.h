#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace UICommonMdl {

/// The common module's spreadsheet export. A file whose name ends in ".xml" is written as an XML
/// spreadsheet (SpreadsheetML 2003); any other name gets an Excel workbook (Office Open XML),
/// except a name ending in ".xls", whose binary format is not written (ReportFileName gives the
/// name to use). The cells are kept in memory and the file is written by SaveExcel.
///
/// Use: OpenExcel; pick a cell style (SetExcelTitleProperty, SetCellHeaderProperty,
/// SetCellContextProperty); SetMergeCellValue for a merged cell; BeginAddMemory(columns, row,
/// column), then AddCellValue / AddNoAutoTranCellValue for the cells from that cell on, row by
/// row, columns cells a row; EndAddMemoryAndSave; ... ; SaveExcel. Rows and columns count from 1.
///
/// AddCellValue writes a plain decimal number without leading zeros as a number and anything else
/// as text; AddNoAutoTranCellValue always writes text. No cell is ever written as a formula: a
/// value that starts with "=", "+", "-" or "@" is text. Control characters other than tab and line
/// breaks are left out of every cell, and a text longer than kMaxCellChars is cut and ends in an
/// ellipsis ("…").
class AxExcelFunction : public QObject
{
    Q_OBJECT
public:
    explicit AxExcelFunction(QObject* parent = nullptr);
    ~AxExcelFunction() override;

    /// Non-zero when reports can be written (the writer needs no spreadsheet application).
    static int CheckExcelVersion();
    /// The most characters (UTF-16 units) one cell holds.
    static constexpr int kMaxCellChars = 32767;

    /// The save-dialog filter of the formats written.
    static QString GetExcelFileFilter();
    /// The file a report chosen as chosen goes to, so that its name says its format: a name
    /// ending in ".xlsx" or ".xml" as it is, ".xls" becomes ".xlsx", and any other name gets the
    /// suffix of selectedFilter (one of GetExcelFileFilter's), ".xlsx" by default. "" stays "".
    static QString ReportFileName(const QString& chosen, const QString& selectedFilter = QString());

    /// Whether the writer failed to start, and why.
    bool IsHasError() const { return !m_error.isEmpty(); }
    QString GetErrorMsg() const { return m_error; }

    /// Starts a report for file. False (and no report) for an empty name, a ".xls" name or a
    /// file that cannot be written. newFile: the report replaces the file (the only mode).
    bool OpenExcel(const QString& file, bool newFile);

    void SetExcelTitleProperty();
    void SetCellHeaderProperty();
    void SetCellContextProperty();

    /// Merges the cells firstRow,firstColumn .. lastRow,lastColumn and writes text into them.
    void SetMergeCellValue(int firstRow, int firstColumn, int lastRow, int lastColumn,
                           const QString& text);

    void BeginAddMemory(int columns, int firstRow, int firstColumn);
    void AddCellValue(const QString& text);
    void AddNoAutoTranCellValue(const QString& text);
    void EndAddMemoryAndSave();

    /// Writes the file. False (and no file) when nothing was opened or the file or one of its
    /// cells could not be written.
    bool SaveExcel();

    enum CellStyle
    {
        ContextStyle = 0,
        TitleStyle = 1,
        HeaderStyle = 2,
    };

    struct Cell
    {
        QString text;
        bool number = false;
        CellStyle style = ContextStyle;
    };

    struct Merge
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
    };

    /// Whether AddCellValue writes text as a number.
    static bool IsNumberCell(const QString& text);

private:
    void Add(const QString& text, bool allowNumber);
    bool SaveWorkbook() const;
    bool SaveSpreadsheetXml() const;

    QString m_error;
    QString m_file;
    bool m_open = false;
    CellStyle m_style = ContextStyle;
    int m_columns = 1;
    int m_firstRow = 1;
    int m_firstColumn = 1;
    int m_added = 0;
    QMap<int, QMap<int, Cell>> m_cells; ///< row -> column -> cell
    QList<Merge> m_merges;
};

} // namespace UICommonMdl
