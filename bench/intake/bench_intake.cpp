// bench_intake: face alarms through the real intake (platform threads, picture files, rows,
// queued signals received on the main thread) beside a plain loop that writes the same files and
// inserts the same rows. Prints one line: module and baseline alarms per second, their ratio and
// the intake's detection alarms per second. --alarms N sets the alarms of each kind, --channels N
// the channels of each device.
// Where the intake's time beyond the raw loop goes, per alarm: one lstat of the device folder (the
// check that it lies in the face folder), one stat of SystemConfig.ini (a changed face folder is
// seen at the next alarm), the resource registration of each file and the queued signals' wake-ups
// of the main thread; the picture files and rows cost the same as in the raw loop.
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Common/CGlobalDataCenter.h>
#include <Sim/FaceAlarm.h>
#include <Sim/FacePictureMaker.h>
#include <Sim/SimSite.h>
#include <ztl/DPrintLog.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Four face devices, two cameras each; --channels N gives every device N channels (the cost of
// finding a channel's name once grew with it).
QByteArray siteText(int channels)
{
    QByteArray devices;
    for (int d = 0; d < 4; ++d) {
        QByteArray list;
        for (int c = 0; c < channels; ++c)
            list += (c ? ", " : "") + QByteArray("{ \"number\": ") + QByteArray::number(c) +
                    ", \"name\": \"" + char('A' + d) + QByteArray::number(c) + "\" }";
        devices += (d ? ",\n" : "") + QByteArray("{ \"id\": ") + QByteArray::number(2001 + d) +
                   ", \"name\": \"Hall " + char('A' + d) +
                   "\", \"type\": " + QByteArray::number(d < 2 ? 1 : d) + ", \"channels\": [ " +
                   list + " ] }";
    }
    return "{ \"name\": \"bench\", \"devices\": [\n" + devices +
           " ],\n \"alarms\": { \"enabled\": false, \"platformThreads\": 1 } }";
}

const int kFacesPerGroup = 2; // a group: one scene and two faces
const int kCandidates = 3;
const int kRecognitionTemplates = 64;

struct Pictures
{
    QByteArray face;
    QByteArray scene;
    QByteArray portrait;
};

struct Workload
{
    std::vector<std::shared_ptr<const Sim::FaceAlarm>> detections;
    std::vector<std::shared_ptr<const Sim::FaceAlarm>> recognitions;
    int detectionSignals = 0;
    int recognitionSignals = 0;
};

QByteArray cameraId(int camera)
{
    return Orlenta::CFaceDetectCommon::MakeCameraId(2001 + camera / 2, camera % 2).toLatin1();
}

Workload makeWorkload(int alarms, const Pictures& pictures)
{
    Workload load;
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < alarms; ++i) {
        const int group = i / (kFacesPerGroup + 1);
        const int position = i % (kFacesPerGroup + 1);
        Sim::FaceAlarm alarm = Sim::FaceAlarm::Detection(cameraId(group % 8));
        alarm.SetTime(start.addSecs(group));
        alarm.Detect()->groupId = group;
        alarm.Detect()->objectId = group;
        alarm.Detect()->pictureCount = kFacesPerGroup;
        alarm.Detect()->pictureNumber = uint8_t(position);
        alarm.SetDetectPicture(position == 0 ? Halvik::kHalvikPictureScene
                                             : Halvik::kHalvikPictureFace,
                               position == 0 ? pictures.scene : pictures.face);
        load.detections.push_back(std::make_shared<const Sim::FaceAlarm>(std::move(alarm)));
        load.detectionSignals += position == 0 ? 0 : 1;
    }
    std::vector<std::shared_ptr<const Sim::FaceAlarm>> templates;
    for (int t = 0; t < kRecognitionTemplates; ++t) {
        Sim::FaceAlarm alarm = Sim::FaceAlarm::Recognition(cameraId(t % 8));
        alarm.SetTime(start.addSecs(t));
        alarm.Recog()->objectId = t;
        alarm.Recog()->pictureNumber = uint8_t(t);
        alarm.SetFacePicture(pictures.face);
        alarm.SetScenePicture(pictures.scene);
        for (int c = 0; c < kCandidates; ++c) {
            Sim::FaceAlarmCandidate candidate;
            candidate.name = QStringLiteral("Person %1").arg(c);
            candidate.library = QStringLiteral("Staff");
            candidate.pictures = {pictures.portrait};
            alarm.AddCandidate(candidate);
        }
        templates.push_back(std::make_shared<const Sim::FaceAlarm>(std::move(alarm)));
    }
    for (int i = 0; i < alarms; ++i)
        load.recognitions.push_back(templates[size_t(i % kRecognitionTemplates)]);
    load.recognitionSignals = alarms * kCandidates;
    return load;
}

