#pragma once

#include <cstddef>
#include <string>

/// A picture of a device to be stored as a local file (IHalvikIntelligent::DownloadPicture),
/// echoed by message 527.
struct PictureDownloadRequest
{
    std::string devicePath;
    std::string localPath; ///< the file system's encoding
};

static_assert(offsetof(PictureDownloadRequest, localPath) == 32);
static_assert(sizeof(PictureDownloadRequest) == 64);
