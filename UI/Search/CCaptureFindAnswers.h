#pragma once

#include "Common/CRequestLedger.h"

#include <Halvik/DetectSmallPicInfo_t.h>
#include <Halvik/FindPageResult.h>
#include <Halvik/HalvikCBMessage.h>

#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Orlenta {

/// The capture search's side of the platform's answers: the requests the page sent and still
/// waits for, kept in its ledger, and a copy of what their answers carry, taken before the
/// callback returns. The page notes its requests on the main thread; Read runs on the platform
/// thread and keeps only answers the ledger says are the page's; the others are counted.
class CCaptureFindAnswers
{
public:
    using Token = CRequestLedger::Token;

    enum Kind
    {
        None,
        Start,    ///< handle and total (513, or 530 with the kept handle)
        Page,     ///< page and facePaths (515 with the tags 1 and 0)
        Download, ///< devicePath and localPath (527)
        Export,   ///< ok and files (528)
        Detect,   ///< faces (541)
    };

    /// Whom a page request is for.
    enum class PageUse
    {
        Shown,     ///< the page on screen
        ExportAll, ///< the report of Export All
    };

    struct PageRequest
    {
        PageUse use = PageUse::Shown;
        int first = 0;
    };

    struct Answer
    {
        Kind kind = None;
        Token request = 0; ///< the request a page answers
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
    /// A detection on device; an earlier one still pending is no longer awaited.
    void ExpectDetect(int64_t device);
    void CancelDetect();
    /// A new find on device: its start answer is awaited; the earlier find ends with its pages
    /// and pictures.
    void ExpectStart(int64_t device);
    /// The start answer arrived on the main thread (or the start was refused).
    void StartAnswered();
    bool IsStartPending() const;
    /// Forgets the find: its start, pages, pictures and handle.
    void EndFind();
    /// The device of the find; pages and pictures go to it.
    int64_t Device() const { return m_device; }
    int64_t Handle() const { return m_handle; }
    /// A page request of the find; the token its answer will carry.
    Token ExpectPage(PageUse use, int first);
    /// Takes the request a page answer belongs to; false when it is no longer awaited (the find
    /// ended or the page changed since).
    bool TakePage(Token request, PageRequest* out);
    /// No page of the find is awaited any more.
    void ForgetPages();
    bool IsPagePending(PageUse use) const;
    /// A picture download to localPath on the find's device.
    Token ExpectDownload(const QString& localPath);
    void CancelDownload(Token token) { m_ledger.Remove(token); }
    void ExpectExport();
    void CancelExport();

    /// Platform thread: false for an answer that is not the page's.
    bool Read(const Halvik::HalvikCBMessage* message, Answer* out);

    const CRequestLedger& Ledger() const { return m_ledger; }

private:
    bool Dropped();

    CRequestLedger m_ledger;
    // Read on the platform thread.
    std::atomic<int64_t> m_handle{0};
    std::atomic<int64_t> m_device{0};
    std::atomic<Token> m_start{0};
    // Main thread only.
    QHash<Token, PageRequest> m_pages;
};

} // namespace Orlenta
