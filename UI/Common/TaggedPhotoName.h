#pragma once

#include <QString>

namespace Orlenta {

/// The person data a gathered photo's file name carries: the name, then "#S" gender, "#B"
/// birthday, "#N" country, "#P" province, "#C" city, "#T" certificate type, "#M" certificate
/// number and "#R" person id, then ".jpg".
struct TaggedPhotoFields
{
    QString name;
    int gender = 0;           ///< 1 male, 2 female; 0 when a name gives none
    QString birthday;         ///< "yyyy-MM-dd"; empty when a name gives none
    QString country;          ///< as shown; empty leaves "#N" out
    QString province;         ///< empty leaves "#P" out (also when the place is hidden)
    QString city;             ///< empty leaves "#C" out
    int certificateType = -1; ///< 1 identity card, otherwise a passport; -1 when a name gives none
    QString certificateNo;    ///< empty leaves "#M" out
    QString personId;         ///< empty leaves "#R" out
};

/// The file name written for fields, or an empty text when it would not be read back as written
/// or is no plain file name: a field holds "#" before a tag letter, ".", a path character
/// (/ \ : * ? " < > |) or a control character, or the name passes kMaxFileNameBytes.
QString ComposeTaggedPhotoName(const TaggedPhotoFields& fields);

/// Reads a tagged file name back. The country, province and city come as written (the country
/// only when another tag follows it, the city cut to 64 bytes); checking them against the place
/// tables is the caller's.
TaggedPhotoFields ParseTaggedPhotoName(const QString& fileName);

/// Card or operator text made fit for a field of a tagged name: every character that
/// ComposeTaggedPhotoName refuses, and every "#", becomes "_".
QString TaggedFieldText(const QString& text);

} // namespace Orlenta
