#include "ConfigManager/PersonInfoManager/PersonExportRow.h"

#include "Common/LocalText.h"
#include "ConfigManager/PersonInfoManager/PersonRecordParser.h"

#include <algorithm>

namespace Orlenta {

QList<PersonExportRow> PersonExportRow::FromPage(const FindPageResult& page)
{
    QList<PersonExportRow> rows;
    const int count = std::clamp(page.count, 0, FindPageResult::kMaxRecords);
    for (int i = 0; i < count; ++i) {
        const FindPagePersonRecord& r = page.persons[i];
        PersonExportRow row;
        row.name = FromLocal8Bit(PersonRecordParser::FieldBytes(r.name, sizeof r.name));
        row.identifier =
            QString::fromUtf8(PersonRecordParser::FieldBytes(r.identifier, sizeof r.identifier));
        row.certificateNo = QString::fromUtf8(
            PersonRecordParser::FieldBytes(r.certificateNo, sizeof r.certificateNo));
        row.sex = QString::number(r.gender);
        row.certificateType = QString::number(r.certificateType);
        rows << row;
    }
    return rows;
}

} // namespace Orlenta
