#pragma once

#include <QuarnModel/_DepartmentnodeInfo.h>

#include <QStandardItemModel>

namespace QuarnModel {

class ACSUserDataManager;

/// The host's department tree of the access-control personnel. Items carry the department id in
/// IdRole.
class DepTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Role
    {
        IdRole = 1057,
    };

    /// treeType: 1 the department tree (the only kind).
    explicit DepTreeModel(int treeType, QObject* parent = nullptr);

    void SetUserManager(ACSUserDataManager* manager);
    /// Builds the tree anew from the user manager; withPersons is kept for the host's person
    /// trees and adds nothing here.
    void InitDepTree(bool withPersons);
    /// The department of an item of this model; false for none.
    bool GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& info) const;

private:
    ACSUserDataManager* m_manager = nullptr;
    int m_treeType = 1;
};

} // namespace QuarnModel
