#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <cstdint>
#include <memory>

namespace Ui {
class CImportFaceDB;
}
namespace QuarnLogic {
class IDeviceManager;
}

/// The dialog in which the operator picks the devices, the library file and its password for an
/// import.
class CImportFaceDB : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CImportFaceDB(QWidget* parent = nullptr);
    ~CImportFaceDB() override;

    void SetDeviceManager(QuarnLogic::IDeviceManager* deviceManager);
    QString GetFilePath() const { return m_path; }
    QString GetPassword() const { return m_password; }
    int GetSelectedCount() const;
    int64_t GetSelectedDeviceId(int index) const;

public slots:
    void OnBtnClicked();

private:
    std::unique_ptr<Ui::CImportFaceDB> m_ui;
    QString m_path;
    QString m_password;
};
