#pragma once

#include "Common/CRequestLedger.h"
#include "Common/FaceGroupInfo.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <Halvik/OperateFacerecognitionDB_t.h>

#include <QThread>
#include <QVector>

namespace Halvik {
class IHalvikIntelligent;
} // namespace Halvik

/// Sends one add request per person into one face library, back to back from a thread of its
/// own, without waiting for the answers. Each request is recorded in the owner's ledger; its
/// token is the request's user data. The owner learns of every request that went out (SignalSent)
/// or that the platform refused (SignalRefused) and matches the answers by token.
class QRegisterAllThread : public QThread
{
    Q_OBJECT
public:
    explicit QRegisterAllThread(QObject* parent = nullptr);
    /// Waits for a run still going.
    ~QRegisterAllThread() override;

    // Set before start(); not changed while the thread runs.
    void SetSdkInterface(Halvik::IHalvikIntelligent* intelligent) { m_intelligent = intelligent; }
    void SetGroupInfo(const FaceGroupInfo& group) { m_group = group; }
    void SetPersonList(const QVector<Person_info>& persons) { m_persons = persons; }
    void SetLedger(Orlenta::CRequestLedger* ledger) { m_ledger = ledger; }

    /// The add request the thread sends for a person of the library.
    static Halvik::OperateFacerecognitionDB_t MakeAddRequest(const Person_info& person,
                                                             const FaceGroupInfo& group);

signals:
    void signalStartRegister();
    /// A request is under way; index is the person's place in the list.
    void SignalSent(quint64 token, int index);
    /// The platform refused the request of that person: no answer will come.
    void SignalRefused(int index);

protected:
    void run() override;

private:
    void RegisterAllPersons();

    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    Orlenta::CRequestLedger* m_ledger = nullptr;
    FaceGroupInfo m_group;
    QVector<Person_info> m_persons;
};
