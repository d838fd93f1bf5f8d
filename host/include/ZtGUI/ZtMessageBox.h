#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace ZtGUI {

/// The host's message box: a framed modal box with a title, a text and a row of buttons.
///
/// For tests the box can be scripted: while a script is set no box is shown and each call answers
/// the next scripted answer (0, as for a box closed without a button, once the script runs out).
/// Every box asked for, shown or scripted, is recorded. Use from the GUI thread only.
class ZtMessageBox
{
public:
    /// Button flags; a box answers the flag of the button pressed, 0 when it was closed otherwise.
    enum StandardButton
    {
        Ok = 0x400,
        Cancel = 0x2000,
        Yes = 0x4000,
        No = 0x10000,
    };

    struct ShownBox
    {
        QString title;
        QString text;
        int buttons = 0;
    };

    /// Shows the box modally and answers the flag of the button pressed. buttons: StandardButton
    /// flags; none at all gives an Ok button.
    static int ShowInformation(QWidget* parent, const QString& title, const QString& text,
                               int buttons = Ok);

    /// From now on boxes are not shown; they answer these values in turn.
    static void SetScriptedAnswers(const QList<int>& answers);
    /// Boxes are shown again.
    static void ClearScript();
    static bool IsScripted();

    /// Every box asked for since the last ClearShownBoxes, oldest first.
    static QList<ShownBox> ShownBoxes();
    static void ClearShownBoxes();

    ZtMessageBox() = delete;
};

} // namespace ZtGUI
