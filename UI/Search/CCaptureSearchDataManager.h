#pragma once

#include "Common/FaceData_info.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace Orlenta {

/// The report texts of one face snapshot's attribute codes, and the glasses and expression code
/// taken from its FACE_EXPRESS list. The report makes one per row.
class CCaptureSearchDataManager : public QWidget
{
    Q_OBJECT
public:
    explicit CCaptureSearchDataManager(QWidget* parent = nullptr);

    void SetRecord(const FaceData_info& record);
    const FaceData_info& Record() const { return m_record; }
    /// FACE_EXPRESS split at "+" (empty parts included): the first two codes are classified, a
    /// later code of a kind replacing an earlier one; no codes gives 0 and 0.
    void ParseAttributeList(const QStringList& parts);
    int32_t GetExpressionCode() const { return m_expressionCode; }
    int32_t GetGlassesCode() const { return m_glassesCode; }

    /// The table's text, "" for a code without entry.
    static QString GetSexText(int code);
    static QString GetBeardText(int code);
    static QString GetMaskText(int code);
    static QString GetRaceText(int code);
    /// "Unknown" for a negative code, else the table's text ("" without entry).
    static QString GetGlassesText(int code);
    static QString GetExpressionText(int code);
    /// Fills the six code tables with the translated texts.
    static void BuildTextMaps();

private:
    void ClassifyCode(int code);

    FaceData_info m_record;
    int32_t m_expressionCode = 0;
    int32_t m_glassesCode = 0;

    static QMap<int, QString> s_sex;
    static QMap<int, QString> s_glasses;
    static QMap<int, QString> s_expression;
    static QMap<int, QString> s_mask;
    static QMap<int, QString> s_beard;
    static QMap<int, QString> s_race;
};

} // namespace Orlenta
