#pragma once

namespace Pelm {

/// What a live stream can be opened into: the render service, or the local-recording service in
/// its place. Carries no operations of its own; the live-stream client tells the two apart.
class IStreamTarget
{
protected:
    ~IStreamTarget() = default;
};

} // namespace Pelm
