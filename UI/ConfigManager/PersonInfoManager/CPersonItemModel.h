#pragma once

#include <QStandardItemModel>

/// The item model of the person table.
class CPersonItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;
};
