/*
 * Builds sample records of three types and reports how two records of one type differ. The
 * builders return a fresh record on each call, fixed except for the event id the caller passes.
 * Each comparison runs its type's fields through one collector, which picks a comparer and a
 * formatter by the field's type and joins the mismatches into one string. Only listed fields are
 * compared, so a member added to a record type must go into both its builder and its comparison to
 * be covered.
 */
#include "FaceRecords.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace TestSupport {
namespace {

// The quotes make an empty text or a trailing blank visible in a message. The bytes are decoded as
// UTF-8, so a text in another encoding may print with replacement characters even though same()
// compared its exact bytes.
QString text(const std::string& value)
{
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(value));
}

// Serves the numeric fields; a bool is promoted to int and prints as 1 or 0.
template <typename Number> QString text(Number value)
{
    return QString::number(value);
}

// As a non-template this is preferred to the Number template, which would take the array as a
// pointer that QString::number does not accept.
QString text(const int32_t (&codes)[32])
{
    QStringList parts;
    for (int32_t code : codes)
        parts << QString::number(code);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

template <typename Field> bool same(const Field& a, const Field& b)
{
    return a == b;
}

// With == two arrays would be compared by address, so they need this element-by-element overload.
// Both have 32 elements by type, so one end is enough.
bool same(const int32_t (&a)[32], const int32_t (&b)[32])
{
    return std::equal(std::begin(a), std::end(a), std::begin(b));
}

/// Collects the fields that differ.
class Diff
{
public:
    // The three texts go into a single arg call, so a "%1" inside a field's value is not taken for
    // a placeholder. Ages 33 and 34 give "AGE: 33 != 34".
    template <typename Field> void operator()(const char* name, const Field& a, const Field& b)
    {
        if (!same(a, b))
            m_lines << QStringLiteral("%1: %2 != %3").arg(QLatin1String(name), text(a), text(b));
    }
    QString Text() const { return m_lines.join(QStringLiteral("; ")); }

private:
    QStringList m_lines;
};

// Expects locals called diff, a and b where it is used. The label is made from the member's own
// name, so the two cannot drift apart.
#define ORLENTA_FIELD(name) diff(#name, a.name, b.name)

} // namespace

FaceData_info FullEvent(const std::string& eventId)
{
    FaceData_info r;
    // This is 2^53 + 1, which a double cannot hold: a detour through double would give
    // 9007199254740992 and show up as a difference.
    r.DEVICE_CODE = 9007199254740993LL;
    r.SEARCH_CODE = 7;
    r.DEVICE_CHANNEL = 3;
    r.EVENTID = eventId;
    r.RESERVED_TEXT = "reserved";
    r.CHANNELNAME = "Gate 'A' \"north\"";
    r.DETECTTIME = "2024-01-02 03:04:05";
    r.DETECT_PICPATH = "/faces/Dev\xC3\xA9/PersonDetect.jpg";
    r.DETECT_GLOBALPICPATH = "/faces/Dev/GlobalPic1.jpg";
    r.SEX = 1;
    r.AGE = 33;
    r.RACE = 2;
    r.EYESTATE = 4;
    r.EXTRA_STATE = 5;
    r.MASK = 3;
    r.BEARD = 2;
    r.ATTRACTIVE = 80;
    r.CANDIDATENUM = 2;
    r.RESERVED_FLAG = 9;
    // The codes run from 100 to 131 without repeats, so a shifted, swapped or dropped element is
    // noticed.
    for (int i = 0; i < 32; ++i)
        r.EXPRESS_CODES[i] = 100 + i;
    r.SEARCH_EXPRESS = 8;
    r.EXPRESS_COUNT = 2;
    r.FACE_EXPRESS = "+05+10";
    r.SEARCH_GLASSES = 10;
    r.STRANGER = true;
    r.EVENTTYPE = 2;
    return r;
}

RecogInfo_e FullMatch(const std::string& eventId)
{
    RecogInfo_e m;
    // These bytes are not valid UTF-8, so reading them as such would lose the name.
    m.CANDIDATE_NAME = "\xD5\xC5\xC8\xFD"; // local 8-bit
    m.DETECT_PICPATH = "/faces/PersonFace.jpg";
    m.CANDIDATE_PICPATH = "/faces/Candidate.jpg";
    m.EVENTID = eventId;
    m.RESERVED_TEXT_A = "a";
    m.DEVICE_CODE = -5;
    m.CANDIDATE_SIMILATY = 255;
    m.DEVICE_CHANNEL = 12;
    m.CANDIDATE_TIME = "2024-01-02 03:04:05";
    m.RESERVED_TEXT_B = "b";
    m.CANDIDATE_GROUPNAME = "VIP";
    return m;
}

