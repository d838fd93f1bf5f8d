#include "Common/FaceExpressText.h"

#include <QStringList>

#include <cstdio>

std::string FormatFaceExpress(const int32_t* codes, int count)
{
    if (!codes || count < 1)
        return std::string();
    if (count > 32)
        count = 32;
    std::string text;
    char part[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(part, sizeof part, count >= 2 ? "+%02d" : "%02d", int(codes[i]));
        text += part;
    }
    return text;
}

bool IsGlassesCode(int code)
{
    return code == 1 || code == 10 || code == 14;
}

QList<int> ParseFaceExpress(const QString& text)
{
    QList<int> codes;
    const QStringList parts = text.split(QLatin1Char('+'), Qt::KeepEmptyParts);
    for (const QString& part : parts)
        codes.append(part.toInt());
    return codes;
}
