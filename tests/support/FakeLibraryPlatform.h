/*
 * Stands in for the platform in tests: a request notes itself in the call log, queues an answer
 * and returns 0 before any callback has run. The answer is built and handed to the registered
 * callbacks only when the event loop runs, so a test must let it run before checking results. A
 * return of 0 means the request was accepted; its outcome travels in the answer's result. Tests
 * prepare the libraries and failure switches and read the log directly, while group operations
 * change the same libraries at once. Requests that are not simulated return -1 and leave no trace.
 */
#pragma once

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>

#include <QObject>
#include <QSet>
#include <QStringList>

#include <map>
#include <vector>

/// The face-library part of the intelligent interface for page tests: libraries per device, and
/// answers delivered to the registered callback from the event loop, as a platform thread's
/// queued answers would arrive. Each request is written down as a line of text.
class FakeLibraryPlatform : public Halvik::IHalvikIntelligent
{
public:
    using Record = Halvik::FaceLibraryGroupRecord;

    // Pairs are not checked for duplicates: one registered twice gets each message twice and must
    // be unregistered twice.
    int RegisterCallback(Halvik::HalvikCallback callback, void* user) override
    {
        m_callbacks.push_back({callback, user});
        return 0;
    }
    // Callback and user must both match, so owners that share one static callback but pass
    // different user pointers stay apart. Returns -1 when the pair is not registered.
    int UnregisterCallback(Halvik::HalvikCallback callback, void* user) override
    {
        for (auto it = m_callbacks.begin(); it != m_callbacks.end(); ++it)
            if (it->first == callback && it->second == user) {
                // erase invalidates the iterator, so the loop has to be left at once.
                m_callbacks.erase(it);
                return 0;
            }
        return -1;
    }

    // Prepares a library without logging a call or queuing an answer. Ids are not checked for
    // duplicates; Find returns the first match.
    void AddLibrary(int64_t device, const std::string& id, const std::string& name,
                    std::vector<int> channels = {}, std::vector<int> thresholds = {})
    {
        Record record;
        record.deviceId = device;
        record.groupId = id;
        record.groupName = name;
        record.personCount = 3;
        record.channelIds = std::move(channels);
        record.thresholds = std::move(thresholds);
        libraries[device].push_back(record);
    }
    // The pointer refers into the device's vector, so adding or removing a library of that device
    // can invalidate it. Null when the device or the id is unknown.
    const Record* Find(int64_t device, const std::string& id) const
    {
        const auto it = libraries.find(device);
        if (it == libraries.end())
            return nullptr;
        for (const Record& record : it->second)
            if (record.groupId == id)
                return &record;
        return nullptr;
    }

    int QueryFaceGroup(int64_t device, std::string* id) override
    {
        calls << QStringLiteral("query %1 '%2'").arg(device).arg(QString::fromStdString(*id));
        // Copied because the answer is built after this call has returned, when the caller's
        // string may be gone.
        const std::string wanted = *id;
        post([this, device, wanted] {
            Halvik::QueryFaceGroupMsg message{};
            message.head.messageType = Halvik::kMsgQueryFaceGroup;
            message.head.deviceId = device;
            message.groupId = wanted;
            // The libraries are read when the answer is delivered, not when it is requested, so a
            // change made in between is already included. An empty id asks for all libraries of
            // the device.
            for (const Record& record : libraries[device])
                if (wanted.empty() || record.groupId == wanted)
                    message.groups.push_back(record);
            deliver(&message.head);
        });
        return 0;
    }

