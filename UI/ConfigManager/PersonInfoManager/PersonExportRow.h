#pragma once

#include <Halvik/FindPageResult.h>

#include <QList>
#include <QString>

namespace Orlenta {

/// One person of a library as the spreadsheet export writes it.
struct PersonExportRow
{
    QString name;
    QString identifier;
    QString certificateNo;
    QString sex;             ///< the sex code in decimal
    QString certificateType; ///< the certificate-type code in decimal

    /// The rows of a result page (at most its 20 records).
    static QList<PersonExportRow> FromPage(const FindPageResult& page);
};

} // namespace Orlenta
