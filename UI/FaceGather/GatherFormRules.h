#pragma once

#include <QString>

namespace Orlenta {

/// The most gathered persons the table takes.
const int kMaxGatheredPersons = 10000;
/// The longest name, in bytes of the local 8-bit text.
const int kMaxGatherNameBytes = 32;

/// The pages of count rows at perPage a page; an empty (or unreadable) table has one page.
int GatherPageCount(int count, int perPage);

/// The person id field's text after a change: an unsigned decimal number; 4294967295 or more
/// becomes 4294967294, 0 an empty field, leading zeros drop. Other texts stay as they are.
QString NormalizePersonIdText(const QString& text);

/// The characters the name field refuses (path characters, and "." and "#", which would not
/// read back from the photo's file name).
QString RefusedNameCharacters();

} // namespace Orlenta