    // Operation 1 adds, 2 renames and 3 deletes a library. The change is made before the call
    // returns, while the answer follows through the event loop. An id listed in failOperations
    // leaves the libraries untouched and is answered with result -1.
    int OperateFaceGroup(int64_t device, int operation, Record* group, std::string* id) override
    {
        calls << QStringLiteral("operate %1 %2 '%3'")
                     .arg(device)
                     .arg(operation)
                     .arg(QString::fromStdString(*id));
        const Record echoed = *group;
        std::string answerId = *id;
        const bool fail = failOperations.contains(QString::fromStdString(*id));
        if (!fail) {
            std::vector<Record>& list = libraries[device];
            if (operation == 1) {
                // Ids count up from 100 before use, so the first added library is "101", the next
                // "102". The answer carries this id instead of the one the caller sent.
                answerId = std::to_string(++m_nextId);
                Record added = echoed;
                added.deviceId = device;
                added.groupId = answerId;
                // A new library starts without channels and thresholds, whatever the request held;
                // the group echoed in the answer still shows them.
                added.channelIds.clear();
                added.thresholds.clear();
                list.push_back(added);
            }
            // After an add this finds a library but matches neither branch, so nothing more
            // happens. An id that matches no library changes nothing and is still answered with
            // result 0.
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->groupId != answerId)
                    continue;
                if (operation == 2) {
                    it->groupName = echoed.groupName;
                } else if (operation == 3) {
                    list.erase(it);
                }
                // Only the first match is handled, and after a delete the iterator must not be
                // advanced.
                break;
            }
        }
        // Everything is captured by value, as the caller's group and id need not outlive the call.
        // The echoed group keeps the id it was sent with, so the id of an added library has to be
        // read from the message's groupId.
        post([this, device, operation, echoed, answerId, fail] {
            Halvik::OperateFaceGroupMsg message{};
            message.head.messageType = Halvik::kMsgOperateFaceGroup;
            message.head.deviceId = device;
            message.head.result = fail ? -1 : 0;
            message.operation = operation;
            message.groupId = answerId;
            message.group = echoed;
            deliver(&message.head);
        });
        return 0;
    }

    // Logs each group with its threshold, and -99 where the threshold list is shorter: groups a
    // and b with the single threshold 80 on device 5 give "link 5 [a:80,b:-99]". The kind is not
    // logged but comes back as the answer's operation.
    int SetGroupLinkage(int64_t device, int kind, Halvik::FaceGroupLinkRequest* request) override
    {
        QStringList parts;
        for (size_t i = 0; i < request->groupIds.size(); ++i)
            parts << QStringLiteral("%1:%2")
                         .arg(QString::fromStdString(request->groupIds[i]))
                         .arg(i < request->thresholds.size() ? request->thresholds[i] : -99);
        calls << QStringLiteral("link %1 [%2]").arg(device).arg(parts.join(','));
        post([this, device, kind] {
            Halvik::GroupLinkageMsg message{};
            message.head.messageType = Halvik::kMsgGroupLinkage;
            message.head.deviceId = device;
            message.operation = kind;
            deliver(&message.head);
        });
        return 0;
    }

    // failBind is read at the time of the call, so changing it later does not affect an answer
    // already queued. The channels are only logged; the stored library keeps its own.
    int BindGroupChannels(int64_t device, const std::string* groupId,
                          std::vector<Halvik::GroupChannelBind_t>* channels) override
    {
        return channelRequest(QStringLiteral("bind"), Halvik::kMsgBindGroupChannels, device,
                              *groupId, *channels, failBind);
    }
    int UnbindGroupChannels(int64_t device, const std::string* groupId,
                            std::vector<Halvik::GroupChannelBind_t>* channels) override
    {
        return channelRequest(QStringLiteral("unbind"), Halvik::kMsgUnbindGroupChannels, device,
                              *groupId, *channels, false);
    }

    // From here on, requests return -1 without a log entry or an answer, except
    // ReAbstractGroupFeature.
    int RequestIvsRule(const char*, int) override { return -1; }
    int Ptz3DPosition(const char*, int, int, int, int) override { return -1; }
    int SendPicturePoint(int64_t, int, int) override { return -1; }
    int SendObjectId(int64_t, int) override { return -1; }
    int OperateFaceDBPerson(int64_t, Halvik::OperateFacerecognitionDB_t*, void*) override
    {
        return -1;
    }
    int StartFindGroupPerson(int64_t, PersonFindCondition*) override { return -1; }
    int StartFindFaceRecognition(int64_t, std::vector<int32_t>*, CaptureFindCondition*) override
    {
        return -1;
    }
    int DoFindFaceRecognition(int64_t, int, FindPageRequest*, int, int) override { return -1; }
    int DoFindFaceDBPerson(int64_t, int, FindPageRequest*) override { return -1; }
    int StartFindRecognition(int64_t, RecognitionFindRequest*) override { return -1; }
    int DoFindRecognition(int64_t, int, int64_t, int, int) override { return -1; }
    int ExportFacePictures(PictureExportRequest*, int, int) override { return -1; }
    int DownloadPicture(int64_t, PictureDownloadRequest*) override { return -1; }
    int StartImportFaceDB(int64_t, Halvik::FaceDBImportTask_t*) override { return -1; }
    int StopImportFaceDB(int64_t, int64_t) override { return -1; }
    int StartExportFaceDB(int64_t, Halvik::FaceDBExportTask_t*) override { return -1; }
    int StopExportFaceDB(int64_t, int64_t) override { return -1; }
    int DetectFacePicture(int64_t, FaceDetectRequest*) override { return -1; }
    int ReAbstractPersonFeature(int64_t, std::vector<std::string>*, int) override { return -1; }
    // Accepted and logged, but no answer is ever queued, so a test must not wait for one.
    int ReAbstractGroupFeature(int64_t device, Halvik::GroupReAbstractRequest* request) override
    {
        QStringList ids;
        for (const std::string& id : request->groupIds)
            ids << QString::fromStdString(id);
        calls << QStringLiteral("reabstract %1 %2 [%3]")
                     .arg(device)
                     .arg(request->count)
                     .arg(ids.join(','));
        return 0;
    }
    int StopReAbstractFeature(int64_t, int32_t*) override { return -1; }
    int StartFindFaceDBPerson(int64_t, PersonFindCondition*) override { return -1; }

    // Keyed by device id, each list in the order the libraries were added.
    std::map<int64_t, std::vector<Record>> libraries;
    // One line per logged request, oldest first.
    QStringList calls;
    QSet<QString> failOperations; ///< library ids whose operations fail
    // Affects bind requests only; unbind answers report result 0.
    bool failBind = false;

