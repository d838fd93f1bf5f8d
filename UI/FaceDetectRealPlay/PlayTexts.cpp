#include "FaceDetectRealPlay/PlayTexts.h"

#include <QCoreApplication>

namespace Orlenta {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CFaceDetectPlayFunction", text);
}

} // namespace

QString StreamOpenErrorText(int result, bool suppressOne)
{
    switch (result) {
    case 0:
        return QString();
    case 1:
        return suppressOne ? QString() : tr("Video open failed!");
    case 2:
        return tr("No power to operate!");
    case 3:
        return tr("Unknow channel!");
    case 4:
        return tr("Device offline!");
    case 15:
        return tr("User name unvalid!");
    case 16:
        return tr("Password unvalid!");
    default:
        return tr("Open video failed!");
    }
}

QString OpenFailedErrorText(int code)
{
    switch (code) {
    case 17:
        return tr("Unauthorized!");
    case 18:
        return tr("Open video failed!") + tr("Do not support this operation!");
    case 19:
        return tr("Open video failed!") + tr("Insufficient resources!");
    case 20:
        return tr("Open video failed!") + tr("Failed to get data!");
    case 21:
        return tr("Open video failed!") + tr("Preempt resources!");
    case 22:
        return tr("Open video failed!") + tr("Ban on the net!");
    default:
        return tr("Open video failed!");
    }
}

QString StreamTypeName(int streamType)
{
    switch (streamType) {
    case 0:
        return tr("Multiplay Stream");
    case 2:
        return QCoreApplication::translate("QObject", "Assist Stream");
    case 3:
        return QCoreApplication::translate("QObject", "Assist Stream2");
    default:
        return QCoreApplication::translate("QObject", "Main Stream");
    }
}

QString StreamRateText(double kbps, int width, int height)
{
    return QStringLiteral("%1kbps, %2*%3").arg(int(kbps)).arg(width).arg(height);
}

QString StreamInfoTitle(int streamType, double kbps, int width, int height)
{
    return StreamTypeName(streamType) +
           QStringLiteral("(%1kbps, %2*%3)").arg(int(kbps)).arg(width).arg(height);
}

QString RequestingText()
{
    return tr("Video requesting...");
}

QString QueryTimeoutText()
{
    return tr("query stream timeout");
}

QString VideoExceptionText()
{
    return tr("Video Exception");
}

QString DeviceOfflineText(const QString& deviceName)
{
    return deviceName + ' ' + tr("Device offline!");
}

QString DeviceExceptionText()
{
    return tr("Device exception!");
}

int NextFreeWindow(const std::vector<int>& states, int start)
{
    const int count = int(states.size());
    for (int wnd = start; wnd < count; ++wnd) {
        if (wnd >= 0 && states[size_t(wnd)] == 0)
            return wnd;
    }
    for (int wnd = 0; wnd < start && wnd < count; ++wnd) {
        if (states[size_t(wnd)] == 0)
            return wnd;
    }
    return start == count ? count - 1 : start;
}

} // namespace Orlenta
