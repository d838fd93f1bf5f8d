#pragma once

#include <Pelm/ILoginUserService.h>

#include <QString>

#include <mutex>

namespace Sim {

/// The simulated login-user service: one operator, whose name tests may change.
class SimLoginUserService : public Pelm::ILoginUserService
{
public:
    int GetCurrentUser(Pelm::LoginUserRecord* out) override;

    void SetOperatorName(const QString& name);
    /// GetCurrentUser fails (-1) while set.
    void SetFailing(bool failing);

private:
    std::mutex m_mutex;
    QString m_name = QStringLiteral("operator");
    bool m_failing = false;
};

} // namespace Sim
