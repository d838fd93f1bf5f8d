/*
 * Implements the dialog interface for tests without any real video window behind it. Interface
 * setters append one line of text to a shared list, so a test can check both which calls came and
 * in what order. Getters answer from stored or fixed values and add nothing to that list. The
 * helpers outside the interface set up those answers and read back what was recorded.
 */
#pragma once

#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayDialogSignals.h"

#include <QColor>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

/// The play dialog as the engine sees it: a grid of plain native widgets, with every call the
/// engine makes recorded.
class FakePlayDialog : public Orlenta::IVideoPlayDialog
{
public:
    // The cells form two columns of 320x180: window 3, for example, sits at x = 320, y = 180. They
    // are children of the grid widget, which deletes them; the vector merely refers to them.
    explicit FakePlayDialog(int windows = 4)
    {
        m_grid = std::make_unique<QWidget>();
        m_grid->resize(640, 360 * ((windows + 1) / 2));
        for (int i = 0; i < windows; ++i) {
            auto* cell = new QWidget(m_grid.get());
            cell->setGeometry((i % 2) * 320, (i / 2) * 180, 320, 180);
            m_cells.push_back(cell);
        }
        m_grid->show();
        // Asking for winId() makes Qt create the native window now, so a handle exists for each
        // cell before the engine is given one.
        for (QWidget* cell : m_cells)
            cell->winId();
        m_count = windows;
    }

    // at() throws for an index without a cell. A negative index turns into a huge size_t and
    // throws as well.
    WId Handle(int wnd) const { return m_cells.at(size_t(wnd))->winId(); }
    QWidget* Cell(int wnd) const { return m_cells.at(size_t(wnd)); }
    QString Text(int wnd) const { return m_texts.value(wnd); }
    QStringList Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // A negative index means that no window has the focus, which is reported as handle 0.
    void SetFocus(int wnd) { m_focus = wnd < 0 ? 0 : Handle(wnd); }
    void SetMultiWindow(bool multi) { m_multi = multi; }
    // Changes just the number that is reported. No cell is added or removed, so handles remain
    // limited to the cells built at construction.
    void SetCount(int count) { m_count = count; }

    Orlenta::PlayDialogSignals* Signals() override { return &m_signals; }
    void SetWndText(int wnd, const QString& text, int) override
    {
        m_texts[wnd] = text;
        // The text is inserted last, so a percent sign followed by a digit in it is not taken for
        // a placeholder. The third parameter is not recorded.
        m_calls << QStringLiteral("SetWndText %1 %2").arg(wnd).arg(text);
    }
    void SetToolBarTitle(const QString& title) override { m_calls << "SetToolBarTitle " + title; }
    // Recorded with the window first, although the interface passes it second: ShowToolBar(true,
    // 2) gives "ShowToolBar 2 1".
    void ShowToolBar(bool show, int wnd) override { call("ShowToolBar", wnd, show); }
    void SetToolBarBtnChecked(int wnd, int btn, bool checked) override
    {
        m_calls << QStringLiteral("SetToolBarBtnChecked %1 %2 %3").arg(wnd).arg(btn).arg(checked);
    }
    // Calls without a value of their own are recorded with a trailing 0, as in "RefreshToolBar 1
    // 0".
    void RefreshToolBar(int wnd) override { call("RefreshToolBar", wnd); }
    void SetWndScale(int wnd, int mode, int, int) override { call("SetWndScale", wnd, mode); }
    int GetWndScaleMode(int) override { return 0; }
    void SetWndSubPictureMode(int wnd, int mode) override
    {
        call("SetWndSubPictureMode", wnd, mode);
    }
    void SetWndZoomSelectable(int wnd, bool on) override { call("SetWndZoomSelectable", wnd, on); }
    void SetSubPictureSelectable(int wnd, int, bool on) override
    {
        // The middle argument is left out of the record, so calls that differ only in it look the
        // same.
        call("SetSubPictureSelectable", wnd, on);
    }
    void SetWndLayoutMode(int wnd, int mode) override { call("SetWndLayoutMode", wnd, mode); }
    void SetWndDragEnable(int wnd, bool on) override { call("SetWndDragEnable", wnd, on); }
    void NotifyVideoState(const std::string& cameraId, int code) override
    {
        m_calls << QStringLiteral("NotifyVideoState %1 %2")
                       .arg(QString::fromStdString(cameraId))
                       .arg(code);
    }
    void ShowInstantReplayBar(int wnd, bool show) override
    {
        call("ShowInstantReplayBar", wnd, show);
    }
    void SetInstantReplayEndTime(int wnd, uint32_t) override
    {
        // The record shows that a time was set for the window, but not which time.
        call("SetInstantReplayEndTime", wnd);
    }
    void SetInstantReplayRecords(int wnd, const std::vector<Orlenta::InstantReplaySpan>&) override
    {
        call("SetInstantReplayRecords", wnd);
    }
    void SetInstantReplayPos(int wnd, uint32_t) override { call("SetInstantReplayPos", wnd); }
    WId GetFocusWndHandle() override { return m_focus; }
    bool IsMultiWindowMode() override { return m_multi; }
    int GetWndCount() override { return m_count; }
    void SetWndZoomMode(int wnd, int mode, int) override { call("SetWndZoomMode", wnd, mode); }
    void SetWndUpdatesEnabled(int wnd, bool on) override { call("SetWndUpdatesEnabled", wnd, on); }
    QRect GetWndPlayRect(int wnd) override
    {
        // The rectangle is in the cell's own coordinates, so it starts at 0,0 for each window and
        // says nothing about the place in the grid. An unknown index gives a null rectangle.
        return wnd >= 0 && wnd < int(m_cells.size()) ? m_cells[size_t(wnd)]->rect() : QRect();
    }

