#pragma once

#include <Sim/FaceDBTransfer.h>

#include <Halvik/FaceDBTasks.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;

/// StartImportFaceDB and StopImportFaceDB: a library file (FaceLibraryFile) is read into a device.
/// Message 533 echoes the task with the import's handle (-1 when the import does not start: an
/// unknown or refused device); then 535 reports state 1 from 0 to 100 % while the file is "sent",
/// state 2 while the device builds the library, and the outcome: 6 success, 10 a wrong password,
/// 4 a file that is not a library file, 7 a file that cannot be read. StopImportFaceDB ends the
/// import of a handle (534, result 0; -1 for a handle never handed out); the library stays when
/// the import had succeeded.
class FaceDBImportHandler
{
public:
    FaceDBImportHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// 0 taken; -1 for a null task.
    int Start(int64_t device, const Halvik::FaceDBImportTask_t* task);
    /// 0 taken; -1 for a handle below 1.
    int Stop(int64_t device, int64_t handle);

    // Control for tests and the demo.

    /// The pause between two progress reports (default 100 ms).
    void SetStepMs(int ms) { m_stepMs = ms < 0 ? 0 : ms; }
    /// Imports report state 1 at 100 % and then fall silent until stopped.
    void SetStallAtFullProgress(bool stall) { m_stall = stall; }
    /// Imports into this device do not start (handle -1).
    void SetRefused(int64_t device, bool refused);

private:
    void report(int64_t handle, int progress, int state, int overall);

    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
    std::atomic<int> m_stepMs{100};
    std::atomic<bool> m_stall{false};
    std::mutex m_mutex;
    std::set<int64_t> m_refused;
    FaceDBTransferHandles m_handles;
};

} // namespace Sim
