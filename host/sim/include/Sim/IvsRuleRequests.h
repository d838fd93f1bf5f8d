#pragma once

#include <QByteArray>

namespace Sim {

class SimHalvikIntelligent;

/// Answers a rule request (IHalvikIntelligent::RequestIvsRule) with message 502 on the platform
/// thread: the rule data names the camera and carries a few synthetic rule lines. Answers 0, or
/// -1 for a null camera id.
int RequestIvsRuleAnswer(SimHalvikIntelligent* platform, const char* cameraId, int session);

/// The rule data the simulated platform answers for a camera.
QByteArray SimIvsRuleData(const QByteArray& cameraId);

} // namespace Sim
