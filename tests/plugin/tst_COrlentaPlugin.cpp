// The plug-in as the host sees it: loaded from the built file through QPluginLoader and driven
// through its interfaces only. A process holds one plug-in object at a time, so the functions
// below run in the order of the host's life cycle and build on each other.
#include "TestEnvironment.h"

#include <Sim/DeviceFunctionManager.h>
#include <Sim/LumoPluginManager.h>
#include <ZtPluginAPI/IAbstractUI.h>
#include <ZtPluginAPI/IAbstractWidget.h>
#include <ZtPluginAPI/IClientUIPluginAPI.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <memory>

class tst_COrlentaPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void metadata();
    void exportsOnlyThePluginEntryPoints();
    void oneInstance();
    void casts();
    void identity();
    void addResources();
    void uiObject();
    void widgetProvider();
    void captions();
    void frame();
    void newFrameAfterTheHostDestroyedTheFirst();
    void release();
    void newInstanceAfterTheFirstWasDeleted();

private:
    QString provinceFile() const { return m_env->ConfigDir() + "/Province.xml"; }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<QPluginLoader> m_loader;
    QPointer<QObject> m_object;
    ZtPluginAPI::IClientUIPluginAPI* m_plugin = nullptr;
    ZtPluginAPI::IAbstractUI* m_ui = nullptr;
    ZtPluginAPI::IAbstractWidget* m_provider = nullptr;
    QPointer<QWidget> m_frame;
    Sim::LumoPluginManager m_lumo;
    Sim::DeviceFunctionManager m_deviceFunction;
};

void tst_COrlentaPlugin::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    m_loader = std::make_unique<QPluginLoader>(TestSupport::PluginFile());
    QVERIFY2(m_loader->load(), qPrintable(m_loader->errorString()));
}

void tst_COrlentaPlugin::metadata()
{
    const QJsonObject meta = m_loader->metaData();
    QCOMPARE(meta.value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QStyleFactoryInterface"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("COrlentaPlugin"));
    QCOMPARE(meta.value("MetaData").toObject().value("Keys").toArray(),
             QJsonArray{QStringLiteral("Orlenta")});
}

void tst_COrlentaPlugin::exportsOnlyThePluginEntryPoints()
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", "--format=posix", TestSupport::PluginFile()});
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            names << QString::fromLatin1(line.split(' ').first());
    }
    names.sort();
    QCOMPARE(names, (QStringList{"qt_plugin_instance", "qt_plugin_query_metadata"}));
}

void tst_COrlentaPlugin::oneInstance()
{
    m_object = m_loader->instance();
    QVERIFY(m_object);

    // The entry point itself, called as another loader of the same file would.
    QLibrary library(TestSupport::PluginFile());
    using InstanceFunction = QObject* (*)();
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QCOMPARE(instance(), m_object.data());
    QCOMPARE(instance(), m_object.data());
    QCOMPARE(m_loader->instance(), m_object.data());
    QCOMPARE(m_object->parent(), nullptr);
}

void tst_COrlentaPlugin::casts()
{
    m_plugin = qobject_cast<ZtPluginAPI::IClientUIPluginAPI*>(m_object);
    QVERIFY(m_plugin);
    QCOMPARE(m_object->qt_metacast("ZtPluginAPI::IClientUIPluginAPI"),
             static_cast<void*>(m_plugin));
    QCOMPARE(m_object->qt_metacast("com.ZtPluginAPI.IClientUIPluginAPI(1.0)"),
             static_cast<void*>(m_plugin));
    QCOMPARE(m_object->qt_metacast("Orlenta::COrlentaPlugin"), static_cast<void*>(m_object.data()));
    QCOMPARE(m_object->qt_metacast("QObject"), static_cast<void*>(m_object.data()));
    QCOMPARE(m_object->qt_metacast("QStyleFactoryInterface"), nullptr);
    QCOMPARE(m_object->qt_metacast("ZtPluginAPI::IAbstractWidget"), nullptr);
    QCOMPARE(m_object->metaObject()->className(), "Orlenta::COrlentaPlugin");
}

void tst_COrlentaPlugin::identity()
{
    QCOMPARE(m_plugin->GetPluginName(), std::string("Orlenta"));
    QCOMPARE(m_plugin->GetRightCode(), std::string("907"));
    QCOMPARE(m_plugin->ReservedQuery4(), false);
    QCOMPARE(m_plugin->ReservedQuery5(), true);
    m_plugin->ReservedNotify6();
    QCOMPARE(m_plugin->GetUI(), nullptr);
}

void tst_COrlentaPlugin::addResources()
{
    QVERIFY(m_plugin->AddResourceManager(&m_lumo));
    QVERIFY(m_plugin->AddResourceManager(&m_deviceFunction));
    // Already there: not added again, and the host is still told yes.
    QVERIFY(m_plugin->AddResourceManager(&m_lumo));
}