    float GetWndRatio(int wnd, int mode) override
    {
        // Ratios are kept per pair of window and mode. Until one is set for that pair, the default
        // of the mode is returned.
        return m_ratios.value(qMakePair(wnd, mode), DefaultRatio(mode));
    }
    void SetWndRatio(int wnd, int mode, float ratio) override
    {
        m_ratios[qMakePair(wnd, mode)] = ratio;
        m_calls << QStringLiteral("SetWndRatio %1 %2 %3").arg(wnd).arg(mode).arg(double(ratio));
    }
    void SetWndSubPictureFlag(int wnd, int kind) override
    {
        call("SetWndSubPictureFlag", wnd, kind);
    }
    void SetWndFrameColor(int wnd, const QColor& colour) override
    {
        m_calls << QStringLiteral("SetWndFrameColor %1 %2").arg(wnd).arg(colour.name());
    }
    QRect GetDesktopRect() override { return m_desktop; }
    void SetDesktopRect(const QRect& rect) { m_desktop = rect; }
    /// The cell's default ratios of the in-cell layout modes.
    static float DefaultRatio(int mode)
    {
        static const float ratios[] = {
            1.0f,        1.0f,       0.7222222f,  0.5f,        0.5f, 0.5f, 0.36666667f, 0.36666667f,
            0.36666667f, 0.3611111f, 0.33333334f, 0.33333334f, 0.5f, 0.5f, 0.5f};
        // The bound 15 is the length of the table and has to change with it. Modes outside the
        // range give 0; mode 2, for example, gives 0.7222222.
        return mode >= 0 && mode < 15 ? ratios[mode] : 0.0f;
    }

private:
    // Flags arrive here converted to int, so true is recorded as 1 and false as 0.
    void call(const char* name, int wnd, int value = 0)
    {
        m_calls << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(wnd).arg(value);
    }

    Orlenta::PlayDialogSignals m_signals;
    std::unique_ptr<QWidget> m_grid;
    std::vector<QWidget*> m_cells;
    QMap<int, QString> m_texts;
    QStringList m_calls;
    WId m_focus = 0;
    bool m_multi = true;
    int m_count = 4;
    QMap<QPair<int, int>, float> m_ratios;
    QRect m_desktop = QRect(0, 0, 1920, 1040);
};
