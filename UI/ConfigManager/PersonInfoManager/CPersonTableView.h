#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <ZtGUI/ItemPixmapValue.h>
#include <ZtGUI/ZtTableView.h>

#include <QVector>

#include <cstdint>

class CPersonItemModel;

/// The persons of one page as rows of 15 columns, with a check box per row and the modify and
/// delete icons; each row keeps every field its person is rebuilt from.
class CPersonTableView : public ZtGUI::ZtTableView
{
    Q_OBJECT
public:
    enum Column
    {
        ColNumber = 0,
        ColDeviceName,
        ColGroupName,
        ColPersonName,
        ColGender,
        ColBirthday,
        ColCardType,
        ColCardId,
        ColProvince,
        ColModelStatus,
        ColCity,
        ColIdentifier,
        ColRegister,
        ColOperation,
        ColPicture,
        ColumnCount
    };
    enum Role
    {
        ValueRole = Qt::UserRole,       ///< the field's code or id (see the columns)
        LocalIdRole = Qt::UserRole + 1, ///< column 3: the person's local id
        NationRole = Qt::UserRole + 2,  ///< column 3: the person's nation code
    };

    explicit CPersonTableView(int64_t deviceId, QWidget* parent = nullptr);
    ~CPersonTableView() override;

    void SetPersons(const QVector<Person_info>& persons);
    void ClearTable();
    void GetCheckedPersons(QVector<Person_info>& out) const;
    void SetAllChecked(bool checked);
    Person_info ReadPersonRow(int row) const;
    CPersonItemModel* Model() const { return m_model; }
    static int ModelStatusCode(const QString& text);

signals:
    void signalDelPerson(Person_info stuPerson, int iOperType);
    void signalModifyPerson(Person_info stuPerson);

public slots:
    void OnPersonOperation(QModelIndex miItem,
                           ZtGUI::struTreeViewData::ZtItemDataRole enumItemRole);
    void OnRowDoubleClicked(int row);
    void OnRowDoubleClickedSelected(QModelIndex modelIndex);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void InitTable();
    /// The width a column needs for its header and the values it shows.
    int NeededWidth(int column) const;
    /// Fits the columns into the viewport's width.
    void FitColumns();
    void RefreshRows();
    void AppendPersonRow(const Person_info& person);

    CPersonItemModel* m_model = nullptr;
    int64_t m_deviceId = 0;
    QVector<Person_info> m_persons;
};
