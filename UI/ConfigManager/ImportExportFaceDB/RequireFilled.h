#pragma once

#include <ZtGUI/ZtMessageBox.h>

#include <QString>

namespace Orlenta {

/// True for a non-empty value; for an empty one, a "Prompt" box with the button Yes shows
/// missingText and the answer is false.
inline bool RequireFilled(QWidget* parent, const QString& value, const QString& prompt,
                          const QString& missingText)
{
    if (!value.isEmpty())
        return true;
    ZtGUI::ZtMessageBox::ShowInformation(parent, prompt, missingText, ZtGUI::ZtMessageBox::Yes);
    return false;
}

} // namespace Orlenta
