#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"

#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"

#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>

QRegisterAllThread::QRegisterAllThread(QObject* parent) : QThread(parent) {}

QRegisterAllThread::~QRegisterAllThread()
{
    wait();
}

Halvik::OperateFacerecognitionDB_t QRegisterAllThread::MakeAddRequest(const Person_info& person,
                                                                      const FaceGroupInfo& group)
{
    Person_info sent = person;
    sent.deviceHandle = group.deviceId;
    sent.groupId = group.groupId;
    sent.groupName = group.groupName;
    // Neither the UID nor the address goes with an add.
    sent.uid.clear();
    sent.address.clear();
    return Orlenta::MakePersonOperation(sent, Halvik::PersonOperateAdd);
}

void QRegisterAllThread::run()
{
    emit signalStartRegister();
    RegisterAllPersons();
}

void QRegisterAllThread::RegisterAllPersons()
{
    if (!m_intelligent || !m_ledger)
        return;
    for (int i = 0; i < m_persons.size(); ++i) {
        Halvik::OperateFacerecognitionDB_t request = MakeAddRequest(m_persons.at(i), m_group);
        const Orlenta::CRequestLedger::Token token =
            m_ledger->Add(m_group.deviceId, Halvik::kMsgPersonOperated);
        emit SignalSent(token, i);
        if (m_intelligent->OperateFaceDBPerson(m_group.deviceId, &request,
                                               Orlenta::CRequestLedger::ToUser(token)) != 0) {
            m_ledger->Remove(token);
            emit SignalRefused(i);
        }
    }
}
