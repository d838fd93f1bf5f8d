// bench_persons: 50 libraries of 200 persons on 5 devices of the sim. The time to the first page
// and to page 50 through the person search, beside the same sim calls made raw (starts one after
// another, the page requests, a copy of each page) with no Qt hops; and how many times each page
// is copied on the way (allocations of a page's size beyond the sim's own). Then the spreadsheet
// export of a library of 10,000 persons through the persons panel beside the writer alone.
#include "ConfigManager/FaceDBConfig/CFaceDBPersonsPanel.h"
#include "ConfigManager/PersonInfoManager/PersonExportRow.h"
#include "ConfigManager/PersonInfoManager/SearchPerson.h"

#include "BenchMeasures.h"

#include <Common/CGlobalDataCenter.h>
#include <Halvik/FaceFindMessages.h>
#include <Halvik/FindPageRequest.h>
#include <Halvik/PersonFindCondition.h>
#include <Halvik/PersonFindMessages.h>
#include <Halvik/PictureDownloadRequest.h>
#include <Sim/SimHalvikIntelligent.h>
#include <UICommonMdl/AxExcelFunction.h>
#include <ZtGUI/ZtFileDialog.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {

// Atomic because allocations may come from several threads at once. It is never reset: each run
// reads it before and after and keeps the difference.
std::atomic<long> g_pageAllocations{0};

} // namespace

