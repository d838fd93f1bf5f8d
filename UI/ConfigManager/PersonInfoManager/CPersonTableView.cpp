#include "ConfigManager/PersonInfoManager/CPersonTableView.h"

#include "Common/CCardPicture.h"
#include "Common/SkinPicture.h"
#include "Common/TableColumnFit.h"
#include "ConfigManager/PersonInfoManager/CPersonItemModel.h"

#include <QEvent>
#include <QHeaderView>

namespace {

constexpr int kRowHeight = 30;
constexpr int kIconSize = 18;
constexpr int kIconSpacing = 6;

// How the width left by the columns of fixed-format values (numbers, dates, codes shown as
// words) is shared: the free texts take it and elide what does not fit, whole in a tool tip.
int columnWeight(int column)
{
    switch (column) {
    case CPersonTableView::ColDeviceName:
    case CPersonTableView::ColGroupName:
    case CPersonTableView::ColPersonName:
        return 2;
    case CPersonTableView::ColCity:
        return 1;
    default:
        return 0;
    }
}

ZtGUI::ItemPixmapValue iconStates(const QString& file)
{
    const QPixmap strip = CCardPicture::SharedIcon(Orlenta::SkinPicture::Default(file));
    ZtGUI::ItemPixmapValue value;
    for (int state = 0; state < 4; ++state)
        value.insert(state, strip.copy(state * 18, 0, 18, 18));
    return value;
}

QString genderText(int gender)
{
    return gender == 1   ? CPersonTableView::tr("male")
           : gender == 2 ? CPersonTableView::tr("Female")
                         : QString();
}

QString cardTypeText(int type)
{
    return type == 1   ? CPersonTableView::tr("Identity Card")
           : type == 2 ? CPersonTableView::tr("Passport")
                       : QString();
}

QString modelText(int status)
{
    switch (status) {
    case 0:
    case 1:
    case 4:
        return CPersonTableView::tr("Invalid");
    case 2:
    case 3:
        return CPersonTableView::tr("Valid");
    default:
        return QString();
    }
}

} // namespace

CPersonTableView::CPersonTableView(int64_t deviceId, QWidget* parent)
    : ZtGUI::ZtTableView(parent), m_deviceId(deviceId)
{
    InitTable();
}

CPersonTableView::~CPersonTableView() = default;

void CPersonTableView::InitTable()
{
    m_model = new CPersonItemModel(0, ColumnCount, this);
    const QStringList headers{
        tr("No."),      tr("Device Name"), tr("GroupName"), tr("PersonName"), tr("Gender"),
        tr("Birthday"), tr("CardType"),    tr("CardID"),    tr("Province"),   tr("Modeling Status"),
        tr("City"),     tr("ID"),          tr("Register"),  tr("Operation"),  tr("Pic")};
    for (int c = 0; c < ColumnCount; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, ZtGUI::struTreeViewData::HeaderCheckBoxRole);
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    // The title keeps to the right of the header's check box, which the kit draws at the left.
    m_model->setHeaderData(0, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                           Qt::TextAlignmentRole);
    setModel(m_model);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(true);
    // A short title such as "ID" over empty cells may be narrower than the font's default least.
    header()->setMinimumSectionSize(16);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    // The alternate rows stay as dark as the others, so their light text stays readable.
    setStyleSheet(
        QStringLiteral("CPersonTableView { alternate-background-color: rgb(44, 48, 54); }"));
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnHidden(ColPicture, true);
    setColumnHidden(ColProvince, true);
    FitColumns();
    connect(this, &QTreeView::doubleClicked, this, &CPersonTableView::OnRowDoubleClickedSelected);
    connect(this, &ZtGUI::ZtTableView::SignalPixmapClicked, this,
            &CPersonTableView::OnPersonOperation);
}

void CPersonTableView::SetPersons(const QVector<Person_info>& persons)
{
    m_persons = persons;
    RefreshRows();
}

void CPersonTableView::ClearTable()
{
    m_model->removeRows(0, m_model->rowCount());
}

void CPersonTableView::RefreshRows()
{
    ClearTable();
    for (const Person_info& person : m_persons)
        AppendPersonRow(person);
    FitColumns();
}

int CPersonTableView::NeededWidth(int column) const
{
    // A cell's text margins, as the item delegate lays them out, and a pixel of air each side.
    const int margins = Orlenta::CellTextMargins(this, 2);
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    int width = qMax(header()->minimumSectionSize(), Orlenta::HeaderTitleWidth(this, column));
    if (column == ColNumber) // the header's box sits 4 from the left, before the title
        width += 4 + box + 4;
    if (column == ColOperation)
        return qMax(width, 2 * kIconSize + kIconSpacing + margins);
    if (columnWeight(column) > 0)
        return width;
    // Fixed-format values are shown whole: a certificate number is read, not guessed.
    const QFontMetrics metrics(font());
    const int extra = column == ColNumber ? box + margins : margins;
    for (int row = 0; row < m_model->rowCount(); ++row)
        width = qMax(width, metrics.horizontalAdvance(m_model->item(row, column)->text()) + extra);
    return width;
}

void CPersonTableView::FitColumns()
{
    QVector<int> weights(ColumnCount, 0);
    for (int c = 0; c < ColumnCount; ++c)
        weights[c] = columnWeight(c);
    Orlenta::FitTableColumns(this, weights, [this](int c) { return NeededWidth(c); });
}

bool CPersonTableView::viewportEvent(QEvent* event)
{
    const bool handled = ZtGUI::ZtTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        FitColumns();
    return handled;
}

