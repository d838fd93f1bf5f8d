#pragma once

#include <QString>

#include <cstdint>

namespace Orlenta {

/// Where the capture search keeps its pictures: the face crops of the chosen picture and the
/// downloaded result pictures, in the cache folder.
class CCaptureSearchFiles
{
public:
    /// cachePath + "/FaceDetect/CaptureSearch"; "" when cachePath is empty, so that nothing is
    /// ever written to or deleted from the file-system root.
    static QString CacheFolder(const QString& cachePath);
    /// folder + "/" + the picture's name + "-small-<face>.jpg", the name being the picture path
    /// cut before its first ".jpg" and after its last "/". "" for an empty folder.
    static QString CropFile(const QString& folder, const QString& picturePath, int faceNumber);
    /// The face and scene picture of result record index (absolute within the find) of a find;
    /// time is the capture time (year, month, day, hour, minute, second). Handle and index keep
    /// the files of different finds and pages apart. "" for an empty folder.
    static QString FacePicture(const QString& folder, int64_t handle, const int32_t time[6],
                               int index);
    static QString ScenePicture(const QString& folder, int64_t handle, const int32_t time[6],
                                int index);
    /// Deletes the files (not the folders) directly in folder; nothing for an empty folder.
    /// Answers how many were deleted.
    static int EmptyFolder(const QString& folder);
};

} // namespace Orlenta
