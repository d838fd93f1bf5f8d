#include "FaceGather/CFaceGatherTableView.h"

#include "Common/CSystemCfgManager.h"
#include "Common/ConfigPaths.h"
#include "Common/SafePath.h"
#include "Common/TableColumnFit.h"
#include "FaceGather/CFaceGather.h"
#include "FaceGather/CFaceGatherItemModel.h"
#include "FaceGather/GatherFormRules.h"

#include <QuarnModel/ACSUserDataManager.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ztl/DPrintLog.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>

namespace Orlenta {
namespace {

using Model = CFaceGatherItemModel;

// The model columns of a stored row's texts, in the page query's order.
const int kRowColumns[GatherDatabase::kRowTexts] = {Model::NumberColumn,
                                                    Model::NameColumn,
                                                    Model::GenderColumn,
                                                    Model::BirthdayColumn,
                                                    Model::CertificateTypeColumn,
                                                    Model::CertificateNoColumn,
                                                    Model::CountryColumn,
                                                    Model::ProvinceColumn,
                                                    Model::CityColumn,
                                                    Model::AddressColumn,
                                                    Model::PersonIdColumn,
                                                    Model::StateColumn};

// Headers, which columns stay hidden, and how the width left by the columns of fixed-format
// values is shared: the free texts (name, address) take it and elide what does not fit.
struct ColumnSetup
{
    const char* header;
    bool hidden;
    int weight;
};

const ColumnSetup kColumns[Model::ColumnCount] = {
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "No."), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "ID"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "PersonName"), false, 1},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Gender"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Birthday"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Country"), true, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Province"), true, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "City"), true, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Address"), false, 2},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Certificate Type"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Certificate NO"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "State"), false, 0},
    {QT_TRANSLATE_NOOP("CFaceGatherTableView", "Operation"), false, 0},
};

// The widest value a column of fixed-format values can show: 100 rows a page, a person id of up
// to 4294967294, an 18-character identity number.
QStringList widestValues(int column)
{
    switch (column) {
    case Model::NumberColumn:
        return {QStringLiteral("100")};
    case Model::PersonIdColumn:
        return {QStringLiteral("4294967294")};
    case Model::GenderColumn:
        return {Model::GenderText("1"), Model::GenderText("2"), Model::GenderText("0")};
    case Model::BirthdayColumn:
        return {QStringLiteral("0000-00-00")};
    case Model::CertificateTypeColumn:
        return {Model::CertificateTypeText("1"), Model::CertificateTypeText("2"),
                Model::CertificateTypeText("0")};
    case Model::CertificateNoColumn:
        return {QString(18, QLatin1Char('0'))};
    case Model::StateColumn:
        return {Model::tr("Synced"), Model::tr("Not Synced")};
    default:
        return {};
    }
}

void notify(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

// The host's person photo folder, created; empty when it cannot be.
QString personPhotoFolder()
{
    const QString config = MakeConfigSubPath(QString());
    const QString folder = config.isEmpty() ? QString() : config + QStringLiteral("/PersonPic");
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ZTL_LOG(ztl::DLogInfo, "create dir failed: %s", QFile::encodeName(folder).constData());
        return QString();
    }
    return folder;
}

// Copies a gathered photo into the person photo folder (an existing copy stays); answers the
// copy's path, or an empty text when there is none afterwards.
QString copyToPersonFolder(const GatherDatabase& db, const QString& folder, const QString& fileName)
{
    const QString source = db.PhotoPath(fileName);
    const QString target = folder + QLatin1Char('/') + fileName;
    if (!source.isEmpty() && IsRealPathInside(folder, target)) {
        QFile::copy(source, target);
        if (QFileInfo(target).isFile())
            return target;
    }
    ZTL_LOG(ztl::DLogInfo, "copy error. strDst=[%s], strSrc=[%s] ",
            QFile::encodeName(target).constData(), QFile::encodeName(source).constData());
    return QString();
}

} // namespace

CFaceGatherTableView::CFaceGatherTableView(QWidget* parent)
    : ZtGUI::ZtTableView(parent),
      m_db(std::make_unique<GatherDatabase>(CSystemCfgManager::Instance()->GetFaceGatherPath()))
{
    InitGatherDB();
    InitView();
    QueryPage(0, 0);
}

CFaceGatherTableView::~CFaceGatherTableView() = default;

void CFaceGatherTableView::InitView()
{
    m_model = new CFaceGatherItemModel(0, Model::ColumnCount, this);
    m_model->setHeaderData(0, Qt::Horizontal, true, ZtGUI::struTreeViewData::HeaderCheckBoxRole);
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    for (int c = 0; c < Model::ColumnCount; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tr(kColumns[c].header));
    setModel(m_model);
    for (int c = 0; c < Model::ColumnCount; ++c)
        setColumnHidden(c, kColumns[c].hidden);
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FitColumns();
    setRootIsDecorated(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CFaceGatherTableView::OnTableViewCurrentRowChanged);
    connect(this, &QAbstractItemView::doubleClicked, this,
            &CFaceGatherTableView::OnRowDoubleClicked);
    connect(this, &ZtGUI::ZtTableView::SignalPixmapClicked, this,
            &CFaceGatherTableView::OnOperation);
}

