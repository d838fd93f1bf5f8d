#include "Search/CAgeSearchComponentForm.h"

#include <ZtGUI/ZtLineEdit.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace Orlenta {

void CAgeSearchComponentForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CAgeSearchComponent"));
    form->resize(372, 27);
    form->setMinimumHeight(25);
    form->setMaximumSize(10000, 27);
    gridLayout = new QGridLayout(form);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    strAgeStart = new ZtGUI::ZtLineEdit(form);
    strAgeStart->setObjectName(QStringLiteral("strAgeStart"));
    strAgeStart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout->addWidget(strAgeStart);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(25);
    horizontalLayout->addWidget(label);
    strAgeEnd = new ZtGUI::ZtLineEdit(form);
    strAgeEnd->setObjectName(QStringLiteral("strAgeEnd"));
    strAgeEnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout->addWidget(strAgeEnd);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    retranslateUi(form);
}

void CAgeSearchComponentForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("CAgeSearchComponent", "CAgeSearchComponent"));
    label->setText(QStringLiteral("-"));
}

} // namespace Orlenta
