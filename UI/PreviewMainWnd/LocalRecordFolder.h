#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <string>

namespace Orlenta {

/// The folder a local recording of one camera goes to:
/// "<record path>/<device>_<channel>_<yyyyMMdd>@<device id>/".
struct LocalRecordFolder
{
    static constexpr int kMaxChars = 250;
    static constexpr int kMaxNameBytes = 99;

    /// A device or channel name cut to 99 bytes (between characters) and made safe as part of a
    /// folder name.
    static QString CleanName(const std::string& utf8Name);
    /// The folder, "" when it would be longer than kMaxChars.
    static QString Build(const QString& recordPath, const std::string& deviceName,
                         const std::string& channelName, const QDate& date, int64_t deviceId);
    /// As the recording service takes it: "\" between the parts, UTF-8.
    static std::string ForHost(const QString& folder);
};

} // namespace Orlenta
