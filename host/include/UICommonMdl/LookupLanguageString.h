#pragma once

#include <QString>

#include <string>

namespace UICommonMdl {

/// The operator's-language form of a text (UTF-8): with translate, the value of the key text in
/// section "String" of the ini file languageFile, at most kLanguageStringLimit characters; the
/// text itself without translate, for an empty file name, a missing key or an empty value, and ""
/// for a null text. The answer is the caller's own copy.
std::string LookupLanguageString(const char* text, bool translate,
                                 const QString& languageFile = QString());

/// The longest value LookupLanguageString hands back, in characters.
constexpr int kLanguageStringLimit = 522;

} // namespace UICommonMdl
