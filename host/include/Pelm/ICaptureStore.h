#pragma once

namespace Pelm {

/// The capture store: captures a port, saves picture files and capture records.
class ICaptureStore
{
public:
    virtual ~ICaptureStore() = default;
};

} // namespace Pelm
