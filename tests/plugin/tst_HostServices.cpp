#include "Plugin/Services/HostServices.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/IHalvikSdk.h>
#include <Sim/DeviceFunctionManager.h>
#include <Sim/LumoPluginManager.h>

#include <QtTest>

#include <functional>

namespace {

// Stand-ins for the services: the accessors only pass the pointers on, so distinct addresses
// are enough to tell which slot answered.
char g_services[32];

template <typename T> T* fakeService(int n)
{
    return reinterpret_cast<T*>(&g_services[n]);
}

// A manager with every service set to its own address.
void wireAll(Sim::LumoPluginManager* manager)
{
    manager->SetHalvikSdk(fakeService<Halvik::IHalvikSdk>(2));
    manager->SetDeviceManager(fakeService<QuarnLogic::IDeviceManager>(3));
    manager->SetDeviceTreeModel(fakeService<QAbstractItemModel>(4));
    manager->SetRecordStreamNotifier(fakeService<Pelm::IRecordStreamNotifier>(7));
    manager->SetAcsUserDataManager(fakeService<QuarnModel::ACSUserDataManager>(9));
    manager->SetRenderService(fakeService<Pelm::IRenderService>(10));
    manager->SetRealStreamService(fakeService<Pelm::IRealStreamService>(11));
    manager->SetTalkStreamService(fakeService<Pelm::ITalkStreamService>(12));
    manager->SetLoginUserService(fakeService<Pelm::ILoginUserService>(13));
    manager->SetCaptureRecordService(fakeService<Pelm::ICaptureStore>(14));
    manager->SetRecordAccessService(fakeService<Pelm::IRecordAccessService>(15));
    manager->SetIvsOverlayService(fakeService<Pelm::IIvsOverlayService>(16));
    manager->SetPlaybackService(fakeService<Pelm::IPlaybackService>(17));
}

struct Accessor
{
    const char* name;
    int slot; // the manager slot whose service it answers
    std::function<const void*(ResourceManagerList*)> call;
};

const QList<Accessor>& accessors()
{
    static const QList<Accessor> all = {
        {"GetHalvikSdk", 2, [](ResourceManagerList* l) { return (const void*)GetHalvikSdk(l); }},
        {"GetDeviceManager", 3,
         [](ResourceManagerList* l) { return (const void*)GetDeviceManager(l); }},
        {"GetDeviceTreeModel", 4,
         [](ResourceManagerList* l) { return (const void*)GetDeviceTreeModel(l); }},
        {"GetLumoService7", 7,
         [](ResourceManagerList* l) { return (const void*)GetLumoService7(l); }},
        {"GetAcsUserDataManager", 9,
         [](ResourceManagerList* l) { return (const void*)GetAcsUserDataManager(l); }},
        {"GetRenderService", 10,
         [](ResourceManagerList* l) { return (const void*)GetRenderService(l); }},
        {"GetRealStreamService", 11,
         [](ResourceManagerList* l) { return (const void*)GetRealStreamService(l); }},
        {"GetTalkStreamService", 12,
         [](ResourceManagerList* l) { return (const void*)GetTalkStreamService(l); }},
        {"GetLoginUserService", 13,
         [](ResourceManagerList* l) { return (const void*)GetLoginUserService(l); }},
        {"GetCaptureRecordService", 14,
         [](ResourceManagerList* l) { return (const void*)GetCaptureRecordService(l); }},
        {"GetRecordAccessService", 15,
         [](ResourceManagerList* l) { return (const void*)GetRecordAccessService(l); }},
        {"GetIvsOverlayService", 16,
         [](ResourceManagerList* l) { return (const void*)GetIvsOverlayService(l); }},
        {"GetPlaybackService", 17,
         [](ResourceManagerList* l) { return (const void*)GetPlaybackService(l); }},
    };
    return all;
}

// An SDK whose function interfaces are of no particular kind; records the kinds asked for.
class PlainFunction : public Halvik::IHalvikFuncBase
{
public:
    int RegisterCallback(Halvik::HalvikCallback, void*) override { return 0; }
    int UnregisterCallback(Halvik::HalvikCallback, void*) override { return 0; }
};

class RecordingSdk : public Halvik::IHalvikSdk
{
public:
    Halvik::IHalvikFuncBase* GetFuncInterface(int kind) override
    {
        kinds.append(kind);
        return answer;
    }
    QList<int> kinds;
    Halvik::IHalvikFuncBase* answer = nullptr;
};

enum Layout
{
    Empty,
    NoManager,
    WrongType,
    Wired,
    WiredAfterNulls,
    FirstOfTwoIsEmpty,
    FirstOfTwoIsWired,
    WrongCase,
};

} // namespace

