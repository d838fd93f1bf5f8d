/*
 * Builds the path with forward slashes; ForHost is a separate last step that turns them into
 * backslashes. An over-long path is given up rather than cut, since the date and device id stand
 * at its end.
 */
#include "PreviewMainWnd/LocalRecordFolder.h"

#include "Common/SafePath.h"

namespace Orlenta {

QString LocalRecordFolder::CleanName(const std::string& utf8Name)
{
    // The cut comes first, so the 99-byte limit applies to the name as given, not to the result of
    // SafeFileName.
    return SafeFileName(CutUtf8(QString::fromUtf8(utf8Name.c_str()), kMaxNameBytes));
}

QString LocalRecordFolder::Build(const QString& recordPath, const std::string& deviceName,
                                 const std::string& channelName, const QDate& date,
                                 int64_t deviceId)
{
    QString base = recordPath;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Joined piece by piece: a name may itself hold "%1".
    const QString folder = base + QLatin1Char('/') + CleanName(deviceName) + QLatin1Char('_') +
                           CleanName(channelName) + QLatin1Char('_') +
                           date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('@') +
                           QString::number(qint64(deviceId)) + QLatin1Char('/');
    return folder.size() > kMaxChars ? QString() : folder;
}

std::string LocalRecordFolder::ForHost(const QString& folder)
{
    QString text = folder;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text.toUtf8().toStdString();
}

} // namespace Orlenta
