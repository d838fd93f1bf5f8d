#pragma once

#include "Common/RunWithWaitDialogState.h"

#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtWaitDialog.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>

namespace Orlenta {

/// Runs owner->*task on the global thread pool while a modal wait dialog (parent: parent) is up,
/// and closes the dialog when the task returns; answers the dialog's exec() result. Call it on the
/// main thread; the owner's queued answers are handled inside the dialog's event loop.
///
/// Owner provides `RunWithWaitDialogState& WaitState()`; its task is expected to wait with
/// WaitState().Poll(limit). The task runs only while the owner lives (see
/// RunWithWaitDialogState), so the owner may go while the dialog is closed early and its task
/// still waits.
template <typename Owner>
int RunWithWaitDialog(Owner* owner, void (Owner::*task)(), QWidget* parent)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance();
    ZtGUI::ZtWaitDialog dialog(parent);
    std::unique_ptr<QFutureWatcher<void>> watcher(new QFutureWatcher<void>());
    QObject::connect(watcher.get(), &QFutureWatcher<void>::finished, &dialog,
                     &ZtGUI::ZtWaitDialog::OnStopWaitImmediately);
    const std::function<void()> guarded =
        owner->WaitState().Guard([owner, task] { (owner->*task)(); });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), guarded));
    const int result = dialog.exec();
    watcher.reset();
    return result;
}

} // namespace Orlenta
