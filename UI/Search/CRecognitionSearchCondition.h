#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

namespace Orlenta {

/// The conditions of one local recognition search, as the page reads them from its form.
struct CRecognitionSearchCondition
{
    /// The chosen (device id, channel number) pairs; a row must be on one of them.
    QList<QPair<int64_t, int>> channels;
    /// Both bounds excluded.
    QDateTime startTime;
    QDateTime endTime;
    /// The sex, certificate-type, age, name and place conditions apply.
    bool moreConditions = true;
    /// -1 all, else the stored CANDIDATE_SEX.
    int32_t sex = -1;
    /// -1 all, else the stored CANDIDATE_CARDTYPE.
    int32_t cardType = -1;
    /// Both included.
    int32_t startAge = 0;
    int32_t endAge = 200;
    /// Part of CANDIDATE_NAME ("%" and "_" act as wildcards).
    QString name;
    /// 0: any province; else the stored CANDIDATE_PROVINCE must equal provinceName.
    int32_t provinceIndex = 0;
    QString provinceName;
    /// 0: any city; else the stored CANDIDATE_CITY must equal cityName.
    int32_t cityIndex = 0;
    QString cityName;
};

} // namespace Orlenta