/// Counts the intake's signals on the main thread and ends the wait when all have come.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int expected = 0;
    int received = 0;
    QEventLoop loop;

public slots:
    void OnTransPic(QString, FaceData_info) { Count(); }
    void OnTranRecogPics(RecogInfo_e) { Count(); }

private:
    void Count()
    {
        if (++received == expected)
            loop.quit();
    }
};

struct Timing
{
    double detectionSeconds = 0;
    double recognitionSeconds = 0;
};

bool writeConfig(const QString& configDir, const QString& faceDir)
{
    QFile ini(configDir + "/SystemConfig.ini");
    const QByteArray text = "[FileConfig]\nFacePath=" + faceDir.toUtf8() + "\n";
    return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(text) == text.size();
}

Timing runModule(const QString& configDir, const QString& faceDir, const Workload& load,
                 const QByteArray& site)
{
    for (const char* name : {"FaceRecognition.db", "FaceCandidate.db"}) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(configDir + "/" + name + suffix);
    }
    writeConfig(configDir, faceDir);
    Sim::SiteDescription description;
    Sim::SiteDescription::Parse(site, &description);
    Sim::SimSite simSite(description);
    ResourceManagerList list = simSite.Resources();
    CFaceDataBaseManager db;
    db.InitRecognitionDB();
    db.InitCandidateDB();
    Timing timing;
    {
        Orlenta::CFaceDetectDataManager intake;
        Receiver receiver;
        QObject::connect(&intake, &Orlenta::CFaceDetectDataManager::sgnTransPic, &receiver,
                         &Receiver::OnTransPic);
        QObject::connect(&intake, &Orlenta::CFaceDetectDataManager::sgnTranRecogPics, &receiver,
                         &Receiver::OnTranRecogPics);
        if (intake.Init(&list, &db) != 0)
            std::fprintf(stderr, "bench_intake: the intake did not register\n");
        QList<QString> cameras;
        for (int c = 0; c < 8; ++c)
            cameras << QString::fromLatin1(cameraId(c));
        intake.SetCameraList(cameras);

        auto phase = [&](const std::vector<std::shared_ptr<const Sim::FaceAlarm>>& alarms,
                         int signalsExpected) {
            receiver.received = 0;
            receiver.expected = signalsExpected;
            QElapsedTimer clock;
            clock.start();
            for (const auto& alarm : alarms)
                simSite.HalvikSdk()->Alarm()->Send(alarm);
            if (receiver.received < receiver.expected)
                receiver.loop.exec();
            return clock.nsecsElapsed() / 1e9;
        };
        timing.detectionSeconds = phase(load.detections, load.detectionSignals);
        timing.recognitionSeconds = phase(load.recognitions, load.recognitionSignals);
    }
    std::vector<FaceData_info> rows;
    db.QueryRecognition("", "select * from FaceRecognition", {}, &rows);
    const size_t expectedRows = size_t(load.detectionSignals) + load.recognitions.size();
    if (rows.size() != expectedRows)
        std::fprintf(stderr, "bench_intake: %zu event rows, %zu expected\n", rows.size(),
                     expectedRows);
    return timing;
}

