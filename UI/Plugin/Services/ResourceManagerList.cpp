#include "Plugin/Services/ResourceManagerList.h"

#include <ZtPluginAPI/IAbstractResourceManager.h>

#include <algorithm>

bool AddResourceManager(ResourceManagerList* list, ZtPluginAPI::IAbstractResourceManager* resource)
{
    if (!list || std::find(list->begin(), list->end(), resource) != list->end())
        return false;
    list->push_back(resource);
    return true;
}

ZtPluginAPI::IAbstractResourceManager* FindResourceManager(ResourceManagerList* list,
                                                           const std::string& name)
{
    if (!list)
        return nullptr;
    for (auto* resource : *list) {
        if (resource && resource->GetName() == name)
            return resource;
    }
    return nullptr;
}

bool CopyResourceManagers(ResourceManagerList* from, ResourceManagerList* to)
{
    if (!from || !to)
        return false;
    *to = *from;
    return true;
}
