#pragma once

#include <QWidget>

class QLabel;
namespace ZtGUI {
class ZtCheckBox;
}

/// One row of the device multi-select popup: a check box and the row's text.
class QTypeLabel : public QWidget
{
    Q_OBJECT
public:
    /// row -1: the row has no number and emits clicked(bool) only.
    QTypeLabel(const QString& text, QWidget* parent = nullptr, int row = -1);

    QString GetText() const;
    int GetRow() const { return m_row; }
    bool IsChecked() const;
    void SetChecked(bool checked);

signals:
    void clicked(bool checked);
    void clicked(int row, bool checked);

public slots:
    void OnCheckboxClicked(bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    ZtGUI::ZtCheckBox* m_checkBox = nullptr;
    QLabel* m_label = nullptr;
    int m_row = -1;
};