private:
    // The queued connection defers the answer even on the same thread, so a caller never sees its
    // callback run inside its own request. Answers arrive in the order of the requests, on the
    // thread m_context belongs to.
    template <typename F> void post(F answer)
    {
        QMetaObject::invokeMethod(&m_context, answer, Qt::QueuedConnection);
    }
    // Loops over a copy of the list, so a callback may register or unregister during delivery;
    // such a change takes effect from the next message. The message lives on the caller's stack,
    // so receivers must copy what they want to keep.
    void deliver(const Halvik::HalvikCBMessage* message)
    {
        // Every registered owner receives every message, as on the platform.
        for (const auto& [callback, user] : std::vector(m_callbacks))
            callback(0, message, user);
    }
    // Shared by bind and unbind; the verb decides whether thresholds are logged. Channels 0 and 1
    // with thresholds 80 and 75 give "bind 5 'g' [0:80,1:75]", or "unbind 5 'g' [0,1]".
    int channelRequest(const QString& verb, uint32_t type, int64_t device,
                       const std::string& groupId,
                       const std::vector<Halvik::GroupChannelBind_t>& channels, bool fail)
    {
        QStringList parts;
        for (const auto& channel : channels)
            parts << (verb == QLatin1String("bind")
                          ? QStringLiteral("%1:%2").arg(channel.channelId).arg(channel.threshold)
                          : QString::number(channel.channelId));
        calls << QStringLiteral("%1 %2 '%3' [%4]")
                     .arg(verb)
                     .arg(device)
                     .arg(QString::fromStdString(groupId))
                     .arg(parts.join(','));
        post([this, device, type, fail] {
            Halvik::HalvikCBMessage message{};
            message.messageType = type;
            message.deviceId = device;
            message.result = fail ? -1 : 0;
            deliver(&message);
        });
        return 0;
    }

    // Answers still queued when the platform goes are dropped with it.
    QObject m_context;
    std::vector<std::pair<Halvik::HalvikCallback, void*>> m_callbacks;
    int m_nextId = 100;
};