// The raw loop: the same files and rows, no module code.
class Baseline
{
public:
    explicit Baseline(const QString& folder) : m_folder(folder)
    {
        for (int d = 0; d < 4; ++d)
            QDir().mkpath(m_folder + QStringLiteral("/Hall %1").arg(QChar('A' + d)));
        Open(m_folder + "/FaceRecognition.db", &m_recognitionDb,
             "CREATE TABLE FaceRecognition(EVENTID varchar(100) NOT NULL, SEX INTEGER NOT NULL, "
             "AGE INTEGER NOT NULL, EYESTATE INTEGER NOT NULL, ATTRACTIVE INTEGER NOT NULL, "
             "MASK INTEGER NOT NULL, RACE INTEGER NOT NULL, BEARD INTEGER NOT NULL, "
             "CANDIDATENUM INTEGER NOT NULL, DEVICE_CODE INTEGER NOT NULL, "
             "DEVICE_CHANNEL INTEGER NOT NULL, DETECT_PICPATH varchar(200) NOT NULL, "
             "DETECT_GLOBALPICPATH varchar(200) NOT NULL, DETECTTIME varchar(200) NOT NULL, "
             "CHANNELNAME varchar(100) NOT NULL, FACE_EXPRESS varchar(64) NOT NULL, "
             "STRANGER INTEGER NOT NULL, EVENTTYPE INTERGER NOT NULL, "
             "DELETETIME sqlite_int64 NOT NULL);"
             "CREATE INDEX FaceRecognition_EVENTID ON FaceRecognition(EVENTID)",
             "INSERT INTO FaceRecognition VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
             "?, ?, ?)",
             &m_recognitionInsert);
        Open(m_folder + "/FaceCandidate.db", &m_candidateDb,
             "CREATE TABLE FaceCandidate(EVENTID varchar(200) NOT NULL, "
             "CANDIDATE_SIMILATY INTEGER NOT NULL, CANDIDATE_NAME varchar(100) NOT NULL, "
             "CANDIDATE_SEX INTEGER NOT NULL, CANDIDATE_AGE INTEGER NOT NULL, "
             "CANDIDATE_BIRTHDAY varchar(25) NOT NULL, CANDIDATE_PROVINCE varchar(25) NOT NULL, "
             "CANDIDATE_CITY varchar(25) NOT NULL, CANDIDATE_CARDTYPE INTEGER NOT NULL, "
             "CANDIDATE_CARDID varchar(25) NOT NULL, DEVICE_CODE INTEGER NOT NULL, "
             "DEVICE_CHANNEL INTEGER NOT NULL, CANDIDATE_PICPATH varchar(200) NOT NULL, "
             "CANDIDATE_ADDRESS varchar(200) NOT NULL, CANDIDATE_TIME varchar(200) NOT NULL, "
             "DETECT_PICPATH varchar(200) NOT NULL, CANDIDATE_GROUPNAME varchar(200) NOT NULL, "
             "DELETETIME sqlite_int64 NOT NULL);"
             "CREATE INDEX FaceCandidate_EVENTID ON FaceCandidate(EVENTID)",
             "INSERT INTO FaceCandidate VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
             "?)",
             &m_candidateInsert);
    }

    ~Baseline()
    {
        sqlite3_finalize(m_recognitionInsert);
        sqlite3_finalize(m_candidateInsert);
        sqlite3_close(m_recognitionDb);
        sqlite3_close(m_candidateDb);
    }

    Timing Run(const Workload& load)
    {
        Timing timing;
        QElapsedTimer clock;
        clock.start();
        for (size_t i = 0; i < load.detections.size(); ++i) {
            const Sim::FaceAlarm& alarm = *load.detections[i];
            const Halvik::HalvikFaceDetectInfo& info = *const_cast<Sim::FaceAlarm&>(alarm).Detect();
            const QByteArray path = Write(int(i / (kFacesPerGroup + 1)) % 8, alarm.Pictures());
            if (i % (kFacesPerGroup + 1) != 0)
                InsertEvent(alarm.DeviceId(), info.channel, info.objectId, info.time, path, path,
                            0);
        }
        timing.detectionSeconds = clock.nsecsElapsed() / 1e9;
        clock.restart();
        for (size_t i = 0; i < load.recognitions.size(); ++i) {
            const Sim::FaceAlarm& alarm = *load.recognitions[i];
            const QByteArray& buffer = alarm.Pictures();
            const Halvik::HalvikFaceRecogInfo& info = *const_cast<Sim::FaceAlarm&>(alarm).Recog();
            const int camera = int(i % 8);
            const QByteArray face = Write(camera, Slice(buffer, info.facePicture));
            const QByteArray scene = Write(camera, Slice(buffer, info.scenePicture));
            const QByteArray eventId = InsertEvent(alarm.DeviceId(), info.channel, info.objectId,
                                                   info.time, face, scene, kCandidates);
            for (int c = 0; c < kCandidates; ++c) {
                const QByteArray copy = Write(camera, Slice(buffer, info.facePicture));
                const QByteArray library =
                    Write(camera, Slice(buffer, info.candidates[c].pictures[0]));
                InsertCandidate(alarm.DeviceId(), info, info.candidates[c], eventId, copy, library);
            }
        }
        timing.recognitionSeconds = clock.nsecsElapsed() / 1e9;
        return timing;
    }

