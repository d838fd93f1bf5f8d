#include "PluginHost.h"

#include <ZtPluginAPI/IAbstractUI.h>
#include <ZtPluginAPI/IAbstractWidget.h>
#include <ZtPluginAPI/IClientUIPluginAPI.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

PluginHost::PluginHost(const QString& pluginPath) : m_loader(pluginPath) {}

PluginHost::~PluginHost()
{
    Shutdown();
}

bool PluginHost::Load(QString* error)
{
    const QJsonObject meta = m_loader.metaData();
    if (meta.isEmpty()) {
        *error = QStringLiteral("no plug-in metadata in %1: %2")
                     .arg(m_loader.fileName(), m_loader.errorString());
        return false;
    }
    const QJsonArray keys = meta.value("MetaData").toObject().value("Keys").toArray();
    if (meta.value("className").toString() != QLatin1String("COrlentaPlugin") ||
        !keys.contains(QStringLiteral("Orlenta"))) {
        *error = QStringLiteral("unexpected plug-in metadata in %1").arg(m_loader.fileName());
        return false;
    }
    QObject* instance = m_loader.instance();
    m_plugin = qobject_cast<ZtPluginAPI::IClientUIPluginAPI*>(instance);
    if (!m_plugin) {
        *error = QStringLiteral("%1 is not a client UI plug-in: %2")
                     .arg(m_loader.fileName(), m_loader.errorString());
        return false;
    }
    return true;
}

QWidget* PluginHost::Start(const std::vector<ZtPluginAPI::IAbstractResourceManager*>& resources,
                           QString* error)
{
    m_pluginName = QString::fromStdString(m_plugin->GetPluginName());
    m_rightCode = QString::fromStdString(m_plugin->GetRightCode());
    for (auto* resource : resources)
        m_plugin->AddResourceManager(resource);
    ZtPluginAPI::IAbstractUI* ui = m_plugin->CreateUI();
    m_provider = ui ? ui->CreateWidget() : nullptr;
    if (!m_provider) {
        *error = QStringLiteral("the plug-in created no widget provider");
        return nullptr;
    }
    m_frame = m_provider->GetWidget();
    if (!m_frame)
        *error = QStringLiteral("the plug-in created no page widget");
    return m_frame;
}

void PluginHost::Shutdown()
{
    if (m_released || !m_plugin)
        return;
    delete m_frame.data();
    m_plugin->Release();
    m_released = true;
}
