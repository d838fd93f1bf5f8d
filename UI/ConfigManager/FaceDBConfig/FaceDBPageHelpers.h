#pragma once

// Helpers that the source files of the library page share.

#include "Common/LocalText.h"
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBConfig/FaceLibraryOutcome.h"

#include <ZtGUI/ZtMessageBox.h>

#include <QString>

#include <string>

namespace Orlenta {
namespace FaceDBPage {

/// The library tab's current operation, which chooses its status text.
enum Operation
{
    OpNone = 0,
    OpQuery = 1,
    OpAdd = 2,
    OpModify = 3,
    OpDeleteOne = 4,
    OpDeleteChecked = 5,
    OpReAbstract = 6,
    OpStopReAbstract = 7,
};

/// The outcome of a failed library request: add (1), modify (2) or delete (3).
inline FaceLibraryOutcome operationFailedOutcome(int operation)
{
    return operation == 1   ? FaceLibraryOutcome::AddFailed
           : operation == 2 ? FaceLibraryOutcome::ModifyFailed
                            : FaceLibraryOutcome::DeleteFailed;
}

inline QString prompt()
{
    return CFaceDatabaseConfig::tr("Prompt");
}

/// A "Prompt" box with the button Yes.
inline void inform(QWidget* parent, const QString& text)
{
    ZtGUI::ZtMessageBox::ShowInformation(parent, prompt(), text, ZtGUI::ZtMessageBox::Yes);
}

/// A "Prompt" question with Yes and No; true for Yes.
inline bool ask(QWidget* parent, const QString& text)
{
    return ZtGUI::ZtMessageBox::ShowInformation(
               parent, prompt(), text, ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No) ==
           ZtGUI::ZtMessageBox::Yes;
}

/// A UTF-8 text of the platform.
inline QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

/// A local 8-bit text of a device.
inline QString localText(const std::string& value)
{
    return FromLocal8Bit(value.data(), static_cast<int>(value.size()));
}

} // namespace FaceDBPage
} // namespace Orlenta
