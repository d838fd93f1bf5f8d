#pragma once

#include <Halvik/HalvikCBMessage.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace TestSupport {

/// The answers a platform delivered to one callback: each message copied into the test's own
/// Answer record on the platform's thread, read on the test's. Of() reads the record's `type`.
template <typename Answer> class AnswerLog
{
public:
    /// The platform callback that keeps Copy(message) in the log given as its user data; the
    /// message is copied before the callback returns, as the platform may reuse it after.
    template <Answer (*Copy)(const Halvik::HalvikCBMessage*)>
    static int Keep(int, const Halvik::HalvikCBMessage* message, void* user)
    {
        static_cast<AnswerLog*>(user)->Add(Copy(message));
        return 0;
    }

    void Add(Answer answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }

    /// The answers so far, in the order they came.
    std::vector<Answer> All() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answers;
    }

    int Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_answers.size());
    }

    /// The answers of that message type so far, in the order they came.
    std::vector<Answer> Of(uint32_t type) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Answer> out;
        for (const Answer& answer : m_answers) {
            if (answer.type == type)
                out.push_back(answer);
        }
        return out;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Answer> m_answers;
};

} // namespace TestSupport
