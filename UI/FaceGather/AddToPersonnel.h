#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <QModelIndex>
#include <QString>

#include <memory>

namespace QuarnModel {
class ACSUserDataManager;
class DepTreeModel;
class DepTreeProxyModel;
} // namespace QuarnModel

namespace Ui {
class AddToPersonnel;
}

namespace Orlenta {

/// Picks the department of the host's personnel that gathered persons are handed to. The choice
/// stays from one use to the next.
class AddToPersonnel : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit AddToPersonnel(QWidget* parent = nullptr);
    ~AddToPersonnel() override;

    /// Reloads the department tree from the manager and empties the search.
    void Init(QuarnModel::ACSUserDataManager* userData);
    void CenterOnDesktop();
    /// The chosen department; 0 while none was chosen.
    unsigned int GetSelectedDepId() const { return m_depId; }
    int GetSelectedDepLevel() const { return m_depLevel; }
    QString GetSelectedDepName(int level) const;

signals:
    void sgnClickDepItem(ulong uDepID);

public slots:
    void OnClicked(QModelIndex iIndex, int iMouseButton);
    void OnClickDepartmentTreeItem(ulong uDepID);
    void OnClickDepartmentTreeSeartchBtn(QString& strKeyword);
    void OnClickClearTreeSeartchBtn();
    void OnClickOKBtn();
    void OnClickCancelBtn();

private:
    void emitRootDepartment();

    std::unique_ptr<Ui::AddToPersonnel> m_ui;
    QuarnModel::ACSUserDataManager* m_userData = nullptr;
    QuarnModel::DepTreeModel* m_model = nullptr;
    QuarnModel::DepTreeProxyModel* m_filter = nullptr;
    unsigned int m_depId = 0;
    QString m_depNames[5];
    int m_depLevel = 0;
};

} // namespace Orlenta
