#include "Search/CCaptureSearchTreeForm.h"

#include <UICommonMdl/ZtImpPushButton.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace Orlenta {

void CCaptureSearchTreeForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CCaptureSearchTree"));
    form->resize(400, 507);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    captureSearchtreeWidget = new QWidget(form);
    captureSearchtreeWidget->setObjectName(QStringLiteral("captureSearchtreeWidget"));
    captureSearchtreeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(captureSearchtreeWidget);
    btnOK = new UICommonMdl::ZtImpPushButton(form);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFixedHeight(25);
    verticalLayout->addWidget(btnOK);
    retranslateUi(form);
}

void CCaptureSearchTreeForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("CCaptureSearchTree", "CCaptureSearchTree"));
    btnOK->setText(QCoreApplication::translate("CCaptureSearchTree", "certainAndCutout"));
}

} // namespace Orlenta
