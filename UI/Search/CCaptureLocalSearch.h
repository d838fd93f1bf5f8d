#pragma once

#include "Common/FaceData_info.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <vector>

class CFaceDataBaseManager;

namespace Orlenta {

/// The local search of the capture page over table FaceRecognition: the rows of one device's
/// channels within a time range and, optionally, with the chosen face attributes, newest first.
class CCaptureLocalSearch
{
public:
    struct Condition
    {
        int64_t device = 0;
        QList<int> channels;
        QDateTime start;
        QDateTime end;
        /// Whether the attribute values below apply; each -1 for "All".
        bool attributes = false;
        int sex = -1;
        int beard = -1;
        int mask = -1;
        int race = -1;
        int expression = -1;
        int glasses = -1;
        /// Both bounds included; they apply only when both are 0 or more.
        int startAge = -1;
        int endAge = -1;
    };

    /// The statement (fixed text with one placeholder per value) and its values in order. The
    /// time range narrows the rows through the device, channel and time index; Accepts decides.
    static void BuildQuery(const Condition& condition, QString* sql, QVariantList* values);
    /// The checks made on each row read: its time within the range (bounds included) and the
    /// expression and glasses rules over its FACE_EXPRESS codes.
    static bool Accepts(const FaceData_info& row, const Condition& condition);
    /// The matching rows, newest (last inserted) first; empty when the query fails.
    static std::vector<FaceData_info> Run(CFaceDataBaseManager* database,
                                          const Condition& condition);
};

} // namespace Orlenta
