#pragma once

#include <QDialog>
#include <QPixmap>

class CPixmapButtonEx;
class QLabel;

namespace Orlenta {

/// "743,500" -> 743 x 500; any other text (also an empty one) gives 0 x 0.
QSize ParseSkinSizeText(const QString& text);
/// source stretched to size: the four corners split at corner stay as they are, the bands
/// between them repeat the column and row next to the split, the middle takes the colour of the
/// pixel before the split point.
QPixmap StretchSkin(const QPixmap& source, const QSize& size, const QPoint& corner);

/// A frameless dialog painted from a skin picture, with a centred title in a 30-pixel title bar,
/// moved by dragging anywhere inside it, and a normal and a maximised geometry. Skin pictures are
/// shared by every dialog that names the same file. GUI thread only.
class QDlgSkin : public QDialog
{
    Q_OBJECT
public:
    explicit QDlgSkin(QWidget* parent = nullptr);
    ~QDlgSkin() override;

    /// True when the dialog has a skin afterwards.
    bool SetSkin(const char* format, const QString& skinPath, const QString& sizeText,
                 const QString& secondSizeText);
    void SetTitle(const QString& text);
    void SetDragTarget(QWidget* target, bool draggable);
    void Maximize(bool fullScreen);
    void RestoreNormal();
    void SetNormalGeometry(const QRect& rect);
    /// Centres the dialog on a screen's available area (screen -1: where it is) and shows it
    /// when it had been hidden explicitly; forgetMoved lets the window system place it anew.
    void ShowCentredOnScreen(bool forgetMoved, int screen);
    /// exec() centred on a screen (screen 0: where it is).
    int ExecCentredOnScreen(int screen);
    /// The dialog's mask becomes a rounded rectangle over its whole rectangle.
    void SetRoundMask(int roundX, int roundY);
    /// A button whose normal, hover, pressed, disabled and checked pictures are the parts of
    /// strip inside the five rectangles (an invalid rectangle gives no picture).
    static CPixmapButtonEx* CreateSkinButton(QWidget* parent, const QPixmap& strip,
                                             const QRect (&parts)[5], const QString& text);
    /// A button at geometry whose pictures are the parts of the five pictures inside it.
    static CPixmapButtonEx* CreateSkinButton(QWidget* parent, const QRect& geometry,
                                             const QPixmap (&pictures)[5], const QString& text);
    bool IsMaximized() const { return m_maximized != 0; }
    /// The skin rendered to the dialog's size (what is painted).
    QPixmap Background() const { return m_background; }

    virtual void ToggleMaximize();
    /// The split point of the skin for stretching.
    virtual void CornerSize(QPoint* corner);

    /// Users of a cached skin picture (0 when it is not cached).
    static int SkinUsers(const QString& skinPath);

public slots:
    void OnSwitchSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize clampedSize() const;
    QPoint centrePosition() const;
    void releaseSkin();

    QPixmap m_skin; ///< a shallow copy of the cached picture
    QString m_skinPath;
    QSize m_normalSize;
    QSize m_secondSize;
    QPixmap m_background;
    int m_maximized = 0;
    QLabel* m_title = nullptr;
    bool m_draggable = false;
    QPoint m_pressOffset;
    QPoint m_savedPosition = QPoint(2147483647, 2147483647);
    QSize m_savedSize;
    QWidget* m_dragTarget = nullptr;
    bool m_dragging = false;
};

} // namespace Orlenta
