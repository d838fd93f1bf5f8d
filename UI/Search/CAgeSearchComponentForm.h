#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace ZtGUI {
class ZtLineEdit;
}

namespace Orlenta {

/// The form of the age-range field: start age, a dash, end age.
class CAgeSearchComponentForm
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    ZtGUI::ZtLineEdit* strAgeStart = nullptr;
    QLabel* label = nullptr;
    ZtGUI::ZtLineEdit* strAgeEnd = nullptr;
};

} // namespace Orlenta
