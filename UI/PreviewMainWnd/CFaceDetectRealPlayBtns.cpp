/*
 * Runs a strip of skinned buttons and a title that float over a video window. The constructor
 * creates a button for each type, then loads the pictures, then switches the toggles to their idle
 * look; the later steps use the buttons made in the first. m_shownBtns is the state that the show,
 * enable and layout methods share: it limits which buttons they touch, and its order decides where
 * LayoutBtns puts them. A click is turned back into a type, handed to the parent dialog through
 * IRealPlayBtnsOwner and then sent out as a signal with the window index.
 */
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"

#include "Common/CPixmapButtonEx.h"
#include "Common/SkinPicture.h"
#include "PreviewMainWnd/IRealPlayBtnsOwner.h"

#include <UICommonMdl/CommonFun.h>

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace Orlenta {
namespace {

constexpr int kButtonSize = 16;
constexpr int kButtonGap = 5;
constexpr int kFrame = 16;

// Indexed by button type, so the order must follow the enum. Types past the last entry hold a null
// pointer, for which tr() gives an empty string.
const char* const kBtnNames[BtnTypeCount] = {
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "LocalRecord"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "CaptchPicture"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PTZ_Control"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Audio"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Zoom In"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "InstantReplay"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "CloseVideo"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "CancelBinding"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Shout"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Unlock"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Play"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Pause"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PlayFast"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PlaySlow"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "OneFramePlay"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "OneFrameBack"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PlayVolume"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "RecordList"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PlayNext"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PlayPrew"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzLeftUp"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzUp"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzRightUp"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzLeft"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzRight"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzLeftDown"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzDown"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzRightDown"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Ptz3DSite"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "PtzSoundTalk"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "StreamType"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Audio"),
    QT_TRANSLATE_NOOP("CFaceDetectRealPlayBtns", "Audio2"),
};

// The toggle buttons start in their idle look.
const int kToggleBtns[] = {BtnLocalRecord, BtnAudio,  BtnZoomIn,       BtnInstantReplay,
                           BtnShout,       BtnUnlock, BtnPtzSoundTalk, BtnReturn};

// Cuts square k out of a horizontal strip: with the default size, k = 2 copies x 32 to 47. A strip
// that failed to load gives a null pixmap.
QPixmap frame(const QPixmap& strip, int k, int size = kFrame, int y = 0)
{
    return strip.isNull() ? QPixmap() : strip.copy(size * k, y, size, size);
}

// Frames 0 .. 3 of a strip as normal, hover, pressed and disabled, frame 2 as checked.
void setStripFrames(CPixmapButtonEx* button, const QPixmap& strip, bool alternate)
{
    const QPixmap f[] = {frame(strip, 0), frame(strip, 1), frame(strip, 2), frame(strip, 3)};
    if (alternate)
        button->SetAlternatePixmaps(f[0], f[1], f[2], f[3], f[2]);
    else
        button->SetPixmaps(f[0], f[1], f[2], f[3], f[2]);
}

// Fills the primary set, which is the active look of a toggle, with one picture for all mouse
// states; fiveStates passes it for the checked state as well.
void setSingleFrame(CPixmapButtonEx* button, const QPixmap& picture, bool fiveStates)
{
    if (fiveStates)
        button->SetPixmaps(picture, picture, picture, picture, picture);
    else
        button->SetPixmaps(picture, picture, picture, picture);
}

} // namespace

CFaceDetectRealPlayBtns::CFaceDetectRealPlayBtns(QWidget* dialog)
    : QWidget(dialog), m_skinName(UICommonMdl::CommonFun::GetCurrnetSkin())
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CreateButtons();
    LoadSkin();
    for (int type : kToggleBtns)
        m_buttons[type]->SetPrimaryPixmapSet(false);
    hide();
}

QString CFaceDetectRealPlayBtns::BtnName(int type)
{
    if (type < 0 || type >= int(sizeof(kBtnNames) / sizeof(kBtnNames[0])))
        return QString();
    return tr(kBtnNames[type]);
}

