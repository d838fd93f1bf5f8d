#pragma once

#include <Sim/FaceLibraryStore.h>

#include <QByteArray>

#include <string>

namespace Sim {

/// The simulated devices' face-library file: one whole library (name, flag, bound channels,
/// persons with their photos) sealed with a password. The key is derived from the password and a
/// random salt (PBKDF2-HMAC-SHA256); the content is encrypted and authenticated with AES-256-GCM,
/// so neither the password nor anything it would reveal is kept in the file. A check value of a
/// second derived key tells a wrong password from a damaged file.
class FaceLibraryFile
{
public:
    enum Result
    {
        Ok,
        NotALibraryFile, ///< not ours, cut short, altered, or a version we do not read
        WrongPassword,   ///< the password does not open the file
    };

    /// The sealed file; empty when it cannot be made (an empty password, say).
    static QByteArray Write(const StoredLibrary& library, const std::string& password);
    static Result Read(const QByteArray& file, const std::string& password, StoredLibrary* out);
};

} // namespace Sim
