#pragma once

#include <QList>
#include <QtGlobal>

namespace Sim {

/// The recordings a simulated site keeps: spans of time per camera, in seconds since 1970-01-01
/// UTC. A span may be still recording: it then ends at the present moment, which every query is
/// given. Overlapping and touching spans of one camera make one stretch.
class SimRecordingIndex
{
public:
    /// One contiguous recorded stretch.
    struct Stretch
    {
        double begin = 0;
        double end = 0;
        bool ongoing = false; ///< still recording: end is the present moment
    };

    /// deviceId 0 stands for every device, channel -1 for every channel. end is ignored when
    /// ongoing is set; a span that ends before it begins is ignored.
    void Add(qint64 deviceId, int channel, qint64 begin, qint64 end, bool ongoing);
    void Clear();

    /// The stretches of one camera at the moment now, in time order.
    QList<Stretch> Stretches(qint64 deviceId, int channel, double now) const;
    /// The first recorded time in [from, to); false when nothing is recorded there.
    bool FirstRecorded(qint64 deviceId, int channel, double from, double to, double now,
                       double* first) const;
    /// The stretch that holds time t (begin <= t < end, or t == end of an ongoing one).
    bool StretchAt(qint64 deviceId, int channel, double t, double now, Stretch* out) const;

private:
    struct Span
    {
        qint64 deviceId = 0;
        int channel = -1;
        qint64 begin = 0;
        qint64 end = 0;
        bool ongoing = false;
    };

    QList<Span> m_spans;
};

} // namespace Sim
