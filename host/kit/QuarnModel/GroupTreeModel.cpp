#include <QuarnModel/GroupTreeModel.h>

#include <QuarnLogic/IDeviceManager.h>

#include <QDataStream>
#include <QMimeData>

#include <vector>

namespace QuarnModel {

namespace {

constexpr quint32 kPayloadMagic = 0x47545244; // "GTRD"

QStandardItem* makeItem(const QString& text, int64_t id, int nodeType)
{
    auto* item = new QStandardItem(text);
    item->setData(QVariant::fromValue<qlonglong>(id), GroupTreeModel::IdRole);
    item->setData(nodeType, GroupTreeModel::NodeTypeRole);
    item->setEditable(false);
    item->setDragEnabled(nodeType == GroupTreeModel::DeviceNode ||
                         nodeType == GroupTreeModel::ChannelNode);
    return item;
}

QStandardItem* findItem(QStandardItem* parent, int nodeType, int64_t id)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        if (child->data(GroupTreeModel::NodeTypeRole).toInt() == nodeType &&
            child->data(GroupTreeModel::IdRole).toLongLong() == id)
            return child;
        if (QStandardItem* found = findItem(child, nodeType, id))
            return found;
    }
    return nullptr;
}

} // namespace

GroupTreeModel::GroupTreeModel(QuarnLogic::IDeviceManager* deviceManager, int treeType,
                               QObject* parent)
    : QStandardItemModel(parent), m_deviceManager(deviceManager), m_treeType(treeType)
{
    Reload();
}

void GroupTreeModel::Reload()
{
    clear();
    QStandardItem* root = makeItem(tr("Root"), 0, GroupNode);
    appendRow(root);
    std::vector<int64_t> ids;
    if (m_deviceManager)
        m_deviceManager->GetDeviceIds(&ids);
    for (int64_t deviceId : ids) {
        DeviceInfoRecord info;
        if (m_deviceManager->GetDeviceInfo(deviceId, &info) != 0)
            continue;
        QStandardItem* device = makeItem(QString::fromStdString(info.name), deviceId, DeviceNode);
        device->setData(m_deviceManager->GetDeviceType(deviceId), DeviceTypeRole);
        for (int64_t key : info.channelIds) {
            ChannelInfoRecord channel;
            if (m_deviceManager->GetChannelInfo(key, &channel) != 0 || channel.channelType != 1)
                continue;
            device->appendRow(makeItem(QString::fromStdString(channel.name), key, ChannelNode));
        }
        root->appendRow(device);
    }
    root->appendRow(makeItem(tr("E-map"), 0, EmapNode));
}

QStandardItem* GroupTreeModel::GetItem(int nodeType, int64_t id) const
{
    return findItem(invisibleRootItem(), nodeType, id);
}

QStringList GroupTreeModel::mimeTypes() const
{
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* GroupTreeModel::mimeData(const QModelIndexList& indexes) const
{
    for (const QModelIndex& index : indexes) {
        const int type = index.data(NodeTypeRole).toInt();
        if (type != DeviceNode && type != ChannelNode)
            continue;
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kMimeType),
                      MakeMimeData(index.data(IdRole).toLongLong(), type));
        return data;
    }
    return nullptr;
}

QByteArray GroupTreeModel::MakeMimeData(int64_t id, int nodeType)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << kPayloadMagic << qint64(id) << qint32(nodeType);
    return payload;
}

bool GroupTreeModel::ParserMimeData(const QByteArray& payload, int64_t* id, int* nodeType)
{
    QDataStream in(payload);
    quint32 magic = 0;
    qint64 readId = 0;
    qint32 readType = 0;
    in >> magic >> readId >> readType;
    if (in.status() != QDataStream::Ok || magic != kPayloadMagic || !in.atEnd())
        return false;
    if (id)
        *id = readId;
    if (nodeType)
        *nodeType = readType;
    return true;
}

} // namespace QuarnModel
