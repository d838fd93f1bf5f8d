#pragma once

#include <QJsonObject>

namespace Sim {

/// The "alarms" section of a site file: the face alarms the simulated platform produces for
/// every camera (video channel of an online device) of the site.
/// { "enabled": true, "intervalMs": 4000, "facesPerGroup": 1, "recognitionEvery": 3,
///   "candidates": 3, "strangerEvery": 5, "persons": 12, "platformThreads": 1, "seed": 1 }
struct FaceAlarmSettings
{
    bool enabled = false;     ///< the source starts with the site
    int intervalMs = 4000;    ///< time between two events of one camera
    int facesPerGroup = 1;    ///< face pictures of a detection group (its announced count)
    int recognitionEvery = 3; ///< every n-th event of a camera is a recognition, the cameras
                              ///< staggered so that the first round has some; 0 never
    int candidates = 3;       ///< candidates of a recognition, at most
    int strangerEvery = 5;    ///< every n-th detection is marked a stranger; 0 never
    int persons = 12;         ///< people of the simulated face libraries
    int platformThreads = 1;  ///< platform threads that deliver alarms
    quint32 seed = 1;         ///< the same seed gives the same people and events

    /// Missing or out-of-range fields keep their defaults.
    static FaceAlarmSettings FromJson(const QJsonObject& section);
};

} // namespace Sim
