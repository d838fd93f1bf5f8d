#include "ConfigManager/PersonInfoManager/RegisterBatch.h"

void RegisterBatch::Start(const QVector<Person_info>& persons)
{
    m_persons = persons;
    m_outcomes = QVector<Outcome>(persons.size(), Waiting);
    m_waiting.clear();
    m_successes = 0;
    m_failures = 0;
}

void RegisterBatch::Sent(quint64 token, int index)
{
    if (index >= 0 && index < m_persons.size() && m_outcomes.at(index) == Waiting)
        m_waiting.insert(token, index);
}

void RegisterBatch::end(int index, Outcome outcome)
{
    if (index < 0 || index >= m_persons.size() || m_outcomes.at(index) != Waiting)
        return;
    m_outcomes[index] = outcome;
    (outcome == Succeeded ? m_successes : m_failures) += 1;
}

void RegisterBatch::Refused(int index)
{
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if (it.value() == index) {
            m_waiting.erase(it);
            break;
        }
    }
    end(index, Failed);
}

bool RegisterBatch::Answered(quint64 token, int result)
{
    const auto it = m_waiting.find(token);
    if (it == m_waiting.end())
        return false;
    const int index = it.value();
    m_waiting.erase(it);
    end(index, result == 0 ? Succeeded : Failed);
    return true;
}

void RegisterBatch::FailUnsent()
{
    QVector<bool> sent(m_persons.size(), false);
    for (int index : qAsConst(m_waiting))
        sent[index] = true;
    for (int i = 0; i < m_persons.size(); ++i) {
        if (!sent.at(i))
            end(i, Failed);
    }
}

QList<quint64> RegisterBatch::Expire()
{
    const QList<quint64> tokens = m_waiting.keys();
    for (int index : qAsConst(m_waiting))
        end(index, Failed);
    m_waiting.clear();
    FailUnsent();
    return tokens;
}

int RegisterBatch::Percent() const
{
    return m_persons.isEmpty() ? 100 : (m_successes + m_failures) * 100 / m_persons.size();
}

QVector<Person_info> RegisterBatch::FailedPersons() const
{
    QVector<Person_info> failed;
    for (int i = 0; i < m_persons.size(); ++i) {
        if (m_outcomes.at(i) == Failed)
            failed.append(m_persons.at(i));
    }
    return failed;
}
