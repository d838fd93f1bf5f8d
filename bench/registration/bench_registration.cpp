// bench_registration: Register All of 10,000 local persons through the detail dialog, its
// registration thread and its answer handling against the simulated platform, beside a raw loop
// of the same person operations whose callback only counts the answers; and the batch add of a
// folder of 1,000 tagged photos beside a plain listing with the same name parsing and place
// tables loaded once. Prints one line each: module and baseline figures and their ratio.
#include "Common/TaggedPhotoName.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ConfigManager/PersonInfoManager/BatchAddPhotoReader.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"

#include "BenchMeasures.h"

#include <Common/CGlobalDataCenter.h>
#include <Halvik/PersonFindMessages.h>
#include <Sim/SimHalvikIntelligent.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace {

// Runs two comparisons one after the other and prints a line for each. For registration, platform
// and localPersons give both sides equal but separate input; the module side pumps the event loop
// until the dialog reports completion, and the raw side sends the requests itself and waits for
// g_answers to reach kPersons. For the batch add, both sides read one folder of photos whose names
// main composed from tagged fields. The configuration folder and the province file must be in
// place before either batch add starts.
const int64_t kDevice = 9007199254740993LL;
const int kPersons = 10000;
const int kPhotos = 1000;

// Gives each registration run a fresh simulator holding one device and one library. The library's
// id and name match the group that both runs fill in, so a change here has to be repeated there.
// Both callers build it before starting their timers.
std::unique_ptr<Sim::SimHalvikIntelligent> platform()
{
    auto sim = std::make_unique<Sim::SimHalvikIntelligent>();
    // kDevice is 2^53 + 1, which a double cannot represent: an id that passed through one would
    // come back as 9007199254740992 and no longer match.
    sim->Libraries()->AddDevice(kDevice);
    Sim::StoredLibrary library;
    library.id = "1";
    library.name = "Bench";
    sim->Libraries()->Restore(kDevice, library);
    return sim;
}

// Both runs get persons built by the same rule, so they register identical data. All of them share
// one photo path, while the local id, name and certificate number vary with the index.
QVector<Person_info> localPersons(const QString& photo)
{
    QVector<Person_info> persons;
    persons.reserve(kPersons);
    for (int i = 0; i < kPersons; ++i) {
        Person_info p;
        p.localId = i;
        p.deviceHandle = kDevice;
        p.name = QStringLiteral("Person %1").arg(i);
        p.gender = 1 + i % 2;
        p.birthday = QStringLiteral("1990-01-01");
        p.certificateType = 1;
        // Adding the index to a 64-bit base keeps the numbers distinct and equally long: person 25
        // gets 110101199001010025.
        p.certificateNo = QString::number(110101199001010000LL + i);
        p.photoPath = photo;
        persons << p;
    }
    return persons;
}

struct RegisterFigures
{
    double ms = 0;
    // CPU time of the thread that runs the dialog, not elapsed time, divided by kPersons.
    double mainCpuMsPerAnswer = 0;
    long peakRiseKiB = 0;
};

