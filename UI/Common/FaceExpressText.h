#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <string>

/// The FACE_EXPRESS text of the first count codes (at most 32): each code "%02d", every one
/// preceded by "+" when there are two or more ("+05+10"), a single one without ("05"), none "".
std::string FormatFaceExpress(const int32_t* codes, int count);

/// Whether a feature code names glasses (1 glasses, 10 no glasses, 14 sunglasses); the other
/// codes 1 to 14 are expressions.
bool IsGlassesCode(int code);

/// The codes of a FACE_EXPRESS text in order: split at "+" (empty parts kept), each part read as
/// a decimal number, 0 for a part that is not one. "+05+10" gives 0, 5, 10.
QList<int> ParseFaceExpress(const QString& text);
