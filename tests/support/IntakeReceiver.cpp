/*
 * Stores each received record in arrival order for a test to inspect.
 */
#include "IntakeReceiver.h"

#include <QCoreApplication>
#include <QThread>

namespace TestSupport {

void IntakeReceiver::OnTransPic(QString path, FaceData_info record)
{
    // Or-ing keeps the flag set once any signal came on another thread.
    offMainThread |= QThread::currentThread() != qApp->thread();
    snapshots.append({path, record});
}

void IntakeReceiver::OnTranRecogPics(RecogInfo_e match)
{
    offMainThread |= QThread::currentThread() != qApp->thread();
    matches.append(match);
}

} // namespace TestSupport
