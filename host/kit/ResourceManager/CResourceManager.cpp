#include <ResourceManager/CResourceManager.h>

#include <mutex>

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

} // namespace

int CResourceManager::InsertResource(const char* path, int kind, int alarmType)
{
    if (!path)
        return -1;
    std::lock_guard<std::mutex> lock(registryMutex());
    const int answer = currentFilter() ? currentFilter()(path, kind, alarmType) : 0;
    if (answer == 0)
        ++acceptedCount();
    return answer;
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
