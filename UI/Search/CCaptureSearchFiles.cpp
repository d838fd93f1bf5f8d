#include "Search/CCaptureSearchFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Orlenta {
namespace {

QString resultName(int64_t handle, const int32_t t[6], int index, const char* suffix)
{
    return QString::asprintf("%lld-%4d-%2d-%2d-%2d-%2d-%2d-%d%s.jpg",
                             static_cast<long long>(handle), t[0], t[1], t[2], t[3], t[4], t[5],
                             index, suffix);
}

} // namespace

QString CCaptureSearchFiles::CacheFolder(const QString& cachePath)
{
    if (cachePath.isEmpty())
        return QString();
    return cachePath + QStringLiteral("/FaceDetect/CaptureSearch");
}

QString CCaptureSearchFiles::CropFile(const QString& folder, const QString& picturePath,
                                      int faceNumber)
{
    if (folder.isEmpty())
        return QString();
    QString name = picturePath;
    const int jpg = name.indexOf(QStringLiteral(".jpg"));
    if (jpg >= 0)
        name.truncate(jpg);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return folder + QLatin1Char('/') + name + QStringLiteral("-small-%1.jpg").arg(faceNumber);
}

QString CCaptureSearchFiles::FacePicture(const QString& folder, int64_t handle,
                                         const int32_t time[6], int index)
{
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + resultName(handle, time, index, "");
}

QString CCaptureSearchFiles::ScenePicture(const QString& folder, int64_t handle,
                                          const int32_t time[6], int index)
{
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + resultName(handle, time, index, "-GlobalPic");
}

int CCaptureSearchFiles::EmptyFolder(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int deleted = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (QFile::remove(file.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}

} // namespace Orlenta
