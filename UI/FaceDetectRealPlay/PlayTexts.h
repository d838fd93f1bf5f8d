#pragma once

#include <QString>

#include <vector>

namespace Orlenta {

/// The window text of a get-stream result; suppressOne leaves result 1 without text.
QString StreamOpenErrorText(int result, bool suppressOne = false);
/// The window text of an open-failed notification code.
QString OpenFailedErrorText(int code);
/// The name of a stream type on the tool-bar title.
QString StreamTypeName(int streamType);
/// The tool-bar title with the stream: "<name>(<kbps>kbps, <w>*<h>)".
QString StreamInfoTitle(int streamType, double kbps, int width, int height);
/// "<kbps>kbps, <w>*<h>".
QString StreamRateText(double kbps, int width, int height);
/// The texts a play window shows while and after a stream is requested.
QString RequestingText();
QString QueryTimeoutText();
QString VideoExceptionText();
QString DeviceOfflineText(const QString& deviceName);
QString DeviceExceptionText();

/// The first idle window (state 0) of the grid's count windows, searching from start to the end
/// and then from 0; when none is idle, start (count - 1 when start equals count).
int NextFreeWindow(const std::vector<int>& states, int start);

} // namespace Orlenta
