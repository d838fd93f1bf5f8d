#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"
#include "FaceGather/GatherDatabase.h"

#include <ZtGUI/ItemPixmapValue.h>
#include <ZtGUI/ZtTableView.h>

#include <QList>
#include <QStringList>
#include <QVector>

#include <memory>

namespace QuarnModel {
class ACSUserDataManager;
}

namespace Orlenta {

class CFaceGatherItemModel;

/// The gathered persons of Gather.db, one page at a time, with check boxes and row buttons.
/// Owns the database; the photos lie beside it under their tagged file names. GUI thread only.
class CFaceGatherTableView : public ZtGUI::ZtTableView
{
    Q_OBJECT
public:
    /// The gather folder comes from the settings.
    explicit CFaceGatherTableView(QWidget* parent = nullptr);
    ~CFaceGatherTableView() override;

    QString Folder() const { return m_db->Folder(); }
    GatherDatabase* Database() { return m_db.get(); }
    CFaceGatherItemModel* ItemModel() const { return m_model; }

    int InitGatherDB() { return m_db->Open(); }
    void SetPage(int page, int perPage);
    void Reload();
    void QueryPage(int page, int perPage);
    int GetCount();
    int CountCheckedRows() const;

    int SaveGatherInfo(const QString& oldFileName, const QString& newFileName,
                       const QStringList& details);
    int SaveGatherStatus(const QString& fileName, int state);
    int ExecDelete(const QString& fileName);

    /// Each deletes a row only once its photo is gone; answers the rows deleted, -1 on failure.
    int DeleteAll();
    int DeleteCheckedRows();
    int DeleteIfNameIsEmpty();

    /// Hands the checked rows to the personnel under that department; answers the persons added.
    int AddCheckedRowsToPersonnel(const QString& departmentId);
    /// The checked rows as face-library persons, appended to out.
    void GetDataList(QVector<Person_info>& out, const QList<QStringList>& nations,
                     const QList<QStringList>& provinces);

    /// The stored row of a model row, in the page query's order.
    QStringList RowList(int row) const;

signals:
    void signalCheckRow(QString strFileName, QStringList lstStrDetails);
    void signalModify(QString strFileName, QStringList lstStrDetails);
    void sgnChangePageCom(int iTotalCount, int iCurPage, int iPerPageNumber, int iTotalPage);

public slots:
    void OnTableViewCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void OnRowDoubleClicked(const QModelIndex& miItem);
    void OnOperation(QModelIndex miItem, ZtGUI::struTreeViewData::ZtItemDataRole enumItemRole);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void InitView();
    /// The width a column needs for its header and its widest value.
    int NeededWidth(int column) const;
    /// Fits the columns into the viewport's width.
    void FitColumns();
    /// The model rows whose box is ticked, in order.
    QVector<int> checkedRows() const;
    /// The stored text (user role) of a cell.
    QString storedText(int row, int column) const;
    QStringList checkedFileNames() const;
    QuarnModel::ACSUserDataManager* userData() const;

    std::unique_ptr<GatherDatabase> m_db;
    CFaceGatherItemModel* m_model = nullptr;
    int m_currentPage = 0;
    int m_perPage = 0;
    int m_lastCount = 0;
};

} // namespace Orlenta
