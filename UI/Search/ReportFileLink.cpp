#include "Search/ReportFileLink.h"

#include "Common/SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Orlenta {

QString ReportFileLink(const std::string& storedPath)
{
    const QString local = PathFromStored(storedPath);
    if (local.isEmpty())
        return QStringLiteral("file:///");
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(local).absoluteFilePath())).toString();
}

} // namespace Orlenta
