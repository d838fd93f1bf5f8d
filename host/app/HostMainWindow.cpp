#include "HostMainWindow.h"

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
    dock->setMinimumWidth(240);
    addDockWidget(Qt::RightDockWidgetArea, dock);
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
