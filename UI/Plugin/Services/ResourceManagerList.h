#pragma once

#include <string>
#include <vector>

namespace ZtPluginAPI {
class IAbstractResourceManager;
}

/// The host's resource objects in the order the host handed them over, each at most once. The
/// plug-in object owns the list; everything else borrows its address.
using ResourceManagerList = std::vector<ZtPluginAPI::IAbstractResourceManager*>;

/// Appends resource unless it is already in the list (compared by address); a null pointer is
/// appended like any other. Answers false for a resource that was already there.
bool AddResourceManager(ResourceManagerList* list, ZtPluginAPI::IAbstractResourceManager* resource);

/// The first non-null resource whose GetName() equals name exactly; null when none does.
ZtPluginAPI::IAbstractResourceManager* FindResourceManager(ResourceManagerList* list,
                                                           const std::string& name);

/// Empties to and appends every entry of from, in order.
bool CopyResourceManagers(ResourceManagerList* from, ResourceManagerList* to);
