#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

#include <string>

class QWidget;

namespace ZtPluginAPI {

/// A widget provider: the page widget a plug-in shows, with the captions and icons the host uses.
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;
    virtual std::string GetName() = 0;
    virtual QWidget* GetWidget() = 0;
    virtual QString GetTitle() = 0;
    virtual QIcon GetTitleIcon() = 0;
    virtual QString GetDetail() = 0;
    virtual QString GetTabName() = 0;
    virtual QIcon GetTabIcon() = 0;
    virtual QString GetMenuName() = 0;
    virtual QIcon GetMenuIcon() = 0;
    virtual QVariant GetExtraData() = 0;
    virtual bool ReservedQuery11() = 0;
};

} // namespace ZtPluginAPI

#define ZtPluginAPI_IAbstractWidget_iid "ZtPluginAPI::IAbstractWidget"
Q_DECLARE_INTERFACE(ZtPluginAPI::IAbstractWidget, ZtPluginAPI_IAbstractWidget_iid)
