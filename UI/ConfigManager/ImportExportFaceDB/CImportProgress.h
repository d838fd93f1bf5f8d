#pragma once

#include <QuarnLogic/DeviceInfoRecord.h>
#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class CImportProgress;
}

namespace Orlenta {

/// The progress of the import into the device being served: its address, the state text and one
/// bar over both phases (sending the file 0-50, building the library 50-100).
class CImportProgress : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CImportProgress(QWidget* parent = nullptr);
    ~CImportProgress() override;

    /// The text of an import state code.
    static QString StateText(int code);

    /// 0 "Stop", 1 "OK"; other values are only kept.
    void SetState(int state);
    int GetButtonState() const { return m_buttonState; }
    void SetDeviceInfo(const DeviceInfoRecord& record);
    void GetDeviceInfo(DeviceInfoRecord* out) const;
    void SetImportState(int code);
    int GetImportState() const { return m_stateCode; }
    void ShowImportProgress(int progress, int code);
    int GetValue() const;
    int GetRetryCount() const { return m_retries; }

public slots:
    /// The page's watch after 100 % of the first phase expired: retried twice, then failed.
    void OnOverTime();
    void OnBtnStopImport();
    /// The frame's close control.
    void OnCloseBtmClicked() override;

signals:
    void signalStopImport();
    void signalFinishImport();
    void signalTryImport();

private:
    std::unique_ptr<Ui::CImportProgress> m_ui;
    DeviceInfoRecord m_device;
    int m_stateCode = 0;
    int m_buttonState = 0;
    int m_retries = 0;
};

} // namespace Orlenta