Q_DECLARE_METATYPE(Layout)

class tst_HostServices : public QObject
{
    Q_OBJECT
private slots:
    void resourceList();
    void findResourceManager();
    void managerAccessors_data();
    void managerAccessors();
    void managerSlotAnsweringNull();
    void deviceFunctionManager_data();
    void deviceFunctionManager();
    void sdkFunctionInterfaces();
};

void tst_HostServices::resourceList()
{
    Sim::NamedResource a("a");
    Sim::NamedResource b("b");
    ResourceManagerList list;
    QVERIFY(AddResourceManager(&list, &a));
    QVERIFY(AddResourceManager(&list, &b));
    QVERIFY(!AddResourceManager(&list, &a));
    QVERIFY(AddResourceManager(&list, nullptr));
    QVERIFY(!AddResourceManager(&list, nullptr));
    QCOMPARE(list, (ResourceManagerList{&a, &b, nullptr}));
    QVERIFY(!AddResourceManager(nullptr, &a));

    ResourceManagerList copy{&b};
    QVERIFY(CopyResourceManagers(&list, &copy));
    QCOMPARE(copy, list);
}

void tst_HostServices::findResourceManager()
{
    Sim::NamedResource first("LumoPluginManager");
    Sim::NamedResource second("LumoPluginManager");
    Sim::NamedResource lower("lumopluginmanager");
    Sim::NamedResource longer("LumoPluginManager ");
    Sim::NamedResource withNul(std::string("LumoPluginManager\0x", 19));
    ResourceManagerList list{nullptr, &lower, &longer, &withNul, nullptr, &first, &second};

    QCOMPARE(FindResourceManager(&list, "LumoPluginManager"), &first);
    QCOMPARE(FindResourceManager(&list, "lumopluginmanager"), &lower);
    QCOMPARE(FindResourceManager(&list, "Lumo"), nullptr);
    QCOMPARE(FindResourceManager(&list, ""), nullptr);
    ResourceManagerList empty;
    QCOMPARE(FindResourceManager(&empty, "LumoPluginManager"), nullptr);
    ResourceManagerList nulls{nullptr, nullptr};
    QCOMPARE(FindResourceManager(&nulls, "LumoPluginManager"), nullptr);
    QCOMPARE(FindResourceManager(nullptr, "LumoPluginManager"), nullptr);
}

void tst_HostServices::managerAccessors_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("served");

    QTest::newRow("empty list") << Empty << false;
    QTest::newRow("no LumoPluginManager") << NoManager << false;
    QTest::newRow("named so but of another type") << WrongType << false;
    QTest::newRow("wired manager") << Wired << true;
    QTest::newRow("after null entries") << WiredAfterNulls << true;
    QTest::newRow("two of that name, first unwired") << FirstOfTwoIsEmpty << false;
    QTest::newRow("two of that name, first wired") << FirstOfTwoIsWired << true;
    QTest::newRow("name differs in case") << WrongCase << false;
}

