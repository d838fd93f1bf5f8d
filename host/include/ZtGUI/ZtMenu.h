#pragma once

#include <QList>
#include <QMenu>
#include <QString>
#include <QVariant>

namespace ZtGUI {

/// The host's pop-up menu: a QMenu that the host style sheet addresses by its class name.
///
/// For tests a menu can be scripted: while a script is set no menu is shown; each Exec answers
/// (and triggers, as a real choice would) the enabled action whose text is the next scripted
/// text, searched through the sub-menus too; null when there is none or the script ran out.
/// Every menu executed, shown or scripted, is recorded. Use from the GUI thread only.
class ZtMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ZtMenu(QWidget* parent = nullptr);
    explicit ZtMenu(const QString& title, QWidget* parent = nullptr);

    /// One item of an executed menu; items of a sub-menu are named "sub-menu/item".
    struct Entry
    {
        QString path;
        bool enabled = true;
        bool checked = false;
        QVariant data;
    };

    /// Shows the menu at pos (global) and answers the action chosen, null when it was closed
    /// without a choice.
    QAction* Exec(const QPoint& pos);

    /// The items of this menu and its sub-menus, in order, separators left out.
    QList<Entry> Entries() const;

    /// From now on menus are not shown; they choose these texts in turn.
    static void SetScriptedChoices(const QStringList& texts);
    static void ClearScript();
    static bool IsScripted();

    /// The items of every menu executed since the last ClearExecutedMenus, oldest first.
    static QList<QList<Entry>> ExecutedMenus();
    static void ClearExecutedMenus();
};

} // namespace ZtGUI
