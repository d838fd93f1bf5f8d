#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"

#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"
#include "ConfigManager/FaceDBParts/QNoFocusItemDelegateEx.h"
#include "ConfigManager/FaceDBParts/QTypeLabel.h"

#include <QuarnLogic/IDeviceManager.h>

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kRowHeight = 20;
const QChar kSeparator = QLatin1Char(';');
// Item data of a popup row: its name, its row number and its check mark.
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kRowRole = Qt::UserRole + 2;
constexpr int kCheckedRole = Qt::UserRole + 3;
} // namespace

QDevNameComboBox::QDevNameComboBox(QWidget* parent)
    : QSkinCombox(parent), m_list(new QListWidget(this))
{
    m_list->setUniformItemSizes(true);
    ClearItems();
    m_list->setItemDelegate(new QNoFocusItemDelegateEx(m_list));
    setModel(m_list->model());
    setView(m_list);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QDevNameComboBox::makeRowsInView);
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
    auto* entry = new QListWidgetItem(m_list);
    entry->setFlags(Qt::ItemIsEnabled);
    entry->setSizeHint(QSize(width(), kRowHeight));
    entry->setData(kNameRole, name);
    entry->setData(kRowRole, row);
    entry->setData(kCheckedRole, checked);
    if (m_list->isVisible())
        makeRowsInView();
}

void QDevNameComboBox::makeRowsInView()
{
    const int rows = m_list->count();
    const QModelIndex top = m_list->indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    const int shown = std::max(maxVisibleItems(), m_list->viewport()->height() / kRowHeight) + 1;
    for (int r = first; r < std::min(rows, first + shown); ++r) {
        QListWidgetItem* entry = m_list->item(r);
        if (!entry->data(kRowRole).isValid() || m_list->itemWidget(entry))
            continue;
        auto* label = new QTypeLabel(entry->data(kNameRole).toString(), nullptr,
                                     entry->data(kRowRole).toInt());
        label->SetChecked(entry->data(kCheckedRole).toBool());
        m_list->setItemWidget(entry, label);
        connect(label, qOverload<int, bool>(&QTypeLabel::clicked), this,
                [this, entry](int row, bool checked) {
                    entry->setData(kCheckedRole, checked);
                    OnChecked(row, checked);
                });
    }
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
    const QListWidgetItem* entry = m_list->item(row);
    return entry && entry->data(kCheckedRole).toBool();
}

void QDevNameComboBox::setRowChecked(int row, bool checked)
{
    QListWidgetItem* entry = m_list->item(row);
    if (!entry || !entry->data(kRowRole).isValid())
        return;
    entry->setData(kCheckedRole, checked);
    if (auto* label = qobject_cast<QTypeLabel*>(m_list->itemWidget(entry)))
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
    makeRowsInView();
}

void QDevNameComboBox::hidePopup()
{
    if (m_list->isVisible())
        UpdateText();
    QSkinCombox::hidePopup();
}