int CFaceGatherTableView::NeededWidth(int column) const
{
    // A cell's text margins, as the item delegate lays them out, and a little air.
    const int margins = CellTextMargins(this, 4);
    const QFontMetrics metrics(font());
    int width = HeaderTitleWidth(this, column);
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    if (column == Model::NumberColumn) // the header's box sits left of the centred title
        width += 2 * (box + 6);
    int extra = 0;
    if (column == Model::NumberColumn)
        extra = box + margins;
    else if (column == Model::StateColumn)
        extra = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + margins;
    for (const QString& value : widestValues(column))
        width = qMax(width, metrics.horizontalAdvance(value) + margins + extra);
    if (column == Model::OperationColumn) // two 18-pixel buttons 6 apart
        width = qMax(width, 18 + 6 + 18 + margins);
    return width;
}

void CFaceGatherTableView::FitColumns()
{
    QVector<int> weights(Model::ColumnCount, 0);
    for (int c = 0; c < Model::ColumnCount; ++c)
        weights[c] = kColumns[c].weight;
    FitTableColumns(this, weights, [this](int c) { return NeededWidth(c); });
}

bool CFaceGatherTableView::viewportEvent(QEvent* event)
{
    const bool handled = ZtGUI::ZtTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        FitColumns();
    return handled;
}

void CFaceGatherTableView::SetPage(int page, int perPage)
{
    m_currentPage = page;
    m_perPage = perPage;
}

void CFaceGatherTableView::Reload()
{
    QueryPage(m_currentPage, m_perPage);
}

void CFaceGatherTableView::QueryPage(int page, int perPage)
{
    QList<QStringList> rows;
    if (perPage > 0)
        m_db->QueryPage(page, perPage, &rows);
    m_model->SetRows(rows);
}

int CFaceGatherTableView::GetCount()
{
    m_lastCount = m_db->Count();
    return m_lastCount;
}

int CFaceGatherTableView::CountCheckedRows() const
{
    return checkedRows().size();
}

QVector<int> CFaceGatherTableView::checkedRows() const
{
    QVector<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, Model::NumberColumn)->checkState() == Qt::Checked)
            rows << row;
    }
    return rows;
}

QString CFaceGatherTableView::storedText(int row, int column) const
{
    return m_model->index(row, column).data(Qt::UserRole).toString();
}

int CFaceGatherTableView::SaveGatherInfo(const QString& oldFileName, const QString& newFileName,
                                         const QStringList& details)
{
    return m_db->Save(oldFileName, newFileName, details);
}

int CFaceGatherTableView::SaveGatherStatus(const QString& fileName, int state)
{
    return m_db->SaveStatus(fileName, state);
}

int CFaceGatherTableView::ExecDelete(const QString& fileName)
{
    return m_db->ExecDelete(fileName);
}

QStringList CFaceGatherTableView::checkedFileNames() const
{
    QStringList names;
    for (int row : checkedRows())
        names << storedText(row, Model::NumberColumn);
    return names;
}

int CFaceGatherTableView::DeleteAll()
{
    return m_db->DeleteWithPhotos(m_db->AllFileNames());
}

int CFaceGatherTableView::DeleteCheckedRows()
{
    return m_db->DeleteWithPhotos(checkedFileNames());
}

int CFaceGatherTableView::DeleteIfNameIsEmpty()
{
    return m_db->DeleteWithPhotos(m_db->NamelessFileNames());
}

QStringList CFaceGatherTableView::RowList(int row) const
{
    QStringList list;
    for (int column : kRowColumns)
        list << storedText(row, column);
    if (list.last().isEmpty())
        list.last() = QStringLiteral("0");
    return list;
}

void CFaceGatherTableView::OnTableViewCurrentRowChanged(const QModelIndex& current,
                                                        const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QStringList row = RowList(current.row());
    emit signalCheckRow(row.first(), row);
}

void CFaceGatherTableView::OnRowDoubleClicked(const QModelIndex& miItem)
{
    if (!miItem.isValid())
        return;
    const QStringList row = RowList(miItem.row());
    emit signalModify(row.first(), row);
}

void CFaceGatherTableView::OnOperation(QModelIndex miItem,
                                       ZtGUI::struTreeViewData::ZtItemDataRole enumItemRole)
{
    if (enumItemRole == int(Model::ModifyButton)) {
        OnRowDoubleClicked(miItem);
        return;
    }
    if (enumItemRole != int(Model::DeleteButton))
        return;
    const int answer = ZtGUI::ZtMessageBox::ShowInformation(
        this, tr("Prompt"), tr("Are you sure to delete user(including picture)?"),
        ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No);
    if (answer != ZtGUI::ZtMessageBox::Yes)
        return;
    const QString fileName = storedText(miItem.row(), Model::NumberColumn);
    if (!fileName.isEmpty())
        m_db->DeleteWithPhotos({fileName});
    const int total = GetCount();
    const int perPage = qMax(m_perPage, 1);
    const int pages = GatherPageCount(total, perPage);
    const int page = qMin(qMax(m_currentPage, 1), pages);
    emit sgnChangePageCom(total, page, perPage, pages);
    SetPage(page, perPage);
    QueryPage(page, perPage);
}

