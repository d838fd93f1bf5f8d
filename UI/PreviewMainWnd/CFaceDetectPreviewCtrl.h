#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CFaceDetectPreviewCtrl;
}

namespace Orlenta {

class CFaceDetectMainWnd;

/// Page 0 of the frame, "Video preview": holds the live preview main window and moves it to full
/// screen and back.
class CFaceDetectPreviewCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDetectPreviewCtrl(QWidget* parent = nullptr);
    ~CFaceDetectPreviewCtrl() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    CFaceDetectMainWnd* MainWnd() const;

public slots:
    void OnFullScreen();

private:
    std::unique_ptr<Ui::CFaceDetectPreviewCtrl> m_ui;
    ResourceManagerList* m_resourceList = nullptr;
};

} // namespace Orlenta
