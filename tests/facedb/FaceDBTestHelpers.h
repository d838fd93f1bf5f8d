#pragma once

// Small helpers that the face library tests share.

#include "SiteBuilders.h"

#include <Sim/SimSite.h>

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace FaceDBTest {

/// A video channel of that number, named "ch<number>".
inline Sim::SiteChannel channel(int number)
{
    return TestSupport::Channel(number, QStringLiteral("ch%1").arg(number));
}

/// A device of that device type.
inline Sim::SiteDevice device(qint64 id, const QString& name, int type,
                              const QList<Sim::SiteChannel>& channels)
{
    Sim::SiteDevice d = TestSupport::Device(id, name, channels);
    d.type = type;
    return d;
}

/// Runs action on the first modal dialog of type T once it is up. A check that fails inside
/// action leaves the dialog open: it is rejected then, so that the test fails instead of waiting
/// for ever in the dialog's loop.
template <typename T> void whenModal(std::function<void(T*)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (T* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            const QPointer<T> guard(dialog);
            action(dialog);
            if (QTest::currentTestFailed() && guard && guard->isVisible())
                guard->reject();
        }
    });
    timer->start();
}

} // namespace FaceDBTest