void CFaceDetectRealPlayBtns::CreateButtons()
{
    m_titleLabel = new QLabel(this);
    QPalette light = m_titleLabel->palette();
    light.setColor(QPalette::WindowText, QColor(230, 230, 230));
    m_titleLabel->setPalette(light);
    for (int i = 0; i < BtnTypeCount; ++i) {
        const bool ptz = i >= BtnPtzLeftUp && i <= BtnPtzRightDown;
        // A child widget is clipped to its parent, so the direction buttons belong to the dialog
        // to be able to lie outside the 20 pixel bar. They therefore do not disappear with the bar
        // when it hides.
        auto* button = new CPixmapButtonEx(ptz && parentWidget() ? parentWidget() : this);
        button->setToolTip(BtnName(i));
        button->setStatusTip(BtnName(i));
        button->setGeometry(0, 0, kButtonSize, kButtonSize);
        button->raise();
        // An explicitly hidden child stays hidden when its parent is shown, so showing the bar
        // reveals no button that SetShownBtns or ShowBtns has not turned on.
        button->hide();
        connect(button, &CPixmapButtonEx::sgnLeftClicked, this,
                &CFaceDetectRealPlayBtns::OnBtnClicked);
        m_buttons[i] = button;
    }
    SetTitle(QString());
}

void CFaceDetectRealPlayBtns::LoadSkin()
{
    const auto window = [this](const char* file) {
        return QPixmap(SkinPicture::OfSkin(m_skinName, QStringLiteral("window/") + file));
    };
    const QPixmap recording = window("recording.png");
    setSingleFrame(m_buttons[BtnLocalRecord], recording, false);
    m_buttons[BtnLocalRecord]->SetAlternatePixmaps(
        window("record_normal.png"), window("record_hover.png"), window("record_pressed.png"),
        window("record_disabled.png"), window("record_hover.png"));

    const QPixmap capture = window("capture.png");
    m_buttons[BtnCaptchPicture]->SetPixmaps(frame(capture, 0), frame(capture, 1), frame(capture, 2),
                                            frame(capture, 3));

    // The two looks come from different files: frame 2 of the "on" strip serves every state while
    // active, and the "off" strip supplies the idle look.
    setSingleFrame(m_buttons[BtnAudio], frame(window("voice_on.png"), 2), true);
    setStripFrames(m_buttons[BtnAudio], window("voice_off.png"), true);

    // Here both looks come from one strip. The idle look takes frames 0 to 3; an activeFrame of 4
    // needs a fifth frame, starting at x 64.
    const struct
    {
        int type;
        QPixmap strip;
        int activeFrame;
    } toggles[] = {
        {BtnZoomIn, window("zoom.png"), 2},
        {BtnInstantReplay, window("instant_replay.png"), 2},
        {BtnShout, QPixmap(SkinPicture::Theme(QStringLiteral("VideoTalk/Monitor/Shout.png"))), 4},
        {BtnPtzSoundTalk, window("talk.png"), 4},
    };
    for (const auto& toggle : toggles) {
        setSingleFrame(m_buttons[toggle.type], frame(toggle.strip, toggle.activeFrame), false);
        setStripFrames(m_buttons[toggle.type], toggle.strip, true);
    }

    const QPixmap close = window("close.png");
    setStripFrames(m_buttons[BtnCloseVideo], close, false);
    setStripFrames(m_buttons[BtnCancelBinding], close, false);
    setStripFrames(m_buttons[BtnUnlock],
                   QPixmap(SkinPicture::Theme(QStringLiteral("VideoTalk/Monitor/Unlock.png"))),
                   false);

    const QPixmap bar(SkinPicture::Theme(QStringLiteral("real/btn_bar.png")));
    // Cells of this sheet are 20 pixels square, not 16, and y is the pixel row: cell(4, 420)
    // covers x 80 to 99 and y 420 to 439.
    const auto cell = [&bar](int k, int y) {
        return bar.isNull() ? QPixmap() : bar.copy(20 * k, y, 20, 20);
    };
    m_buttons[BtnStreamType]->SetPixmaps(cell(0, 420), cell(1, 420), cell(2, 420), cell(3, 420),
                                         cell(4, 420));
    m_buttons[BtnStreamType]->SetAlternatePixmaps(cell(0, 440), cell(1, 440), cell(2, 440),
                                                  cell(3, 440), cell(4, 440));

    const QPixmap back(SkinPicture::Theme(QStringLiteral("real/window/return.png")));
    m_buttons[BtnReturn]->SetPixmaps(frame(back, 0), frame(back, 1), frame(back, 2),
                                     frame(back, 3));
}

// An index outside 0 to 63 is refused before anything changes, so the bar keeps its old place and
// window.
int CFaceDetectRealPlayBtns::PlaceOnWindow(const QPoint& topLeft, int width, int wnd)
{
    if (wnd < 0 || wnd > 63)
        return -1;
    setGeometry(QRect(topLeft, QSize(width, kBarHeight)));
    m_wndIndex = wnd;
    LayoutBtns();
    // The layout has just set the label's width, so the title is cut again from the full m_title,
    // not from the text already shortened.
    if (!m_title.isEmpty())
        applyTitle();
    return 0;
}

