#pragma once

#include <Halvik/FaceDBTasks.h>
#include <Halvik/FaceGroupRequests.h>
#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/IHalvikFuncBase.h>

#include <cstdint>
#include <string>
#include <vector>

struct CaptureFindCondition;
struct FaceDetectRequest;
struct FindPageRequest;
struct PersonFindCondition;
struct PictureDownloadRequest;
struct PictureExportRequest;
struct RecognitionFindRequest;

namespace Halvik {

struct OperateFacerecognitionDB_t;

/// The intelligent-analysis interface (function kind 6): rule requests, device point commands,
/// searches, face libraries and persons, picture download, face detection in a picture. Requests
/// return at once (0 accepted, nonzero refused); answers arrive later as messages on every
/// registered callback. Slots are declared in the platform's order.
class IHalvikIntelligent : public IHalvikFuncBase
{
public:
    /// Asks for the intelligent rules of a camera's live stream; answered by message 502 with the
    /// stream session it was asked for.
    virtual int RequestIvsRule(const char* cameraId, int session) = 0;
    /// A selection of the camera's picture (corners in 0..8192 units of its width and height) for
    /// the camera to turn and zoom onto (no answer).
    virtual int Ptz3DPosition(const char* cameraId, int x1, int y1, int x2, int y2) = 0;
    /// A point of the picture, in 0..8192 units, sent to the device (no answer).
    virtual int SendPicturePoint(int64_t device, int x, int y) = 0;
    /// An object id picked in the picture, sent to the device (no answer).
    virtual int SendObjectId(int64_t device, int objectId) = 0;

    /// Adds (1), modifies (2) or deletes (3) a face library; id names it. Message 525.
    virtual int OperateFaceGroup(int64_t device, int operation, FaceLibraryGroupRecord* group,
                                 std::string* id) = 0;
    /// Lists the face libraries ("" all, else the one with that id) in one message 524.
    virtual int QueryFaceGroup(int64_t device, std::string* id) = 0;
    /// One person operation; message 510 echoes the record and user.
    virtual int OperateFaceDBPerson(int64_t device, OperateFacerecognitionDB_t* operation,
                                    void* user) = 0;
    /// Starts a person find in one library; message 511 with handle and total.
    virtual int StartFindGroupPerson(int64_t device, PersonFindCondition* condition) = 0;
    /// Starts a search of the snapshots of the channels by a face picture; message 513 with the
    /// find handle and the total, or 530 with the total.
    virtual int StartFindFaceRecognition(int64_t device, std::vector<int32_t>* channels,
                                         CaptureFindCondition* condition) = 0;
    /// Asks one page of a capture or person find; message 515 echoes tag1 and tag2.
    virtual int DoFindFaceRecognition(int64_t device, int reserved, FindPageRequest* request,
                                      int tag1, int tag2) = 0;
    /// Asks one page of the person find of StartFindFaceDBPerson; message 516.
    virtual int DoFindFaceDBPerson(int64_t device, int reserved, FindPageRequest* request) = 0;
    /// Starts a search of the recognition records; message 518 with handle and total.
    virtual int StartFindRecognition(int64_t device, RecognitionFindRequest* request) = 0;
    /// Asks count recognition records from first on; message 518.
    virtual int DoFindRecognition(int64_t device, int reserved, int64_t handle, int first,
                                  int count) = 0;
    /// Links or unlinks face libraries; message 526.
    virtual int SetGroupLinkage(int64_t device, int kind, FaceGroupLinkRequest* request) = 0;
    /// Copies device pictures into a local folder; message 528.
    virtual int ExportFacePictures(PictureExportRequest* request, int reserved, int flag) = 0;
    /// Stores one device picture as a local file; message 527 echoes the request.
    virtual int DownloadPicture(int64_t device, PictureDownloadRequest* request) = 0;
    /// Binds channels to a library (message 531) or unbinds them (message 532).
    virtual int BindGroupChannels(int64_t device, const std::string* groupId,
                                  std::vector<GroupChannelBind_t>* channels) = 0;
    virtual int UnbindGroupChannels(int64_t device, const std::string* groupId,
                                    std::vector<GroupChannelBind_t>* channels) = 0;
    /// Imports a library file: message 533, then 535 with the progress; stopped by handle (534).
    virtual int StartImportFaceDB(int64_t device, FaceDBImportTask_t* task) = 0;
    virtual int StopImportFaceDB(int64_t device, int64_t handle) = 0;
    /// Exports a library to a file: message 537, then 539 with the progress; stopped by handle
    /// (538).
    virtual int StartExportFaceDB(int64_t device, FaceDBExportTask_t* task) = 0;
    virtual int StopExportFaceDB(int64_t device, int64_t handle) = 0;
    /// Finds the faces in a picture; message 541 with their boxes.
    virtual int DetectFacePicture(int64_t device, FaceDetectRequest* request) = 0;
    /// Re-extracts the features of persons by UID; messages 542 and 545.
    virtual int ReAbstractPersonFeature(int64_t device, std::vector<std::string>* uids,
                                        int marker) = 0;
    /// Re-extracts the features of libraries (messages 543, 545) and stops it (544).
    virtual int ReAbstractGroupFeature(int64_t device, GroupReAbstractRequest* request) = 0;
    virtual int StopReAbstractFeature(int64_t device, int32_t* token) = 0;
    /// Starts the person find of the face-library page; message 512 with handle and total.
    virtual int StartFindFaceDBPerson(int64_t device, PersonFindCondition* condition) = 0;
};

} // namespace Halvik
