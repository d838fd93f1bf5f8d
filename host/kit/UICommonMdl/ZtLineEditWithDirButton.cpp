/*
 * A line edit with a trailing icon that opens a file or folder chooser. The setters only store
 * what the next chooser will use; openChooser builds the dialog, and the picked path is written
 * into the edit and then announced by signal. Typed text does not raise that signal.
 */
#include <UICommonMdl/ZtLineEditWithDirButton.h>

#include <QAction>
#include <QFileDialog>
#include <QStyle>

namespace UICommonMdl {

ZtLineEditWithDirButton::ZtLineEditWithDirButton(QWidget* parent) : QLineEdit(parent)
{
    m_chooser = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), TrailingPosition);
    connect(m_chooser, &QAction::triggered, this, &ZtLineEditWithDirButton::openChooser);
}

void ZtLineEditWithDirButton::SetDialogType(int type)
{
    m_type = type;
}

void ZtLineEditWithDirButton::SetOpenFile(const QString& caption, const QString& folder,
                                          const QString& filter)
{
    m_caption = caption;
    m_folder = folder;
    m_filter = filter;
}

QFileDialog* ZtLineEditWithDirButton::OpenDialog() const
{
    return m_dialog.data();
}

void ZtLineEditWithDirButton::openChooser()
{
    // One chooser at a time: further clicks do nothing while it exists.
    if (m_dialog)
        return;
    // The current text takes precedence over the configured folder as the starting place.
    const QString start = text().isEmpty() ? m_folder : text();
    auto* dialog = new QFileDialog(this, m_caption, start, m_type == Folder ? QString() : m_filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (m_type == Folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (path.isEmpty())
            return;
        setText(path);
        emit SignalPathChosen(path);
    });
    m_dialog = dialog;
    // open() returns at once, so the answer arrives through the fileSelected connection and not
    // here.
    dialog->open();
}

} // namespace UICommonMdl
