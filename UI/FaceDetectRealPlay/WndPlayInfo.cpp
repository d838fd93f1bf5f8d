/*
 * Clears a window's record by copying the kept fields into a default one, so unlisted fields are
 * reset.
 */
#include "FaceDetectRealPlay/WndPlayInfo.h"

namespace Orlenta {

void WndPlayInfo::Reset()
{
    WndPlayInfo fresh;
    fresh.wndIndex = wndIndex;
    fresh.extraA = extraA;
    fresh.extraB = extraB;
    fresh.scaleMode = scaleMode;
    fresh.layoutA = layoutA;
    fresh.layoutB = layoutB;
    *this = fresh;
}

} // namespace Orlenta
