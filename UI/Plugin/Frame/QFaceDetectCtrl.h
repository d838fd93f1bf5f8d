#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QWidget>

#include <memory>

namespace Ui {
class QFaceDetectCtrl;
}

namespace Orlenta {

/// The page widget handed to the host: a tool list of five icons and a stack of the five pages.
class QFaceDetectCtrl : public QWidget
{
    Q_OBJECT
public:
    /// Stack indices of the pages.
    enum Page
    {
        PagePreview = 0,
        PageCaptureSearch = 1,
        PageRecognitionSearch = 2,
        PageFaceDatabase = 3,
        PageFaceGather = 4,
    };

    explicit QFaceDetectCtrl(QWidget* parent = nullptr);
    ~QFaceDetectCtrl() override;

    /// Hands the list to the pages; -1 for a null list.
    int SetResourceManager(ResourceManagerList* list);
    int UnInit();

    int InitialPage() const { return m_initialPage; }

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnToolListCurrentIndexChanged(int iIndex);

private:
    void buildToolList();

    std::unique_ptr<Ui::QFaceDetectCtrl> m_ui;
    int m_initialPage = 0;
};

} // namespace Orlenta
