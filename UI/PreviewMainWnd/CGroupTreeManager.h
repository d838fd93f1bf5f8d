#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

namespace Ui {
class CGroupTreeManager;
}

namespace Orlenta {

/// The panel over the preview's left column that carries the device tree: collapsed it is a
/// 14-pixel strip with one button; the button slides the tree open to 230 pixels and back.
class CGroupTreeManager : public QWidget
{
    Q_OBJECT
public:
    explicit CGroupTreeManager(QWidget* parent = nullptr);
    ~CGroupTreeManager() override;

    /// Tree hidden, the panel as wide as the button.
    void Collapse();
    bool IsTreeShown() const { return m_shown; }
    /// Where the owner puts the device tree.
    QWidget* TreeArea() const;

    /// The four looks of the button (normal, hover, pressed, disabled) in a strip picture.
    static const QRect kFrames[4];

signals:
    void SignalTreeShow(bool shown);

public slots:
    void OnBtnClicked();

private:
    void setButtonPictures(const QString& fileName);

    std::unique_ptr<Ui::CGroupTreeManager> m_ui;
    bool m_shown = false;
};

} // namespace Orlenta
