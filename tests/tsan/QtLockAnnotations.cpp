// Qt 5 as Debian ships it is not built with ThreadSanitizer, and its QMutex and QSemaphore wait
// on futexes that ThreadSanitizer cannot see: every value handed over under such a lock would be
// reported as a race. In the ThreadSanitizer build this library comes first among every
// program's libraries, so that the calls of our code to these locks land here; each passes the
// call on to Qt and tells ThreadSanitizer what ordering the lock gives.
//
// Queued signals are ordered by Qt's event queue, whose lock is taken inside libQt5Core where no
// call of ours can see it. So every signal our code emits (QMetaObject::activate, called from the
// moc code of our objects) releases one token, and every event delivered to one of our objects
// (QObject::event and QWidget::event, reached through our objects' virtual tables) acquires it:
// a queued slot then runs after the emission that queued it. The token orders more than the queue
// does (any emission before any later event); races of a thread that only receives, such as the
// platform threads, stay visible.
//
// A functor queued with QMetaObject::invokeMethod travels in an event that Qt delivers to its
// context object, often a plain QObject whose event() is Qt's own and never reaches this library.
// So queuing it releases the same token, and the functor is wrapped so that its call acquires it;
// the call releases it again for the thread that drops the last reference to the functor.
//
// Tasks of the thread pool (QtConcurrent::run) are handed over the same way: starting a task
// releases a token that the task acquires when it begins (the task's first call asks whether it
// was cancelled), and finishing it releases one that whoever waits for it or asks whether it has
// finished acquires.
//
// A QThread's end runs inside Qt after run() returns: it posts the queued calls of its finished
// signal (reading the thread object's meta-object, our moc code) and then wakes wait() under a
// lock of its own. Starting a thread connects a direct slot to finished, last of its slots, that
// releases a token of the thread object; wait() and isFinished() acquire it once the thread is
// done, so that its owner may delete it then.
#include <QDeadlineTimer>
#include <QFutureInterfaceBase>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>

namespace {

template <typename Function> Function qtFunction(const char* symbol)
{
    void* found = dlsym(RTLD_NEXT, symbol);
    if (!found) {
        std::fprintf(stderr, "QtLockAnnotations: %s not found in Qt\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

// The ordering token of queued signals.
char g_queuedSignals;
// The ordering tokens of thread-pool tasks: started, and finished.
char g_poolTaskStarted;
char g_poolTaskFinished;

// The dynamic property that marks a thread whose finished signal releases its token.
const char kFinishReleases[] = "_orlenta_tsan_finish_releases";

// A queued functor whose call acquires the queued-signal token; it owns the functor it wraps.
class OrderedSlotObject : public QtPrivate::QSlotObjectBase
{
public:
    explicit OrderedSlotObject(QtPrivate::QSlotObjectBase* inner)
        : QSlotObjectBase(&OrderedSlotObject::impl), m_inner(inner)
    {
    }

private:
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret)
    {
        auto* self = static_cast<OrderedSlotObject*>(base);
        switch (which) {
        case Destroy:
            // The last reference may go on either thread, after the call or before it.
            __tsan_acquire(&g_queuedSignals);
            self->m_inner->destroyIfLastRef();
            delete self;
            break;
        case Call:
            __tsan_acquire(&g_queuedSignals);
            self->m_inner->call(receiver, args);
            __tsan_release(&g_queuedSignals);
            break;
        case Compare:
            *ret = self->m_inner->compare(args);
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase* m_inner;
};

} // namespace

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex,
                           void** argv)
{
    static const auto next = qtFunction<void (*)(QObject*, const QMetaObject*, int, void**)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&g_queuedSignals);
    next(sender, meta, localSignalIndex, argv);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret)
{
    static const auto next =
        qtFunction<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
            "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt"
            "14ConnectionTypeEPv");
    QtPrivate::QSlotObjectBase* ordered = slot ? new OrderedSlotObject(slot) : nullptr;
    __tsan_release(&g_queuedSignals);
    return next(object, ordered, type, ret);
}

bool QObject::event(QEvent* event)
{
    static const auto next = qtFunction<bool (*)(QObject*, QEvent*)>("_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(&g_queuedSignals);
    return next(this, event);
}

bool QWidget::event(QEvent* event)
{
    static const auto next = qtFunction<bool (*)(QWidget*, QEvent*)>("_ZN7QWidget5eventEP6QEvent");
    __tsan_acquire(&g_queuedSignals);
    return next(this, event);
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto next = qtFunction<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    next(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto next = qtFunction<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = next(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto next = qtFunction<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    next(this);
}

void QSemaphore::acquire(int n)
{
    static const auto next = qtFunction<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    next(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto next =
        qtFunction<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = next(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto next =
        qtFunction<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = next(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

void QSemaphore::release(int n)
{
    static const auto next = qtFunction<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    next(this, n);
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    static const auto next = qtFunction<void (*)(QThreadPool*, QRunnable*, int)>(
        "_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(&g_poolTaskStarted);
    next(this, runnable, priority);
}

bool QFutureInterfaceBase::isCanceled() const
{
    static const auto next = qtFunction<bool (*)(const QFutureInterfaceBase*)>(
        "_ZNK20QFutureInterfaceBase10isCanceledEv");
    __tsan_acquire(&g_poolTaskStarted);
    return next(this);
}

void QFutureInterfaceBase::reportFinished()
{
    static const auto next = qtFunction<void (*)(QFutureInterfaceBase*)>(
        "_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(&g_poolTaskFinished);
    next(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto next = qtFunction<void (*)(QFutureInterfaceBase*)>(
        "_ZN20QFutureInterfaceBase15waitForFinishedEv");
    next(this);
    __tsan_acquire(&g_poolTaskFinished);
}

bool QFutureInterfaceBase::isFinished() const
{
    static const auto next = qtFunction<bool (*)(const QFutureInterfaceBase*)>(
        "_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = next(this);
    if (finished)
        __tsan_acquire(&g_poolTaskFinished);
    return finished;
}

void QThread::start(Priority priority)
{
    static const auto next =
        qtFunction<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (!property(kFinishReleases).toBool()) {
        setProperty(kFinishReleases, true);
        QObject::connect(this, &QThread::finished, [this] { __tsan_release(this); });
    }
    next(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto next =
        qtFunction<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool done = next(this, deadline);
    if (done)
        __tsan_acquire(this);
    return done;
}

bool QThread::wait(unsigned long time)
{
    static const auto next = qtFunction<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool done = next(this, time);
    if (done)
        __tsan_acquire(this);
    return done;
}

bool QThread::isFinished() const
{
    static const auto next =
        qtFunction<bool (*)(const QThread*)>("_ZNK7QThread10isFinishedEv");
    const bool finished = next(this);
    if (finished)
        __tsan_acquire(const_cast<QThread*>(this));
    return finished;
}
