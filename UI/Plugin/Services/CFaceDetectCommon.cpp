#include "Plugin/Services/CFaceDetectCommon.h"

#include "Plugin/Services/HostServices.h"

#include <QByteArray>
#include <QList>

#include <QuarnLogic/IDeviceManager.h>

namespace Orlenta {
namespace {

const char kSeparator = '$';
const int kMinParts = 4;
const int kDeviceIdPart = 0;
const int kChannelPart = 3;

/// The host's device manager when it knows the device (whose record it fills in), else null.
QuarnLogic::IDeviceManager* managerOfDevice(ResourceManagerList* list, int64_t deviceId,
                                            DeviceInfoRecord* device)
{
    QuarnLogic::IDeviceManager* manager = GetDeviceManager(list);
    return manager && manager->GetDeviceInfo(deviceId, device) == 0 ? manager : nullptr;
}

} // namespace

CFaceDetectCommon::CFaceDetectCommon(ResourceManagerList* list) : m_resourceList(list) {}

std::string CFaceDetectCommon::GetChannelNameByNumbers(int64_t deviceId, int channelNo,
                                                       int channelType)
{
    DeviceInfoRecord device;
    QuarnLogic::IDeviceManager* manager = managerOfDevice(m_resourceList, deviceId, &device);
    if (!manager)
        return std::string();
    for (int64_t channelId : device.channelIds) {
        ChannelInfoRecord channel;
        if (manager->GetChannelInfo(channelId, &channel) == 0 &&
            channel.channelType == channelType && channel.channelNo == channelNo)
            return channel.name;
    }
    return std::string();
}

std::string CFaceDetectCommon::GetDeviceString(int64_t deviceId)
{
    DeviceInfoRecord device;
    return managerOfDevice(m_resourceList, deviceId, &device) ? device.name : std::string();
}

int CFaceDetectCommon::ParseChannelId(const char* cameraId, int64_t* deviceId, int* channelNo)
{
    int64_t device = -1;
    int channel = -1;
    int answer = -1;
    if (cameraId) {
        const QList<QByteArray> parts = QByteArray(cameraId).split(kSeparator);
        if (parts.size() >= kMinParts) {
            bool deviceOk = false;
            const qlonglong readDevice = parts.at(kDeviceIdPart).toLongLong(&deviceOk, 10);
            if (deviceOk) {
                device = readDevice;
                bool channelOk = false;
                const int readChannel = parts.at(kChannelPart).toInt(&channelOk, 10);
                if (channelOk) {
                    channel = readChannel;
                    answer = 0;
                }
            }
        }
    }
    if (deviceId)
        *deviceId = device;
    if (channelNo)
        *channelNo = channel;
    return answer;
}

bool CFaceDetectCommon::IsChannelOfDevice(const std::string& cameraId, int64_t deviceId)
{
    if (cameraId.empty())
        return false;
    const QByteArray id = QByteArray::fromStdString(cameraId);
    const int end = id.indexOf(kSeparator);
    const qlonglong device = id.left(end < 0 ? id.size() : end).toLongLong(nullptr, 10);
    return device == deviceId;
}

QString CFaceDetectCommon::TrimSpaces(const QString& text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString CFaceDetectCommon::MakeCameraId(int64_t deviceId, int channelNo)
{
    return QStringLiteral("%1$1$0$%2").arg(qlonglong(deviceId)).arg(channelNo);
}

int CFaceDetectCommon::CameraIdPartCount(const QString& cameraId)
{
    return cameraId.count(QLatin1Char(kSeparator)) + 1;
}

} // namespace Orlenta
