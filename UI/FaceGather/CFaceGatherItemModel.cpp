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
      m_synced(SkinPicture::Theme(QStringLiteral("playback/MentionIconOK.png")))
{
}

const ZtGUI::ItemPixmapValue& CFaceGatherItemModel::buttonPictures(const QString& file)
{
    auto it = m_buttons.find(file);
    if (it == m_buttons.end()) {
        ZtGUI::ItemPixmapValue value;
        const QVector<QPixmap> frames =
            CPixmapStrip::CutFrames(QPixmap(SkinPicture::Default(file)), kButtonStates);
        for (int state = 0; state < kButtonStates; ++state)
            value.insert(state, state < frames.size() ? frames[state] : QPixmap());
        it = m_buttons.insert(file, value);
    }
    return it.value();
}

void CFaceGatherItemModel::AddRow(const QStringList& row)
{
    if (row.size() != GatherDatabase::kRowTexts)
        return;
    auto cell = [](const QVariant& shown, const QVariant& stored) {
        auto* item = new QStandardItem;
        item->setData(shown, Qt::DisplayRole);
        item->setData(stored, Qt::UserRole);
        return item;
    };
    QList<QStandardItem*> items;
    QStandardItem* number = cell(rowCount() + 1, row[FileName]);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    items << number << cell(row[PersonId], row[PersonId]) << cell(row[PersonName], row[PersonName])
          << cell(GenderText(row[Gender]), row[Gender])
          << cell(FormatBirthday(row[Birthday]), row[Birthday]) << cell(row[Country], row[Country])
          << cell(row[Province], row[Province]) << cell(row[City], row[City])
          << cell(row[Address], row[Address])
          << cell(CertificateTypeText(row[CertificateType]), row[CertificateType])
          << cell(row[CertificateId], row[CertificateId]);

    const int state = row[SyncState].toInt();
    auto* stateItem = new QStandardItem;
    stateItem->setData(state, Qt::UserRole);
    if (state == 1) {
        stateItem->setText(tr("Synced"));
        stateItem->setData(m_synced, Qt::DecorationRole);
    } else if (state == 0) {
        stateItem->setText(tr("Not Synced"));
    }
    items << stateItem;

    auto* operation = new QStandardItem;
    operation->setData(QVariant::fromValue(buttonPictures(QStringLiteral("Edit.png"))),
                       ModifyButton);
    operation->setData(tr("Modify"), ZtGUI::struTreeViewData::PixmapToolTipRole1);
    operation->setData(QVariant::fromValue(buttonPictures(QStringLiteral("ListDelete.png"))),
                       DeleteButton);
    operation->setData(tr("Delete"), ZtGUI::struTreeViewData::PixmapToolTipRole2);
    operation->setData(1, ZtGUI::struTreeViewData::PixmapAlignmentRole);
    items << operation;
    appendRow(items);
}

QVariant CFaceGatherItemModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.isValid() && index.column() <= CertificateNoColumn)
        return kCentred;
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
    removeRows(0, rowCount());
    for (const QStringList& row : rows)
        AddRow(row);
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
