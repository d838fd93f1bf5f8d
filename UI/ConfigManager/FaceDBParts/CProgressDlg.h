#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class CProgressDlg;
}

namespace Orlenta {

/// A small progress dialog with one button that first asks the owner to stop the operation and,
/// once the owner says it is done (state 1), to close the dialog.
class CProgressDlg : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CProgressDlg(QWidget* parent = nullptr);
    ~CProgressDlg() override;

    virtual void SetTitle(const QString& title);
    /// 0 "Stop", 1 "Finish"; any value is kept, others leave the button text.
    virtual void SetState(int state);
    virtual int GetState() const { return m_state; }
    virtual void SetValue(int value);
    int GetValue() const;

public slots:
    virtual void OnBtnStopOper();

signals:
    void signalStopOper();
    void signalFinishOper();

private:
    std::unique_ptr<Ui::CProgressDlg> m_ui;
    int m_state = 0;
};

} // namespace Orlenta
