#pragma once

#include "Common/CandidateRecord.h"
#include "Common/FaceData_info.h"

#include <ztl/DMutex.h>

#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The local face-event store: FaceRecognition.db (table FaceRecognition, one row per event) and
/// FaceCandidate.db (table FaceCandidate, one row per recognition candidate) in the host's
/// configuration folder. Rows are only added. One mutex serialises every statement, so inserts
/// may come from any thread. Results: 0 success, -1 failure (failures are also logged).
class CFaceDataBaseManager : public QObject
{
public:
    /// The process-wide manager, made on the first call and never destroyed.
    static CFaceDataBaseManager* Instance();

    /// A manager of its own (tests); its destructor closes both connections.
    explicit CFaceDataBaseManager(QObject* parent = nullptr);
    ~CFaceDataBaseManager() override;

    /// Open the file and create its table (and the EVENTID index) when missing; an existing table
    /// is used as it is. 0 at once when the connection is already open; -1 when the file cannot
    /// be opened for writing or the table cannot be made (the connection then stays closed, so a
    /// later call tries again).
    int InitRecognitionDB();
    int InitCandidateDB();

    /// Insert one row; deleteTime fills DELETETIME (callers pass CurrentDeleteTime()). -1 for a
    /// null record, a closed connection or a failed insert.
    int InsertRecognition(const FaceData_info* record, int64_t deleteTime);
    /// CANDIDATE_NAME is taken as local 8-bit text and stored in UTF-8.
    int InsertCandidate(const CandidateRecord* record, int64_t deleteTime);
    /// A recognition event with its candidate rows. The candidates go first, in one transaction,
    /// and the event row only after they are committed: whatever happens in between, no event row
    /// is ever seen without its candidates. -1 (and no event row) when the candidates could not
    /// be stored; -1 when the event row could not.
    int InsertRecognitionEvent(const FaceData_info& event,
                               const std::vector<CandidateRecord>& candidates, int64_t deleteTime);

    /// Run a SELECT of all columns of the table in table order ("select * from FaceRecognition
    /// where ...") with "?" placeholders and append one record per row to rows. values are bound
    /// in order: integer types (bool, int, qlonglong, ...) as 64-bit integers, double as real,
    /// QString as UTF-8 text, QByteArray as its bytes (local 8-bit text), a null QVariant as NULL.
    /// Their number must match the placeholders. eventId is the caller's and takes no part. On -1
    /// (closed connection, a statement that does not prepare or selects too few columns, a value
    /// of another type, a step error) rows is left unchanged.
    int QueryRecognition(const std::string& eventId, const QString& sql, const QVariantList& values,
                         std::vector<FaceData_info>* rows);
    /// CANDIDATE_NAME comes back in UTF-8.
    int QueryCandidate(const std::string& eventId, const QString& sql, const QVariantList& values,
                       std::vector<CandidateRecord>* rows);

    /// Closes both connections.
    void CloseAll();
    sqlite3* GetRecognitionDB() const;
    sqlite3* GetCandidateDB() const;

    /// The DELETETIME value of an insert made now: seconds since 1970 less 1,702,967,296.
    static int64_t CurrentDeleteTime();

private:
    struct Connection
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* insert = nullptr;
    };

    /// Opens the file with its table; each index is made on its own (one that an older table
    /// cannot take leaves the others).
    int Open(Connection& conn, const char* fileName, const char* createTable,
             std::initializer_list<const char*> createIndexes);
    static void Close(Connection& conn);
    static sqlite3_stmt* InsertStatement(Connection& conn, const char* sql);
    int InsertRecognitionLocked(const FaceData_info& record, int64_t deleteTime);
    int InsertCandidateLocked(const CandidateRecord& record, int64_t deleteTime);

    mutable ztl::DMutex m_mutex;
    Connection m_recognition;
    Connection m_candidate;
};
