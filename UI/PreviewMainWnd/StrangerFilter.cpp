#include "PreviewMainWnd/StrangerFilter.h"

namespace Orlenta {

QString StrangerFilter::SoundFile(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("./sound/en/stranger.wav");
    case 2:
        return QStringLiteral("./sound/zh_cn/stranger.wav");
    default:
        return QString();
    }
}

} // namespace Orlenta