void CFaceDetectRealPlayBtns::ShowBar()
{
    LayoutBtns();
    show();
    raise();
}

void CFaceDetectRealPlayBtns::HideBar()
{
    hide();
}

bool CFaceDetectRealPlayBtns::isShown(int type) const
{
    return m_shownBtns.contains(type);
}

// Replaces the list and the visible set together, but moves nothing: the new row gets its
// positions at the next PlaceOnWindow, ShowBar, enterEvent or direct LayoutBtns call. A null types
// pointer empties the list.
void CFaceDetectRealPlayBtns::SetShownBtns(const int* types, int count)
{
    m_shownBtns.clear();
    for (int i = 0; types && i < count; ++i)
        m_shownBtns.append(types[i]);
    for (CPixmapButtonEx* button : m_buttons)
        button->hide();
    for (int type : qAsConst(m_shownBtns))
        if (type >= 0 && type < BtnTypeCount)
            m_buttons[type]->show();
}

void CFaceDetectRealPlayBtns::EnableBtns(bool enable, const int* types, int count)
{
    for (int i = 0; types && i < count; ++i) {
        if (types[i] < 0 || types[i] >= BtnTypeCount || !isShown(types[i]))
            continue;
        m_buttons[types[i]]->SetPrimaryPixmapSet(false);
        m_buttons[types[i]]->setEnabled(enable);
    }
}

// Unlike EnableBtns, this leaves each button's active or idle look as it is.
void CFaceDetectRealPlayBtns::EnableAllBtns(bool enable)
{
    for (int type : qAsConst(m_shownBtns))
        if (type >= 0 && type < BtnTypeCount)
            m_buttons[type]->setEnabled(enable);
}

void CFaceDetectRealPlayBtns::EnableAllBtnsExcept(bool enable, const int* types, int count)
{
    // A null pointer or a negative count becomes an empty range, so then no button is excepted.
    const QVector<int> except(types, types + (types ? qMax(0, count) : 0));
    for (int type : qAsConst(m_shownBtns))
        if (type >= 0 && type < BtnTypeCount && !except.contains(type))
            m_buttons[type]->setEnabled(enable);
    // This comes after the loop so that it undoes a disable: with 6, 3, 1 shown and enable false,
    // button 1 ends up enabled even when it is not listed.
    const int last = m_shownBtns.isEmpty() ? -1 : m_shownBtns.last();
    if (last >= 0 && last < BtnTypeCount)
        m_buttons[last]->setEnabled(true);
}

// Hiding here does not take the type out of m_shownBtns, so LayoutBtns still reserves its place
// and the other buttons do not close up.
void CFaceDetectRealPlayBtns::ShowBtns(bool show, const int* types, int count)
{
    for (int i = 0; types && i < count; ++i)
        if (types[i] >= 0 && types[i] < BtnTypeCount && isShown(types[i]))
            m_buttons[types[i]]->setVisible(show);
}

void CFaceDetectRealPlayBtns::SetBtnChecked(int type, bool on)
{
    if (type < 0 || type >= BtnTypeCount)
        return;
    m_buttons[type]->SetPrimaryPixmapSet(on);
}

bool CFaceDetectRealPlayBtns::IsBtnChecked(int type) const
{
    return type >= 0 && type < BtnTypeCount && m_buttons[type]->IsPrimaryPixmapSet();
}

// Grows the prefix one character at a time until it no longer fits. If the tenth character is the
// first to overflow, nine fit; three of those give way to the dots, leaving six characters and
// "...".
QString CFaceDetectRealPlayBtns::ElideTitle(const QString& text, const QFontMetrics& metrics,
                                            int width, QString* tooltip)
{
    tooltip->clear();
    for (int n = 1; n <= text.size(); ++n) {
        if (metrics.horizontalAdvance(text.left(n)) <= width)
            continue;
        const int kept = n - 4;
        // An overflow within the first four characters leaves no room for a letter plus dots, so
        // the result is empty and the tooltip stays cleared.
        if (kept <= 0)
            return QString();
        *tooltip = text;
        return text.left(kept) + QStringLiteral("...");
    }
    return text;
}

void CFaceDetectRealPlayBtns::applyTitle()
{
    QString tooltip;
    m_titleLabel->setText(
        ElideTitle(m_title, QFontMetrics(m_titleLabel->font()), m_titleLabel->width(), &tooltip));
    m_titleLabel->setToolTip(tooltip);
    // repaint() draws at once, where update() would wait for the event loop.
    m_titleLabel->repaint();
}

