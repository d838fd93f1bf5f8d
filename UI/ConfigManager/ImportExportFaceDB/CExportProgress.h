#pragma once

#include <QuarnLogic/DeviceInfoRecord.h>
#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class CExportProgress;
}

namespace Orlenta {

/// The progress and state of the library being exported.
class CExportProgress : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CExportProgress(QWidget* parent = nullptr);
    ~CExportProgress() override;

    /// The text of an export state code.
    static QString StateText(int code);
    /// True for the codes that end an export.
    static bool IsTerminal(int code);

    /// 0 "Stop", 1 "OK".
    void SetState(int state);
    void SetValue(int value);
    int GetValue() const;
    void SetDeviceInfo(const DeviceInfoRecord& record);
    void GetDeviceInfo(DeviceInfoRecord* out) const;
    void SetExportState(int code);
    int GetExportState() const { return m_stateCode; }
    void ShowExportProgress(int progress, int code);
    void ExportFinished();
    /// The run ended with libraries that could not be written.
    void ExportFailed();

public slots:
    void OnBtnStopExport();
    /// The frame's close control: asks first unless the library has just ended.
    void OnCloseBtmClicked() override;

signals:
    void signalStopExport();
    void signalCloseDlg();

private:
    std::unique_ptr<Ui::CExportProgress> m_ui;
    DeviceInfoRecord m_device;
    int m_stateCode = 0;
};

} // namespace Orlenta
