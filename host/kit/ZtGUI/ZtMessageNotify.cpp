/*
 * Keeps a list of the latest notifications and signals each new one. The public Add functions
 * differ only in the fields they fill; all of them end in Add, which stamps the time, stores the
 * entry and emits the signal. A mutex guards the list.
 */
#include <ZtGUI/ZtMessageNotify.h>

#include <QMutexLocker>

namespace ZtGUI {

template class ZtSingleton<ZtMessageNotify>;

ZtMessageNotify::ZtMessageNotify(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ZtMessageNotify"));
}

void ZtMessageNotify::AddTextNotification(const QString& text)
{
    Add(TextNotification, QString(), text, QString());
}

void ZtMessageNotify::AddPictureNotification(const QString& title, const QString& picturePath)
{
    Add(PictureNotification, title, QString(), picturePath);
}

void ZtMessageNotify::AddRecordNotification(const QString& title, const QString& recordPath)
{
    Add(RecordNotification, title, QString(), recordPath);
}

void ZtMessageNotify::AddFileNotification(const QString& text, const QString& file)
{
    Add(FileNotification, QString(), text, file);
}

QList<ZtMessageNotify::Notification> ZtMessageNotify::Notifications() const
{
    // The copy is made under the lock, so the caller can walk it while other threads add entries.
    QMutexLocker lock(&m_mutex);
    return m_notifications;
}

void ZtMessageNotify::ClearNotifications()
{
    QMutexLocker lock(&m_mutex);
    m_notifications.clear();
}

void ZtMessageNotify::Add(NotificationKind kind, const QString& title, const QString& text,
                          const QString& file)
{
    Notification notification;
    notification.kind = kind;
    notification.title = title;
    notification.text = text;
    notification.file = file;
    notification.time = QDateTime::currentDateTime();
    {
        QMutexLocker lock(&m_mutex);
        m_notifications.append(notification);
        // Dropping from the front removes the oldest entries and keeps the newest
        // kKeptNotifications.
        while (m_notifications.size() > kKeptNotifications)
            m_notifications.removeFirst();
    }
    // Emitted after the lock is released, so a directly connected slot can call Notifications()
    // without waiting for a lock its own thread holds.
    emit SignalNotificationAdded(kind, title, text, file);
}

} // namespace ZtGUI
