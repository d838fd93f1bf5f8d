#include "ConfigManager/ImportExportFaceDB/PendingStops.h"

namespace Orlenta {

bool PendingStops::Confirm()
{
    if (m_stale > 0) {
        --m_stale;
        return false;
    }
    if (!m_advance)
        return false;
    m_advance = false;
    return true;
}

} // namespace Orlenta
