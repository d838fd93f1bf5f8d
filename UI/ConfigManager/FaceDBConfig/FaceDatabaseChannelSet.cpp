#include "ConfigManager/FaceDBConfig/FaceDatabaseChannelSet.h"
#include "ui_FaceDatabaseChannelSet.h"

#include <UICommonMdl/CommonFun.h>

#include <QSignalBlocker>

namespace Orlenta {

FaceDatabaseChannelSet::FaceDatabaseChannelSet(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FaceDatabaseChannelSet>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnDefanceEnable, &QAbstractButton::toggled, this,
            &FaceDatabaseChannelSet::OnDefanceEnable);
    connect(m_ui->cbbChanneSelect, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FaceDatabaseChannelSet::OnChanneSelectIndexChanged);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

FaceDatabaseChannelSet::~FaceDatabaseChannelSet() = default;

void FaceDatabaseChannelSet::SetRowIndex(int index)
{
    m_index = index;
    m_ui->lblChannel->setText(tr("Defence Channel") + QString::number(index + 1) +
                              QLatin1Char(':'));
}

void FaceDatabaseChannelSet::fillCombo()
{
    m_ui->cbbChanneSelect->clear();
    if (m_current.id != -1)
        m_ui->cbbChanneSelect->addItem(m_current.name, m_current.id);
    for (const ChannelSetItem& option : m_options)
        m_ui->cbbChanneSelect->addItem(option.name, option.id);
    if (m_ui->cbbChanneSelect->count() > 0)
        m_ui->cbbChanneSelect->setCurrentIndex(0);
    m_ui->spinThresholdValue->setValue(m_current.threshold);
}

void FaceDatabaseChannelSet::InitChannelRow(const ChannelSetItem* current,
                                            const QList<ChannelSetItem>& options)
{
    const QSignalBlocker comboBlocker(m_ui->cbbChanneSelect);
    const QSignalBlocker switchBlocker(m_ui->btnDefanceEnable);
    m_ui->btnDefanceEnable->setChecked(true);
    m_ui->widgetLaterEarly->setVisible(true);
    m_options = options;
    if (current) {
        m_current = *current;
    } else {
        m_current = ChannelSetItem();
        if (!m_options.isEmpty())
            m_current = m_options.takeFirst();
    }
    fillCombo();
}

void FaceDatabaseChannelSet::SetChannelOptions(const QList<ChannelSetItem>& channels)
{
    const QSignalBlocker comboBlocker(m_ui->cbbChanneSelect);
    m_options.clear();
    for (const ChannelSetItem& channel : channels) {
        if (channel.id != m_current.id)
            m_options.append(channel);
    }
    if (m_current.id == -1 && !m_options.isEmpty())
        m_current = m_options.takeFirst();
    fillCombo();
}

ChannelSetItem FaceDatabaseChannelSet::GetChannelSetData()
{
    m_current.threshold = m_ui->spinThresholdValue->value();
    return m_current;
}

bool FaceDatabaseChannelSet::IsDefenceEnabled() const
{
    return m_ui->btnDefanceEnable->isChecked();
}

void FaceDatabaseChannelSet::SelectChannel(int channelId)
{
    const int index = m_ui->cbbChanneSelect->findData(channelId);
    if (index >= 0)
        m_ui->cbbChanneSelect->setCurrentIndex(index);
}

void FaceDatabaseChannelSet::SetThreshold(int threshold)
{
    m_ui->spinThresholdValue->setValue(threshold);
}

void FaceDatabaseChannelSet::OnDefanceEnable(bool checked)
{
    m_ui->widgetLaterEarly->setVisible(checked);
    emit SignalDefanceEnable(checked, m_index);
}

void FaceDatabaseChannelSet::OnChanneSelectIndexChanged(int iIndex)
{
    const int newId = m_ui->cbbChanneSelect->itemData(iIndex).toInt();
    const ChannelSetItem previous = m_current;
    if (newId == previous.id)
        return;
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i].id == newId) {
            m_current = m_options.takeAt(i);
            break;
        }
    }
    if (previous.id != -1)
        m_options.append(previous);
    m_ui->spinThresholdValue->setValue(m_current.threshold);
    emit SignalSelectChannelChange(previous.id, newId, m_index);
}

} // namespace Orlenta
