/*
 * A combo box whose popup list is an explicitly created QListView.
 */
#include <ZtGUI/ZtComboBox.h>

#include <QListView>

namespace ZtGUI {

ZtComboBox::ZtComboBox(QWidget* parent) : QComboBox(parent)
{
    setView(new QListView(this));
}

} // namespace ZtGUI
