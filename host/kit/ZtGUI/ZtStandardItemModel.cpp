/*
 * An item model whose constructors make sure that the value types of its roles are registered with
 * Qt.
 */
#include <ZtGUI/ZtStandardItemModel.h>

namespace ZtGUI {
namespace {

void registerRoleTypes()
{
    // The initialiser of a static local runs once, on the first call, however many models are
    // made. Registering by name lets queued connections carry the types.
    static const bool registered = [] {
        qRegisterMetaType<ItemPixmapValue>("ZtGUI::ItemPixmapValue");
        qRegisterMetaType<struTreeViewData::ZtItemDataRole>(
            "ZtGUI::struTreeViewData::ZtItemDataRole");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

ZtStandardItemModel::ZtStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    registerRoleTypes();
}

ZtStandardItemModel::ZtStandardItemModel(int rows, int columns, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
{
    registerRoleTypes();
}

} // namespace ZtGUI
