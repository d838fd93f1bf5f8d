#include <Sim/IvsRuleRequests.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/HalvikIvsRuleMessage.h>

#include <QList>

#include <cstring>

namespace Sim {

QByteArray SimIvsRuleData(const QByteArray& cameraId)
{
    return "rules of " + cameraId + "\nline 0 0 8191 8191\narea 100 100 4000 4000\n";
}

int RequestIvsRuleAnswer(SimHalvikIntelligent* platform, const char* cameraId, int session)
{
    if (!cameraId)
        return -1;
    const QByteArray camera(cameraId);
    platform->PostAnswer([platform, camera, session] {
        const QByteArray rules = SimIvsRuleData(camera);
        Halvik::HalvikIvsRuleMessage message;
        std::memset(&message, 0, sizeof message);
        message.head.messageType = Halvik::HalvikIvsRuleMessage::kIvsRuleMessage;
        message.head.deviceId = camera.split('$').value(0).toLongLong();
        message.session = session;
        message.ruleData = rules.constData();
        message.ruleLength = rules.size();
        platform->Deliver(&message.head);
    });
    return 0;
}

} // namespace Sim
