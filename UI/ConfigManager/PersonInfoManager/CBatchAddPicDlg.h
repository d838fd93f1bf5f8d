#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QVector>

#include <memory>

namespace Ui {
class CBatchAddPicDlg;
}

/// The batch add of the face database detail dialog: the operator picks a folder of tagged
/// photos, whose persons go to the detail dialog's local list in one signal.
class CBatchAddPicDlg : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    CBatchAddPicDlg(qint64 deviceHandle, QWidget* parent = nullptr);
    ~CBatchAddPicDlg() override;

signals:
    void SgnLoadLocalPersonInfo(QVector<Person_info> persons);

public slots:
    /// Asks for a folder and reads it; closes the dialog once a folder with photos was read.
    void OnBtnLoadFile();

private:
    std::unique_ptr<Ui::CBatchAddPicDlg> m_ui;
    qint64 m_deviceHandle = 0;
};
