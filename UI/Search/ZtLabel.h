#pragma once

#include <QLabel>

namespace Orlenta {

/// A label that reports left clicks.
class ZtLabel : public QLabel
{
    Q_OBJECT
public:
    ZtLabel(const QString& text, QWidget* parent = nullptr);
    explicit ZtLabel(QWidget* parent = nullptr);

signals:
    void SgnLabelClicked();

protected:
    bool event(QEvent* event) override;
};

} // namespace Orlenta