// Replaces the global operator new, so plain new and standard containers anywhere in the program
// are counted here. The test is on size alone: any request at least as large as a page counts,
// whatever it holds, and a growing vector of pages counts once per new block.
void* operator new(size_t size)
{
    if (size >= sizeof(FindPageResult))
        ++g_pageAllocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Must be replaced together with operator new, because the memory came from malloc and has to go
// back through free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}

namespace {

const int kDevices = 5;
const int kLibrariesPerDevice = 10;
// A multiple of kPerPage, so no page straddles two libraries. rawRun relies on this by asking a
// single library for each page.
const int kPersons = 200;
const int kPerPage = 20;

// The base is 2 to the 33rd, so the ids do not fit in 32 bits and must stay int64_t all the way.
int64_t deviceId(int d)
{
    return 8589934592LL + d;
}

// Person 17 of library "3" gets uid "3-17", name "P17" and certificate number "440117". Only the
// uid carries the library id; the other values repeat from library to library.
Sim::StoredLibrary library(const std::string& id, int persons)
{
    Sim::StoredLibrary lib;
    lib.id = id;
    lib.name = "Lib " + id;
    for (int i = 0; i < persons; ++i) {
        Sim::StoredPerson p;
        p.entry.uid = id + "-" + std::to_string(i);
        p.entry.name = "P" + std::to_string(i);
        p.entry.groupId = id;
        p.entry.gender = 1;
        p.entry.certificateType = 1;
        p.entry.certificateNo = "4401" + std::to_string(i);
        p.entry.identifier = std::to_string(i);
        p.photo = "jpeg";
        lib.persons.push_back(p);
    }
    return lib;
}

// Every device gets the same library ids, 1 to 10, so a library is identified only by device and
// id together.
void seed(Sim::SimHalvikIntelligent* sim)
{
    for (int d = 0; d < kDevices; ++d) {
        sim->Libraries()->AddDevice(deviceId(d));
        for (int l = 0; l < kLibrariesPerDevice; ++l)
            sim->Libraries()->Restore(deviceId(d), library(std::to_string(l + 1), kPersons));
    }
}

// Each text is device#library#persons, the first being "8589934592#1#200". The order, device by
// device, is what turns a page number into a library, so both runs must use this same list.
std::vector<QString> entries()
{
    std::vector<QString> list;
    for (int d = 0; d < kDevices; ++d)
        for (int l = 0; l < kLibrariesPerDevice; ++l)
            list.push_back(QStringLiteral("%1#%2#%3").arg(deviceId(d)).arg(l + 1).arg(kPersons));
    return list;
}

// ---- the raw calls ----

struct Raw
{
    // Guards all the fields below, which the callback fills while rawRun waits on them.
    std::mutex mutex;
    std::condition_variable changed;
    int64_t handle = 0;
    bool started = false;
    int pagesLeft = 0;
    std::vector<FindPageResult> copies;  // reserved up front: a copy is a memcpy, no allocation
    std::vector<std::string> photoPaths; // the message's texts, copied before it goes
};

// Takes the lock itself, so rawRun must not hold it during a sim call: the mutex is not recursive,
// and a callback made inside the call would deadlock.
int rawCallback(int, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* raw = static_cast<Raw*>(user);
    std::lock_guard<std::mutex> lock(raw->mutex);
    if (message->messageType == Halvik::kMsgStartFindGroupPerson) {
        raw->handle = reinterpret_cast<const Halvik::PersonFindStartMsg*>(message)->handle;
        raw->started = true;
    } else if (message->messageType == Halvik::kMsgFindFacePage) {
        const auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        // Stopping at the reserved capacity keeps push_back from reallocating, which would be
        // counted as a page allocation.
        if (m->page && raw->copies.size() < raw->copies.capacity()) {
            raw->copies.push_back(*m->page);
            for (int i = 0; i < m->page->count; ++i)
                if (const char* path = m->page->persons[i].photoPath)
                    raw->photoPaths.push_back(path);
        }
        // Counted down even when the message has no page, so the waiting run still wakes.
        --raw->pagesLeft;
    } else {
        return 0;
    }
    raw->changed.notify_all();
    return 0;
}

double rawRun(Sim::SimHalvikIntelligent* sim, const std::string& photos, int page,
              long* allocations)
{
    Raw raw;
    // Done before the counter is first read, so this block stays out of the result. The clear()
    // before each request keeps the capacity.
    raw.copies.reserve(4);
    sim->RegisterCallback(rawCallback, &raw);
    QElapsedTimer timer;
    timer.start();
    const long before = g_pageAllocations;
    std::vector<std::pair<int64_t, int64_t>> finds; // device, handle
    for (const QString& text : entries()) {
        const QStringList parts = text.split('#');
        PersonFindCondition condition;
        const QByteArray id = parts[1].toLatin1();
        std::strncpy(condition.groupId, id.constData(), sizeof condition.groupId - 1);
        std::strncpy(condition.groupIdAgain, id.constData(), sizeof condition.groupIdAgain - 1);
        std::strcpy(condition.nameFilter, "**");
        std::strcpy(condition.certificateFilter, "**");
        condition.gender = 255;
        condition.certificateType = 255;
        std::unique_lock<std::mutex> lock(raw.mutex);
        // Cleared before the call, or the previous library's answer would end the wait at once and
        // its handle would be stored twice.
        raw.started = false;
        lock.unlock();
        sim->StartFindGroupPerson(parts[0].toLongLong(), &condition);
        lock.lock();
        // The predicate also covers an answer that came before the wait began.
        raw.changed.wait(lock, [&] { return raw.started; });
        finds.push_back({parts[0].toLongLong(), raw.handle});
    }
    // As the module: page 1 first, then the asked page. Page p lies in library
    // (p - 1) * 20 / 200, at its offset there.
    std::unique_lock<std::mutex> lock(raw.mutex, std::defer_lock);
    for (int p : page == 1 ? std::vector<int>{1} : std::vector<int>{1, page}) {
        // For page 50, start is 49 * 20 = 980, so the library is finds[4] and the offset is 180:
        // the last 20 persons of the first device's fifth library.
        const int start = (p - 1) * kPerPage;
        const auto& find = finds[size_t(start / kPersons)];
        FindPageRequest request;
        request.handle = find.second;
        request.first = start % kPersons;
        request.count = kPerPage;
        lock.lock();
        // Set before the request goes out, since the answer may arrive before the call returns.
        raw.pagesLeft = 1;
        raw.copies.clear();
        raw.photoPaths.clear();
        lock.unlock();
        sim->DoFindFaceRecognition(find.first, 0, &request, 0, 0);
        lock.lock();
        raw.changed.wait(lock, [&] { return raw.pagesLeft <= 0; });
        std::vector<PictureDownloadRequest> downloads;
        for (size_t i = 0; i < raw.photoPaths.size(); ++i)
            downloads.push_back({raw.photoPaths[i], photos + "/raw-" + std::to_string(i) + ".jpg"});
        lock.unlock();
        // The module has the photos of a page downloaded as it shows them.
        for (PictureDownloadRequest& d : downloads)
            sim->DownloadPicture(find.first, &d);
    }
    lock.lock();
    const double ms = timer.nsecsElapsed() / 1e6;
    *allocations = g_pageAllocations - before;
    lock.unlock();
    // The sim holds a pointer to the local raw, so the callback has to be removed before this
    // function returns.
    sim->UnregisterCallback(rawCallback, &raw);
    return ms;
}

// ---- through the person search ----

double moduleRun(Sim::SimHalvikIntelligent* sim, const QString& photos, int page, long* allocations)
{
    Orlenta::SearchPerson search(sim);
    search.SetPhotoFolder(photos);
    QEventLoop loop;
    QObject::connect(&search, &Orlenta::SearchPerson::signalUpdatePersonInfo, &loop,
                     &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    const long before = g_pageAllocations;
    search.SetCurrentPage(1);
    search.SetGroupList(entries());
    search.SetFindIndex(0);
    search.StartGroupFind(0);
    // Page 1 must have arrived before ChangePage is called; otherwise its signal could end the
    // second wait in place of the asked page's.
    loop.exec();
    if (page != 1)
        search.ChangePage(page, kPerPage);
    if (page != 1)
        loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    *allocations = g_pageAllocations - before;
    // Lets the sim finish outside the measured time, while the search object still exists.
    sim->WaitIdle(10000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared before the sim, so it is destroyed after it and the folder outlives the sim's work.
    QTemporaryDir dir;
    // The export reads the nation and province tables from the configuration folder.
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(dir.path().toStdString());
    Sim::SimHalvikIntelligent sim;
    seed(&sim);

    for (int page : {1, 50}) {
        std::vector<double> module, raw;
        // Overwritten by each run, so the printed page copies come from the fifth run, while the
        // times are medians of all five.
        long moduleAllocations = 0, rawAllocations = 0;
        for (int run = 0; run < 5; ++run) {
            module.push_back(moduleRun(&sim, dir.path() + "/photos", page, &moduleAllocations));
            raw.push_back(
                rawRun(&sim, (dir.path() + "/photos").toStdString(), page, &rawAllocations));
            sim.WaitIdle(10000);
        }
        // Each run fetches one page (the first, or page 1 and then page 50).
        const int pages = page == 1 ? 1 : 2;
        const double m = Bench::Median(module), r = Bench::Median(raw);
        // Subtracting the raw count removes the page-sized allocations both paths share. With 5
        // against 3 at page 50, the result is (5 - 3) / 2 = 1.0 copies a page.
        std::printf(
            "persons page %d: module %.2f ms, baseline %.2f ms, ratio %.2f (page copies: %.1f)\n",
            page, m, r, r > 0 ? m / r : 0.0, double(moduleAllocations - rawAllocations) / pages);
    }

    // The spreadsheet export of 10,000 persons.
    const int64_t big = deviceId(kDevices);
    // This id is one past the seeded devices, so the big library leaves the 50 small ones as they
    // were.
    sim.Libraries()->AddDevice(big);
    sim.Libraries()->Restore(big, library("big", 10000));
    Halvik::FaceLibraryGroupRecord record;
    record.groupId = "big";
    record.groupName = "Lib big";
    Orlenta::CFaceDBPersonsPanel panel;
    panel.SetServices(nullptr, &sim);
    ZtGUI::ZtFileDialog::SetScriptedChoices({dir.path() + "/module.xlsx"});
    QElapsedTimer timer;
    timer.start();
    panel.ExportLibraryPersons(big, record);
    const double module = timer.nsecsElapsed() / 1e6;

    timer.restart();
    UICommonMdl::AxExcelFunction writer;
    writer.OpenExcel(dir.path() + "/raw.xlsx", true);
    writer.SetCellHeaderProperty();
    writer.BeginAddMemory(5, 1, 1);
    for (const char* h : {"Num", "Name", "Sex", "Certificate Type", "Certificate Number"})
        writer.AddCellValue(h);
    writer.EndAddMemoryAndSave();
    writer.SetCellContextProperty();
    writer.BeginAddMemory(5, 2, 1);
    // Exactly five cells per person, in the header's order, to match the 5 given to
    // BeginAddMemory. The texts are made from the index without asking the sim, so the ratio also
    // carries the panel's cost of getting the persons.
    for (int i = 0; i < 10000; ++i) {
        writer.AddCellValue(QString::number(i));
        writer.AddCellValue(QStringLiteral("P%1").arg(i));
        writer.AddCellValue(QStringLiteral("1"));
        writer.AddCellValue(QStringLiteral("1"));
        writer.AddNoAutoTranCellValue(QStringLiteral("4401%1").arg(i));
    }
    writer.EndAddMemoryAndSave();
    writer.SaveExcel();
    const double raw = timer.nsecsElapsed() / 1e6;
    std::printf("persons excel 10000: module %.2f ms, baseline %.2f ms, ratio %.2f\n", module, raw,
                raw > 0 ? module / raw : 0.0);
    // The exit code depends only on the panel having written its file at the path scripted above;
    // the times never fail the run.
    return QFile::exists(dir.path() + "/module.xlsx") ? 0 : 1;
}
