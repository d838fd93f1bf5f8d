#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

class QMouseEvent;

/// The looks of CPixmapButtonEx.
enum PixmapButtonState
{
    PixmapButtonHover = 0,
    PixmapButtonPressed = 1,
    PixmapButtonNormal = 2,
    PixmapButtonChecked = 4,
};

/// A push button drawn from pictures, one per look (normal, hover, pressed, disabled, checked),
/// usually cut from one horizontal strip, with an optional second set of pictures the owner can
/// switch to. It follows the mouse itself to pick the look, draws its text over the picture,
/// stretches its pictures when resized and reports presses, release, enter, leave and
/// left-button moves as signals. Without pictures it paints as a plain push button.
class CPixmapButtonEx : public QPushButton
{
    Q_OBJECT
public:
    explicit CPixmapButtonEx(QWidget* parent = nullptr);
    CPixmapButtonEx(const QString& text, QWidget* parent);
    /// Also loads the five-frame strip at stripPath.
    CPixmapButtonEx(const QString& stripPath, const QString& text, QWidget* parent);

    /// Strip frames left to right: normal, hover, pressed, disabled, checked. With 4 frames the
    /// checked picture is a copy of the hover picture. Any other count, an empty path or a
    /// picture that does not load leaves the pictures as they were.
    void LoadPixmapStrip(const QString& path, int frameCount);
    /// Five frames into the alternate set.
    void LoadAlternateStrip(const QString& path);
    /// Each non-empty path that loads replaces its picture of the primary set.
    void LoadPixmapFiles(const QString& normal, const QString& hover, const QString& pressed,
                         const QString& disabled, const QString& checked);

    bool SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                    const QPixmap& disabled, const QPixmap& checked);
    /// Leaves the checked picture as it is.
    bool SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                    const QPixmap& disabled);
    /// Leaves the disabled and checked pictures as they are.
    bool SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);

    void SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                             const QPixmap& disabled, const QPixmap& checked);
    void SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                             const QPixmap& disabled);
    void SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);

    /// Draws the primary (true) or the alternate set; ignored while no alternate normal picture
    /// is set.
    void SetPrimaryPixmapSet(bool primary);
    bool IsPrimaryPixmapSet() const { return m_primarySelected; }

    /// Resizes the button to its normal picture, when there is one.
    void FitToPixmap();

    PixmapButtonState GetState() const { return m_state; }
    /// The picture painted now (null: the button paints as a plain push button).
    QPixmap CurrentPixmap() const;

signals:
    void sgnRightClicked(QMouseEvent* event);
    void sgnLeftClicked(QMouseEvent* event);
    void sgnReleased();
    void sgnEnter();
    void sgnLeave();
    void sgnMove(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// One set of pictures, one per look.
    struct PixmapSet
    {
        QPixmap hover;
        QPixmap pressed;
        QPixmap normal;
        QPixmap disabled;
        QPixmap checked;
    };

    void init();
    void setState(PixmapButtonState state);
    bool loadStrip(const QString& path, int frameCount, PixmapSet* set);

    PixmapSet m_primary;
    PixmapButtonState m_state = PixmapButtonNormal;
    bool m_checked = false;
    bool m_keepCheckedOnEnter = true;
    QColor m_normalTextColor = QColor(254, 254, 254);
    QColor m_otherTextColor = QColor(254, 254, 254);
    PixmapSet m_alternate;
    bool m_primarySelected = true;
};
