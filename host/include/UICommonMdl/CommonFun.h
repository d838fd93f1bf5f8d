#pragma once

#include <QString>

class QWidget;

namespace UICommonMdl {

/// Skin and style helpers of the host's common UI module. Skin files lie under the working
/// folder: "./Skin/<skin>/<sub-folder>/<file>".
class CommonFun
{
public:
    /// The current skin's name ("DustyBlue" unless the host chose another).
    static QString GetCurrnetSkin();
    static void SetCurrentSkin(const QString& skin);

    /// "./Skin/<current skin>/<subFolder>/<fileName>".
    static QString GetSkinPath(const QString& subFolder, const QString& fileName);
    /// "./Skin/<skin>/<subFolder>/<fileName>" for a named skin (the default skin, a theme).
    static QString GetSkinPath(const QString& skin, const QString& subFolder,
                               const QString& fileName);

    /// Applies the host style sheet of a module to a widget: the file
    /// "./Skin/<skin>/<module>/<subModule>.qss" (sheetName, when given, names the file instead of
    /// subModule). A missing file leaves the widget's style as it is. Answers whether a sheet was
    /// applied.
    static bool SetStyleSheet(QWidget* widget, const QString& module, const QString& sheetName,
                              const QString& subModule);

    /// The longest prefix of text whose local 8-bit (GBK) form takes at most maxBytes bytes; a
    /// character is never split.
    static QString GetLocal8BitValidByteLenString(const QString& text, int maxBytes);
    /// The longest prefix of text whose UTF-8 form takes at most maxBytes bytes; a character (a
    /// surrogate pair included) is never split.
    static QString GetUtf8ValidByteLenString(const QString& text, int maxBytes);
};

} // namespace UICommonMdl
