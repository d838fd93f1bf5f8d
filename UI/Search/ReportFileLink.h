#pragma once

#include <QString>

#include <string>

namespace Orlenta {

/// A report's link to a picture file: "file:///" and the file's absolute path (a relative stored
/// path is taken from the working folder, as the store takes it), which a spreadsheet opens from
/// wherever the report lies. An empty path gives "file:///".
QString ReportFileLink(const std::string& storedPath);

} // namespace Orlenta
