#include "Common/CRequestLedger.h"

#include <algorithm>
#include <atomic>

namespace Orlenta {

namespace {

// One counter for the process: a token names one request of one owner, and no other.
std::atomic<uint64_t> g_nextToken{1};

} // namespace

CRequestLedger::Token CRequestLedger::Add(int64_t device, uint32_t family, int64_t handle)
{
    const Token token = g_nextToken.fetch_add(1);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back({token, device, family, handle, {}});
    return token;
}

CRequestLedger::Token CRequestLedger::AddKeyed(int64_t device, uint32_t family, std::string key)
{
    const Token token = g_nextToken.fetch_add(1);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back({token, device, family, kNoHandle, std::move(key)});
    return token;
}

bool CRequestLedger::SetHandle(Token token, int64_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Entry& entry : m_entries) {
        if (entry.token == token) {
            entry.handle = handle;
            return true;
        }
    }
    return false;
}

bool CRequestLedger::Remove(Token token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [token](const Entry& e) { return e.token == token; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

int CRequestLedger::RemoveFamily(uint32_t family, int64_t device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) {
                                       return e.family == family &&
                                              (device == kNoDevice || e.device == device);
                                   }),
                    m_entries.end());
    return int(before - m_entries.size());
}

void CRequestLedger::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

bool CRequestLedger::IsPending(Token token) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [token](const Entry& e) { return e.token == token; });
}

int CRequestLedger::PendingCount(uint32_t family) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (family == 0)
        return int(m_entries.size());
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [family](const Entry& e) { return e.family == family; }));
}

std::vector<CRequestLedger::Entry>::const_iterator
CRequestLedger::FindLocked(Token token, int64_t device, uint32_t family) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.token == token && e.device == device && e.family == family;
    });
}

std::vector<CRequestLedger::Entry>::const_iterator
CRequestLedger::OldestLocked(int64_t device, uint32_t family) const
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& e) { return e.device == device && e.family == family; });
}

CRequestLedger::Token CRequestLedger::MatchToken(Token token, int64_t device, uint32_t family) const
{
    if (token == 0)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = FindLocked(token, device, family);
    return it == m_entries.end() ? 0 : it->token;
}

CRequestLedger::Token CRequestLedger::MatchHandle(int64_t device, uint32_t family,
                                                  int64_t handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.device == device && e.family == family && e.handle == handle &&
               handle != kNoHandle;
    });
    return it == m_entries.end() ? 0 : it->token;
}

CRequestLedger::Token CRequestLedger::MatchOldest(int64_t device, uint32_t family) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = OldestLocked(device, family);
    return it == m_entries.end() ? 0 : it->token;
}

CRequestLedger::Token CRequestLedger::TakeToken(Token token, int64_t device, uint32_t family)
{
    if (token == 0)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = FindLocked(token, device, family);
    if (it == m_entries.end())
        return 0;
    m_entries.erase(it);
    return token;
}

CRequestLedger::Token CRequestLedger::TakeOldest(int64_t device, uint32_t family)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = OldestLocked(device, family);
    if (it == m_entries.end())
        return 0;
    const Token token = it->token;
    m_entries.erase(it);
    return token;
}

CRequestLedger::Token CRequestLedger::TakeKey(int64_t device, uint32_t family,
                                              const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.device == device && e.family == family && !e.key.empty() && e.key == key;
    });
    if (it == m_entries.end())
        return 0;
    const Token token = it->token;
    m_entries.erase(it);
    return token;
}

void CRequestLedger::Drop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_dropped;
}

CRequestLedger::Token CRequestLedger::KeepOrDrop(Token matched)
{
    if (!matched)
        Drop();
    return matched;
}

uint64_t CRequestLedger::Dropped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped;
}

void* CRequestLedger::ToUser(Token token)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(token));
}

CRequestLedger::Token CRequestLedger::FromUser(const void* user)
{
    return static_cast<Token>(reinterpret_cast<uintptr_t>(user));
}

} // namespace Orlenta
