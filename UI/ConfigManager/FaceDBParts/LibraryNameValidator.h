#pragma once

#include <QRegularExpressionValidator>

namespace Orlenta {

/// The characters a face library's name may hold: ASCII letters and digits, the space, the marks
/// . _ ! @ ( ) [ ] { } ; ' , = + & ^ % ~ ` - and the characters from U+0370 to U+9FA5.
class LibraryNameValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    explicit LibraryNameValidator(QObject* parent = nullptr);
};

} // namespace Orlenta
