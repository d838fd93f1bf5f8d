#include "Search/PictureExportPaths.h"

#include "Common/SafePath.h"

namespace Orlenta {
namespace {

std::string platformPath(QString path)
{
    return StoredPath(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

} // namespace

PictureExportRequest MakePictureExportRequest(const QString& folder,
                                              const QVector<QString>& pictures)
{
    PictureExportRequest request;
    request.folder = platformPath(folder);
    for (const QString& picture : pictures)
        request.pictures.push_back(platformPath(picture));
    return request;
}

} // namespace Orlenta
