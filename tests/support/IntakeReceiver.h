#pragma once

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"

#include <QList>
#include <QObject>
#include <QString>

namespace TestSupport {

/// Receives the face intake's signals on the main thread, as the preview does, and notes whether
/// any came on another thread.
class IntakeReceiver : public QObject
{
    Q_OBJECT
public:
    struct Snapshot
    {
        QString path;
        FaceData_info record;
    };

    /// Connects to the intake's snapshot and recognition signals.
    template <typename Intake> void Listen(Intake* intake)
    {
        connect(intake, &Intake::sgnTransPic, this, &IntakeReceiver::OnTransPic);
        connect(intake, &Intake::sgnTranRecogPics, this, &IntakeReceiver::OnTranRecogPics);
    }

    QList<Snapshot> snapshots;
    QList<RecogInfo_e> matches;
    bool offMainThread = false;

public slots:
    void OnTransPic(QString path, FaceData_info record);
    void OnTranRecogPics(RecogInfo_e match);
};

} // namespace TestSupport
