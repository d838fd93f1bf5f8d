/*
 * Reads the face alarm settings from a JSON section, keeping the default for every value that is
 * missing, of the wrong type or out of range.
 */
#include <Sim/FaceAlarmSettings.h>

namespace Sim {
namespace {

int readInt(const QJsonObject& section, const char* key, int fallback, int low, int high)
{
    const int value = section.value(QLatin1String(key)).toInt(fallback);
    // Out of range means the fallback, not the nearest limit: an intervalMs of 0 gives the
    // default, not 1.
    return value < low || value > high ? fallback : value;
}

} // namespace

FaceAlarmSettings FaceAlarmSettings::FromJson(const QJsonObject& section)
{
    FaceAlarmSettings s;
    s.enabled = section.value(QLatin1String("enabled")).toBool(s.enabled);
    s.intervalMs = readInt(section, "intervalMs", s.intervalMs, 1, 3600000);
    s.facesPerGroup = readInt(section, "facesPerGroup", s.facesPerGroup, 1, 16);
    s.recognitionEvery = readInt(section, "recognitionEvery", s.recognitionEvery, 0, 1000);
    s.candidates = readInt(section, "candidates", s.candidates, 1, 50);
    s.strangerEvery = readInt(section, "strangerEvery", s.strangerEvery, 0, 1000);
    s.persons = readInt(section, "persons", s.persons, 1, 500);
    s.platformThreads = readInt(section, "platformThreads", s.platformThreads, 1, 16);
    // Read through an int, hence the upper limit of 0x7fffffff.
    s.seed = quint32(readInt(section, "seed", int(s.seed), 0, 0x7fffffff));
    return s;
}

} // namespace Sim
