#include <UICommonMdl/AxExcelFunction.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>

namespace UICommonMdl {

namespace {

constexpr double kColumnWidth = 22;

bool isXmlName(const QString& file)
{
    return file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

bool isWorkbookName(const QString& file)
{
    return file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

// The binary workbook format of old spreadsheet programs, which this writer does not write.
bool isLegacyWorkbookName(const QString& file)
{
    return file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive);
}

/// The text as a cell can hold it: control characters other than tab and line breaks (which no
/// XML file may carry) and the two non-characters are dropped, and a text longer than a cell
/// holds is cut between two characters and ends in a mark.
QString cellText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool control = u < 0x20 && u != '\t' && u != '\n' && u != '\r';
        if (!control && u != 0xFFFE && u != 0xFFFF)
            out.append(c);
    }
    if (out.size() <= AxExcelFunction::kMaxCellChars)
        return out;
    int keep = AxExcelFunction::kMaxCellChars - 1;
    if (out.at(keep - 1).isHighSurrogate())
        --keep;
    out.truncate(keep);
    return out + QChar(0x2026);
}

/// Whether the file can be written, without leaving a file behind that was not there.
bool canWrite(const QString& file)
{
    const bool existed = QFileInfo::exists(file);
    QFile probe(file);
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    if (!existed)
        probe.remove();
    return true;
}

QString xmlStyleId(AxExcelFunction::CellStyle style)
{
    switch (style) {
    case AxExcelFunction::TitleStyle:
        return QStringLiteral("title");
    case AxExcelFunction::HeaderStyle:
        return QStringLiteral("header");
    case AxExcelFunction::ContextStyle:
        break;
    }
    return QStringLiteral("context");
}

} // namespace

AxExcelFunction::AxExcelFunction(QObject* parent) : QObject(parent) {}

AxExcelFunction::~AxExcelFunction() = default;

int AxExcelFunction::CheckExcelVersion()
{
    return 1;
}

QString AxExcelFunction::GetExcelFileFilter()
{
    return QStringLiteral("EXCEL files (*.xlsx);;XML files (*.xml)");
}

QString AxExcelFunction::ReportFileName(const QString& chosen, const QString& selectedFilter)
{
    if (chosen.isEmpty() || isXmlName(chosen) || isWorkbookName(chosen))
        return chosen;
    if (isLegacyWorkbookName(chosen))
        return chosen + QLatin1Char('x');
    return chosen + (selectedFilter.contains(QLatin1String("*.xml")) ? QStringLiteral(".xml")
                                                                     : QStringLiteral(".xlsx"));
}

bool AxExcelFunction::OpenExcel(const QString& file, bool)
{
    m_open = false;
    m_cells.clear();
    m_merges.clear();
    if (file.isEmpty() || isLegacyWorkbookName(file) || QFileInfo(file).isDir() || !canWrite(file))
        return false;
    m_file = file;
    m_open = true;
    return true;
}

void AxExcelFunction::SetExcelTitleProperty()
{
    m_style = TitleStyle;
}

void AxExcelFunction::SetCellHeaderProperty()
{
    m_style = HeaderStyle;
}

void AxExcelFunction::SetCellContextProperty()
{
    m_style = ContextStyle;
}

void AxExcelFunction::SetMergeCellValue(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                        const QString& text)
{
    if (firstRow < 1 || firstColumn < 1 || lastRow < firstRow || lastColumn < firstColumn)
        return;
    m_merges.append({firstRow, firstColumn, lastRow, lastColumn});
    m_cells[firstRow][firstColumn] = Cell{cellText(text), false, m_style};
}

void AxExcelFunction::BeginAddMemory(int columns, int firstRow, int firstColumn)
{
    m_columns = std::max(1, columns);
    m_firstRow = std::max(1, firstRow);
    m_firstColumn = std::max(1, firstColumn);
    m_added = 0;
}

void AxExcelFunction::AddCellValue(const QString& text)
{
    Add(text, true);
}

void AxExcelFunction::AddNoAutoTranCellValue(const QString& text)
{
    Add(text, false);
}

void AxExcelFunction::EndAddMemoryAndSave()
{
    m_added = 0;
}

bool AxExcelFunction::IsNumberCell(const QString& text)
{
    // No leading zeros: "007" is a code, not the number 7.
    static const QRegularExpression number(
        QStringLiteral("^(0|[1-9][0-9]{0,14})(\\.[0-9]{1,15})?$"));
    return number.match(text).hasMatch();
}

void AxExcelFunction::Add(const QString& text, bool allowNumber)
{
    const int row = m_firstRow + m_added / m_columns;
    const int column = m_firstColumn + m_added % m_columns;
    ++m_added;
    m_cells[row][column] = Cell{cellText(text), allowNumber && IsNumberCell(text), m_style};
}

bool AxExcelFunction::SaveExcel()
{
    if (!m_open)
        return false;
    return isXmlName(m_file) ? SaveSpreadsheetXml() : SaveWorkbook();
}