QuarnModel::ACSUserDataManager* CFaceGatherTableView::userData() const
{
    CFaceGather* page = CFaceGather::GetGatherPage();
    return page ? page->AcsUserData() : nullptr;
}

int CFaceGatherTableView::AddCheckedRowsToPersonnel(const QString& departmentId)
{
    QuarnModel::ACSUserDataManager* users = userData();
    if (!users)
        return 0;
    const QString folder = personPhotoFolder();
    if (folder.isEmpty())
        return 0;
    bool ok = false;
    const uint department = departmentId.toUInt(&ok);
    int added = 0;
    for (int row : checkedRows()) {
        const auto value = [this, row](int column) { return storedText(row, column); };
        const QString id = value(Model::PersonIdColumn);
        const QString name = value(Model::NameColumn);
        const QString fileName = value(Model::NumberColumn);
        const QString line = QStringLiteral("%1:%2");
        if (id.isEmpty()) {
            notify(line.arg(name, tr("Error: ID is empty")));
            continue;
        }
        if (users->bCheckPersonIDIsExist(id)) {
            notify(line.arg(name, tr("Error: ID is already exist")));
            continue;
        }
        QuarnModel::_PERSON person;
        person.strPersonID = id;
        person.strName = name;
        person.nGender = value(Model::GenderColumn) == QLatin1String("2") ? 1 : 0;
        person.nCertificateType = value(Model::CertificateTypeColumn) == QLatin1String("2") ? 4 : 0;
        person.strCertificateNo = value(Model::CertificateNoColumn);
        person.birthday =
            QDate::fromString(value(Model::BirthdayColumn), QStringLiteral("yyyyMMdd"));
        person.strAddress = value(Model::AddressColumn);
        person.strPhotoFileName = fileName;
        person.nDepartmentID = ok ? int(department) : 0;
        // A person handed over without the photo would be a person the host cannot show.
        if (copyToPersonFolder(*m_db, folder, fileName).isEmpty() ||
            users->AddPersonInfoToDB(person) != 0) {
            notify(line.arg(name, tr("failed")));
            continue;
        }
        if (m_db->SaveStatus(fileName, 1) != 0) {
            notify(line.arg(name, tr("Save database data failure")));
            continue;
        }
        m_model->SetSyncState(row, 1);
        ++added;
    }
    ZtGUI::ZtMessageBox::ShowInformation(
        this, tr("Prompt"),
        QStringLiteral("%1:%2").arg(tr("Add to personnel success count")).arg(added),
        ZtGUI::ZtMessageBox::Yes);
    if (added > 0)
        emit users->SignalRefreshPerson(this);
    return added;
}

void CFaceGatherTableView::GetDataList(QVector<Person_info>& out, const QList<QStringList>& nations,
                                       const QList<QStringList>& provinces)
{
    if (!CFaceGather::GetGatherPage())
        return;
    const QString folder = personPhotoFolder();
    if (folder.isEmpty())
        return;
    for (int row : checkedRows()) {
        const auto value = [this, row](int column) { return storedText(row, column); };
        Person_info person;
        const QString fileName = value(Model::NumberColumn);
        person.photoPath = fileName;
        person.name = value(Model::NameColumn);
        const int gender = value(Model::GenderColumn).toInt();
        person.gender = (gender == 1 || gender == 2) ? gender : 0;
        person.identifier = value(Model::PersonIdColumn);
        const QString birthday = value(Model::BirthdayColumn);
        person.birthday = birthday.size() == 8 ? birthday.left(4) + '-' + birthday.mid(4, 2) + '-' +
                                                     birthday.mid(6, 2)
                                               : birthday;
        person.certificateType = value(Model::CertificateTypeColumn).toInt();
        person.certificateNo = value(Model::CertificateNoColumn);
        person.nation = value(Model::CountryColumn);
        for (const QStringList& nation : nations) {
            if (nation.size() > 1 && nation.mid(0, 3).contains(person.nation)) {
                person.nation = nation.at(1);
                break;
            }
        }
        person.province = value(Model::ProvinceColumn);
        for (const QStringList& province : provinces) {
            if (province.size() > 1 && province.first() == person.province) {
                person.province = province.at(1);
                break;
            }
        }
        person.city = value(Model::CityColumn);
        person.address = value(Model::AddressColumn);
        const QString copy = copyToPersonFolder(*m_db, folder, fileName);
        if (!copy.isEmpty())
            person.photoPath = copy;
        out.append(person);
    }
}

} // namespace Orlenta
