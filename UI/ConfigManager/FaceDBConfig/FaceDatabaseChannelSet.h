#pragma once

#include "ConfigManager/FaceDBConfig/ChannelSetItem.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class FaceDatabaseChannelSet;
}

namespace Orlenta {

/// One defence channel of the add/edit dialog: a switch, the channel choice and its threshold.
/// Its choice lists its own channel first, then the channels no other row uses.
class FaceDatabaseChannelSet : public QWidget
{
    Q_OBJECT
public:
    explicit FaceDatabaseChannelSet(QWidget* parent = nullptr);
    ~FaceDatabaseChannelSet() override;

    void SetRowIndex(int index);
    int GetRowIndex() const { return m_index; }
    /// Switches the row on and fills it: current (or, without one, the first option) becomes the
    /// row's channel.
    void InitChannelRow(const ChannelSetItem* current, const QList<ChannelSetItem>& options);
    /// The other channels the row may switch to.
    void SetChannelOptions(const QList<ChannelSetItem>& channels);
    /// The row's channel with the threshold shown.
    ChannelSetItem GetChannelSetData();
    bool IsDefenceEnabled() const;
    const ChannelSetItem& CurrentChannel() const { return m_current; }
    const QList<ChannelSetItem>& Options() const { return m_options; }
    /// Picks the combo entry of a channel id (as the operator would).
    void SelectChannel(int channelId);
    void SetThreshold(int threshold);

signals:
    void SignalSelectChannelChange(int iPreChanneID, int iCurrentChanneID, int iWidgetIndex);
    void SignalDefanceEnable(bool checked, int iWidgetIndex);

public slots:
    void OnDefanceEnable(bool checked);
    void OnChanneSelectIndexChanged(int iIndex);

private:
    void fillCombo();

    std::unique_ptr<Ui::FaceDatabaseChannelSet> m_ui;
    ChannelSetItem m_current;
    QList<ChannelSetItem> m_options;
    int m_index = -1;
};

} // namespace Orlenta
