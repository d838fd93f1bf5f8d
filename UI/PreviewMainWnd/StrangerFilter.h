#pragma once

#include <QString>

namespace Orlenta {

/// What the preview's stranger switch does to a live snapshot.
struct StrangerFilter
{
    /// With the switch on only strangers are listed; off, every snapshot is.
    static bool Shows(bool switchOn, bool stranger) { return !switchOn || stranger; }
    /// Whether the snapshot sounds the warning.
    static bool Sounds(bool switchOn, bool stranger) { return switchOn && stranger; }
    /// The warning of a language (1 English, 2 Chinese); empty for any other.
    static QString SoundFile(int language);
};

} // namespace Orlenta
