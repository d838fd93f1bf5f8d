#pragma once

#include <Sim/SyntheticPerson.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>

namespace Sim {

/// One face snapshot a simulated device keeps: who was caught where and when, its attributes and
/// its two pictures (drawn when first asked for when the event did not bring them).
struct SimSnapshot
{
    int64_t device = 0;
    int channel = 0;
    QString cameraName;
    QDateTime time; ///< kept in UTC by the store (local-time arithmetic asks the time zone)
    SyntheticPerson person;
    SyntheticPerson other; ///< the second person of the scene
    int variant = 0;
    int sex = 0;
    int age = 0;
    int glasses = 1; ///< 1 no glasses, 2 glasses
    int expression = 0;
    QByteArray face;
    QByteArray scene;
    /// Where the device keeps the pictures; set by the store.
    std::string facePath;
    std::string scenePath;
};

} // namespace Sim
