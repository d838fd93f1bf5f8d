#pragma once

#include <QByteArray>

namespace Orlenta {

/// One captured picture: the host's kind (not interpreted), its format (0 BMP, 1 JPEG, 2 TIFF)
/// and a private copy of its bytes.
struct CapturedPicture
{
    int kind = 1;
    int format = 1;
    QByteArray bytes;

    /// A capture result with no bytes or whose first byte is 0 is not a picture.
    bool IsValid() const { return !bytes.isEmpty() && bytes.at(0) != 0; }
};

} // namespace Orlenta
