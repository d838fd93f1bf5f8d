/*
 * Asks the user a question in a modal box and returns the flag of the button clicked, or takes the
 * answer from a script without showing anything. Each request is recorded first, in both modes.
 * The script and the record are one state for the whole process, without a lock.
 */
#include <ZtGUI/ZtCustomDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtPushButton.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ZtGUI {

namespace {

struct Script
{
    bool active = false;
    QList<int> answers;
    QList<ZtMessageBox::ShownBox> shown;
};

Script& script()
{
    static Script s;
    return s;
}

struct ButtonText
{
    int flag;
    const char* text;
};

// The order here is the order of the buttons on screen. The macro only marks the texts for
// translation; showBox looks up the translation when it makes the buttons.
constexpr ButtonText kButtons[] = {
    {ZtMessageBox::Yes, QT_TRANSLATE_NOOP("ZtMessageBox", "Yes")},
    {ZtMessageBox::Ok, QT_TRANSLATE_NOOP("ZtMessageBox", "OK")},
    {ZtMessageBox::No, QT_TRANSLATE_NOOP("ZtMessageBox", "No")},
    {ZtMessageBox::Cancel, QT_TRANSLATE_NOOP("ZtMessageBox", "Cancel")},
};

int showBox(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    ZtCustomDialog box(ZtCustomDialog::NoButton, parent);
    box.SetCloseAnimaEnable(false);
    box.SetTitle(title);
    box.setObjectName(QStringLiteral("ZtMessageBox"));
    auto* layout = new QVBoxLayout(box.GetCentralWidget());
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const ButtonText& b : kButtons) {
        if (!(buttons & b.flag))
            continue;
        auto* button = new ZtPushButton(QCoreApplication::translate("ZtMessageBox", b.text));
        const int flag = b.flag;
        // done() closes the box and makes exec() return the flag, so a click on No gives
        // ZtMessageBox::No.
        QObject::connect(button, &QPushButton::clicked, &box, [&box, flag] { box.done(flag); });
        row->addWidget(button);
    }
    layout->addLayout(row);
    return box.exec();
}

} // namespace

int ZtMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                  int buttons)
{
    // Without a known flag the box would get no button from kButtons, so it falls back to Ok. The
    // record below holds the replaced value.
    if (!(buttons & (Ok | Cancel | Yes | No)))
        buttons = Ok;
    Script& s = script();
    s.shown.append({title, text, buttons});
    // A script that has run out answers 0, the value of QDialog::Rejected, which matches no
    // button.
    if (s.active)
        return s.answers.isEmpty() ? 0 : s.answers.takeFirst();
    return showBox(parent, title, text, buttons);
}

void ZtMessageBox::SetScriptedAnswers(const QList<int>& answers)
{
    script().active = true;
    script().answers = answers;
}

void ZtMessageBox::ClearScript()
{
    // The record of shown boxes is kept; ClearShownBoxes empties it.
    script().active = false;
    script().answers.clear();
}

bool ZtMessageBox::IsScripted()
{
    return script().active;
}

QList<ZtMessageBox::ShownBox> ZtMessageBox::ShownBoxes()
{
    return script().shown;
}

void ZtMessageBox::ClearShownBoxes()
{
    script().shown.clear();
}

} // namespace ZtGUI
