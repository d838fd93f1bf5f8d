/*
 * Keeps two frames for all cells in one static with a count of holders. Each Acquire needs one
 * Release. In between, a frame may be reparented by whoever gets it from Shared, and Release takes
 * it back before its parent's destruction could delete it.
 */
#include "PreviewMainWnd/QRegionSelDlg.h"

#include <QPainter>
#include <QPointer>
#include <QRegion>

namespace Orlenta {
namespace {

struct SharedFrames
{
    QPointer<QRegionSelDlg> frames[2];
    int holders = 0;
};

SharedFrames& shared()
{
    static SharedFrames frames;
    return frames;
}

} // namespace

QRegionSelDlg::QRegionSelDlg(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void QRegionSelDlg::SetFrameRect(const QRect& globalRect)
{
    setGeometry(globalRect);
}

void QRegionSelDlg::resizeEvent(QResizeEvent*)
{
    // The mask depends on the size, so each resize cuts it anew: a frame of 100 x 50 pixels loses
    // the inner 98 x 48.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1)));
}

void QRegionSelDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::red);
}

QRegionSelDlg* QRegionSelDlg::Shared(int which)
{
    SharedFrames& s = shared();
    QPointer<QRegionSelDlg>& frame = s.frames[which == 0 ? 0 : 1];
    if (!frame) {
        frame = new QRegionSelDlg();
        frame->hide();
    }
    return frame;
}

void QRegionSelDlg::Acquire()
{
    ++shared().holders;
    Shared(0);
    Shared(1);
}

void QRegionSelDlg::Release(QWidget* owner)
{
    // owner must not be null and must still have its parent, which holds in the body of the cell's
    // destructor.
    SharedFrames& s = shared();
    for (QPointer<QRegionSelDlg>& frame : s.frames) {
        // A frame lent to the owner (or to its parent) must not go down with it.
        if (frame && frame->parentWidget() &&
            (frame->parentWidget() == owner || frame->parentWidget() == owner->parentWidget())) {
            frame->hide();
            frame->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        }
    }
    if (--s.holders > 0)
        return;
    s.holders = 0;
    // Deleting clears the QPointers, so a later Shared call creates new frames.
    for (QPointer<QRegionSelDlg>& frame : s.frames)
        delete frame.data();
}

} // namespace Orlenta