void tst_COrlentaPlugin::uiObject()
{
    m_ui = m_plugin->CreateUI();
    QVERIFY(m_ui);
    QCOMPARE(m_plugin->GetUI(), m_ui);
    QCOMPARE(m_ui->FindWidget("Orlenta"), nullptr);
}

void tst_COrlentaPlugin::widgetProvider()
{
    m_provider = m_ui->CreateWidget();
    QVERIFY(m_provider);
    QCOMPARE(m_ui->CreateWidget(), m_provider);
    QCOMPARE(m_ui->FindWidget("Orlenta"), m_provider);
    QCOMPARE(m_ui->FindWidget("orlenta"), nullptr);
    QCOMPARE(m_ui->FindWidget(""), nullptr);

    auto* object = dynamic_cast<QObject*>(m_provider);
    QVERIFY(object);
    QCOMPARE(object->qt_metacast("ZtPluginAPI::IAbstractWidget"), static_cast<void*>(m_provider));
    QCOMPARE(object->qt_metacast("Orlenta::CFaceDetectWidget"), static_cast<void*>(object));
    QCOMPARE(qobject_cast<ZtPluginAPI::IAbstractWidget*>(object), m_provider);
    QCOMPARE(object->parent(), nullptr);
}

void tst_COrlentaPlugin::captions()
{
    QCOMPARE(m_provider->GetName(), std::string("Orlenta"));
    QCOMPARE(m_provider->GetTitle(), QStringLiteral("FaceDetect"));
    QCOMPARE(m_provider->GetDetail(), QStringLiteral("FaceDetectDetail"));
    QCOMPARE(m_provider->GetTabName(), QStringLiteral("FaceDetectTabName"));
    QCOMPARE(m_provider->GetMenuName(), QStringLiteral("FaceDetectMenuName"));
    QVERIFY(m_provider->GetTitleIcon().isNull());
    QVERIFY(m_provider->GetTabIcon().isNull());
    QVERIFY(m_provider->GetMenuIcon().isNull());
    QVERIFY(!m_provider->GetExtraData().isValid());
    QCOMPARE(m_provider->ReservedQuery11(), false);
}

void tst_COrlentaPlugin::frame()
{
    QVERIFY(!QFile::exists(provinceFile()));
    m_frame = m_provider->GetWidget();
    QVERIFY(m_frame);
    QCOMPARE(m_frame->objectName(), QStringLiteral("QFaceDetectCtrl"));
    QCOMPARE(m_frame->parent(), nullptr);
    QVERIFY(QFile::exists(provinceFile()));
    QVERIFY(m_frame->findChild<QWidget*>("pMainWnd"));
    QVERIFY(m_frame->findChild<QWidget*>("pFaceGather"));
    QCOMPARE(m_provider->GetWidget(), m_frame.data());
}

void tst_COrlentaPlugin::newFrameAfterTheHostDestroyedTheFirst()
{
    QVERIFY(m_frame);
    QPointer<QWidget> firstPage = m_frame->findChild<QWidget*>("pCaptureSearch");
    QVERIFY(QFile::remove(provinceFile()));
    delete m_frame.data();
    QVERIFY(!m_frame);
    QVERIFY(!firstPage);

    m_frame = m_provider->GetWidget();
    QVERIFY(m_frame);
    QVERIFY2(QFile::exists(provinceFile()), "a new frame writes the province table again");
    QVERIFY(m_frame->findChild<QWidget*>("pCaptureSearch"));
    QCOMPARE(m_provider->GetWidget(), m_frame.data());
}

void tst_COrlentaPlugin::release()
{
    // The host's order: its frame goes first, then the plug-in releases what it made.
    delete m_frame.data();
    m_plugin->Release();
    QCOMPARE(m_plugin->GetUI(), nullptr);
    m_plugin->Release();
    QCOMPARE(m_plugin->GetUI(), nullptr);
    m_ui = nullptr;
    m_provider = nullptr;
}

void tst_COrlentaPlugin::newInstanceAfterTheFirstWasDeleted()
{
    delete m_object.data();
    QVERIFY(!m_object);

    QObject* second = m_loader->instance();
    QVERIFY(second);
    auto* plugin = qobject_cast<ZtPluginAPI::IClientUIPluginAPI*>(second);
    QVERIFY(plugin);
    QCOMPARE(plugin->GetUI(), nullptr);
    QVERIFY(plugin->AddResourceManager(&m_lumo));
    plugin->Release();
    QCOMPARE(plugin->GetUI(), nullptr);
}

QTEST_MAIN(tst_COrlentaPlugin)
#include "tst_COrlentaPlugin.moc"
