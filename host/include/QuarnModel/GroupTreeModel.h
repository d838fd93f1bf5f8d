#pragma once

#include <QStandardItemModel>

#include <cstdint>

namespace QuarnLogic {
class IDeviceManager;
}

namespace QuarnModel {

/// The host's device group tree: a root group holding every device of the device manager (with
/// its video channels) and the e-map node. Items carry their id in IdRole and their node type in
/// NodeTypeRole; device nodes also their device type in DeviceTypeRole. Dragged items travel as
/// "GroupTree-DragDrop" with the payload that ParserMimeData reads. Use from the GUI thread.
class GroupTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Role
    {
        IdRole = 1057,         ///< int64: device id, channel key (IDeviceManager::GetChannelInfo)
        NodeTypeRole = 1058,   ///< NodeType
        DeviceTypeRole = 1059, ///< IDeviceManager::GetDeviceType of a device node
    };
    enum NodeType
    {
        GroupNode = 1,
        DeviceNode = 2,
        ChannelNode = 3,
        EmapNode = 4,
    };

    /// treeType: 1 the device tree (the only kind). Builds the tree at once.
    GroupTreeModel(QuarnLogic::IDeviceManager* deviceManager, int treeType,
                   QObject* parent = nullptr);

    int TreeType() const { return m_treeType; }

    /// Builds the tree again from the device manager.
    void Reload();

    /// The item of that node type and id, or null.
    QStandardItem* GetItem(int nodeType, int64_t id) const;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    /// The drag payload of a node.
    static QByteArray MakeMimeData(int64_t id, int nodeType);
    /// Reads a drag payload; false (outputs untouched) when it is not one.
    static bool ParserMimeData(const QByteArray& payload, int64_t* id, int* nodeType);

    static constexpr const char* kMimeType = "GroupTree-DragDrop";

private:
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    int m_treeType = 1;
};

} // namespace QuarnModel
