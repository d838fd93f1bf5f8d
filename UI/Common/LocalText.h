#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace Orlenta {

/// The one conversion to and from the devices' local 8-bit text (GBK). The process's locale codec
/// is never changed. A text with a character GBK lacks is given in UTF-8 rather than with "?".
QByteArray ToLocal8Bit(const QString& text);
/// ToLocal8Bit(text) as the std::string the platform's records hold.
std::string ToLocal8BitString(const QString& text);
QString FromLocal8Bit(const QByteArray& bytes);
QString FromLocal8Bit(const char* bytes, int size = -1);

/// ToLocal8Bit(text) cut to at most maxBytes without splitting a character.
QByteArray ToLocal8BitLimited(const QString& text, int maxBytes);

} // namespace Orlenta
