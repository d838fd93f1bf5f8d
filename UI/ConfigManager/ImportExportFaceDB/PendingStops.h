#pragma once

namespace Orlenta {

/// The stop requests of a transfer queue whose confirmations are still to come. The platform's
/// confirmation names no request: the one stop sent to move on to the next task advances the
/// queue; every other stop (the operator's, a retry's, one of a start given up) is counted and its
/// confirmation dropped, so that a late one never ends a task that has just started.
class PendingStops
{
public:
    /// A stop went out whose confirmation moves the queue on.
    void ExpectAdvance() { m_advance = true; }
    /// A stop went out whose confirmation is to be dropped.
    void ExpectStale() { ++m_stale; }
    /// A confirmation still to come no longer moves the queue on.
    void CancelAdvance() { m_advance = false; }
    bool AwaitsAdvance() const { return m_advance; }
    /// A stop was confirmed: true when the queue is to move on. Stale stops are confirmed first.
    bool Confirm();

private:
    int m_stale = 0;
    bool m_advance = false;
};

} // namespace Orlenta
