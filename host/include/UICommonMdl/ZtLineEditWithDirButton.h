#pragma once

#include <QLineEdit>
#include <QPointer>

class QAction;
class QFileDialog;

namespace UICommonMdl {

/// A line edit with a chooser button at its end: the button opens a file dialog (window-modal,
/// without blocking the caller) and a chosen path replaces the text. The text may also be typed.
class ZtLineEditWithDirButton : public QLineEdit
{
    Q_OBJECT
public:
    enum DialogType
    {
        OpenFile = 0,
        Folder = 2,
    };

    explicit ZtLineEditWithDirButton(QWidget* parent = nullptr);

    /// What the button chooses: 2 a folder, anything else an existing file.
    void SetDialogType(int type);
    int GetDialogType() const { return m_type; }
    /// Caption, start folder and name filter of the file dialog.
    void SetOpenFile(const QString& caption, const QString& folder, const QString& filter);

    /// The chooser button.
    QAction* ChooserAction() const { return m_chooser; }
    /// The file dialog while it is open, else null.
    QFileDialog* OpenDialog() const;

signals:
    /// A path was chosen through the button (the text holds it already).
    void SignalPathChosen(const QString& path);

private:
    void openChooser();

    QAction* m_chooser = nullptr;
    QPointer<QFileDialog> m_dialog;
    int m_type = OpenFile;
    QString m_caption;
    QString m_folder;
    QString m_filter;
};

} // namespace UICommonMdl
