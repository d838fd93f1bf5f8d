#pragma once

#include <CardReader/PersonIDEvent_t.h>

namespace CardReader {

/// Receives the card reader's events, on the reader's own thread.
class IPersonEventListener
{
public:
    virtual int OnPersonEvent(const PersonIDEvent_t& event) = 0;

protected:
    ~IPersonEventListener() = default;
};

} // namespace CardReader
