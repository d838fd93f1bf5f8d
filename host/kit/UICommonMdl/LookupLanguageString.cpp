/*
 * Translates a text by using it as the key in the "String" section of a language file, and falls
 * back to the text itself when there is no value.
 */
#include <UICommonMdl/CIniFile.h>
#include <UICommonMdl/LookupLanguageString.h>

namespace UICommonMdl {

std::string LookupLanguageString(const char* text, bool translate, const QString& languageFile)
{
    if (!text)
        return std::string();
    if (!translate || languageFile.isEmpty())
        return text;
    const QString value = CIniFile(languageFile)
                              .ReadValue(QStringLiteral("String"), QString::fromUtf8(text))
                              .toString();
    if (value.isEmpty())
        return text;
    // The limit counts UTF-16 units before the conversion, so the UTF-8 result can hold more bytes
    // than that.
    return value.left(kLanguageStringLimit).toStdString();
}

} // namespace UICommonMdl
