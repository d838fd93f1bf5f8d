#pragma once

#include <QString>

namespace QuarnModel {

/// One department of the host's access-control personnel: its id, the names of the departments
/// on its path from the top (level 1) down to itself, and its level.
struct _DepartmentnodeInfo
{
    unsigned long ulDepID = 0;
    unsigned long ulParentID = 0; ///< 0 for a top-level department
    QString strDepName1;
    QString strDepName2;
    QString strDepName3;
    QString strDepName4;
    QString strDepName5;
    int nLevel = 0;

    /// The department's own name: the name of its level.
    QString Name() const
    {
        const QString names[] = {strDepName1, strDepName2, strDepName3, strDepName4, strDepName5};
        return nLevel >= 1 && nLevel <= 5 ? names[nLevel - 1] : QString();
    }
};

} // namespace QuarnModel
