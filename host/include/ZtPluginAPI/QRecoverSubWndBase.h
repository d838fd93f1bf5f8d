#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QEvent>

namespace ZtPluginAPI {

/// What a plug-in window tells the host so that the host can restore it at the next start.
class QRecoverSubWndBase
{
public:
    virtual ~QRecoverSubWndBase() = default;

    virtual void WriteTo(QDataStream& out) const
    {
        out << m_id << m_className << m_kind << m_shown;
    }
    virtual void ReadFrom(QDataStream& in) { in >> m_id >> m_className >> m_kind >> m_shown; }

    qint32 m_kind = 0;
    qint32 m_id = 0;
    QByteArray m_className;
    bool m_shown = false;
};

/// The host's window-recovery query, sent to a plug-in's page widget as a custom event. A widget
/// that wants to be restored stores a new QRecoverSubWndBase in *answer; the host owns it then.
class RecoverQueryEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(1001);

    RecoverQueryEvent(qint32 requestCode, qint32 id, QRecoverSubWndBase** answer)
        : QEvent(kType), m_requestCode(requestCode), m_id(id), m_answer(answer)
    {
    }

    qint32 m_requestCode;
    qint32 m_id;
    QRecoverSubWndBase** m_answer;
};

} // namespace ZtPluginAPI
