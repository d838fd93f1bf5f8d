#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace Orlenta {

/// The render surface of one grid window: the host's renderer draws the live picture into its
/// native window; between streams it shows a status text centred over its background.
class CFaceDetectPlayWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDetectPlayWnd(QWidget* parent = nullptr);

    /// Shows text (switching painting back on, since the renderer may have switched it off).
    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    void ClearText();
    void SetTextColor(const QColor& colour);
    void SetBackgroundColor(const QColor& colour);
    QColor BackgroundColor() const { return m_background; }
    void SetPixmap(const QPixmap& pixmap, bool stretch);
    /// Off: the surface paints nothing of its own, so the renderer's picture stays alone. Only
    /// the surface's painting stops; a renderer drawing through a child window still updates.
    void SetOwnPainting(bool on);
    bool OwnPainting() const { return m_ownPainting; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background = QColor(25, 28, 32);
    QColor m_textColor;
    QString m_text;
    bool m_showText = false;
    bool m_stretchPixmap = false;
    bool m_ownPainting = true;
    QPixmap m_pixmap;
};

} // namespace Orlenta
