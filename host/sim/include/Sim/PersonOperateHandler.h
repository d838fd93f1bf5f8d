#pragma once

#include <Halvik/OperateFacerecognitionDB_t.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;

/// OperateFaceDBPerson (message 510, echoing the record and the user data): add a person to the
/// library its block names, reading the photo file (result -1 for a missing, empty or oversized
/// file; the echo carries the UID the person got); modify the person of that UID and library
/// (a readable photo file replaces its photo); delete it; delete by UID from every library of the
/// device. Result -1 for an unknown device, library, person or operation.
class PersonOperateHandler
{
public:
    /// The largest photo a device takes: 256 KiB and the rest of the 257th KiB.
    static constexpr qint64 kMaxPhotoBytes = 256 * 1024 + 1023;

    struct OperateLog
    {
        int64_t device = 0;
        Halvik::OperateFacerecognitionDB_t operation;
        void* user = nullptr;
        int result = 0; ///< the result the answer carries (before scripted results)
    };

    PersonOperateHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// 0 accepted; -1 for a null record or a scripted refusal (never answered).
    int Operate(int64_t device, const Halvik::OperateFacerecognitionDB_t* operation, void* user);

    // Test control.
    /// The next count requests are refused.
    void RefuseNext(int count);
    /// Every request from now on is refused (false: accepted again).
    void SetRefuseAll(bool refuse);
    std::vector<OperateLog> Operations() const;
    void ClearLog();

private:
    int apply(int64_t device, Halvik::OperateFacerecognitionDB_t* operation);

    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
    mutable std::mutex m_mutex;
    int m_refuse = 0;
    bool m_refuseAll = false;
    std::vector<OperateLog> m_log;
};

} // namespace Sim