CandidateRecord FullCandidate(const std::string& eventId)
{
    CandidateRecord c;
    c.DEVICE_CODE = -42;
    c.DEVICE_CHANNEL = 9;
    c.CANDIDATE_PICPATH = "/faces/Gate/Candidate1.jpg";
    c.CANDIDATE_ADDRESS = "1 Main St";
    c.CANDIDATE_TIME = "2024-01-02 03:04:05";
    c.RESERVED_INT_A = 3;
    c.RESERVED_INT_B = 4;
    c.EVENTID = eventId;
    c.RESERVED_TEXT_C = "c";
    c.CANDIDATE_SIMILATY = 93;
    c.CANDIDATE_NAME = "Ann";
    c.CANDIDATE_SEX = 2;
    c.CANDIDATE_AGE = 30;
    c.CANDIDATE_BIRTHDAY = "1994 - 1 - 2";
    c.CANDIDATE_PROVINCE = "P";
    c.CANDIDATE_CITY = "C";
    c.CANDIDATE_CARDTYPE = 1;
    c.CANDIDATE_CARDID = "110101199401020000";
    c.DETECT_PICPATH = "/faces/Gate/PersonFace.jpg";
    c.CANDIDATE_GROUPNAME = "VIP";
    return c;
}

// Mismatches appear in the result in the order of the lines below.
QString Differences(const FaceData_info& a, const FaceData_info& b)
{
    Diff diff;
    ORLENTA_FIELD(DEVICE_CODE);
    ORLENTA_FIELD(SEARCH_CODE);
    ORLENTA_FIELD(DEVICE_CHANNEL);
    ORLENTA_FIELD(EVENTID);
    ORLENTA_FIELD(RESERVED_TEXT);
    ORLENTA_FIELD(CHANNELNAME);
    ORLENTA_FIELD(DETECTTIME);
    ORLENTA_FIELD(DETECT_PICPATH);
    ORLENTA_FIELD(DETECT_GLOBALPICPATH);
    ORLENTA_FIELD(SEX);
    ORLENTA_FIELD(AGE);
    ORLENTA_FIELD(RACE);
    ORLENTA_FIELD(EYESTATE);
    ORLENTA_FIELD(EXTRA_STATE);
    ORLENTA_FIELD(MASK);
    ORLENTA_FIELD(BEARD);
    ORLENTA_FIELD(ATTRACTIVE);
    ORLENTA_FIELD(CANDIDATENUM);
    ORLENTA_FIELD(RESERVED_FLAG);
    ORLENTA_FIELD(EXPRESS_CODES);
    ORLENTA_FIELD(SEARCH_EXPRESS);
    ORLENTA_FIELD(EXPRESS_COUNT);
    ORLENTA_FIELD(FACE_EXPRESS);
    ORLENTA_FIELD(SEARCH_GLASSES);
    ORLENTA_FIELD(STRANGER);
    ORLENTA_FIELD(EVENTTYPE);
    return diff.Text();
}

QString Differences(const RecogInfo_e& a, const RecogInfo_e& b)
{
    Diff diff;
    ORLENTA_FIELD(CANDIDATE_NAME);
    ORLENTA_FIELD(DETECT_PICPATH);
    ORLENTA_FIELD(CANDIDATE_PICPATH);
    ORLENTA_FIELD(EVENTID);
    ORLENTA_FIELD(RESERVED_TEXT_A);
    ORLENTA_FIELD(DEVICE_CODE);
    ORLENTA_FIELD(CANDIDATE_SIMILATY);
    ORLENTA_FIELD(DEVICE_CHANNEL);
    ORLENTA_FIELD(CANDIDATE_TIME);
    ORLENTA_FIELD(RESERVED_TEXT_B);
    ORLENTA_FIELD(CANDIDATE_GROUPNAME);
    return diff.Text();
}

QString Differences(const CandidateRecord& a, const CandidateRecord& b)
{
    Diff diff;
    ORLENTA_FIELD(DEVICE_CODE);
    ORLENTA_FIELD(DEVICE_CHANNEL);
    ORLENTA_FIELD(CANDIDATE_PICPATH);
    ORLENTA_FIELD(CANDIDATE_ADDRESS);
    ORLENTA_FIELD(CANDIDATE_TIME);
    ORLENTA_FIELD(RESERVED_INT_A);
    ORLENTA_FIELD(RESERVED_INT_B);
    ORLENTA_FIELD(EVENTID);
    ORLENTA_FIELD(RESERVED_TEXT_C);
    ORLENTA_FIELD(CANDIDATE_SIMILATY);
    ORLENTA_FIELD(CANDIDATE_NAME);
    ORLENTA_FIELD(CANDIDATE_SEX);
    ORLENTA_FIELD(CANDIDATE_AGE);
    ORLENTA_FIELD(CANDIDATE_BIRTHDAY);
    ORLENTA_FIELD(CANDIDATE_PROVINCE);
    ORLENTA_FIELD(CANDIDATE_CITY);
    ORLENTA_FIELD(CANDIDATE_CARDTYPE);
    ORLENTA_FIELD(CANDIDATE_CARDID);
    ORLENTA_FIELD(DETECT_PICPATH);
    ORLENTA_FIELD(CANDIDATE_GROUPNAME);
    return diff.Text();
}

#undef ORLENTA_FIELD

} // namespace TestSupport
