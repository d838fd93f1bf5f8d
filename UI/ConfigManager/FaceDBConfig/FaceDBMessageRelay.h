#pragma once

#include <QString>

namespace Halvik {
struct HalvikCBMessage;
}

namespace Orlenta {

class CFaceDatabaseConfig;
class CRequestLedger;

/// The face library page's side of the platform callback: what it copies out of each answer of
/// the intelligent interface, and the status texts of its operations.
namespace FaceDBMessageRelay {

/// Platform thread: whether message answers a request the page's ledger holds (a single answer
/// ends its request; progress belongs to a running transfer or re-extraction). An answer of the
/// library's families that the ledger does not own is counted there.
bool IsOwn(CRequestLedger& ledger, const Halvik::HalvikCBMessage* message);

/// Copies what the page needs out of message and hands it to the page's main thread as queued
/// signals. Runs on the platform's thread; touches no page state.
void Relay(CFaceDatabaseConfig* page, const Halvik::HalvikCBMessage* message);

/// The text of an operation's outcome (1 query, 2 add, 3 modify, 4 and 5 delete, 6 re-extract,
/// 7 stop the re-extraction); empty for 0.
QString StatusText(int operation, bool success);

} // namespace FaceDBMessageRelay
} // namespace Orlenta
