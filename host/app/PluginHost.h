#pragma once

#include <QPluginLoader>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace ZtPluginAPI {
class IAbstractResourceManager;
class IClientUIPluginAPI;
class IAbstractWidget;
} // namespace ZtPluginAPI

/// Loads a client UI plug-in by path and drives it in the host's order: name, right code, every
/// resource, CreateUI, CreateWidget, GetWidget. Shutdown destroys the frame before Release.
class PluginHost
{
public:
    explicit PluginHost(const QString& pluginPath);
    ~PluginHost();

    /// Loads the plug-in and checks its metadata; false with an error text on failure.
    bool Load(QString* error);
    /// Drives the plug-in up to its page widget, which the caller embeds.
    QWidget* Start(const std::vector<ZtPluginAPI::IAbstractResourceManager*>& resources,
                   QString* error);
    /// Destroys the frame (if still alive), then releases the plug-in.
    void Shutdown();

    QString PluginName() const { return m_pluginName; }
    QString RightCode() const { return m_rightCode; }
    ZtPluginAPI::IAbstractWidget* WidgetProvider() const { return m_provider; }

private:
    QPluginLoader m_loader;
    ZtPluginAPI::IClientUIPluginAPI* m_plugin = nullptr;
    ZtPluginAPI::IAbstractWidget* m_provider = nullptr;
    QPointer<QWidget> m_frame;
    QString m_pluginName;
    QString m_rightCode;
    bool m_released = false;
};