    static void Open(const QString& path, sqlite3** db, const char* schema, const char* insert,
                     sqlite3_stmt** statement)
    {
        sqlite3_open(path.toUtf8().constData(), db);
        sqlite3_exec(*db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(*db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(*db, schema, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(*db, insert, -1, statement, nullptr);
    }

    static QByteArray Slice(const QByteArray& buffer, const Halvik::HalvikFacePicInfo& picture)
    {
        return QByteArray::fromRawData(buffer.constData() + picture.dwOffSet,
                                       int(picture.dwFileLenth));
    }

    QByteArray Write(int camera, const QByteArray& data)
    {
        // Names as long as the intake's.
        const QString path =
            m_folder + QStringLiteral("/Hall %1/PersonDetect20240101-120000-1-%2.jpg")
                           .arg(QChar('A' + camera / 2))
                           .arg(100000000 + ++m_files);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) ||
            file.write(data) != data.size())
            std::fprintf(stderr, "bench_intake: baseline cannot write %s\n", qPrintable(path));
        return path.toUtf8();
    }

    static QByteArray TimeText(const Halvik::HalvikAlarmTime& t)
    {
        return QByteArray::number(t.year) + "-" +
               QByteArray::number(t.month).rightJustified(2, '0') + "-" +
               QByteArray::number(t.day).rightJustified(2, '0') + " " +
               QByteArray::number(t.hour).rightJustified(2, '0') + ":" +
               QByteArray::number(t.minute).rightJustified(2, '0') + ":" +
               QByteArray::number(t.second).rightJustified(2, '0');
    }

    static void BindText(sqlite3_stmt* st, int column, const QByteArray& text)
    {
        sqlite3_bind_text(st, column, text.constData(), text.size(), SQLITE_TRANSIENT);
    }

    QByteArray InsertEvent(qint64 device, int channel, int object, const Halvik::HalvikAlarmTime& t,
                           const QByteArray& face, const QByteArray& scene, int candidates)
    {
        const QByteArray time = TimeText(t);
        QByteArray eventId = QByteArray::number(device) + QByteArray::number(channel) +
                             QByteArray::number(object) + time;
        eventId.replace('-', "").replace(' ', "").replace(':', "");
        sqlite3_stmt* st = m_recognitionInsert;
        BindText(st, 1, eventId);
        for (int column = 2; column <= 9; ++column)
            sqlite3_bind_int(st, column, column == 9 ? candidates : 2);
        sqlite3_bind_int64(st, 10, device);
        sqlite3_bind_int(st, 11, channel);
        BindText(st, 12, face);
        BindText(st, 13, scene);
        BindText(st, 14, time);
        BindText(st, 15, "A" + QByteArray::number(channel));
        BindText(st, 16, "+02+10");
        sqlite3_bind_int(st, 17, 0);
        sqlite3_bind_int(st, 18, candidates > 0 ? 1 : 0);
        sqlite3_bind_int64(st, 19, 1000);
        Step(m_recognitionDb, st);
        return eventId;
    }

    void InsertCandidate(qint64 device, const Halvik::HalvikFaceRecogInfo& info,
                         const Halvik::HalvikFaceCandidateInfo& c, const QByteArray& eventId,
                         const QByteArray& face, const QByteArray& library)
    {
        sqlite3_stmt* st = m_candidateInsert;
        BindText(st, 1, eventId);
        sqlite3_bind_int(st, 2, c.similarity);
        BindText(st, 3, QByteArray(c.name));
        sqlite3_bind_int(st, 4, c.sex);
        sqlite3_bind_int(st, 5, info.time.year - c.birthYear);
        BindText(st, 6,
                 QByteArray::number(c.birthYear) + " - " + QByteArray::number(c.birthMonth) +
                     " - " + QByteArray::number(c.birthDay));
        BindText(st, 7, QByteArray(c.province));
        BindText(st, 8, QByteArray(c.city));
        sqlite3_bind_int(st, 9, c.cardType);
        BindText(st, 10, QByteArray(c.cardId));
        sqlite3_bind_int64(st, 11, device);
        sqlite3_bind_int(st, 12, info.channel);
        BindText(st, 13, library);
        BindText(st, 14, QByteArray(c.address));
        BindText(st, 15, TimeText(info.time));
        BindText(st, 16, face);
        BindText(st, 17, QByteArray(c.groupName));
        sqlite3_bind_int64(st, 18, 1000);
        Step(m_candidateDb, st);
    }

    static void Step(sqlite3* db, sqlite3_stmt* st)
    {
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "bench_intake: baseline insert failed: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(st);
    }

    QString m_folder;
    int m_files = 0;
    sqlite3* m_recognitionDb = nullptr;
    sqlite3* m_candidateDb = nullptr;
    sqlite3_stmt* m_recognitionInsert = nullptr;
    sqlite3_stmt* m_candidateInsert = nullptr;
};

double rate(int alarms, double seconds)
{
    return seconds > 0 ? alarms / seconds : 0;
}

template <typename Figure> double median(const std::vector<Timing>& rounds, Figure figure)
{
    std::vector<double> values;
    for (const Timing& t : rounds)
        values.push_back(figure(t));
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int alarms = 1000;
    const QStringList args = app.arguments();
    const int at = args.indexOf("--alarms");
    if (at > 0 && at + 1 < args.size())
        alarms = std::max(3, args.at(at + 1).toInt());
    const int channelsAt = args.indexOf("--channels");
    const int channels = channelsAt > 0 && channelsAt + 1 < args.size()
                             ? std::max(2, args.at(channelsAt + 1).toInt())
                             : 2;
    const QByteArray site = siteText(channels);
    const int only = args.indexOf("--only");
    const QString part = only > 0 && only + 1 < args.size() ? args.at(only + 1) : QString();
    ztl::SetLogSink([](const ztl::DLogRecord&) {});

    QTemporaryDir root;
    const QString configDir = root.path() + "/config";
    QDir().mkpath(configDir);
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(configDir.toStdString());

    // Pictures are drawn and encoded once, before anything is timed.
    Sim::SyntheticPerson person = Sim::SyntheticPerson::MakePeople(1, 3).front();
    Pictures pictures;
    pictures.face = Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(person, 0));
    pictures.scene = Sim::FacePictureMaker::Jpeg(
        Sim::FacePictureMaker::Scene("Hall A", QDateTime::currentDateTime(), {person}, 0));
    pictures.portrait = Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Portrait(person, 0));
    const Workload load = makeWorkload(alarms, pictures);

    // Eight rounds each, in turns; every round starts on a quiet disk and leaves nothing behind.
    // The disk's pace varies from round to round, so the medians are compared.
    std::vector<Timing> module;
    std::vector<Timing> baseline;
    for (int round = 0; round < 16; ++round) {
        const QString folder = root.path() + QStringLiteral("/round%1").arg(round);
        const bool moduleTurn = round % 2 == 1;
        if ((moduleTurn && part == "baseline") || (!moduleTurn && part == "module"))
            continue;
        ::sync();
        if (moduleTurn) {
            module.push_back(runModule(configDir, folder, load, site));
        } else {
            Baseline raw(folder);
            baseline.push_back(raw.Run(load));
        }
        QDir(folder).removeRecursively();
    }

    const double moduleRate = median(module, [alarms](const Timing& t) {
        return rate(2 * alarms, t.detectionSeconds + t.recognitionSeconds);
    });
    const double baselineRate = median(baseline, [alarms](const Timing& t) {
        return rate(2 * alarms, t.detectionSeconds + t.recognitionSeconds);
    });
    const double detectionRate =
        median(module, [alarms](const Timing& t) { return rate(alarms, t.detectionSeconds); });
    std::printf("intake: module %.0f alarms/s, baseline %.0f alarms/s, ratio %.2f, "
                "detection %.0f alarms/s\n",
                moduleRate, baselineRate, baselineRate > 0 ? moduleRate / baselineRate : 0,
                detectionRate);
    return 0;
}

#include "bench_intake.moc"
