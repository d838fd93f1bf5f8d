#include "Search/CCaptureSearchDataManager.h"

namespace Orlenta {

QMap<int, QString> CCaptureSearchDataManager::s_sex;
QMap<int, QString> CCaptureSearchDataManager::s_glasses;
QMap<int, QString> CCaptureSearchDataManager::s_expression;
QMap<int, QString> CCaptureSearchDataManager::s_mask;
QMap<int, QString> CCaptureSearchDataManager::s_beard;
QMap<int, QString> CCaptureSearchDataManager::s_race;

CCaptureSearchDataManager::CCaptureSearchDataManager(QWidget* parent) : QWidget(parent) {}

void CCaptureSearchDataManager::SetRecord(const FaceData_info& record)
{
    m_record = record;
}

void CCaptureSearchDataManager::ParseAttributeList(const QStringList& parts)
{
    QList<int> codes;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            codes.append(part.toInt());
    }
    m_expressionCode = 0;
    m_glassesCode = 0;
    for (int i = 0; i < codes.size() && i < 2; ++i)
        ClassifyCode(codes.at(i));
}

void CCaptureSearchDataManager::ClassifyCode(int code)
{
    if (code == 1 || code == 14)
        m_glassesCode = 1;
    else if (code == 10)
        m_glassesCode = 10;
    else if ((code >= 2 && code <= 9) || (code >= 11 && code <= 13))
        m_expressionCode = code;
}

QString CCaptureSearchDataManager::GetSexText(int code)
{
    return s_sex.value(code);
}

QString CCaptureSearchDataManager::GetBeardText(int code)
{
    return s_beard.value(code);
}

QString CCaptureSearchDataManager::GetMaskText(int code)
{
    return s_mask.value(code);
}

QString CCaptureSearchDataManager::GetRaceText(int code)
{
    return s_race.value(code);
}

QString CCaptureSearchDataManager::GetGlassesText(int code)
{
    return code < 0 ? tr("Unknown") : s_glasses.value(code);
}

QString CCaptureSearchDataManager::GetExpressionText(int code)
{
    return code < 0 ? tr("Unknown") : s_expression.value(code);
}

void CCaptureSearchDataManager::BuildTextMaps()
{
    s_sex[0] = tr("Unknown");
    s_sex[1] = tr("male");
    s_sex[2] = tr("Female");

    s_glasses[0] = tr("Unknown");
    s_glasses[1] = tr("Wear glass");
    s_glasses[10] = tr("No glass");
    s_glasses[14] = tr("SunGlass");

    s_expression[0] = tr("Unknown");
    s_expression[2] = tr("Smile");
    s_expression[3] = tr("Anger");
    s_expression[4] = tr("Sadness");
    s_expression[5] = tr("Disgust");
    s_expression[6] = tr("Fear");
    s_expression[7] = tr("Surprise");
    s_expression[8] = tr("Neutral");
    s_expression[9] = tr("Laugh");
    s_expression[11] = tr("Happy");
    s_expression[12] = tr("Confused");
    s_expression[13] = tr("Scream");

    s_mask[0] = tr("Unknown");
    s_mask[2] = tr("No mask");
    s_mask[3] = tr("Wear mask");

    s_beard[0] = tr("Unknown");
    s_beard[2] = tr("No beard");
    s_beard[3] = tr("Have beard");

    s_race[0] = tr("Unknown");
    s_race[2] = tr("Yellow Face");
    s_race[3] = tr("Black Face");
    s_race[4] = tr("White Face");
}

} // namespace Orlenta
