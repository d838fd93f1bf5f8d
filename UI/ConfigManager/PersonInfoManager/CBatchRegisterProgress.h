#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class CBatchRegisterProgress;
}

namespace Orlenta {

/// The progress of a registration run: its state, a progress bar and the success and failure
/// counts. It closes only once the run has finished (state 1).
class CBatchRegisterProgress : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CBatchRegisterProgress(QWidget* parent = nullptr);
    ~CBatchRegisterProgress() override;

    void SetProgress(int percent);
    void SetSuccessCount(int count);
    void SetFailedCount(int count);
    /// 0 registering, 1 finished; any other value changes nothing.
    void SetRegisterState(int state);
    int RegisterState() const { return m_state; }
    void SetOkEnabled(bool enabled);

signals:
    /// The operator closed the finished dialog.
    void SignalCheckDetail();

public slots:
    void OnBtnCheckDetail();

protected:
    void OnCloseBtmClicked() override;

private:
    std::unique_ptr<Ui::CBatchRegisterProgress> m_ui;
    int m_state = 0;
};

} // namespace Orlenta
