#pragma once

#include <ZtGUI/ZtCustomDialog.h>

#include <memory>

namespace Ui {
class OrvoSetting;
}

namespace Orlenta {

/// The connection of the identity-card reader: address, port, user name and password.
class OrvoSetting : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    explicit OrvoSetting(QWidget* parent = nullptr);
    ~OrvoSetting() override;

    void SetValues(int port, const QString& ip, const QString& user, const QString& password);
    void GetValues(int& port, QString& ip, QString& user, QString& password) const;
    bool Validate();
    void CenterOnDesktop();

public slots:
    void OnBtnAddClicked();
    void OnEditIPChanged(QString strInput);
    void OnEditPortChanged(QString strInput);
    void OnEditUserChanged(QString strInput);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitUi();

    std::unique_ptr<Ui::OrvoSetting> m_ui;
};

} // namespace Orlenta
