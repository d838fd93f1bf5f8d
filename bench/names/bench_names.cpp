// bench_names: two paths whose cost must grow with their input, not with its square.
// - a 100 KB channel name cut to a folder name's 99 bytes and made safe (the local recording's
//   folder name, on the stream thread), beside one plain UTF-8 decode and encode of the name;
// - the local recognition statement for 40,000 chosen channels, every one chosen twice, beside a
//   plain loop that drops repeats with a hash set and writes the same text and values.
// Prints one line each: module and baseline milliseconds and their ratio.
#include "Common/SafePath.h"
#include "Search/CRecognitionSearchQuery.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

using Orlenta::CRecognitionSearchCondition;
using Orlenta::CRecognitionSearchQuery;

namespace {

constexpr int kRuns = 5;
constexpr int kNameChars = 100000 / 3; // three UTF-8 bytes each: 100 KB
constexpr int kChannels = 40000;

double bestOf(const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    const std::string name = QString(kNameChars, QChar(0x4E2D)).toUtf8().toStdString();
    QString cleaned;
    const double cleanModule = bestOf([&] {
        cleaned = Orlenta::SafeFileName(Orlenta::CutUtf8(QString::fromUtf8(name.c_str()), 99));
    });
    int plainBytes = 0;
    const double cleanRaw =
        bestOf([&] { plainBytes = QString::fromUtf8(name.c_str()).toUtf8().size(); });
    if (cleaned.toUtf8().size() > 99 || plainBytes != int(name.size())) {
        std::fprintf(stderr, "bench_names: name cleaned to %d bytes\n", cleaned.toUtf8().size());
        return 1;
    }
    std::printf("name_cleaning: module %.2f ms, baseline %.2f ms, ratio %.2f (%zu bytes)\n",
                cleanModule, cleanRaw, cleanModule / cleanRaw, name.size());

    CRecognitionSearchCondition condition;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kChannels; ++i)
            condition.channels.append({3001 + i / 16, i % 16});
    }
    size_t values = 0;
    const double buildModule =
        bestOf([&] { values = size_t(CRecognitionSearchQuery::Build(condition).values.size()); });
    size_t rawValues = 0;
    const double buildRaw = bestOf([&] {
        QSet<QPair<int64_t, int>> seen;
        QString sql;
        QVariantList list;
        for (const auto& pair : condition.channels) {
            if (seen.contains(pair))
                continue;
            seen.insert(pair);
            sql += QStringLiteral(", (?, ?)");
            list << qlonglong(pair.first) << qlonglong(pair.second);
        }
        rawValues = size_t(list.size());
    });
    if (values < rawValues || rawValues != size_t(2 * kChannels)) {
        std::fprintf(stderr, "bench_names: %zu values, %zu expected\n", values, rawValues);
        return 1;
    }
    std::printf("channel_choice: module %.2f ms, baseline %.2f ms, ratio %.2f (%d channels, each "
                "twice)\n",
                buildModule, buildRaw, buildModule / buildRaw, kChannels);
    return 0;
}
