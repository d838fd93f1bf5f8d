#pragma once

#include <ZtGUI/ZtSingleton.h>

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

namespace ZtGUI {

/// The host's notification area: modules hand it short notices, with a picture, a recording or a
/// file attached; the host shows them in its panel (SignalNotificationAdded). It keeps what it
/// was told, so that a test can read it. Reach it through ZtSingleton<ZtMessageNotify>. Safe to
/// call from any thread; the signal reaches receivers on their own threads.
class ZtMessageNotify : public QObject
{
    Q_OBJECT
public:
    enum NotificationKind
    {
        TextNotification = 1,
        PictureNotification = 2,
        RecordNotification = 3,
        FileNotification = 4,
    };

    struct Notification
    {
        NotificationKind kind = TextNotification;
        QString title;
        QString text;
        QString file; ///< the attached picture, recording or file; empty for a text notice
        QDateTime time;
    };

    explicit ZtMessageNotify(QObject* parent = nullptr);

    void AddTextNotification(const QString& text);
    void AddPictureNotification(const QString& title, const QString& picturePath);
    void AddRecordNotification(const QString& title, const QString& recordPath);
    void AddFileNotification(const QString& text, const QString& file);

    /// What the area was told, oldest first (at most kKeptNotifications).
    QList<Notification> Notifications() const;
    void ClearNotifications();

    static constexpr int kKeptNotifications = 1000;

signals:
    /// kind is a NotificationKind.
    void SignalNotificationAdded(int kind, const QString& title, const QString& text,
                                 const QString& file);

private:
    void Add(NotificationKind kind, const QString& title, const QString& text, const QString& file);

    mutable QMutex m_mutex;
    QList<Notification> m_notifications;
};

extern template class ZtSingleton<ZtMessageNotify>;

} // namespace ZtGUI
