#include "ConfigManager/FaceDBParts/LibraryNameValidator.h"

namespace Orlenta {

LibraryNameValidator::LibraryNameValidator(QObject* parent)
    : QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[A-Za-z0-9 ._!@()\\[\\]{};',=+&^%~`\\-"
                                            "\\x{0370}-\\x{9FA5}]*")),
          parent)
{
}

} // namespace Orlenta
