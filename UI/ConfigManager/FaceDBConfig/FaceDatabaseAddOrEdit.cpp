#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ui_FaceDatabaseAddOrEdit.h"

#include "Common/DeviceKinds.h"
#include "Common/LocalText.h"
#include "Common/SkinPicture.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseChannelSet.h"
#include "ConfigManager/FaceDBParts/LibraryNameValidator.h"
#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"

#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

namespace Orlenta {
namespace {

constexpr int kChannelKindVideo = 1;
constexpr int kNameBytes = 32;
constexpr int kIconSize = 18;
constexpr int kScrollDelayMs = 100;
const QSize kChannelSize(540, 520);
const QSize kDeviceWideSize(400, 240);
const QSize kPlainSize(400, 170);

bool bindsChannels(int type)
{
    return DeviceKinds::IsFaceDevice(type) && type != DeviceKinds::kRecorder;
}

} // namespace

FaceDatabaseAddOrEdit::FaceDatabaseAddOrEdit(QuarnLogic::IDeviceManager* deviceManager,
                                             QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent),
      m_ui(std::make_unique<Ui::FaceDatabaseAddOrEdit>()), m_deviceManager(deviceManager)
{
    m_ui->setupUi(GetCentralWidget());
    setFixedSize(kChannelSize);
    SetTitle(tr("Face database Add"));
    SetButtonText(Ok, tr("OK"));
    SetButtonText(Cancel, tr("Cancel"));
    const QPixmap add(SkinPicture::Default(QStringLiteral("ADD.png")));
    m_ui->btnAddChannelSet->setIcon(QIcon(add.copy(0, 0, kIconSize, kIconSize)));
    m_ui->btnAddChannelSet->setText(tr("Add defence channel"));
    m_ui->lineName->setValidator(new LibraryNameValidator(m_ui->lineName));
    SetCloseAnimaEnable(false);

    connect(this, &ZtGUI::ZtCustomDialog::SignalOkButtonClicked, this,
            &FaceDatabaseAddOrEdit::OnBntOK);
    connect(this, &ZtGUI::ZtCustomDialog::SignalCancelButtonClicked, this,
            &FaceDatabaseAddOrEdit::OnBntCancel);
    connect(m_ui->cmbDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FaceDatabaseAddOrEdit::OnCmbDeviceChange);
    connect(m_ui->btnAddChannelSet, &QPushButton::clicked, this,
            &FaceDatabaseAddOrEdit::OnAddChannelSet);
    connect(m_ui->lineName, &QLineEdit::textChanged, this,
            &FaceDatabaseAddOrEdit::OnNameTextChanged);
    connect(m_ui->btnDefanceEnable, &QAbstractButton::toggled, this,
            &FaceDatabaseAddOrEdit::OnDefanceEnable);
    fillDeviceCombo();
}

FaceDatabaseAddOrEdit::~FaceDatabaseAddOrEdit()
{
    removeRows();
}

void FaceDatabaseAddOrEdit::fillDeviceCombo()
{
    if (!m_deviceManager)
        return;
    m_ui->cmbDevice->clear();
    for (const OnlineFaceDevice& device : OnlineFaceDevices(m_deviceManager))
        m_ui->cmbDevice->addItem(device.name, QVariant::fromValue<qlonglong>(device.id));
}

void FaceDatabaseAddOrEdit::SetAddMode(int64_t /*deviceId*/)
{
    SetTitle(tr("Face database Add"));
    if (m_deviceId == -1 && m_ui->cmbDevice->currentIndex() >= 0)
        m_deviceId = m_ui->cmbDevice->currentData().toLongLong();
    m_record.groupId.clear();
    m_record.groupName.clear();
    m_record.personCount = 0;
    m_record.thresholds.clear();
    m_record.channelIds.clear();
    m_ui->lineName->clear();
    rebuildChannelArea();
}

void FaceDatabaseAddOrEdit::SetEditMode(int64_t deviceId,
                                        const Halvik::FaceLibraryGroupRecord& library)
{
    SetTitle(tr("Face database Edit"));
    m_deviceId = deviceId;
    m_record = library;
    m_ui->lineName->setText(
        FromLocal8Bit(library.groupName.data(), static_cast<int>(library.groupName.size())));
    m_ui->btnBlacklistEnable->setChecked(library.blacklist != 0);
    m_ui->widgetDevice->hide();
    rebuildChannelArea();
}

void FaceDatabaseAddOrEdit::removeRows()
{
    for (FaceDatabaseChannelSet* row : m_rows) {
        m_ui->VLayout_ChannelSet->removeWidget(row);
        delete row;
    }
    m_rows.clear();
}

int FaceDatabaseAddOrEdit::storedThreshold(int channelId) const
{
    for (size_t i = 0; i < m_record.channelIds.size(); ++i) {
        if (m_record.channelIds[i] == channelId)
            return i < m_record.thresholds.size() ? m_record.thresholds[i]
                                                  : ChannelSetItem::kDefaultThreshold;
    }
    return ChannelSetItem::kDefaultThreshold;
}

void FaceDatabaseAddOrEdit::rebuildChannelArea()
{
    removeRows();
    if (!m_deviceManager)
        return;
    QuarnLogic::IDevice* device = m_deviceManager->GetDevice(m_deviceId);
    if (!device)
        return;
    m_freeChannels.clear();
    m_deviceChannels.clear();
    const int type = m_deviceManager->GetDeviceType(m_deviceId);
    const bool filter = m_deviceManager->GetChannelFilterFlag(m_deviceId);
    m_ui->widgetDefence->hide();
    if (bindsChannels(type)) {
        std::vector<int> ids;
        device->GetChannelIds(kChannelKindVideo, &ids);
        for (int id : ids) {
            QuarnLogic::IChannel* channel = device->GetChannel(kChannelKindVideo, id);
            if (!channel)
                continue;
            const int number = channel->GetChannelNo();
            if (!filter || device->CheckChannelAbility1(number) ||
                device->CheckChannelAbility2(number)) {
                const QString name = QString::fromUtf8(channel->GetName());
                m_freeChannels.insert(id, name);
                m_deviceChannels.insert(id, name);
            }
            channel->Release();
        }
    }
    device->Release();

    for (int id : m_record.channelIds)
        m_freeChannels.remove(id);
    // Every bound channel the device still offers gets its row, with its stored threshold.
    for (int id : m_record.channelIds) {
        if (m_deviceChannels.contains(id))
            addChannelSetRow(id, storedThreshold(id), m_deviceChannels.value(id));
    }

    if (!m_deviceChannels.isEmpty()) {
        setFixedSize(kChannelSize);
        m_ui->scrollArea->show();
    } else {
        m_ui->scrollArea->hide();
        if (type == DeviceKinds::kRecorder) {
            setFixedSize(kDeviceWideSize);
            m_ui->widgetDefence->show();
            const bool bound = !m_record.channelIds.empty();
            m_ui->spinThresholdValue->setVisible(bound);
            m_ui->lblThresholdValue->setVisible(bound);
            m_ui->lblThresholdUnit->setVisible(bound);
            m_ui->spinThresholdValue->setValue(ChannelSetItem::kDefaultThreshold);
            if (!m_record.thresholds.empty())
                m_ui->spinThresholdValue->setValue(m_record.thresholds.front());
            const QSignalBlocker blocker(m_ui->btnDefanceEnable);
            m_ui->btnDefanceEnable->setChecked(bound);
        } else {
            setFixedSize(kPlainSize);
        }
    }
    m_ui->btnAddChannelSet->setVisible(!m_freeChannels.isEmpty());
}

QList<ChannelSetItem> FaceDatabaseAddOrEdit::freeOptions(int exceptId) const
{
    QList<ChannelSetItem> options;
    for (auto it = m_freeChannels.cbegin(); it != m_freeChannels.cend(); ++it) {
        if (it.key() != exceptId)
            options.append(ChannelSetItem{it.key(), it.value(), ChannelSetItem::kDefaultThreshold});
    }
    return options;
}

void FaceDatabaseAddOrEdit::addChannelSetRow(int channelId, int threshold, const QString& name)
{
    auto* row = new FaceDatabaseChannelSet(m_ui->tabWidget);
    const int index = m_rows.size();
    m_ui->VLayout_ChannelSet->insertWidget(index, row);
    row->SetRowIndex(index);
    QTimer::singleShot(kScrollDelayMs, this, &FaceDatabaseAddOrEdit::OnScrollToBottom);

    QList<ChannelSetItem> options;
    ChannelSetItem current;
    bool matched = false;
    for (auto it = m_freeChannels.cbegin(); it != m_freeChannels.cend(); ++it) {
        if (it.key() == channelId) {
            current = ChannelSetItem{it.key(), it.value(), threshold};
            matched = true;
        } else {
            options.append(ChannelSetItem{it.key(), it.value(), ChannelSetItem::kDefaultThreshold});
        }
    }
    if (!matched && channelId != -1) {
        current = ChannelSetItem{channelId, name, threshold};
        matched = true;
    }
    row->InitChannelRow(matched ? &current : nullptr, options);
    connect(row, &FaceDatabaseChannelSet::SignalSelectChannelChange, this,
            &FaceDatabaseAddOrEdit::OnSelectChannelChange);
    m_rows.append(row);
}

void FaceDatabaseAddOrEdit::OnAddChannelSet()
{
    if (m_freeChannels.isEmpty())
        return;
    const int n = m_rows.size();
    addChannelSetRow(-1, ChannelSetItem::kDefaultThreshold, QString());
    m_freeChannels.erase(m_freeChannels.begin());
    m_ui->btnAddChannelSet->setVisible(!m_freeChannels.isEmpty());
    const QList<ChannelSetItem> remaining = freeOptions(-1);
    for (FaceDatabaseChannelSet* row : m_rows) {
        if (row->GetRowIndex() != n)
            row->SetChannelOptions(remaining);
    }
}

void FaceDatabaseAddOrEdit::OnSelectChannelChange(int iPreChanneID, int iCurrentChanneID,
                                                  int iWidgetIndex)
{
    if (iCurrentChanneID == -1)
        return;
    QList<ChannelSetItem> options = freeOptions(iCurrentChanneID);
    m_freeChannels.remove(iCurrentChanneID);
    if (iPreChanneID != -1) {
        const QString name = m_deviceChannels.value(iPreChanneID);
        options.append(ChannelSetItem{iPreChanneID, name, storedThreshold(iPreChanneID)});
        m_freeChannels.insert(iPreChanneID, name);
    }
    for (FaceDatabaseChannelSet* row : m_rows) {
        if (row->GetRowIndex() != iWidgetIndex)
            row->SetChannelOptions(options);
    }
}

void FaceDatabaseAddOrEdit::OnCmbDeviceChange(int index)
{
    m_deviceId = m_ui->cmbDevice->itemData(index).toLongLong();
    SetAddMode(-1);
}

void FaceDatabaseAddOrEdit::OnNameTextChanged(QString strText)
{
    if (sender() != m_ui->lineName)
        return;
    const QString cut = UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(strText, kNameBytes);
    if (cut == strText)
        return;
    const int cursor = m_ui->lineName->cursorPosition();
    const QSignalBlocker blocker(m_ui->lineName);
    m_ui->lineName->setText(cut);
    m_ui->lineName->setCursorPosition(qMin(cursor, cut.size()));
}

void FaceDatabaseAddOrEdit::OnBntOK()
{
    if (m_ui->lineName->text().trimmed().isEmpty()) {
        QToolTip::showText(m_ui->lineName->mapToGlobal(QPoint(0, 0)), tr("Please input the name!"),
                           m_ui->lineName);
        return;
    }
    accept();
}

void FaceDatabaseAddOrEdit::OnBntCancel()
{
    reject();
}

void FaceDatabaseAddOrEdit::OnScrollToBottom()
{
    QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void FaceDatabaseAddOrEdit::OnDefanceEnable(bool checked)
{
    m_ui->lblThresholdValue->setVisible(checked);
    m_ui->lblThresholdUnit->setVisible(checked);
    m_ui->spinThresholdValue->setVisible(checked);
}

void FaceDatabaseAddOrEdit::GetLibraryRecord(int64_t* deviceId,
                                             Halvik::FaceLibraryGroupRecord* result)
{
    if (deviceId)
        *deviceId = m_deviceId;
    m_record.groupName = ToLocal8Bit(m_ui->lineName->text().trimmed()).toStdString();
    m_record.thresholds.clear();
    m_record.channelIds.clear();
    m_record.blacklist = m_ui->btnBlacklistEnable->isChecked() ? 1 : 0;
    const int type = m_deviceManager ? m_deviceManager->GetDeviceType(m_deviceId) : 0;
    if (type != DeviceKinds::kRecorder) {
        for (FaceDatabaseChannelSet* row : m_rows) {
            if (!row->IsDefenceEnabled())
                continue;
            const ChannelSetItem item = row->GetChannelSetData();
            if (item.id == -1)
                continue;
            m_record.channelIds.push_back(item.id);
            m_record.thresholds.push_back(item.threshold);
        }
    } else if (m_ui->btnDefanceEnable->isChecked()) {
        m_record.thresholds.push_back(m_ui->spinThresholdValue->value());
        m_record.channelIds.push_back(0);
    }
    if (result)
        *result = m_record;
}

} // namespace Orlenta
