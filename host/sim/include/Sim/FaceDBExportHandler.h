#pragma once

#include <Sim/FaceDBTransfer.h>

#include <Halvik/FaceDBTasks.h>

#include <QByteArray>

#include <atomic>
#include <cstdint>

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;

/// StartExportFaceDB and StopExportFaceDB: a library of a device is sealed with the task's
/// password (FaceLibraryFile) and handed out in chunks. Message 537 echoes the task with the
/// export's handle (-1 for an unknown device); then 539 reports state 8 (file ready), state 5 with
/// each chunk and state 4 at the end, or state 3 for an unknown library and 12 for an empty
/// password. StopExportFaceDB ends the export of a handle (538, result 0; -1 for a handle never
/// handed out).
class FaceDBExportHandler
{
public:
    FaceDBExportHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// 0 taken; -1 for a null task.
    int Start(int64_t device, const Halvik::FaceDBExportTask_t* task);
    /// 0 taken; -1 for a handle below 1.
    int Stop(int64_t device, int64_t handle);

    // Control for tests and the demo.

    /// The pause between two progress reports (default 100 ms).
    void SetStepMs(int ms) { m_stepMs = ms < 0 ? 0 : ms; }
    /// The largest chunk of one state-5 report (default 64 KiB).
    void SetChunkSize(int bytes) { m_chunkSize = bytes < 1 ? 1 : bytes; }

private:
    void report(int64_t handle, int progress, int state, const QByteArray& chunk);

    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
    std::atomic<int> m_stepMs{100};
    std::atomic<int> m_chunkSize{64 * 1024};
    FaceDBTransferHandles m_handles;
};

} // namespace Sim