bool AxExcelFunction::SaveWorkbook() const
{
    const QByteArray name = QFile::encodeName(m_file);
    lxw_workbook* book = workbook_new(name.constData());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* title = workbook_add_format(book);
    format_set_bold(title);
    format_set_font_size(title, 14);
    format_set_align(title, LXW_ALIGN_CENTER);
    format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    format_set_bg_color(header, 0xDCE6F1);
    format_set_border(header, LXW_BORDER_THIN);
    lxw_format* context = workbook_add_format(book);
    format_set_border(context, LXW_BORDER_THIN);
    const auto formatOf = [&](CellStyle style) {
        return style == TitleStyle ? title : style == HeaderStyle ? header : context;
    };

    int lastColumn = 1;
    for (auto row = m_cells.cbegin(); row != m_cells.cend(); ++row) {
        if (!row.value().isEmpty())
            lastColumn = std::max(lastColumn, row.value().lastKey());
    }
    for (const Merge& m : m_merges)
        lastColumn = std::max(lastColumn, m.lastColumn);
    worksheet_set_column(sheet, 0, lxw_col_t(lastColumn - 1), kColumnWidth, nullptr);

    bool written = true;
    for (const Merge& m : m_merges) {
        const Cell cell = m_cells.value(m.firstRow).value(m.firstColumn);
        written = written &&
                  worksheet_merge_range(sheet, lxw_row_t(m.firstRow - 1),
                                        lxw_col_t(m.firstColumn - 1), lxw_row_t(m.lastRow - 1),
                                        lxw_col_t(m.lastColumn - 1), cell.text.toUtf8().constData(),
                                        formatOf(cell.style)) == LXW_NO_ERROR;
    }
    for (auto row = m_cells.cbegin(); row != m_cells.cend(); ++row) {
        for (auto col = row.value().cbegin(); col != row.value().cend(); ++col) {
            const bool merged =
                std::any_of(m_merges.cbegin(), m_merges.cend(), [&](const Merge& m) {
                    return m.firstRow == row.key() && m.firstColumn == col.key();
                });
            if (merged)
                continue;
            const Cell& cell = col.value();
            const auto r = lxw_row_t(row.key() - 1);
            const auto c = lxw_col_t(col.key() - 1);
            const lxw_error result =
                cell.number ? worksheet_write_number(sheet, r, c, cell.text.toDouble(),
                                                     formatOf(cell.style))
                            : worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(),
                                                     formatOf(cell.style));
            written = written && result == LXW_NO_ERROR;
        }
    }
    // The book is closed in any case (that frees it); a cell that was not taken makes the file
    // a wrong report, which is not left behind.
    const bool closed = workbook_close(book) == LXW_NO_ERROR;
    if (!written)
        QFile::remove(m_file);
    return written && closed;
}

bool AxExcelFunction::SaveSpreadsheetXml() const
{
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"),
                                   QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeDefaultNamespace(ss);
    xml.writeNamespace(ss, QStringLiteral("ss"));
    xml.writeStartElement(QStringLiteral("Workbook"));
    xml.writeStartElement(QStringLiteral("Styles"));
    for (CellStyle style : {ContextStyle, TitleStyle, HeaderStyle}) {
        xml.writeStartElement(QStringLiteral("Style"));
        xml.writeAttribute(ss, QStringLiteral("ID"), xmlStyleId(style));
        if (style != ContextStyle) {
            xml.writeEmptyElement(QStringLiteral("Font"));
            xml.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
        }
        if (style == TitleStyle) {
            xml.writeEmptyElement(QStringLiteral("Alignment"));
            xml.writeAttribute(ss, QStringLiteral("Horizontal"), QStringLiteral("Center"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Worksheet"));
    xml.writeAttribute(ss, QStringLiteral("Name"), QStringLiteral("Sheet1"));
    xml.writeStartElement(QStringLiteral("Table"));
    for (auto row = m_cells.cbegin(); row != m_cells.cend(); ++row) {
        xml.writeStartElement(QStringLiteral("Row"));
        xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(row.key()));
        for (auto col = row.value().cbegin(); col != row.value().cend(); ++col) {
            const Cell& cell = col.value();
            xml.writeStartElement(QStringLiteral("Cell"));
            xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(col.key()));
            xml.writeAttribute(ss, QStringLiteral("StyleID"), xmlStyleId(cell.style));
            for (const Merge& m : m_merges) {
                if (m.firstRow != row.key() || m.firstColumn != col.key())
                    continue;
                if (m.lastColumn > m.firstColumn)
                    xml.writeAttribute(ss, QStringLiteral("MergeAcross"),
                                       QString::number(m.lastColumn - m.firstColumn));
                if (m.lastRow > m.firstRow)
                    xml.writeAttribute(ss, QStringLiteral("MergeDown"),
                                       QString::number(m.lastRow - m.firstRow));
            }
            xml.writeStartElement(QStringLiteral("Data"));
            xml.writeAttribute(ss, QStringLiteral("Type"),
                               cell.number ? QStringLiteral("Number") : QStringLiteral("String"));
            xml.writeCharacters(cell.text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}

} // namespace UICommonMdl
