#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZtGUI {

/// The host's file choosers (save file, open file, folder).
///
/// For tests the choices can be scripted: while a script is set no dialog is shown and each call
/// answers the next scripted choice ("" as for a cancelled dialog, once the script runs out).
/// Every request is recorded. Use from the GUI thread only.
class ZtFileDialog
{
public:
    enum RequestKind
    {
        SaveFile = 1,
        OpenFile = 2,
        ExistingDirectory = 3,
    };

    struct Request
    {
        RequestKind kind = SaveFile;
        QString caption;
        QString proposed; ///< proposed file name or start folder
        QString filter;
    };

    /// The chosen file, "" when cancelled. selectedFilter, when given, receives the filter chosen.
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filter);
    static QString GetExistingDirectory(QWidget* parent, const QString& caption,
                                        const QString& folder);

    /// From now on no dialog is shown; calls answer these choices in turn ("" = cancelled).
    static void SetScriptedChoices(const QStringList& choices);
    static void ClearScript();
    static bool IsScripted();

    /// Every request since the last ClearRequests, oldest first.
    static QList<Request> Requests();
    static void ClearRequests();

    ZtFileDialog() = delete;
};

} // namespace ZtGUI
