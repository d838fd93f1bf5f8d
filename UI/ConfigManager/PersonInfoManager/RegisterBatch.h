#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QHash>
#include <QList>
#include <QVector>

/// The bookkeeping of one registration run on the owner's thread: which person each request is
/// for, which ended how, the counts and the failed persons with every field as given.
class RegisterBatch
{
public:
    enum Outcome
    {
        Waiting,
        Succeeded,
        Failed
    };

    void Start(const QVector<Person_info>& persons);
    /// The request of persons[index] went out under that token.
    void Sent(quint64 token, int index);
    /// The platform refused the request of persons[index]: a failure at once.
    void Refused(int index);
    /// The answer to a request; false when the token is no request of this run that is still
    /// waiting (then nothing changes).
    bool Answered(quint64 token, int result);
    /// The sending ended: every person whose request never went out ends as failed.
    void FailUnsent();
    /// Every request still waiting ends as failed; answers their tokens.
    QList<quint64> Expire();

    int Total() const { return m_persons.size(); }
    int Successes() const { return m_successes; }
    int Failures() const { return m_failures; }
    int Percent() const;
    bool IsFinished() const { return m_successes + m_failures == m_persons.size(); }
    Outcome OutcomeOf(int index) const { return m_outcomes.value(index, Waiting); }
    /// The persons whose registration failed, in list order.
    QVector<Person_info> FailedPersons() const;

private:
    void end(int index, Outcome outcome);

    QVector<Person_info> m_persons;
    QVector<Outcome> m_outcomes;
    QHash<quint64, int> m_waiting; ///< token -> index
    int m_successes = 0;
    int m_failures = 0;
};
