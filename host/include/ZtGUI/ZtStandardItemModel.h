#pragma once

#include <ZtGUI/ItemPixmapValue.h>

#include <QStandardItemModel>

namespace ZtGUI {

/// The kit's item model: a QStandardItemModel whose items may carry the kit's extra roles
/// (struTreeViewData); their value types are registered when the first model is made.
class ZtStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit ZtStandardItemModel(QObject* parent = nullptr);
    ZtStandardItemModel(int rows, int columns, QObject* parent = nullptr);
};

} // namespace ZtGUI
