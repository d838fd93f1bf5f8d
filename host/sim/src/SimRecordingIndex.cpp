/*
 * Keeps recorded spans and answers which times of a channel they cover. Stretches() filters them,
 * lets running ones end at now, then sorts and merges; FirstRecorded() and StretchAt() search its
 * result. Nothing here locks, so callers must not change and read the index at once.
 */
#include <Sim/SimRecordingIndex.h>

#include <algorithm>

namespace Sim {

void SimRecordingIndex::Add(qint64 deviceId, int channel, qint64 begin, qint64 end, bool ongoing)
{
    // The end of an ongoing span is not checked because Stretches() replaces it with now.
    if (!ongoing && end <= begin)
        return;
    Span span;
    span.deviceId = deviceId;
    span.channel = channel;
    span.begin = begin;
    span.end = end;
    span.ongoing = ongoing;
    m_spans.append(span);
}

void SimRecordingIndex::Clear()
{
    m_spans.clear();
}

QList<SimRecordingIndex::Stretch> SimRecordingIndex::Stretches(qint64 deviceId, int channel,
                                                               double now) const
{
    QList<Stretch> spans;
    for (const Span& span : m_spans) {
        // Device 0 and channel -1 in a span match any device or channel.
        if ((span.deviceId != 0 && span.deviceId != deviceId) ||
            (span.channel != -1 && span.channel != channel))
            continue;
        Stretch stretch;
        stretch.begin = double(span.begin);
        stretch.end = span.ongoing ? now : double(span.end);
        stretch.ongoing = span.ongoing;
        // An ongoing stretch that begins exactly now is kept at zero length; one beginning later
        // is dropped.
        if (stretch.end > stretch.begin || (stretch.ongoing && stretch.end == stretch.begin))
            spans.append(stretch);
    }
    std::sort(spans.begin(), spans.end(),
              [](const Stretch& a, const Stretch& b) { return a.begin < b.begin; });
    QList<Stretch> merged;
    for (const Stretch& stretch : qAsConst(spans)) {
        // Touching stretches merge too: 0-10, 10-20 and 15-18 become 0-20.
        if (!merged.isEmpty() && stretch.begin <= merged.last().end) {
            Stretch& last = merged.last();
            // The ongoing flag follows the later end, and on equal ends the ongoing stretch wins.
            if (stretch.end > last.end || (stretch.end == last.end && stretch.ongoing)) {
                last.end = stretch.end;
                last.ongoing = stretch.ongoing;
            }
        } else {
            merged.append(stretch);
        }
    }
    return merged;
}

bool SimRecordingIndex::FirstRecorded(qint64 deviceId, int channel, double from, double to,
                                      double now, double* first) const
{
    for (const Stretch& stretch : Stretches(deviceId, channel, now)) {
        const double start = std::max(from, stretch.begin);
        // An end is exclusive unless the stretch is ongoing: from 200 finds nothing in a finished
        // 100-200, but finds 200 in an ongoing one.
        if (start < to && (start < stretch.end || (stretch.ongoing && start == stretch.end))) {
            if (first)
                *first = start;
            return true;
        }
    }
    return false;
}

bool SimRecordingIndex::StretchAt(qint64 deviceId, int channel, double t, double now,
                                  Stretch* out) const
{
    for (const Stretch& stretch : Stretches(deviceId, channel, now)) {
        if (t >= stretch.begin && (t < stretch.end || (stretch.ongoing && t <= stretch.end))) {
            if (out)
                *out = stretch;
            return true;
        }
    }
    return false;
}

} // namespace Sim
