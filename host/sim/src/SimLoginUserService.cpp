/*
 * Reports one logged-in user with a fixed id and a name that can be changed, or -1 when told to
 * fail or given no record.
 */
#include <Sim/SimLoginUserService.h>

#include <algorithm>
#include <cstring>

namespace Sim {

int SimLoginUserService::GetCurrentUser(Pelm::LoginUserRecord* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!out || m_failing)
        return -1;
    std::memset(out, 0, sizeof *out);
    out->userId = 1;
    const QByteArray name = m_name.toUtf8();
    // Copies at most one byte less than the field holds, so the zero fill above leaves a
    // terminator even after a name that was cut.
    std::memcpy(out->name, name.constData(), std::min(size_t(name.size()), sizeof out->name - 1));
    return 0;
}

void SimLoginUserService::SetOperatorName(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_name = name;
}

void SimLoginUserService::SetFailing(bool failing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failing = failing;
}

} // namespace Sim
