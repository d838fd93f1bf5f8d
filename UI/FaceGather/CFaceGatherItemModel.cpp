#include "FaceGather/CFaceGatherItemModel.h"

#include "Common/CPixmapStrip.h"
#include "Common/SkinPicture.h"
#include "FaceGather/GatherDatabase.h"

namespace Orlenta {
namespace {

const int kCentred = int(Qt::AlignHCenter | Qt::AlignVCenter);
const int kButtonStates = 4;

// Row texts in the order of a stored row.
enum RowText
{
    FileName,
    PersonName,
    Gender,
    Birthday,
    CertificateType,
    CertificateId,
    Country,
    Province,
    City,
    Address,
    PersonId,
    SyncState
};

} // namespace

CFaceGatherItemModel::CFaceGatherItemModel(int rows, int columns, QObject* parent)
    : QStandardItemModel(rows, columns, parent),
      m_modifyButton(buttonPictures(QStringLiteral("Edit.png"))),
      m_deleteButton(buttonPictures(QStringLiteral("ListDelete.png"))),
      m_synced(QPixmap(SkinPicture::Theme(QStringLiteral("playback/MentionIconOK.png")))),
      m_modifyTip(tr("Modify")), m_deleteTip(tr("Delete")), m_syncedText(tr("Synced")),
      m_notSyncedText(tr("Not Synced"))
{
    for (const char* code : {"1", "2"}) {
        m_genderTexts.insert(QLatin1String(code), GenderText(QLatin1String(code)));
        m_certificateTexts.insert(QLatin1String(code), CertificateTypeText(QLatin1String(code)));
    }
}

QVariant CFaceGatherItemModel::buttonPictures(const QString& file)
{
    ZtGUI::ItemPixmapValue value;
    const QVector<QPixmap> frames =
        CPixmapStrip::CutFrames(QPixmap(SkinPicture::Default(file)), kButtonStates);
    for (int state = 0; state < kButtonStates; ++state)
        value.insert(state, state < frames.size() ? frames[state] : QPixmap());
    return QVariant::fromValue(value);
}

QString CFaceGatherItemModel::cachedText(const QHash<QString, QString>& texts, const QString& code,
                                         QString (*make)(const QString&))
{
    const auto it = texts.constFind(code);
    return it != texts.constEnd() ? it.value() : make(code);
}

void CFaceGatherItemModel::fillRow(int row, int number, const QStringList& texts)
{
    auto cell = [this, row](int column, const QVariant& shown, const QVariant& stored) {
        QStandardItem* it = item(row, column);
        it->setData(shown, Qt::DisplayRole);
        it->setData(stored, Qt::UserRole);
    };
    cell(NumberColumn, number, texts[FileName]);
    item(row, NumberColumn)->setCheckState(Qt::Unchecked);
    cell(PersonIdColumn, texts[PersonId], texts[PersonId]);
    cell(NameColumn, texts[PersonName], texts[PersonName]);
    cell(GenderColumn, cachedText(m_genderTexts, texts[Gender], &GenderText), texts[Gender]);
    cell(BirthdayColumn, FormatBirthday(texts[Birthday]), texts[Birthday]);
    cell(CountryColumn, texts[Country], texts[Country]);
    cell(ProvinceColumn, texts[Province], texts[Province]);
    cell(CityColumn, texts[City], texts[City]);
    cell(AddressColumn, texts[Address], texts[Address]);
    cell(CertificateTypeColumn,
         cachedText(m_certificateTexts, texts[CertificateType], &CertificateTypeText),
         texts[CertificateType]);
    cell(CertificateNoColumn, texts[CertificateId], texts[CertificateId]);

    SetSyncState(row, texts[SyncState].toInt());
}

void CFaceGatherItemModel::SetSyncState(int row, int state)
{
    QStandardItem* stateItem = item(row, StateColumn);
    stateItem->setData(state, Qt::UserRole);
    stateItem->setText(state == 1 ? m_syncedText : state == 0 ? m_notSyncedText : QString());
    stateItem->setData(state == 1 ? m_synced : QVariant(), Qt::DecorationRole);
}

void CFaceGatherItemModel::AddRow(const QStringList& row)
{
    if (row.size() != GatherDatabase::kRowTexts)
        return;
    QList<QStandardItem*> items;
    for (int c = 0; c < ColumnCount; ++c)
        items << new QStandardItem;
    items[NumberColumn]->setCheckable(true);
    QStandardItem* operation = items[OperationColumn];
    operation->setData(m_modifyButton, ModifyButton);
    operation->setData(m_modifyTip, ZtGUI::struTreeViewData::PixmapToolTipRole1);
    operation->setData(m_deleteButton, DeleteButton);
    operation->setData(m_deleteTip, ZtGUI::struTreeViewData::PixmapToolTipRole2);
    operation->setData(1, ZtGUI::struTreeViewData::PixmapAlignmentRole);
    const int number = rowCount() + 1;
    appendRow(items);
    fillRow(number - 1, number, row);
}

QVariant CFaceGatherItemModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.isValid() && index.column() <= CertificateNoColumn)
        return kCentred;
    // Free texts may be elided in a narrow table: the whole text shows on hover.
    if (role == Qt::ToolTipRole &&
        (index.column() == NameColumn || index.column() == AddressColumn))
        return QStandardItemModel::data(index, Qt::DisplayRole);
    return QStandardItemModel::data(index, role);
}

Qt::ItemFlags CFaceGatherItemModel::flags(const QModelIndex& index) const
{
    return QStandardItemModel::flags(index) & ~Qt::ItemIsEditable;
}

void CFaceGatherItemModel::SetRows(const QList<QStringList>& rows)
{
    beginResetModel();
    blockSignals(true);
    // The rows of the last page are filled again: one page after another costs no items.
    int filled = 0;
    for (const QStringList& row : rows) {
        if (row.size() != GatherDatabase::kRowTexts)
            continue;
        if (filled < rowCount()) {
            fillRow(filled, filled + 1, row);
        } else {
            AddRow(row);
        }
        ++filled;
    }
    if (rowCount() > filled)
        removeRows(filled, rowCount() - filled);
    blockSignals(false);
    endResetModel();
}

QString CFaceGatherItemModel::GenderText(const QString& gender)
{
    if (gender == QLatin1String("1"))
        return tr("male");
    if (gender == QLatin1String("2"))
        return tr("Female");
    return tr("Unknown");
}

QString CFaceGatherItemModel::FormatBirthday(const QString& birthday)
{
    if (birthday.size() != 8)
        return QStringLiteral("1800-01-01");
    return birthday.left(4) + '-' + birthday.mid(4, 2) + '-' + birthday.mid(6, 2);
}

QString CFaceGatherItemModel::CertificateTypeText(const QString& type)
{
    if (type == QLatin1String("1"))
        return tr("Identity Card");
    if (type == QLatin1String("2"))
        return tr("Passport");
    return tr("Unknown");
}

} // namespace Orlenta