void tst_HostServices::managerAccessors()
{
    QFETCH(Layout, layout);
    QFETCH(bool, served);
    Sim::LumoPluginManager wired;
    wireAll(&wired);
    Sim::LumoPluginManager unwired;
    Sim::LumoPluginManager lowerCase;
    wireAll(&lowerCase);
    lowerCase.SetName("lumopluginmanager");
    Sim::NamedResource impostor("LumoPluginManager");
    Sim::NamedResource other("Other");
    Sim::DeviceFunctionManager deviceFunction;

    ResourceManagerList list;
    switch (layout) {
    case Empty:
        break;
    case NoManager:
        list = {&other, &deviceFunction};
        break;
    case WrongType:
        list = {&impostor, &deviceFunction};
        break;
    case Wired:
        list = {&deviceFunction, &wired};
        break;
    case WiredAfterNulls:
        list = {nullptr, &other, nullptr, &wired};
        break;
    case FirstOfTwoIsEmpty:
        list = {&unwired, &wired};
        break;
    case FirstOfTwoIsWired:
        list = {&wired, &unwired};
        break;
    case WrongCase:
        list = {&lowerCase};
        break;
    }

    for (const Accessor& accessor : accessors()) {
        const void* expected = served ? fakeService<void>(accessor.slot) : nullptr;
        QVERIFY2(accessor.call(&list) == expected, accessor.name);
    }
    QCOMPARE(GetLumoService8(&list), nullptr);
    for (const Accessor& accessor : accessors())
        QVERIFY2(accessor.call(nullptr) == nullptr, accessor.name);
}

void tst_HostServices::managerSlotAnsweringNull()
{
    Sim::LumoPluginManager manager;
    wireAll(&manager);
    manager.SetRenderService(nullptr);
    ResourceManagerList list{&manager};
    QCOMPARE(GetRenderService(&list), nullptr);
    QVERIFY(GetRealStreamService(&list) != nullptr);
}

void tst_HostServices::deviceFunctionManager_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<bool>("withImpostorFirst");

    QTest::newRow("alone") << false << false;
    QTest::newRow("beside the manager") << true << false;
    QTest::newRow("after a resource of another type") << false << true;
}

void tst_HostServices::deviceFunctionManager()
{
    QFETCH(bool, withManager);
    QFETCH(bool, withImpostorFirst);
    Sim::LumoPluginManager manager;
    Sim::NamedResource impostor("DeviceFunction");
    Sim::DeviceFunctionManager deviceFunction;
    ResourceManagerList list;
    if (withImpostorFirst)
        list.push_back(&impostor);
    if (withManager)
        list.push_back(&manager);
    list.push_back(&deviceFunction);

    // The first resource of the name decides; one of another type gives null.
    auto* expected = withImpostorFirst ? nullptr : &deviceFunction;
    QCOMPARE(GetDeviceFunctionManager(&list),
             static_cast<DeviceFuncLogical::IDeviceFunctionManager*>(expected));
    ResourceManagerList empty;
    QCOMPARE(GetDeviceFunctionManager(&empty), nullptr);
}

void tst_HostServices::sdkFunctionInterfaces()
{
    RecordingSdk sdk;
    Sim::LumoPluginManager manager;
    manager.SetHalvikSdk(&sdk);
    ResourceManagerList list{&manager};

    QCOMPARE(GetHalvikIntelligent(&list), nullptr);
    QCOMPARE(GetHalvikAlarm(&list), nullptr);
    QCOMPARE(sdk.kinds, (QList<int>{6, 7}));

    // An interface that is not of the asked type is not handed out.
    PlainFunction plain;
    sdk.answer = &plain;
    QCOMPARE(GetHalvikIntelligent(&list), nullptr);
    QCOMPARE(GetHalvikAlarm(&list), nullptr);

    ResourceManagerList withoutSdk{};
    QCOMPARE(GetHalvikAlarm(&withoutSdk), nullptr);
}

QTEST_GUILESS_MAIN(tst_HostServices)
#include "tst_HostServices.moc"
