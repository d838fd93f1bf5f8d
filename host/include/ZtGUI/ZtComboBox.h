#pragma once

#include <QComboBox>

namespace ZtGUI {

/// The kit's combo box. Its popup is a plain list view, so the host style sheet reaches the items
/// (the default popup of some styles ignores item rules).
class ZtComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZtComboBox(QWidget* parent = nullptr);
};

} // namespace ZtGUI
