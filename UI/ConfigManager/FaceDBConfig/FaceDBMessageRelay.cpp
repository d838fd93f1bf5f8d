#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"

#include "Common/CRequestLedger.h"
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"

#include <Halvik/FaceLibraryMessages.h>

#include <cstring>

namespace Orlenta {
namespace FaceDBMessageRelay {
using FaceDBPage::localText;
using FaceDBPage::text;

bool IsOwn(CRequestLedger& ledger, const Halvik::HalvikCBMessage* message)
{
    const uint32_t type = message->messageType;
    const int64_t device = message->deviceId;
    switch (type) {
    case Halvik::kMsgImportProgress:
    case Halvik::kMsgExportProgress:
        // These frames name no device: they are the running transfer's of that kind.
        if (ledger.PendingCount(type) > 0)
            return true;
        break;
    case Halvik::kMsgReAbstractProgress:
        if (ledger.MatchOldest(device, type))
            return true;
        break;
    case Halvik::kMsgQueryFaceGroup:
    case Halvik::kMsgOperateFaceGroup:
    case Halvik::kMsgGroupLinkage:
    case Halvik::kMsgBindGroupChannels:
    case Halvik::kMsgUnbindGroupChannels:
    case Halvik::kMsgImportStarted:
    case Halvik::kMsgImportStopped:
    case Halvik::kMsgExportStarted:
    case Halvik::kMsgExportStopped:
    case Halvik::kMsgReAbstractGroup:
    case Halvik::kMsgStopReAbstract:
        if (ledger.TakeOldest(device, type))
            return true;
        break;
    default:
        return false;
    }
    ledger.Drop();
    return false;
}

void Relay(CFaceDatabaseConfig* page, const Halvik::HalvikCBMessage* message)
{
    const qlonglong device = message->deviceId;
    const int error = message->result;
    switch (message->messageType) {
    case Halvik::kMsgQueryFaceGroup: {
        const auto* answer = reinterpret_cast<const Halvik::QueryFaceGroupMsg*>(message);
        emit page->SignalQueryAnswer(
            device, error, text(answer->groupId),
            QVector<Halvik::FaceLibraryGroupRecord>(answer->groups.begin(), answer->groups.end()));
        break;
    }
    case Halvik::kMsgOperateFaceGroup: {
        const auto* answer = reinterpret_cast<const Halvik::OperateFaceGroupMsg*>(message);
        emit page->SignalOperateAnswer(device, error, answer->operation, text(answer->groupId),
                                       text(answer->group.groupId),
                                       localText(answer->group.groupName));
        break;
    }
    case Halvik::kMsgGroupLinkage: {
        const auto* answer = reinterpret_cast<const Halvik::GroupLinkageMsg*>(message);
        emit page->SignalLinkageAnswer(device, error, answer->operation);
        break;
    }
    case Halvik::kMsgBindGroupChannels:
    case Halvik::kMsgUnbindGroupChannels:
        emit page->SignalChannelAnswer(device, static_cast<int>(message->messageType), error);
        break;
    case Halvik::kMsgImportStarted: {
        const auto* answer = reinterpret_cast<const Halvik::ImportStartedMsg*>(message);
        emit page->SignalFaceDBImportInfo(answer->handle, device);
        break;
    }
    case Halvik::kMsgImportStopped:
        if (error == 0)
            emit page->SignalSuccessStopImport();
        break;
    case Halvik::kMsgImportProgress: {
        const auto* answer = reinterpret_cast<const Halvik::ImportProgressMsg*>(message);
        emit page->SignalFaceDBImportProcess(answer->progress, answer->value, answer->state);
        break;
    }
    case Halvik::kMsgExportStarted: {
        const auto* answer = reinterpret_cast<const Halvik::ExportStartedMsg*>(message);
        const QString id = QString::fromUtf8(
            answer->task.groupId,
            static_cast<int>(strnlen(answer->task.groupId, sizeof(answer->task.groupId))));
        emit page->SignalFaceDBExportInfo(answer->handle, device, id);
        break;
    }
    case Halvik::kMsgExportStopped:
        if (error == 0)
            emit page->SignalSuccessStopExport();
        break;
    case Halvik::kMsgExportProgress: {
        const auto* answer = reinterpret_cast<const Halvik::ExportProgressMsg*>(message);
        QByteArray chunk;
        if (answer->data && answer->length > 0)
            chunk = QByteArray(answer->data, answer->length);
        emit page->SignalFaceDBExportProcess(answer->progress, answer->state, chunk);
        break;
    }
    case Halvik::kMsgReAbstractGroup: {
        const auto* answer = reinterpret_cast<const Halvik::GroupReAbstractMsg*>(message);
        emit page->SignalReAbstractAnswer(device, Halvik::kMsgReAbstractGroup, error,
                                          answer->token);
        break;
    }
    case Halvik::kMsgStopReAbstract:
        emit page->SignalReAbstractAnswer(device, Halvik::kMsgStopReAbstract, error, 0);
        break;
    case Halvik::kMsgReAbstractProgress: {
        const auto* answer = reinterpret_cast<const Halvik::ReAbstractProgressMsg*>(message);
        emit page->SignalReAbstractAnswer(device, Halvik::kMsgReAbstractProgress, error,
                                          answer->percent);
        break;
    }
    default:
        break;
    }
}

QString StatusText(int operation, bool success)
{
    const auto tr = [](const char* source) { return CFaceDatabaseConfig::tr(source); };
    switch (operation) {
    case 1:
        return success ? tr("Query face library successful!") : tr("Query face library failed!");
    case 2:
        return success ? tr("Add face library successful!") : tr("Failed to add face library!");
    case 3:
        return success ? tr("Modify face library successful!") : tr("Modify face library failed!");
    case 4:
    case 5:
        return success ? tr("Delete face library successful!") : tr("Delete face library failed!");
    case 6:
        return success ? tr("Reabstract group info Success!") : tr("Reabstract group info failed!");
    case 7:
        return success ? tr("Stop reabstract group info successful!")
                       : tr("Stop reabstract group info failed!");
    default:
        return QString();
    }
}

} // namespace FaceDBMessageRelay
} // namespace Orlenta
