#pragma once

#include "ConfigManager/FaceDBParts/DevNameItem.h"
#include "ConfigManager/FaceDBParts/QSkinCombox.h"

#include <QList>

#include <cstdint>

class QListWidget;
namespace QuarnLogic {
class IDeviceManager;
}

/// A combo for choosing several devices: its popup lists the devices with check boxes under an
/// "All" row; closed, it shows "None", "All" or the chosen names joined by ";". The popup rows are
/// rebuilt from the items each time it opens; the selection is recomputed when it closes.
class QDevNameComboBox : public QSkinCombox
{
    Q_OBJECT
public:
    explicit QDevNameComboBox(QWidget* parent = nullptr);

    /// Removes every row and device; only "All" stays.
    void ClearItems();
    /// Appends a device and an unchecked popup row numbered row.
    void AddItem(int row, const QString& name, int64_t id);
    /// Lists the manager's online face devices, none checked.
    void FillOnlineFaceDevices(QuarnLogic::IDeviceManager* manager);
    void SetDeviceManager(QuarnLogic::IDeviceManager* manager);
    /// An offline device leaves the items; an online one not yet listed joins them (unchecked).
    void SetDevice(int64_t deviceId, bool online);
    /// Recomputes the selection and the summary from the check marks.
    void UpdateText();

    /// The chosen devices as of the last closing of the popup, in item order.
    const QList<DevNameItem>& GetSelection() const { return m_selection; }
    /// Every device (after "All"), in the order added.
    QList<DevNameItem> GetDevices() const { return m_items.mid(1); }

    void showPopup() override;
    void hidePopup() override;

public slots:
    void OnChecked(int nItemNum, bool bChecked);

private:
    void addPopupRow(int row, const QString& name, bool checked);
    bool rowChecked(int row) const;
    void setRowChecked(int row, bool checked);

    QListWidget* m_list = nullptr;
    QList<DevNameItem> m_items;
    QList<DevNameItem> m_selection;
    int m_checkedCount = 0;
    bool m_rebuilding = false;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
};
