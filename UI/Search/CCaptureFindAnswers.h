#pragma once

#include <Halvik/DetectSmallPicInfo_t.h>
#include <Halvik/FindPageResult.h>
#include <Halvik/HalvikCBMessage.h>

#include <QByteArrayList>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Orlenta {

/// The capture search's side of the platform's answers: which of them answer a request the page
/// made and still waits for, and a copy of what they carry, taken before the callback returns.
/// The page notes its requests on the main thread; Read runs on the platform thread.
class CCaptureFindAnswers
{
public:
    enum Kind
    {
        None,
        Start,    ///< handle and total (513, or 530 with the kept handle)
        Page,     ///< page and facePaths (515 with the tags 1 and 0)
        Download, ///< devicePath and localPath (527)
        Export,   ///< ok and files (528)
        Detect,   ///< faces (541)
    };

    struct Answer
    {
        Kind kind = None;
        int64_t handle = 0;
        int total = 0;
        std::unique_ptr<FindPageResult> page; ///< photo path pointers cleared
        QByteArrayList facePaths;             ///< the face picture of each record on the device
        QString devicePath;
        QString localPath;
        bool ok = false;
        QVector<QString> files;
        Halvik::DetectSmallPicInfo_t info; ///< faces pointer cleared, count that of faces
        QVector<Halvik::DetectSmallPicFace> faces;
    };

    // Main thread: the requests.
    void ExpectDetect(int64_t device);
    void CancelDetect() { m_detectPending = false; }
    /// A new find: its start answer is awaited, pages of an earlier find are not.
    void ExpectStart(int64_t device);
    void StartAnswered() { m_startPending = false; }
    bool IsStartPending() const { return m_startPending; }
    void ExpectPage() { ++m_pagesPending; }
    /// Takes one awaited page; false when none is awaited.
    bool TakePage();
    void ForgetPages() { m_pagesPending = 0; }
    int64_t Handle() const { return m_handle; }
    int64_t Device() const { return m_device; }

    /// Platform thread: false for an answer that is not the page's.
    bool Read(const Halvik::HalvikCBMessage* message, Answer* out);

private:
    std::atomic<int64_t> m_handle{0};
    std::atomic<int64_t> m_device{0};
    std::atomic<bool> m_detectPending{false};
    std::atomic<bool> m_startPending{false};
    std::atomic<int> m_pagesPending{0};
};

} // namespace Orlenta
