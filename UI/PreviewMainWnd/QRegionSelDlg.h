#pragma once

#include <QWidget>

namespace Orlenta {

/// A rubber-band frame: a frameless tool window masked down to its 1-pixel red border. The grid
/// cells share two of them; they live while any cell lives.
class QRegionSelDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QRegionSelDlg(QWidget* parent = nullptr);

    /// Places the frame over rect (global coordinates).
    void SetFrameRect(const QRect& globalRect);

    /// The two shared frames, created hidden with the first call after the last release.
    static QRegionSelDlg* Shared(int which);
    /// Cells take and drop a hold on the shared frames; the last drop deletes them.
    static void Acquire();
    static void Release(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Orlenta