int CFaceDetectRealPlayBtns::SetTitle(const QString& text)
{
    if (!m_titleLabel)
        return -1;
    // A title shown cut differs from the label's text, so setting it again still fits it to the
    // current width; only one that is shown whole is skipped.
    if (m_titleLabel->text() == text && m_title == text)
        return 0;
    m_title = text;
    applyTitle();
    return 0;
}

void CFaceDetectRealPlayBtns::DeleteTitleLabel()
{
    delete m_titleLabel;
    m_titleLabel = nullptr;
}

// shownOnly asks the list, not the widget: a listed button that ShowBtns has hidden is still
// returned.
CPixmapButtonEx* CFaceDetectRealPlayBtns::GetButton(int type, bool shownOnly) const
{
    if (type < 0 || type >= BtnTypeCount || (shownOnly && !isShown(type)))
        return nullptr;
    return m_buttons[type];
}

int CFaceDetectRealPlayBtns::BtnType(const CPixmapButtonEx* button) const
{
    for (int i = 0; i < BtnTypeCount; ++i)
        if (m_buttons[i] == button)
            return i;
    return -1;
}

// Works from the right edge inwards, leaving a gap to the right of each button. A bar of 200 with
// three widths of 16 gives 179, 158 and 137 from last to first, and a title width of 137. With no
// buttons the title gets the whole bar.
QVector<int> CFaceDetectRealPlayBtns::ButtonPositions(int barWidth, const QVector<int>& widths,
                                                      int* titleWidth)
{
    QVector<int> xs(widths.size());
    int x = barWidth;
    for (int i = widths.size() - 1; i >= 0; --i) {
        x = x - kButtonGap - widths.at(i);
        xs[i] = x;
    }
    *titleWidth = x;
    return xs;
}

void CFaceDetectRealPlayBtns::LayoutBtns()
{
    QVector<CPixmapButtonEx*> shown;
    QVector<int> widths;
    // Out-of-range types are left out of both vectors, so index i means the same button in shown,
    // widths and xs.
    for (int type : qAsConst(m_shownBtns)) {
        if (type >= 0 && type < BtnTypeCount) {
            shown.append(m_buttons[type]);
            widths.append(m_buttons[type]->width());
        }
    }
    int titleWidth = width();
    const QVector<int> xs = ButtonPositions(width(), widths, &titleWidth);
    // Only x is set; each button keeps the y it already has, which is 0 from CreateButtons.
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->move(xs.at(i), shown[i]->y());
    if (m_titleLabel)
        m_titleLabel->setGeometry(0, 0, titleWidth, kBarHeight);
}

// The two pixel margin allows for a cursor position read near the edge. For a bar of 200 by 20, x
// from 2 to 198 with y of 18 or more counts as going down into the picture.
bool CFaceDetectRealPlayBtns::LeavesIntoWindow(const QPoint& point, const QSize& size)
{
    return point.x() >= 2 && point.x() <= size.width() - 2 && point.y() >= size.height() - 2;
}

void CFaceDetectRealPlayBtns::OnBtnClicked(QMouseEvent*)
{
    const int type = BtnType(qobject_cast<CPixmapButtonEx*>(sender()));
    if (!parentWidget())
        return;
    // The command call carries no window index, so the window has to be selected first. A parent
    // that does not implement the interface is skipped, and the signal still goes out.
    if (auto* owner = dynamic_cast<IRealPlayBtnsOwner*>(parentWidget())) {
        owner->SelectWnd(m_wndIndex);
        owner->ExecuteWndCommand(type);
    }
    // m_wndIndex is read after both owner calls, so if one of them places the bar on another
    // window, the signal carries the new index.
    emit sgnBtnClicked(type, m_wndIndex);
}

void CFaceDetectRealPlayBtns::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An alpha of 200 out of 255 lets some of what lies behind the bar show through.
    painter.fillRect(rect(), QColor(50, 50, 50, 200));
}

void CFaceDetectRealPlayBtns::enterEvent(QEvent*)
{
    // The shown list may have changed since the last layout, so the row is placed again when the
    // mouse comes in.
    LayoutBtns();
    show();
}

void CFaceDetectRealPlayBtns::leaveEvent(QEvent*)
{
    // A leave event carries no position, so the cursor is asked for it. Moving down into the
    // picture keeps the bar open; leaving by the top or the sides hides it.
    if (!LeavesIntoWindow(mapFromGlobal(QCursor::pos()), size()))
        hide();
}

} // namespace Orlenta
