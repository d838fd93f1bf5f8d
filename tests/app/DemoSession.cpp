/*
 * Starts the demo host for a test, brings up one page and finds its widget, then restores the
 * working directory when closed.
 */
#include "DemoSession.h"

#include "DemoOperator.h"
#include "HostMainWindow.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QtTest>

DemoSession::DemoSession() : m_previousDir(QDir::currentPath()) {}

DemoSession::~DemoSession()
{
    Close();
}

void DemoSession::Close()
{
    // The host goes first, so its shutdown still runs in the directory it was using.
    m_host.reset();
    QDir::setCurrent(m_previousDir);
}

// A failed check returns from this function only, so the calling test has to look at
// QTest::currentTestFailed() before using the page.
void DemoSession::Open(int index, const char* className)
{
    QVERIFY(m_root.isValid());
    m_host = std::make_unique<DemoHost>();
    QString error;
    const QString data = TestSupport::DataDir();
    QVERIFY2(m_host->Start({data, Root() + "/config", Root() + "/work",
                            data + "/site/demo-site.json", TestSupport::PluginFile()},
                           &error),
             qPrintable(error));
    m_host->Window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->Window()));
    QVERIFY(DemoOperator::ShowPage(m_host->Frame(), index));
    for (QWidget* widget : m_host->Frame()->findChildren<QWidget*>()) {
        // Keeps the first match; inherits also accepts subclasses of className.
        if (!m_page && widget->inherits(className))
            m_page = widget;
    }
    QVERIFY2(m_page, className);
    QTRY_VERIFY(m_page->isVisible());
}
