#pragma once

#include "Common/FaceData_info.h"

#include <Halvik/CaptureFindCondition.h>
#include <Halvik/DetectSmallPicInfo_t.h>
#include <Halvik/FindPageResult.h>

#include <QDateTime>
#include <QRect>
#include <QVector>

#include <cstdint>
#include <string>

namespace Orlenta {

/// The records the capture search exchanges with a device: the find condition it sends, the face
/// boxes and result records it reads back.
class CCaptureDeviceRecords
{
public:
    /// Faces of one detection answer that are read at most.
    static constexpr int kMaxFaces = 64;

    /// The crop of a face box (edges on 0..8192) in a width x height picture: each edge clamped
    /// to 0..8192, then scaled (product first, truncating division); empty for an empty box.
    static QRect CropRect(const Halvik::DetectSmallPicFace& face, int width, int height);
    /// A copy of the answer's face entries: at most kMaxFaces, none for a null list.
    static QVector<Halvik::DetectSmallPicFace> CopyFaces(const Halvik::DetectSmallPicInfo_t& info);
    /// The number of valid records of a result page, clamped to 0..20.
    static int RecordCount(const FindPageResult& page);

    /// The find condition of a search by a face crop on the chosen range and similarity; bytes
    /// stay the caller's.
    static void FillFindCondition(CaptureFindCondition* condition, const QDateTime& start,
                                  const QDateTime& end, int similarity, const char* bytes,
                                  int size);

    /// The event record of result record i of a page: device, channel and its name, capture
    /// time, similarity, sex, age, expression and glasses codes and the local picture paths.
    static FaceData_info FromResult(int64_t device, const FindPageMatchRecord& match,
                                    const std::string& channelName, const QString& facePath,
                                    const QString& scenePath);
};

} // namespace Orlenta
