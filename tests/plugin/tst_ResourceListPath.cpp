// The host's resources on their way through the module: handed to the plug-in object, they reach
// the UI object, the widget provider, the frame and every page, as one list the pages look their
// services up in.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "FaceGather/CFaceGather.h"
#include "Plugin/Entry/COrlentaPlugin.h"
#include "Plugin/Frame/CFaceDetectWidget.h"
#include "Plugin/Frame/COrlenta.h"
#include "Plugin/Services/HostServices.h"
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"
#include "Search/CCaptureSearch.h"
#include "Search/CRecognitionSearchWnd.h"

#include "TestEnvironment.h"

#include <Sim/DeviceFunctionManager.h>
#include <Sim/LumoPluginManager.h>
#include <Sim/SimDeviceManager.h>

#include <QPointer>
#include <QtTest>

namespace {

// The list each page of a frame holds, in stack order.
QList<ResourceManagerList*> pageLists(QWidget* frame)
{
    const auto list = [frame](auto* page) { return page ? page->ResourceList() : nullptr; };
    return {list(frame->findChild<Orlenta::CFaceDetectPreviewCtrl*>("pMainWnd")),
            list(frame->findChild<Orlenta::CCaptureSearch*>("pCaptureSearch")),
            list(frame->findChild<Orlenta::CRecognitionSearchWnd*>("pRecognitionSearch")),
            list(frame->findChild<Orlenta::CFaceDatabaseConfig*>("pFacedataConfig")),
            list(frame->findChild<Orlenta::CFaceGather*>("pFaceGather"))};
}

} // namespace

class tst_ResourceListPath : public QObject
{
    Q_OBJECT
private slots:
    void resourcesReachEveryPage();
};

void tst_ResourceListPath::resourcesReachEveryPage()
{
    TestSupport::TestEnvironment env(true);
    Sim::SimDeviceManager devices({});
    Sim::LumoPluginManager lumo;
    lumo.SetDeviceManager(&devices);
    Sim::DeviceFunctionManager deviceFunction;

    Orlenta::COrlentaPlugin plugin;
    ZtPluginAPI::IClientUIPluginAPI* host = &plugin;
    QVERIFY(host->AddResourceManager(&lumo));
    QVERIFY(host->AddResourceManager(&deviceFunction));
    QVERIFY(host->AddResourceManager(&lumo));

    auto* ui = dynamic_cast<Orlenta::COrlenta*>(host->CreateUI());
    QVERIFY(ui);
    ResourceManagerList* list = ui->ResourceList();
    QVERIFY(list);
    const ResourceManagerList expected = {&lumo, &deviceFunction};
    QCOMPARE(*list, expected);
    QCOMPARE(GetDeviceManager(list), &devices);
    QCOMPARE(GetDeviceFunctionManager(list), &deviceFunction);

    auto* provider = dynamic_cast<Orlenta::CFaceDetectWidget*>(ui->CreateWidget());
    QVERIFY(provider);
    QCOMPARE(provider->ResourceList(), list);

    QPointer<QWidget> frame = provider->GetWidget();
    QVERIFY(frame);
    const QList<ResourceManagerList*> everyPage = {list, list, list, list, list};
    QCOMPARE(pageLists(frame), everyPage);

    // A frame built after the host destroyed the first one gets the same list.
    delete frame.data();
    frame = provider->GetWidget();
    QVERIFY(frame);
    QCOMPARE(pageLists(frame), everyPage);

    delete frame.data();
    host->Release();
    QCOMPARE(host->GetUI(), nullptr);
}

QTEST_MAIN(tst_ResourceListPath)
#include "tst_ResourceListPath.moc"
