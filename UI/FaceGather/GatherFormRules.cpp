#include "FaceGather/GatherFormRules.h"

namespace Orlenta {

int GatherPageCount(int count, int perPage)
{
    if (perPage <= 0)
        return 1;
    return qMax(count, 0) == 0 ? 1 : (count - 1) / perPage + 1;
}

QString NormalizePersonIdText(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok)
        return text;
    if (value >= 4294967295ULL)
        return QStringLiteral("4294967294");
    return value == 0 ? QString() : QString::number(value);
}

QString RefusedNameCharacters()
{
    return QStringLiteral("\\/:;*?\"<>|.#");
}

} // namespace Orlenta
