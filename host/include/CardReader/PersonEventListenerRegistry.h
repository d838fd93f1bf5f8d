#pragma once

#include <CardReader/IPersonEventListener.h>

#include <QMutex>
#include <QVector>
#include <QWaitCondition>

namespace CardReader {

/// The card reader's listeners. Events reach every listener in the order they were added.
class PersonEventListenerRegistry
{
public:
    void AddListener(IPersonEventListener* listener);
    /// Returns once no event is being handed to the listener: afterwards it may be destroyed.
    void RemoveListener(IPersonEventListener* listener);
    /// Hands an event to every listener (the reader's thread).
    void Notify(const PersonIDEvent_t& event);
    int Count() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_idle;
    QVector<IPersonEventListener*> m_listeners;
    IPersonEventListener* m_inCall = nullptr;
};

} // namespace CardReader
