#pragma once

#include <QString>
#include <QWidget>

class QGraphicsView;

namespace Orlenta {

class CDetectFacePicScene;

/// The strip of face crops of the capture search: 55 x 60 thumbnails in rows of three, at most
/// one selected.
class CDetectFacePicWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CDetectFacePicWgt(QWidget* parent = nullptr);

    void AddPic(const QString& path);
    /// Removes every crop; emits nothing.
    void Clear();
    /// The first selected crop in the scene's item order; "" when none is.
    QString GetSelectedPicPath() const;
    int GetPicCount() const;
    void SetViewSize(int w, int h);

    QGraphicsView* View() const { return m_view; }
    CDetectFacePicScene* Scene() const { return m_scene; }

signals:
    void signalPicSelect(bool selected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGraphicsView* m_view;
    CDetectFacePicScene* m_scene;
};

} // namespace Orlenta
