#pragma once

#include <QObject>

namespace Orlenta {

/// The signals of a play dialog that the play engine listens to; the dialog owns one and emits
/// through it.
class PlayDialogSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    /// The focus moved from window oldWnd to newWnd.
    void sgnScreenFoucsChanged(int oldWnd, int newWnd);
};

} // namespace Orlenta
