#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Halvik {
struct HalvikCBMessage;
}

namespace Orlenta {

/// The requests an owner of the platform's intelligent-interface answers has sent and still
/// waits for. Every answer reaches every registered callback, so an owner's callback copies the
/// message on the platform thread and keeps it only when its own ledger says the answer is one of
/// its pending requests; everything else is dropped and counted.
///
/// A request is known by its device, its message family (the message type of the answer it waits
/// for, e.g. 510, 511, 515) and, where the answer carries one, a find handle or the user data of
/// the request. User data handed to the platform is a token issued here (ToUser), never a pointer:
/// tokens are unique in the process, so an answer to another owner's request, or one that comes
/// after its request ended, never matches.
///
/// All operations are thread-safe; owners add and remove on the main thread and match on the
/// platform thread.
class CRequestLedger
{
public:
    using Token = uint64_t;
    static constexpr int64_t kNoHandle = INT64_MIN;

    CRequestLedger() = default;
    CRequestLedger(const CRequestLedger&) = delete;
    CRequestLedger& operator=(const CRequestLedger&) = delete;

    /// Records a request; the answer is known by device and family (and by the token where the
    /// platform echoes user data). Never answers 0.
    Token Add(int64_t device, uint32_t family, int64_t handle = kNoHandle);
    /// Records a request whose answer is known by a text it echoes (the local path of a picture
    /// download).
    Token AddKeyed(int64_t device, uint32_t family, std::string key);
    /// Binds a find handle learnt from a start answer to a pending request (its pages then match
    /// by that handle).
    bool SetHandle(Token token, int64_t handle);
    /// The request ended (its last answer came, it timed out, or the platform refused it).
    bool Remove(Token token);
    /// Ends every pending request of a family (of any device when device is kNoDevice).
    int RemoveFamily(uint32_t family, int64_t device = kNoDevice);
    void Clear();

    bool IsPending(Token token) const;
    int PendingCount(uint32_t family = 0) const;

    /// Platform thread. The pending request an answer of `family` from `device` belongs to.
    /// By token: the answer echoed the user data of a request (0 when it carries none).
    Token MatchToken(Token token, int64_t device, uint32_t family) const;
    /// By find handle: pages and totals of a find.
    Token MatchHandle(int64_t device, uint32_t family, int64_t handle) const;
    /// By device and family alone, for answers that carry neither (the start of a person find):
    /// the oldest pending request.
    Token MatchOldest(int64_t device, uint32_t family) const;
    /// As the Match functions, and the request ends at once: for requests with a single answer,
    /// so that a repeated answer is dropped.
    Token TakeToken(Token token, int64_t device, uint32_t family);
    Token TakeOldest(int64_t device, uint32_t family);
    /// The keyed request the answer's echoed text names; it ends at once.
    Token TakeKey(int64_t device, uint32_t family, const std::string& key);

    /// Counts an answer that no pending request owns.
    void Drop();
    /// Passes on what a Match or Take function found, and counts the drop when it found nothing
    /// (0), so that a callback keeps an answer with `if (Token t = KeepOrDrop(TakeOldest(...)))`.
    Token KeepOrDrop(Token matched);
    uint64_t Dropped() const;

    /// User data of a request and back; FromUser of a pointer no ledger issued gives a token no
    /// request has.
    static void* ToUser(Token token);
    static Token FromUser(const void* user);

    static constexpr int64_t kNoDevice = INT64_MIN;

private:
    struct Entry
    {
        Token token;
        int64_t device;
        uint32_t family;
        int64_t handle;
        std::string key;
    };

    std::vector<Entry>::const_iterator FindLocked(Token token, int64_t device,
                                                  uint32_t family) const;
    std::vector<Entry>::const_iterator OldestLocked(int64_t device, uint32_t family) const;

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries; ///< in the order the requests were made
    uint64_t m_dropped = 0;
};

} // namespace Orlenta
