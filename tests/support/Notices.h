#pragma once

#include <QString>
#include <QStringList>

namespace ZtGUI {
class ZtMessageNotify;
}

namespace TestSupport {

/// The kit's notification area, which records what the module told it.
ZtGUI::ZtMessageNotify* Notices();
/// The texts of the notifications so far, oldest first.
QStringList NoticeTexts();
/// How many of the notifications so far say text.
int NoticeCount(const QString& text);

} // namespace TestSupport
