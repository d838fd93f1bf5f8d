#pragma once

#include <QString>

namespace Orlenta {

/// Plays the stranger warning; the preview's default plays the file once with QSound.
class IWarningSound
{
public:
    virtual ~IWarningSound() = default;
    /// Stops what is playing, then plays file once.
    virtual void Play(const QString& file) = 0;
    virtual void Stop() = 0;
};

} // namespace Orlenta
