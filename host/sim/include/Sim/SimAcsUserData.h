#pragma once

#include <QuarnModel/ACSUserDataManager.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace Sim {

/// The site's access-control personnel: two levels of departments, a few persons and the card
/// reader's stored connection. The reader's password is kept in memory only, scrambled, and is
/// never written to a log or a file.
class SimAcsUserData : public QuarnModel::ACSUserDataManager
{
    Q_OBJECT
public:
    /// The id of the one person the site starts with.
    static constexpr const char* kExistingPersonId = "1001";

    SimAcsUserData();

    bool bCheckPersonIDIsExist(const QString& personId) override;
    int AddPersonInfoToDB(const QuarnModel::_PERSON& person) override;
    bool GetDepartmentByDepID(unsigned long depId,
                              QuarnModel::_DepartmentnodeInfo& info) override;
    QList<QuarnModel::_DepartmentnodeInfo> GetDepartments() override;
    int GetOrvoConnectInfo(int& port, QString& address, QString& user,
                           QString& password) override;
    int SetOrvoConnectInfo(int port, const QString& address, const QString& user,
                           const QString& password) override;

    // Control of the site.
    QList<QuarnModel::_PERSON> Persons() const { return m_persons; }
    /// From now on AddPersonInfoToDB answers this result (0: adds).
    void SetAddResult(int result) { m_addResult = result; }

private:
    QList<QuarnModel::_DepartmentnodeInfo> m_departments;
    QList<QuarnModel::_PERSON> m_persons;
    int m_addResult = 0;
    bool m_hasConnection = false;
    int m_port = 0;
    QString m_address;
    QString m_user;
    QByteArray m_password; ///< scrambled with m_key
    QByteArray m_key;
};

} // namespace Sim
