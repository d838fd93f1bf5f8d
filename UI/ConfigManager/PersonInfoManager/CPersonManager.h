#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <vector>

namespace Orlenta {

/// The two lists every person manager keeps: the persons of the current page and the libraries
/// to search ("<device>#<library id>#<person count>"). The operations of a search do nothing here;
/// a manager that searches overrides them.
class CPersonManager : public QObject
{
    Q_OBJECT
public:
    explicit CPersonManager(QObject* parent = nullptr) : QObject(parent) {}

    virtual std::vector<QString> GetGroupList() const { return m_vecGroupList; }
    virtual void SetGroupList(const std::vector<QString>& list) { m_vecGroupList = list; }
    virtual void SetFindIndex(int) {}
    virtual void ClearFindResults() {}
    virtual void ClearPersonList() {}
    virtual int StartGroupFind(int) { return 0; }
    virtual void SetTotalCount(int) {}
    virtual void SetCurrentPage(int) {}
    virtual void SetSearchActive(bool) {}
    virtual void StartWait() {}

    QVector<Person_info> m_vecPersons;
    std::vector<QString> m_vecGroupList;
};

} // namespace Orlenta
