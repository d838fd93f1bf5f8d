#include "HostMainWindow.h"

#include <ZtGUI/ZtMessageNotify.h>

#include <QDateTime>
#include <QDockWidget>
#include <QListWidget>

HostMainWindow::HostMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Orlenta demo host"));
    resize(1280, 760);
    auto* dock = new QDockWidget(tr("Notifications"), this);
    dock->setObjectName(QStringLiteral("notificationDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_notifications = new QListWidget(dock);
    m_notifications->setObjectName(QStringLiteral("notificationPanel"));
    m_notifications->setWordWrap(true);
    dock->setWidget(m_notifications);
    // Below the frame, so that the module has the window's whole width, as in a host whose
    // notifications pop up over it.
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    resizeDocks({dock}, {kNotificationHeight}, Qt::Vertical);
    connect(ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance(),
            &ZtGUI::ZtMessageNotify::SignalNotificationAdded, this,
            &HostMainWindow::OnNotificationAdded);
}

void HostMainWindow::EmbedFrame(QWidget* frame)
{
    setCentralWidget(frame);
}

void HostMainWindow::AddNotification(const QString& text)
{
    m_notifications->addItem(
        QStringLiteral("%1  %2").arg(QTime::currentTime().toString("HH:mm:ss"), text));
    m_notifications->scrollToBottom();
}

void HostMainWindow::OnNotificationAdded(int kind, const QString& title, const QString& text,
                                         const QString& file)
{
    switch (kind) {
    case ZtGUI::ZtMessageNotify::PictureNotification:
    case ZtGUI::ZtMessageNotify::RecordNotification:
        AddNotification(QStringLiteral("%1: %2").arg(title, file));
        break;
    case ZtGUI::ZtMessageNotify::FileNotification:
        AddNotification(QStringLiteral("%1 (%2)").arg(text, file));
        break;
    default:
        AddNotification(text);
        break;
    }
}
