#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"

#include <QComboBox>

namespace Orlenta {

void CSearchConditionWidget::FillCertificateTypeCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->addItem(tr("All"), -1);
    combo->addItem(tr("Identity Card"), 1);
    combo->addItem(tr("Passport"), 2);
}

void CSearchConditionWidget::FillSexCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->addItem(tr("All"), -1);
    combo->addItem(tr("male"), 1);
    combo->addItem(tr("Female"), 2);
}

int CSearchConditionWidget::GetComboData(QComboBox* combo)
{
    if (!combo)
        return -1;
    return combo->currentData().toInt();
}

} // namespace Orlenta
