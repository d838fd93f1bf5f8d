#pragma once

#include "FaceDetectRealPlay/RealPlayBtnType.h"

#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>

class CPixmapButtonEx;
class QFontMetrics;
class QLabel;

namespace Orlenta {

/// The floating tool-bar laid over the top 20 pixels of a video window: a title at the left and a
/// right-aligned row of the shown buttons, one skinned button per RealPlayBtnType. A click selects
/// the window and runs the button's command through the play dialog it lies on.
class CFaceDetectRealPlayBtns : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 20;

    /// dialog: the play dialog (the PTZ buttons 20 .. 27 are its children).
    explicit CFaceDetectRealPlayBtns(QWidget* dialog);

    /// The translated name of a button type (empty for types without one).
    static QString BtnName(int type);

    /// -1 for a window above 63.
    int PlaceOnWindow(const QPoint& topLeft, int width, int wnd);
    int GetWndIndex() const { return m_wndIndex; }
    void ShowBar();
    void HideBar();

    /// Exactly these types are shown, in this order (types above 42 are kept but show nothing).
    void SetShownBtns(const int* types, int count);
    const QVector<int>& ShownBtns() const { return m_shownBtns; }
    /// Listed shown buttons go to their idle look and are enabled or disabled.
    void EnableBtns(bool enable, const int* types, int count);
    void EnableAllBtns(bool enable);
    /// All shown buttons but the listed ones; the last shown button is always enabled.
    void EnableAllBtnsExcept(bool enable, const int* types, int count);
    void ShowBtns(bool show, const int* types, int count);
    /// Active look (true) or idle look (false), for buttons that have an idle look.
    void SetBtnChecked(int type, bool on);
    bool IsBtnChecked(int type) const;
    /// 0, or -1 without a title label.
    int SetTitle(const QString& text);
    QString Title() const { return m_title; }
    void DeleteTitleLabel();
    CPixmapButtonEx* GetButton(int type, bool shownOnly) const;
    int BtnType(const CPixmapButtonEx* button) const;
    int ShownBtnCount() const { return m_shownBtns.size(); }
    void LayoutBtns();

    /// x of each button, laid out from the right edge with 5 pixels before each; titleWidth gets
    /// what is left of the first.
    static QVector<int> ButtonPositions(int barWidth, const QVector<int>& widths, int* titleWidth);
    /// The text shown for a title in width pixels and its tooltip (the whole title when cut).
    static QString ElideTitle(const QString& text, const QFontMetrics& metrics, int width,
                              QString* tooltip);
    /// Whether leaving at point (tool-bar coordinates) goes down into the window below.
    static bool LeavesIntoWindow(const QPoint& point, const QSize& size);

signals:
    int sgnBtnClicked(int nBtnType, int nInWndIndex);

private slots:
    void OnBtnClicked(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void CreateButtons();
    void LoadSkin();
    void applyTitle();
    bool isShown(int type) const;

    QVector<int> m_shownBtns;
    QLabel* m_titleLabel = nullptr;
    std::array<CPixmapButtonEx*, BtnTypeCount> m_buttons{};
    int m_wndIndex = 0;
    QString m_title;
    QString m_skinName;
};

} // namespace Orlenta
