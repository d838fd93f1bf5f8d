#pragma once

#include <QString>

#include <string>

namespace Orlenta {

/// The longest name, in bytes of the file system's encoding, that one path component may have.
const int kMaxFileNameBytes = 255;

/// Makes a name from outside (device, channel, library id, UID, person, card data) safe as one
/// path component: each of / \ : * ? " < > | becomes "_", control characters become "_", and an
/// empty name, "." or ".." becomes "_". A name longer than kMaxFileNameBytes is cut between two
/// characters and ends in "~" and a digest of the whole name, so two long names that begin alike
/// still differ.
QString SafeFileName(const QString& name);

/// The longest start of text whose UTF-8 form has at most maxBytes bytes, cut between two code
/// points (a surrogate pair is never split). One pass over the text.
QString CutUtf8(const QString& text, int maxBytes);

/// folder + "/" + SafeFileName(name), or an empty text when the result would not lie inside
/// folder.
QString SafeChildPath(const QString& folder, const QString& name);

/// True when path lies inside folder (after resolving "." and ".." parts; no file access). Both
/// are ordinary paths: relative ones are taken from the working folder.
bool IsPathInside(const QString& folder, const QString& path);

/// True when the place path names lies inside the real place of folder once every symbolic link
/// is resolved: the check made before a file is written. A path that does not exist yet is judged
/// by its parent folder; a link that points nowhere counts as leaving. Relative paths are taken
/// from the working folder, as for IsPathInside.
bool IsRealPathInside(const QString& folder, const QString& path);

/// True when child, a path made by SafeChildPath(folder, name), is a folder that lies inside the
/// real place of folder, as IsRealPathInside judges it. The check made for every alarm: a plain
/// folder (no link) under a folder path without ".." parts costs one file-system call; anything
/// else takes the full check.
bool IsRealChildFolderInside(const QString& folder, const QString& child);

/// A path as it is stored or handed on as bytes: the file system's own encoding.
std::string StoredPath(const QString& path);
/// The path that stored bytes of StoredPath name.
QString PathFromStored(const std::string& stored);

} // namespace Orlenta
