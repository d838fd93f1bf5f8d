/*
 * Reads back the messages held by one shared notification object, so counts include those left by
 * earlier tests.
 */
#include "Notices.h"

#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>

namespace TestSupport {

ZtGUI::ZtMessageNotify* Notices()
{
    return ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance();
}

QStringList NoticeTexts()
{
    QStringList texts;
    for (const auto& notice : Notices()->Notifications())
        texts << notice.text;
    return texts;
}

// Counts whole, case-sensitive matches, not parts of a text.
int NoticeCount(const QString& text)
{
    return NoticeTexts().count(text);
}

} // namespace TestSupport
