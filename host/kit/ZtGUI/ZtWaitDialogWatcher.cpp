/*
 * Keeps track of the open wait dialogs in the order they were shown, and signals when one appears
 * or goes. The dialogs report themselves through DialogShown and DialogHidden. The list holds
 * QPointers, which become null when a dialog is deleted, so readers skip null entries. It also
 * holds an override that can shorten the time limits of callers.
 */
#include <ZtGUI/ZtWaitDialog.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <algorithm>

namespace ZtGUI {

template class ZtSingleton<ZtWaitDialogWatcher>;

ZtWaitDialogWatcher::ZtWaitDialogWatcher(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ZtWaitDialogWatcher"));
}

int ZtWaitDialogWatcher::Limit(int ownerLimitMs) const
{
    // An override can only shorten: 500 turns an owner's 2000 into 500, while 5000 leaves it at
    // 2000. Zero means no override.
    const int shortened = m_limitOverride.load();
    return shortened > 0 ? std::min(shortened, ownerLimitMs) : ownerLimitMs;
}

void ZtWaitDialogWatcher::SetLimitOverride(int limitMs)
{
    // A negative value is stored as 0, which switches the override off.
    m_limitOverride = std::max(0, limitMs);
}

ZtWaitDialog* ZtWaitDialogWatcher::CurrentDialog() const
{
    // Searched from the back, so the dialog shown last wins.
    for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

int ZtWaitDialogWatcher::OpenDialogCount() const
{
    return int(std::count_if(m_open.cbegin(), m_open.cend(),
                             [](const QPointer<ZtWaitDialog>& d) { return !d.isNull(); }));
}

void ZtWaitDialogWatcher::DialogShown(ZtWaitDialog* dialog)
{
    // A dialog shown again without being hidden in between is neither listed nor counted twice.
    if (m_open.contains(dialog))
        return;
    m_open.append(dialog);
    ++m_shownCount;
    emit SignalDialogShown();
}

void ZtWaitDialogWatcher::DialogHidden(ZtWaitDialog* dialog)
{
    const int before = m_open.size();
    m_open.removeAll(dialog);
    // Entries of deleted dialogs go as well. However many are removed, one signal is sent, and
    // none if the list stays the same.
    m_open.removeAll(QPointer<ZtWaitDialog>());
    if (m_open.size() != before)
        emit SignalDialogHidden();
}

} // namespace ZtGUI
