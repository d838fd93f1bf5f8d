#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"

#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"
#include "ConfigManager/FaceDBParts/QNoFocusItemDelegateEx.h"
#include "ConfigManager/FaceDBParts/QTypeLabel.h"

#include <QuarnLogic/IDeviceManager.h>

#include <QListWidget>

namespace {
constexpr int kRowHeight = 20;
const QChar kSeparator = QLatin1Char(';');
} // namespace

QDevNameComboBox::QDevNameComboBox(QWidget* parent)
    : QSkinCombox(parent), m_list(new QListWidget(this))
{
    ClearItems();
    m_list->setItemDelegate(new QNoFocusItemDelegateEx(m_list));
    setModel(m_list->model());
    setView(m_list);
}

void QDevNameComboBox::ClearItems()
{
    m_list->clear();
    m_checkedCount = 0;
    m_items.clear();
    m_selection.clear();
    AddItem(0, tr("All"), -1);
}

void QDevNameComboBox::AddItem(int row, const QString& name, int64_t id)
{
    // Rows are rebuilt only inside showPopup on this thread; an item asked for then is dropped.
    if (m_rebuilding)
        return;
    m_items.append(DevNameItem{name, id});
    addPopupRow(row, name, false);
}

void QDevNameComboBox::FillOnlineFaceDevices(QuarnLogic::IDeviceManager* manager)
{
    ClearItems();
    for (const Orlenta::OnlineFaceDevice& device : Orlenta::OnlineFaceDevices(manager))
        AddItem(count(), device.name, device.id);
    UpdateText();
}

void QDevNameComboBox::addPopupRow(int row, const QString& name, bool checked)
{
    auto* label = new QTypeLabel(name, nullptr, row);
    label->SetChecked(checked);
    auto* entry = new QListWidgetItem(m_list);
    entry->setFlags(Qt::ItemIsEnabled);
    entry->setSizeHint(QSize(width(), kRowHeight));
    m_list->setItemWidget(entry, label);
    connect(label, qOverload<int, bool>(&QTypeLabel::clicked), this, &QDevNameComboBox::OnChecked);
}

void QDevNameComboBox::SetDeviceManager(QuarnLogic::IDeviceManager* manager)
{
    if (manager)
        m_deviceManager = manager;
}

void QDevNameComboBox::SetDevice(int64_t deviceId, bool online)
{
    if (!m_deviceManager)
        return;
    int found = -1;
    for (int i = 1; i < m_items.size(); ++i) {
        if (m_items[i].id == deviceId) {
            found = i;
            break;
        }
    }
    if (!online) {
        if (found > 0)
            m_items.removeAt(found);
        return;
    }
    if (found > 0)
        return;
    DeviceInfoRecord record;
    if (m_deviceManager->GetDeviceInfo(deviceId, &record) == 0)
        m_items.append(DevNameItem{QString::fromStdString(record.name), deviceId});
}

bool QDevNameComboBox::rowChecked(int row) const
{
    auto* label = qobject_cast<QTypeLabel*>(m_list->itemWidget(m_list->item(row)));
    return label && label->IsChecked();
}

void QDevNameComboBox::setRowChecked(int row, bool checked)
{
    if (auto* label = qobject_cast<QTypeLabel*>(m_list->itemWidget(m_list->item(row))))
        label->SetChecked(checked);
}

void QDevNameComboBox::OnChecked(int nItemNum, bool bChecked)
{
    const int rows = m_list->count();
    if (nItemNum != 0) {
        int checked = 0;
        for (int r = 1; r < rows; ++r)
            checked += rowChecked(r) ? 1 : 0;
        m_checkedCount = checked;
        setRowChecked(0, checked != 0 && checked == rows - 1);
        return;
    }
    for (int r = 0; r < rows; ++r)
        setRowChecked(r, bChecked);
    m_checkedCount = bChecked ? rows - 1 : 0;
}

void QDevNameComboBox::UpdateText()
{
    m_selection.clear();
    const int rows = m_list->count();
    QString summary;
    if (m_checkedCount == 0) {
        summary = tr("None");
    } else if (m_checkedCount == rows - 1) {
        summary = tr("All");
        m_selection = m_items.mid(1);
    } else {
        for (int r = 1; r < rows && r < m_items.size(); ++r) {
            if (!rowChecked(r))
                continue;
            if (!summary.isEmpty())
                summary += kSeparator;
            summary += m_items[r].name;
            m_selection.append(m_items[r]);
        }
        summary = summary.trimmed();
    }
    m_list->clear();
    m_list->addItem(summary);
    setCurrentIndex(0);
}

void QDevNameComboBox::showPopup()
{
    const QString summary = m_list->count() > 0 ? m_list->item(0)->text() : QString();
    const bool all = summary.compare(tr("All"), Qt::CaseInsensitive) == 0;
    const QString wrapped = kSeparator + summary + kSeparator;
    m_list->clear();
    m_rebuilding = true;
    for (int k = 0; k < m_items.size(); ++k) {
        const QString needle = kSeparator + m_items[k].name + kSeparator;
        const bool checked = all || wrapped.contains(needle, Qt::CaseInsensitive);
        addPopupRow(k, m_items[k].name, checked);
    }
    m_rebuilding = false;
    m_list->scrollToTop();
    QSkinCombox::showPopup();
}

void QDevNameComboBox::hidePopup()
{
    if (m_list->isVisible())
        UpdateText();
    QSkinCombox::hidePopup();
}
