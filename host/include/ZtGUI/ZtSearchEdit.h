#pragma once

#include <QLineEdit>

namespace ZtGUI {

/// The kit's search field: a line edit with a search button; Return or the button asks for a
/// search with the field's text.
class ZtSearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZtSearchEdit(QWidget* parent = nullptr);

    void ClearTextContent();
    /// As if the search button were pressed.
    void Search();

signals:
    /// The receiver may change the keyword (it is the field's text copy).
    void SignalSearchBtnClicked(QString& keyword);
};

} // namespace ZtGUI
