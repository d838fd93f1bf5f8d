#pragma once

#include "DemoHost.h"

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

/// The demo host as orlenta-host runs it, for a test program that drives it as an operator: its
/// folders under a temporary root, the shipped data and demo site, the built plug-in, the main
/// window shown and one page of the frame's tool list open. The host goes before the folders,
/// and the previous current folder is restored.
class DemoSession
{
public:
    DemoSession();
    ~DemoSession();

    /// Starts the host and opens the tool-list page index, whose widget inherits className; a
    /// step that fails fails the running test (QTest::currentTestFailed()).
    void Open(int index, const char* className);
    /// Shuts the host down and restores the previous current folder.
    void Close();

    DemoHost* Host() const { return m_host.get(); }
    /// The open page; null until Open succeeded.
    QWidget* Page() const { return m_page; }
    /// The temporary root: "config" and "work" below it are the host's folders.
    QString Root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QString m_previousDir;
    std::unique_ptr<DemoHost> m_host;
    QPointer<QWidget> m_page;
};
