#pragma once

#include "ConfigManager/FaceDBConfig/ChannelSetItem.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <ZtGUI/ZtCustomDialog.h>

#include <QList>
#include <QMap>

#include <cstdint>
#include <memory>

namespace Ui {
class FaceDatabaseAddOrEdit;
}
namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

class FaceDatabaseChannelSet;

/// The dialog that creates a face library or edits one: device, name, blacklist switch and the
/// defence channels with their thresholds (one device-wide threshold on a type-1 device). It only
/// collects the record; the page sends it.
class FaceDatabaseAddOrEdit : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit FaceDatabaseAddOrEdit(QuarnLogic::IDeviceManager* deviceManager,
                                   QWidget* parent = nullptr);
    ~FaceDatabaseAddOrEdit() override;

    void SetAddMode(int64_t deviceId);
    void SetEditMode(int64_t deviceId, const Halvik::FaceLibraryGroupRecord& library);
    void GetLibraryRecord(int64_t* deviceId, Halvik::FaceLibraryGroupRecord* result);

    /// The channel rows, in order.
    const QList<FaceDatabaseChannelSet*>& Rows() const { return m_rows; }
    /// The device's channels that no row uses.
    const QMap<int, QString>& FreeChannels() const { return m_freeChannels; }

public slots:
    void OnBntOK();
    void OnBntCancel();
    void OnAddChannelSet();
    void OnNameTextChanged(QString strText);
    void OnSelectChannelChange(int iPreChanneID, int iCurrentChanneID, int iWidgetIndex);
    void OnCmbDeviceChange(int index);
    void OnScrollToBottom();
    void OnDefanceEnable(bool checked);

private:
    void fillDeviceCombo();
    void rebuildChannelArea();
    void removeRows();
    void addChannelSetRow(int channelId, int threshold, const QString& name);
    QList<ChannelSetItem> freeOptions(int exceptId) const;
    int storedThreshold(int channelId) const;

    std::unique_ptr<Ui::FaceDatabaseAddOrEdit> m_ui;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    int64_t m_deviceId = -1;
    Halvik::FaceLibraryGroupRecord m_record;
    QMap<int, QString> m_freeChannels;
    QMap<int, QString> m_deviceChannels;
    QList<FaceDatabaseChannelSet*> m_rows;
};

} // namespace Orlenta
