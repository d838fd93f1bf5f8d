#include "FaceGather/OrvoSetting.h"

#include "FaceGather/OrvoConnectionCheck.h"
#include "ui_OrvoSetting.h"

#include <CardReader/OrvoPersonIDReader.h>
#include <UICommonMdl/CommonFun.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpressionValidator>

namespace Orlenta {
namespace {
const int kWidth = 450;
const int kHeight = 300;
const int kDefaultPort = 37777;

void clearHint(UICommonMdl::ZtLineEditEx* edit, const QString& text)
{
    if (!text.isEmpty() && edit->IsErrorHintShown())
        edit->SetErrorHint(false);
}

} // namespace

OrvoSetting::OrvoSetting(QWidget* parent)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, parent, CloseButtonHint),
      m_ui(std::make_unique<Ui::OrvoSetting>())
{
    m_ui->setupUi(GetCentralWidget());
    SetButtonText(Ok, tr("Save"));
    SetButtonText(Cancel, tr("Cancel"));
    setFixedSize(kWidth, kHeight);
    SetTitle(tr("Orvo Device set"));
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    InitUi();
}

OrvoSetting::~OrvoSetting() = default;

void OrvoSetting::InitUi()
{
    auto validator = [this](const char* pattern) {
        return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), this);
    };
    m_ui->editTxtIP->setValidator(validator("^[a-zA-Z0-9._:\\-]*$"));
    m_ui->editTxtIP->setMaxLength(31);
    m_ui->editDevPort->setValidator(validator("^[0-9]{0,5}$"));
    m_ui->editUserName->setValidator(validator("^[0-9a-zA-Z_\\-+]*$"));
    m_ui->editUserName->setMaxLength(32);
    m_ui->editPassWord->setValidator(validator("^[\\x20-\\x7e]*$"));
    m_ui->editPassWord->setMaxLength(32);
    m_ui->editPassWord->setEchoMode(QLineEdit::Password);
    m_ui->editPassWord->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->editPassWord->installEventFilter(this);

    connect(this, &ZtCustomDialog::SignalOkButtonClicked, this, &OrvoSetting::OnBtnAddClicked);
    connect(this, &ZtCustomDialog::SignalCancelButtonClicked, this, &OrvoSetting::reject);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui->editTxtIP), static_cast<QLineEdit*>(m_ui->editUserName),
          static_cast<QLineEdit*>(m_ui->editPassWord)})
        connect(edit, &QLineEdit::returnPressed, this, &OrvoSetting::OnBtnAddClicked);
    connect(m_ui->editTxtIP, &QLineEdit::textChanged, this, &OrvoSetting::OnEditIPChanged);
    connect(m_ui->editDevPort, &QLineEdit::textChanged, this, &OrvoSetting::OnEditPortChanged);
    connect(m_ui->editUserName, &QLineEdit::textChanged, this, &OrvoSetting::OnEditUserChanged);
}

void OrvoSetting::SetValues(int port, const QString& ip, const QString& user,
                            const QString& password)
{
    m_ui->editTxtIP->setEnabled(true);
    m_ui->editTxtIP->setText(ip);
    m_ui->editDevPort->setText(QString::number(port >= 1 ? port : kDefaultPort));
    m_ui->editUserName->setText(user);
    m_ui->editPassWord->setText(password);
    m_ui->editTxtIP->setReadOnly(false);
    m_ui->editTxtIP->selectAll();
    m_ui->editTxtIP->setFocus();
    const bool online = CardReader::OrvoPersonIDReader::Instance()->IsOnline() == 1;
    SetTitle(QStringLiteral("%1(%2)").arg(
        tr("Orvo Device set"), online ? tr("Orvo Device Online") : tr("Orvo Device offline")));
}

void OrvoSetting::GetValues(int& port, QString& ip, QString& user, QString& password) const
{
    ip = m_ui->editTxtIP->text().trimmed();
    user = m_ui->editUserName->text().trimmed();
    port = m_ui->editDevPort->text().trimmed().toInt();
    password = m_ui->editPassWord->text();
}

bool OrvoSetting::Validate()
{
    const OrvoConnectionCheck check =
        CheckOrvoConnection(m_ui->editTxtIP->text(), m_ui->editDevPort->text(),
                            m_ui->editUserName->text(), tr("Local"));
    UICommonMdl::ZtLineEditEx* field = nullptr;
    switch (check.field) {
    case OrvoConnectionCheck::NoField:
        return true;
    case OrvoConnectionCheck::AddressField:
        field = m_ui->editTxtIP;
        break;
    case OrvoConnectionCheck::PortField:
        field = m_ui->editDevPort;
        break;
    case OrvoConnectionCheck::UserField:
        field = m_ui->editUserName;
        break;
    }
    field->setReadOnly(false);
    field->selectAll();
    field->setFocus();
    field->SetErrorHint(true, check.message);
    return false;
}

void OrvoSetting::CenterOnDesktop()
{
    const QRect desktop = QApplication::desktop()->screenGeometry(this);
    setGeometry(desktop.x() + (desktop.width() - kWidth) / 2,
                desktop.y() + (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

void OrvoSetting::OnBtnAddClicked()
{
    if (Validate())
        accept();
}

void OrvoSetting::OnEditIPChanged(QString strInput)
{
    clearHint(m_ui->editTxtIP, strInput);
}

void OrvoSetting::OnEditPortChanged(QString strInput)
{
    clearHint(m_ui->editDevPort, strInput);
}

void OrvoSetting::OnEditUserChanged(QString strInput)
{
    clearHint(m_ui->editUserName, strInput);
}

bool OrvoSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->editPassWord && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return true;
    return ZtGUI::ZtCustomDialog::eventFilter(watched, event);
}

} // namespace Orlenta
