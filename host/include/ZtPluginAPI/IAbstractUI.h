#pragma once

#include <string>

namespace ZtPluginAPI {

class IAbstractWidget;

/// A plug-in's UI object: it creates and finds the plug-in's widget providers.
class IAbstractUI
{
public:
    virtual ~IAbstractUI() = default;
    virtual IAbstractWidget* CreateWidget() = 0;
    virtual IAbstractWidget* FindWidget(const std::string& name) = 0;
};

} // namespace ZtPluginAPI
