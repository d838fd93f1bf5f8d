#pragma once

#include <QuarnModel/_DepartmentnodeInfo.h>
#include <QuarnModel/_PERSON.h>

#include <QList>
#include <QObject>

namespace QuarnModel {

/// The host's access-control personnel data: persons, departments and the stored connection of
/// the identity-card reader. Use from the GUI thread.
class ACSUserDataManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// True when a person with that id is in the personnel.
    virtual bool bCheckPersonIDIsExist(const QString& personId) = 0;
    /// Adds one person; 0 on success.
    virtual int AddPersonInfoToDB(const _PERSON& person) = 0;
    /// The department of that id; false (and an empty record) when there is none.
    virtual bool GetDepartmentByDepID(unsigned long depId, _DepartmentnodeInfo& info) = 0;
    /// Every department, parents before their children.
    virtual QList<_DepartmentnodeInfo> GetDepartments() = 0;

    /// The stored connection of the card reader; 0 when one is stored.
    virtual int GetOrvoConnectInfo(int& port, QString& address, QString& user,
                                   QString& password) = 0;
    virtual int SetOrvoConnectInfo(int port, const QString& address, const QString& user,
                                   const QString& password) = 0;

signals:
    /// Asks the host's personnel views to show the personnel anew.
    void SignalRefreshPerson(QObject* sender);
};

} // namespace QuarnModel
