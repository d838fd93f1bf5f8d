#pragma once

#include <ZtGUI/ItemPixmapValue.h>

#include <QHash>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStringList>

namespace Orlenta {

/// One page of gathered persons: each cell shows its text and keeps the stored value in
/// Qt::UserRole, so that a row reads back exactly as stored. GUI thread only.
class CFaceGatherItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        NumberColumn = 0, ///< user role: FILE_NAME; check box
        PersonIdColumn,
        NameColumn,
        GenderColumn,
        BirthdayColumn,
        CountryColumn,
        ProvinceColumn,
        CityColumn,
        AddressColumn,
        CertificateTypeColumn,
        CertificateNoColumn,
        StateColumn, ///< user role: SYNC_STATE as an int
        OperationColumn,
        ColumnCount
    };
    /// The row buttons of OperationColumn, in the kit's pixmap roles.
    enum Button
    {
        ModifyButton = 436,
        DeleteButton = 437,
    };

    CFaceGatherItemModel(int rows, int columns, QObject* parent = nullptr);

    /// Appends a row from the 12 texts of a stored row (GatherDatabase::QueryPage order); a list
    /// of another size adds nothing.
    void AddRow(const QStringList& row);
    void SetRows(const QList<QStringList>& rows);
    /// Shows a row's SYNC_STATE: 1 synced (with its mark), 0 not synced, others no text.
    void SetSyncState(int row, int state);

    static QString GenderText(const QString& gender);
    static QString FormatBirthday(const QString& birthday);
    static QString CertificateTypeText(const QString& type);

    /// Columns 0 to 10 are centred; no cell is editable.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static QVariant buttonPictures(const QString& file);
    static QString cachedText(const QHash<QString, QString>& texts, const QString& code,
                              QString (*make)(const QString&));
    /// Puts a stored row's texts into the items of that model row.
    void fillRow(int row, int number, const QStringList& texts);

    // Every row shows the same pictures and texts: made once, not for every cell of every page.
    QVariant m_modifyButton;
    QVariant m_deleteButton;
    QVariant m_synced;
    QString m_modifyTip;
    QString m_deleteTip;
    QString m_syncedText;
    QString m_notSyncedText;
    QHash<QString, QString> m_genderTexts;
    QHash<QString, QString> m_certificateTexts;
};

} // namespace Orlenta