// Measures from the call to OnRegisterAll until the progress object reports state 1. Creating the
// dialog and loading the persons happen before the first readings, so neither the time nor the
// memory figure includes them.
RegisterFigures moduleRegister(const QString& photo)
{
    auto sim = platform();
    FaceGroupInfo group;
    group.groupId = QStringLiteral("1");
    group.groupName = QStringLiteral("Bench");
    group.deviceId = kDevice;
    Orlenta::CFaceDatabaseDetail dialog(kDevice, group);
    // The dialog gets a plain pointer while sim keeps ownership. sim is declared first, so it
    // outlives the dialog.
    dialog.SetSdkInterface(sim.get(), nullptr);
    dialog.OnLoadLocalPersonInfo(localPersons(photo));
    const long peakBefore = Bench::PeakResidentKiB();
    const double cpuBefore = Bench::ThreadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    dialog.OnRegisterAll();
    // Nothing else runs this thread's event loop in the meantime, so events queued for the dialog
    // are delivered only by these calls.
    while (dialog.RegisterProgress()->RegisterState() != 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    RegisterFigures f;
    f.ms = double(timer.nsecsElapsed()) / 1e6;
    // The difference is in seconds for the whole registration; 2 s of CPU time over 10,000 persons
    // gives 0.2 ms each.
    f.mainCpuMsPerAnswer = (Bench::ThreadCpuSeconds() - cpuBefore) * 1e3 / kPersons;
    f.peakRiseKiB = Bench::PeakResidentKiB() - peakBefore;
    // Failures are only reported on stderr; the figures are still returned and printed.
    if (!dialog.FailedPersons().isEmpty())
        std::fprintf(stderr, "bench_registration: %d persons failed\n",
                     int(dialog.FailedPersons().size()));
    return f;
}

// Atomic, so that the callback may count on a different thread from the one that polls the total
// in baselineRegister.
std::atomic<int> g_answers{0};

// Counts person operation answers and passes over null and other messages. It does not look at the
// outcome inside the answer, so the count means answered, not accepted.
int countAnswer(int, const Halvik::HalvikCBMessage* message, void*)
{
    if (message && message->messageType == Halvik::kMsgPersonOperated)
        ++g_answers;
    return 0;
}

double baselineRegister(const QString& photo)
{
    auto sim = platform();
    // Registered before the first request, so that no answer can arrive uncounted; the wait below
    // needs exactly one for each person.
    sim->RegisterCallback(&countAnswer, &g_answers);
    const QVector<Person_info> persons = localPersons(photo);
    FaceGroupInfo group;
    group.groupId = QStringLiteral("1");
    group.groupName = QStringLiteral("Bench");
    group.deviceId = kDevice;
    g_answers = 0;
    QElapsedTimer timer;
    timer.start();
    for (const Person_info& p : persons) {
        // Uses the request builder of the module's own registration thread, so both sides send
        // requests of the same form, and the building is timed here too.
        Halvik::OperateFacerecognitionDB_t request = QRegisterAllThread::MakeAddRequest(p, group);
        sim->OperateFaceDBPerson(kDevice, &request, nullptr);
    }
    // Sending the last request does not end the measurement; it ends when the last answer has been
    // counted.
    while (g_answers < kPersons)
        sim->WaitIdle(50);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Takes the same function and pointer pair as the registration, and runs after the time is
    // read, so it adds nothing to the figure.
    sim->UnregisterCallback(&countAnswer, &g_answers);
    return ms;
}

// The reader is constructed after the timer starts, so its setup is timed just as the table
// loading is in baselineBatchAdd.
double moduleBatchAdd(const QString& folder, int* read)
{
    QElapsedTimer timer;
    timer.start();
    bool truncated = false;
    const Orlenta::BatchAddPhotoReader reader = Orlenta::BatchAddPhotoReader::FromConfigFolder();
    *read = reader.ReadFolder(folder, kDevice, &truncated).size();
    return double(timer.nsecsElapsed()) / 1e6;
}

double baselineBatchAdd(const QString& folder, int* read)
{
    QElapsedTimer timer;
    timer.start();
    XmlProvinceData tables;
    tables.LoadProvinceXml();
    tables.LoadNationXml();
    QHash<QString, QString> places;
    // Maps each name in a province's list to the list's second entry: a list of a, b, c gives a, b
    // and c all the value b. A list with fewer than two entries gives an empty string, and a name
    // found in several lists keeps the last one.
    for (const QStringList& province : tables.GetProvinceList())
        for (const QString& name : province)
            places.insert(name, province.value(1));
    QVector<Person_info> persons;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QFileInfo info(folder + QLatin1Char('/') + file);
        // The division drops the remainder, so a file up to 1023 bytes over kMaxKiB still passes.
        if (info.size() / 1024 > Orlenta::BatchAddPhotoReader::kMaxKiB)
            continue;
        const Orlenta::TaggedPhotoFields f = Orlenta::ParseTaggedPhotoName(file);
        Person_info p;
        p.name = f.name;
        p.gender = f.gender;
        p.birthday = f.birthday;
        // An unknown province becomes empty and a known one becomes its mapped entry. The city
        // differs: it keeps its spelling from the file name when the tables contain it, and is
        // empty otherwise.
        p.province = places.value(f.province);
        p.city = places.contains(f.city) ? f.city : QString();
        p.certificateType = f.certificateType;
        p.certificateNo = f.certificateNo;
        p.photoPath = info.filePath();
        persons << p;
    }
    *read = persons.size();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because that is when Qt picks its platform
    // plug-in; with offscreen the dialog needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(dir.path().toStdString());
    // Has to come before both batch adds, since baselineBatchAdd loads the province table and the
    // module's reader is created from the configuration folder.
    XmlProvinceData().SaveProvinceXml();

    QImage image(120, 150, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before being saved.
    image.fill(Qt::darkCyan);
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    image.save(photo, "JPG");
    const QString folder = dir.filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    // Every photo is a copy of the same image and only the names differ. The index goes into the
    // name, the certificate number and the person id, which keeps the file names distinct;
    // QFile::copy does not overwrite an existing file.
    for (int i = 0; i < kPhotos; ++i) {
        Orlenta::TaggedPhotoFields f;
        f.name = QStringLiteral("张伟%1").arg(i);
        f.gender = 1;
        f.birthday = QStringLiteral("1985-03-12");
        f.country = QStringLiteral("中国");
        f.province = QStringLiteral("Zhejiang");
        f.city = QStringLiteral("HangZhou");
        f.certificateType = 1;
        f.certificateNo = QString::number(330106198503120000LL + i);
        f.personId = QString::number(i);
        QFile::copy(photo, folder + QLatin1Char('/') + Orlenta::ComposeTaggedPhotoName(f));
    }

    const double rawRegister = baselineRegister(photo);
    const RegisterFigures module = moduleRegister(photo);
    std::printf(
        "register all (%d persons): module %.0f ms to 100 %%, baseline %.0f ms, ratio %.2f, "
        "main thread %.3f ms per answer, peak memory +%ld KiB\n",
        kPersons, module.ms, rawRegister, module.ms / rawRegister, module.mainCpuMsPerAnswer,
        module.peakRiseKiB);

    int moduleRead = 0;
    int rawRead = 0;
    const double rawAdd = baselineBatchAdd(folder, &rawRead);
    const double moduleAdd = moduleBatchAdd(folder, &moduleRead);
    // The two counts are printed side by side and not compared, so a difference shows in the
    // output but leaves the exit code at 0.
    std::printf("batch add (%d photos): module %.1f ms, baseline %.1f ms, ratio %.2f (%d and %d "
                "read)\n",
                kPhotos, moduleAdd, rawAdd, moduleAdd / rawAdd, moduleRead, rawRead);
    return 0;
}
