#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

/// What becomes of a dialog that the action of WhenModal leaves open.
enum class LeftOpen
{
    RejectOnFailure, ///< rejected when a check inside the action failed
    Reject,          ///< always rejected
};

/// Runs action on the first modal dialog of type T that match accepts, once it is up. A dialog
/// left open as leftOpen says is rejected, so that a failed check ends the test instead of
/// leaving it waiting for ever in the dialog's loop.
template <typename T>
void WhenModal(std::function<bool(T*)> match, std::function<void(T*)> action, LeftOpen leftOpen)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, match, action, leftOpen] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !match(dialog))
            return;
        timer->stop();
        timer->deleteLater();
        const QPointer<T> guard(dialog);
        action(dialog);
        const bool reject = leftOpen == LeftOpen::Reject || QTest::currentTestFailed();
        if (reject && guard && guard->isVisible())
            guard->reject();
    });
    timer->start();
}

/// Runs action on the first modal dialog of type T once it is up.
template <typename T>
void WhenModal(std::function<void(T*)> action, LeftOpen leftOpen = LeftOpen::RejectOnFailure)
{
    WhenModal<T>([](T*) { return true; }, std::move(action), leftOpen);
}

/// Runs action on the first modal dialog of type T that inherits className once it is up: how a
/// host reaches a plug-in's dialogs, whose classes it does not link.
template <typename T> void WhenModal(const char* className, std::function<void(T*)> action)
{
    WhenModal<T>([className](T* dialog) { return dialog->inherits(className); }, std::move(action),
                 LeftOpen::RejectOnFailure);
}

} // namespace TestSupport
