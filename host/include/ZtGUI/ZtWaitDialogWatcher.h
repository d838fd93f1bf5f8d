#pragma once

#include <ZtGUI/ZtSingleton.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>

namespace ZtGUI {

class ZtWaitDialog;

/// Knows the wait dialogs that are up, and the limit that waits use. Reach it through
/// ZtSingleton<ZtWaitDialogWatcher>. A test shortens every wait with SetLimitOverride; waiting
/// code asks Limit() for the limit to apply.
class ZtWaitDialogWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ZtWaitDialogWatcher(QObject* parent = nullptr);

    /// ownerLimitMs, or the override when one is set and shorter. Safe from any thread.
    int Limit(int ownerLimitMs) const;
    /// 0 removes the override.
    void SetLimitOverride(int limitMs);
    int LimitOverride() const { return m_limitOverride; }

    /// The wait dialog shown last that is still up, or null.
    ZtWaitDialog* CurrentDialog() const;
    int OpenDialogCount() const;
    /// How many wait dialogs were shown since the watcher was made.
    int ShownCount() const { return m_shownCount; }

signals:
    void SignalDialogShown();
    void SignalDialogHidden();

private:
    friend class ZtWaitDialog;
    void DialogShown(ZtWaitDialog* dialog);
    void DialogHidden(ZtWaitDialog* dialog);

    std::atomic<int> m_limitOverride{0};
    QList<QPointer<ZtWaitDialog>> m_open;
    int m_shownCount = 0;
};

extern template class ZtSingleton<ZtWaitDialogWatcher>;

} // namespace ZtGUI
