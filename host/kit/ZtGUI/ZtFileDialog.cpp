/*
 * Wraps the static file dialogs of Qt so that a script can answer them without showing a window.
 * Every call is first recorded and offered to the script; only when none is active does the real
 * dialog open. The script and the record are one static object shared by all callers.
 */
#include <ZtGUI/ZtFileDialog.h>

#include <QFileDialog>

namespace ZtGUI {

namespace {

// The active flag is separate from the choices, because an active script with no choices left
// still answers.
struct Script
{
    bool active = false;
    QStringList choices;
    QList<ZtFileDialog::Request> requests;
};

Script& script()
{
    static Script s;
    return s;
}

/// Records the request; true (with the answer) when the script answers it.
bool scripted(const ZtFileDialog::Request& request, QString* answer)
{
    Script& s = script();
    // Recorded before the check, so real dialogs are listed too; the list grows until
    // ClearRequests.
    s.requests.append(request);
    if (!s.active)
        return false;
    *answer = s.choices.isEmpty() ? QString() : s.choices.takeFirst();
    return true;
}

} // namespace

// A scripted answer returns before selectedFilter is used, so the caller's filter stays as it was.
QString ZtFileDialog::GetSaveFileName(QWidget* parent, const QString& caption,
                                      const QString& proposed, const QString& filter,
                                      QString* selectedFilter)
{
    QString answer;
    if (scripted({SaveFile, caption, proposed, filter}, &answer))
        return answer;
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
}

QString ZtFileDialog::GetOpenFileName(QWidget* parent, const QString& caption,
                                      const QString& proposed, const QString& filter)
{
    QString answer;
    if (scripted({OpenFile, caption, proposed, filter}, &answer))
        return answer;
    return QFileDialog::getOpenFileName(parent, caption, proposed, filter);
}

QString ZtFileDialog::GetExistingDirectory(QWidget* parent, const QString& caption,
                                           const QString& folder)
{
    QString answer;
    if (scripted({ExistingDirectory, caption, folder, QString()}, &answer))
        return answer;
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

// Choices are used up in order, one for each dialog. After the last one the answer is an empty
// string, the same as a cancelled dialog; an empty list therefore cancels every dialog.
void ZtFileDialog::SetScriptedChoices(const QStringList& choices)
{
    script().active = true;
    script().choices = choices;
}

void ZtFileDialog::ClearScript()
{
    // Real dialogs open again from here on. The recorded requests are kept, so they can be read
    // after the script ends.
    script().active = false;
    script().choices.clear();
}

bool ZtFileDialog::IsScripted()
{
    return script().active;
}

QList<ZtFileDialog::Request> ZtFileDialog::Requests()
{
    return script().requests;
}

void ZtFileDialog::ClearRequests()
{
    script().requests.clear();
}

} // namespace ZtGUI