void CPersonTableView::AppendPersonRow(const Person_info& p)
{
    QList<QStandardItem*> row;
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QStandardItem();
        item->setEditable(false);
        if (c >= ColDeviceName && c <= ColRegister)
            item->setTextAlignment(Qt::AlignCenter);
        row << item;
    }
    row[ColNumber]->setText(QString::number(m_model->rowCount() + 1));
    row[ColNumber]->setSizeHint(QSize(80, kRowHeight));
    row[ColNumber]->setCheckable(true);
    row[ColNumber]->setCheckState(Qt::Unchecked);
    row[ColDeviceName]->setText(p.deviceName);
    row[ColDeviceName]->setData(qlonglong(p.deviceHandle), ValueRole);
    row[ColGroupName]->setText(p.groupName);
    row[ColGroupName]->setData(p.groupId, ValueRole);
    row[ColPersonName]->setText(p.name);
    row[ColPersonName]->setData(p.uid, ValueRole);
    row[ColPersonName]->setData(qlonglong(p.localId), LocalIdRole);
    row[ColPersonName]->setData(p.nation, NationRole);
    row[ColGender]->setText(genderText(p.gender));
    row[ColGender]->setData(p.gender, ValueRole);
    row[ColBirthday]->setText(p.birthday);
    row[ColCardType]->setText(cardTypeText(p.certificateType));
    row[ColCardType]->setData(p.certificateType, ValueRole);
    row[ColCardId]->setText(p.certificateNo);
    row[ColProvince]->setText(p.province);
    row[ColModelStatus]->setText(modelText(p.modelStatus));
    row[ColModelStatus]->setData(p.modelStatus, ValueRole);
    row[ColCity]->setText(p.city);
    row[ColCity]->setData(p.address, ValueRole);
    row[ColIdentifier]->setText(p.identifier);
    row[ColRegister]->setText(p.registered ? tr("Person Registered") : tr("Person Unregistered"));
    row[ColRegister]->setData(p.registered != 0, ValueRole);
    static const ZtGUI::ItemPixmapValue modify = iconStates(QStringLiteral("Edit.png"));
    static const ZtGUI::ItemPixmapValue remove = iconStates(QStringLiteral("ListDelete.png"));
    QStandardItem* op = row[ColOperation];
    op->setData(QVariant::fromValue(modify), ZtGUI::struTreeViewData::PixmapRole1);
    op->setData(tr("Modify"), ZtGUI::struTreeViewData::PixmapToolTipRole1);
    op->setData(QVariant::fromValue(remove), ZtGUI::struTreeViewData::PixmapRole2);
    op->setData(tr("Delete"), ZtGUI::struTreeViewData::PixmapToolTipRole2);
    op->setData(132, ZtGUI::struTreeViewData::PixmapAlignmentRole);
    row[ColPicture]->setText(p.photoPath);
    for (int c = 0; c < ColumnCount; ++c) {
        if (columnWeight(c) > 0)
            row[c]->setToolTip(row[c]->text());
    }
    m_model->appendRow(row);
}

Person_info CPersonTableView::ReadPersonRow(int row) const
{
    Person_info p;
    auto item = [&](int c) { return m_model->item(row, c); };
    p.deviceName = item(ColDeviceName)->text();
    p.deviceHandle = item(ColDeviceName)->data(ValueRole).toLongLong();
    p.groupName = item(ColGroupName)->text();
    p.groupId = item(ColGroupName)->data(ValueRole).toString();
    p.name = item(ColPersonName)->text();
    p.uid = item(ColPersonName)->data(ValueRole).toString();
    p.localId = item(ColPersonName)->data(LocalIdRole).toLongLong();
    p.nation = item(ColPersonName)->data(NationRole).toString();
    p.gender = item(ColGender)->data(ValueRole).toInt();
    p.birthday = item(ColBirthday)->text();
    p.certificateType = item(ColCardType)->data(ValueRole).toInt();
    p.certificateNo = item(ColCardId)->text();
    p.province = item(ColProvince)->text();
    p.modelStatus = item(ColModelStatus)->data(ValueRole).toInt();
    p.city = item(ColCity)->text();
    p.address = item(ColCity)->data(ValueRole).toString();
    p.identifier = item(ColIdentifier)->text();
    p.registered = item(ColRegister)->data(ValueRole).toBool() ? 1 : 0;
    p.photoPath = item(ColPicture)->text();
    return p;
}

void CPersonTableView::GetCheckedPersons(QVector<Person_info>& out) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, ColNumber)->checkState() == Qt::Checked)
            out << ReadPersonRow(row);
}

void CPersonTableView::SetAllChecked(bool checked)
{
    ZtGUI::ZtTableView::SetAllChecked(checked);
}

int CPersonTableView::ModelStatusCode(const QString& text)
{
    if (text == QLatin1String("Valid"))
        return 2;
    if (text == QLatin1String("Invalid"))
        return 1;
    return 0;
}

void CPersonTableView::OnPersonOperation(QModelIndex miItem,
                                         ZtGUI::struTreeViewData::ZtItemDataRole enumItemRole)
{
    if (enumItemRole == ZtGUI::struTreeViewData::PixmapRole1)
        OnRowDoubleClicked(miItem.row());
    else if (enumItemRole == ZtGUI::struTreeViewData::PixmapRole2 && miItem.isValid() &&
             miItem.row() < m_model->rowCount())
        emit signalDelPerson(ReadPersonRow(miItem.row()), 0);
}

void CPersonTableView::OnRowDoubleClicked(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        emit signalModifyPerson(ReadPersonRow(row));
}

void CPersonTableView::OnRowDoubleClickedSelected(QModelIndex modelIndex)
{
    if (modelIndex.isValid())
        OnRowDoubleClicked(modelIndex.row());
}
