#include <ResourceManager/CResourceManager.h>

#include <mutex>
#include <set>

namespace ResourceManager {
namespace {

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

CResourceManager::InsertFilter& currentFilter()
{
    static CResourceManager::InsertFilter filter;
    return filter;
}

long long& acceptedCount()
{
    static long long count = 0;
    return count;
}

std::multiset<std::string>& registered()
{
    static std::multiset<std::string> paths;
    return paths;
}

} // namespace

int CResourceManager::InsertResource(const char* path, int kind, int alarmType)
{
    if (!path)
        return -1;
    std::lock_guard<std::mutex> lock(registryMutex());
    const int answer = currentFilter() ? currentFilter()(path, kind, alarmType) : 0;
    if (answer == 0) {
        ++acceptedCount();
        registered().insert(path);
    }
    return answer;
}

int CResourceManager::RemoveResource(const char* path)
{
    if (!path)
        return -1;
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = registered().find(path);
    if (it == registered().end())
        return -1;
    registered().erase(it);
    return 0;
}

std::vector<std::string> CResourceManager::RegisteredPaths()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    return {registered().begin(), registered().end()};
}

CResourceManager::InsertFilter CResourceManager::SetInsertFilter(InsertFilter filter)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    InsertFilter previous = std::move(currentFilter());
    currentFilter() = std::move(filter);
    return previous;
}

long long CResourceManager::AcceptedCount()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    return acceptedCount();
}

} // namespace ResourceManager
