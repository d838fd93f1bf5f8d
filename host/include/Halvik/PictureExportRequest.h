#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Pictures to be copied into a folder (IHalvikIntelligent::ExportFacePictures), answered by
/// message 528.
struct PictureExportRequest
{
    std::string folder;
    std::vector<std::string> pictures;
};

static_assert(offsetof(PictureExportRequest, pictures) == 32);
static_assert(sizeof(PictureExportRequest) == 56);
