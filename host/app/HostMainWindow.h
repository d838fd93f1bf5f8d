#pragma once

#include <QMainWindow>

class QListWidget;

/// The demo host's main window: the plug-in's frame beside the host's notification panel.
class HostMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// The height of the notification panel below the frame.
    static constexpr int kNotificationHeight = 110;

    explicit HostMainWindow(QWidget* parent = nullptr);

    void EmbedFrame(QWidget* frame);
    /// Appends one line to the notification panel.
    void AddNotification(const QString& text);

private:
    /// What a module told the host's notification area (ZtGUI::ZtMessageNotify).
    void OnNotificationAdded(int kind, const QString& title, const QString& text,
                             const QString& file);

    QListWidget* m_notifications = nullptr;
};
