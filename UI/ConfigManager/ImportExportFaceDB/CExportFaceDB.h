#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class CExportFaceDB;
}

/// The dialog in which the operator picks the folder and the password of an export.
class CExportFaceDB : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit CExportFaceDB(QWidget* parent = nullptr);
    ~CExportFaceDB() override;

    QString GetFolder() const { return m_folder; }
    QString GetPassword() const { return m_password; }

public slots:
    void OnBtnClicked();

private:
    std::unique_ptr<Ui::CExportFaceDB> m_ui;
    QString m_folder;
    QString m_password;
};
