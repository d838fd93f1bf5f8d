#include "Search/CCaptureDeviceRecords.h"

#include <algorithm>

namespace Orlenta {
namespace {

const int kScale = 8192;

void setTime(uint16_t* out, const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    const int v[6] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    for (int i = 0; i < 6; ++i)
        out[i] = uint16_t(v[i]);
}

} // namespace

QRect CCaptureDeviceRecords::CropRect(const Halvik::DetectSmallPicFace& face, int width, int height)
{
    const int64_t left = std::clamp(face.left, 0, kScale);
    const int64_t top = std::clamp(face.top, 0, kScale);
    const int64_t right = std::clamp(face.right, 0, kScale);
    const int64_t bottom = std::clamp(face.bottom, 0, kScale);
    if (right <= left || bottom <= top || width <= 0 || height <= 0)
        return QRect();
    return QRect(int(left * width / kScale), int(top * height / kScale),
                 int((right - left) * width / kScale), int((bottom - top) * height / kScale));
}

QVector<Halvik::DetectSmallPicFace>
CCaptureDeviceRecords::CopyFaces(const Halvik::DetectSmallPicInfo_t& info)
{
    QVector<Halvik::DetectSmallPicFace> faces;
    if (!info.faces)
        return faces;
    const int count = std::clamp(info.faceCount, 0, kMaxFaces);
    faces.reserve(count);
    for (int i = 0; i < count; ++i)
        faces.append(info.faces[i]);
    return faces;
}

int CCaptureDeviceRecords::RecordCount(const FindPageResult& page)
{
    return std::clamp(page.count, 0, FindPageResult::kMaxRecords);
}

void CCaptureDeviceRecords::FillFindCondition(CaptureFindCondition* c, const QDateTime& start,
                                              const QDateTime& end, int similarity,
                                              const char* bytes, int size)
{
    PictureDescriptor crop;
    crop.length = uint32_t(std::max(0, size));
    c->person.pictures.assign(1, crop);
    c->mode0 = 0;
    c->mode1 = 0;
    c->similarity = std::clamp(similarity, 0, 100);
    setTime(c->time.start, start);
    setTime(c->time.end, end);
    c->time.options.assign(1, 1);
    c->time.optionFlag = 1;
    c->bytes = bytes;
    c->size = size;
}

FaceData_info CCaptureDeviceRecords::FromResult(int64_t device, const FindPageMatchRecord& match,
                                                const std::string& channelName,
                                                const QString& facePath, const QString& scenePath)
{
    FaceData_info r;
    r.DEVICE_CODE = device;
    r.SEARCH_CODE = match.similarity;
    r.DEVICE_CHANNEL = match.channel;
    r.CHANNELNAME = channelName;
    const int32_t* t = match.time;
    r.DETECTTIME =
        QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t[0], t[1], t[2], t[3], t[4], t[5])
            .toStdString();
    r.DETECT_PICPATH = facePath.toStdString();
    r.DETECT_GLOBALPICPATH = scenePath.toStdString();
    r.SEX = match.sex;
    r.AGE = match.age;
    r.SEARCH_EXPRESS = match.expression;
    r.SEARCH_GLASSES = match.glasses == 1 ? 10 : (match.glasses == 2 ? 1 : 0);
    r.FACE_EXPRESS = std::to_string(r.SEARCH_EXPRESS) + "+" + std::to_string(r.SEARCH_GLASSES);
    return r;
}

} // namespace Orlenta
