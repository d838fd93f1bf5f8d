/*
 * Runs popup menus either on screen or from a list of scripted choices, and records the entries of
 * each menu that is run. In scripted mode Exec shows nothing: it takes the next text from the list
 * and triggers the first enabled action that matches. The script and the record are one state
 * shared by all menus, without a lock.
 */
#include <ZtGUI/ZtMenu.h>

#include <QAction>

namespace ZtGUI {
namespace {

struct MenuScript
{
    bool scripted = false;
    QStringList choices;
    QList<QList<ZtMenu::Entry>> executed;
};

MenuScript& script()
{
    static MenuScript state;
    return state;
}

// Walks depth first, so a submenu's own entry comes just before its children, whose paths look
// like "File/Open".
void collect(const QMenu* menu, const QString& prefix, QList<ZtMenu::Entry>* out)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString path = prefix + action->text();
        out->append(ZtMenu::Entry{path, action->isEnabled(), action->isChecked(), action->data()});
        if (action->menu())
            collect(action->menu(), path + QLatin1Char('/'), out);
    }
}

// Only actions without a submenu can match, and a disabled submenu hides everything in it. When
// texts repeat, the first match wins.
QAction* findEnabled(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        if (action->menu()) {
            if (QAction* inner = findEnabled(action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

ZtMenu::ZtMenu(QWidget* parent) : QMenu(parent) {}

ZtMenu::ZtMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

QList<ZtMenu::Entry> ZtMenu::Entries() const
{
    QList<Entry> entries;
    collect(this, QString(), &entries);
    return entries;
}

QAction* ZtMenu::Exec(const QPoint& pos)
{
    MenuScript& state = script();
    // Recorded before the menu runs, so the entries show the state before the chosen action can
    // change it.
    state.executed.append(Entries());
    if (!state.scripted)
        return exec(pos);
    // With the choices used up, the result is the same as for a menu dismissed without a choice.
    if (state.choices.isEmpty())
        return nullptr;
    // The choice is used up even if no action matches it.
    QAction* chosen = findEnabled(this, state.choices.takeFirst());
    if (chosen)
        chosen->activate(QAction::Trigger);
    return chosen;
}

void ZtMenu::SetScriptedChoices(const QStringList& texts)
{
    script().scripted = true;
    script().choices = texts;
}

void ZtMenu::ClearScript()
{
    // Only the script ends here; the record of executed menus stays until ClearExecutedMenus.
    script().scripted = false;
    script().choices.clear();
}

bool ZtMenu::IsScripted()
{
    return script().scripted;
}

QList<QList<ZtMenu::Entry>> ZtMenu::ExecutedMenus()
{
    return script().executed;
}

void ZtMenu::ClearExecutedMenus()
{
    script().executed.clear();
}

} // namespace ZtGUI
