#include <Sim/SimSite.h>

namespace Sim {

SimSite::SimSite(const SiteDescription& description)
    : m_description(description), m_deviceManager(description.devices)
{
    m_lumo.SetDeviceManager(&m_deviceManager);
}

SimSite::~SimSite() = default;

std::vector<ZtPluginAPI::IAbstractResourceManager*> SimSite::Resources()
{
    return {&m_lumo, &m_deviceFunction};
}

} // namespace Sim
