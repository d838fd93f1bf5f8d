/*
 * Wires the preview window's full-screen signal to a slot that lifts that window out of the page
 * or puts it back. The slot reads the window's full-screen state and does not change it, so that
 * state has to be updated before the signal is sent.
 */
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"

#include "ui_CFaceDetectPreviewCtrl.h"

#include "PreviewMainWnd/CFaceDetectMainWnd.h"

namespace Orlenta {

CFaceDetectPreviewCtrl::CFaceDetectPreviewCtrl(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CFaceDetectPreviewCtrl>())
{
    m_ui->setupUi(this);
    connect(m_ui->widget, &CFaceDetectMainWnd::sgnFullScreen, this,
            &CFaceDetectPreviewCtrl::OnFullScreen);
}

CFaceDetectPreviewCtrl::~CFaceDetectPreviewCtrl() = default;

CFaceDetectMainWnd* CFaceDetectPreviewCtrl::MainWnd() const
{
    return m_ui->widget;
}

void CFaceDetectPreviewCtrl::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
    m_ui->widget->Init(list);
}

void CFaceDetectPreviewCtrl::OnFullScreen()
{
    CFaceDetectMainWnd* mainWnd = m_ui->widget;
    if (mainWnd->IsFullScreen()) {
        // Only a top-level window can go full screen. Changing the flags also hides the widget, so
        // the show call must come after.
        mainWnd->setWindowFlags(Qt::Window);
        mainWnd->showFullScreen();
    } else {
        mainWnd->setWindowFlags(Qt::SubWindow);
        mainWnd->showNormal();
    }
}

} // namespace Orlenta
