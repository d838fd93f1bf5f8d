#include "Search/CFaceRecognitionTreeForm.h"

#include <UICommonMdl/ZtImpPushButton.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace Orlenta {

void CFaceRecognitionTreeForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CFaceRecognitionTree"));
    form->resize(400, 532);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    treeWidget = new QWidget(form);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(treeWidget);
    btnOK = new UICommonMdl::ZtImpPushButton(form);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFixedHeight(25);
    verticalLayout->addWidget(btnOK);
    retranslateUi(form);
}

void CFaceRecognitionTreeForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(
        QCoreApplication::translate("CFaceRecognitionTree", "CFaceRecognitionTree"));
    btnOK->setText(QCoreApplication::translate("CFaceRecognitionTree", "certainAndCutout"));
}

} // namespace Orlenta
