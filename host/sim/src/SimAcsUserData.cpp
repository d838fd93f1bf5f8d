#include <Sim/SimAcsUserData.h>

#include <QRandomGenerator>

namespace Sim {
namespace {

QuarnModel::_DepartmentnodeInfo department(unsigned long id, unsigned long parent,
                                           const QString& top, const QString& own)
{
    QuarnModel::_DepartmentnodeInfo d;
    d.ulDepID = id;
    d.ulParentID = parent;
    d.strDepName1 = top;
    d.strDepName2 = parent ? own : QString();
    d.nLevel = parent ? 2 : 1;
    return d;
}

QByteArray scramble(const QByteArray& data, const QByteArray& key)
{
    QByteArray out = data;
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(out[i] ^ key[i % key.size()]);
    return out;
}

} // namespace

SimAcsUserData::SimAcsUserData()
{
    m_departments = {department(1, 0, QStringLiteral("Head Office"), QString()),
                     department(2, 1, QStringLiteral("Head Office"), QStringLiteral("Security")),
                     department(3, 1, QStringLiteral("Head Office"), QStringLiteral("Reception")),
                     department(4, 0, QStringLiteral("Branch North"), QString()),
                     department(5, 4, QStringLiteral("Branch North"), QStringLiteral("Logistics"))};
    QuarnModel::_PERSON existing;
    existing.strPersonID = QLatin1String(kExistingPersonId);
    existing.strName = QStringLiteral("Site Keeper");
    existing.nDepartmentID = 2;
    m_persons.append(existing);
    m_key.resize(32);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(m_key.data()), 8);
}

bool SimAcsUserData::bCheckPersonIDIsExist(const QString& personId)
{
    for (const QuarnModel::_PERSON& p : qAsConst(m_persons)) {
        if (p.strPersonID == personId)
            return true;
    }
    return false;
}

int SimAcsUserData::AddPersonInfoToDB(const QuarnModel::_PERSON& person)
{
    if (m_addResult != 0)
        return m_addResult;
    if (person.strPersonID.isEmpty() || bCheckPersonIDIsExist(person.strPersonID))
        return -1;
    m_persons.append(person);
    return 0;
}

bool SimAcsUserData::GetDepartmentByDepID(unsigned long depId,
                                          QuarnModel::_DepartmentnodeInfo& info)
{
    for (const QuarnModel::_DepartmentnodeInfo& d : qAsConst(m_departments)) {
        if (d.ulDepID == depId) {
            info = d;
            return true;
        }
    }
    info = QuarnModel::_DepartmentnodeInfo();
    return false;
}

QList<QuarnModel::_DepartmentnodeInfo> SimAcsUserData::GetDepartments()
{
    return m_departments;
}

int SimAcsUserData::GetOrvoConnectInfo(int& port, QString& address, QString& user,
                                       QString& password)
{
    port = m_port;
    address = m_address;
    user = m_user;
    password = QString::fromUtf8(scramble(m_password, m_key));
    return m_hasConnection ? 0 : -1;
}

int SimAcsUserData::SetOrvoConnectInfo(int port, const QString& address, const QString& user,
                                       const QString& password)
{
    m_hasConnection = true;
    m_port = port;
    m_address = address;
    m_user = user;
    m_password = scramble(password.toUtf8(), m_key);
    return 0;
}

} // namespace Sim
