#pragma once

#include <QString>

namespace CardReader {

/// The device driver behind the card reader: it connects to the reader and reports its events
/// through OrvoPersonIDReader::Deliver, on a thread of its own.
class IPersonIDDriver
{
public:
    virtual ~IPersonIDDriver() = default;
    /// Connects to the reader at that address; 0 once the request is under way.
    virtual int Connect(const QString& address, int port, const QString& user,
                        const QString& password) = 0;
};

} // namespace CardReader
