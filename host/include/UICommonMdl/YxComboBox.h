#pragma once

#include <QComboBox>

namespace UICommonMdl {

/// The common module's combo box. Its popup is a plain list view (so the host style sheet reaches
/// the items), and the mouse wheel changes it only while it has the focus.
class YxComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit YxComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace UICommonMdl
