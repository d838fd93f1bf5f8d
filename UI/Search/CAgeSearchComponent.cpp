#include "Search/CAgeSearchComponent.h"
#include "ui_CAgeSearchComponent.h"

#include <ZtGUI/ZtLineEdit.h>

#include <QKeyEvent>
#include <QRegExpValidator>

namespace Orlenta {
namespace {

int32_t ageOf(const QString& text)
{
    bool ok = false;
    const int32_t age = text.toInt(&ok, 10);
    return ok ? age : 0;
}

} // namespace

CAgeSearchComponent::CAgeSearchComponent(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CAgeSearchComponent>())
{
    m_ui->setupUi(this);
    Reset();
    m_ui->strAgeStart->installEventFilter(this);
    m_ui->strAgeEnd->installEventFilter(this);
    const QRegExp digits(QStringLiteral("^[0-9]*$"), Qt::CaseSensitive);
    m_ui->strAgeStart->setValidator(new QRegExpValidator(digits, this));
    m_ui->strAgeEnd->setValidator(new QRegExpValidator(digits, this));
}

CAgeSearchComponent::~CAgeSearchComponent() = default;

int32_t CAgeSearchComponent::GetStartAge() const
{
    return ageOf(m_ui->strAgeStart->text());
}

int32_t CAgeSearchComponent::GetEndAge() const
{
    return ageOf(m_ui->strAgeEnd->text());
}

void CAgeSearchComponent::Reset()
{
    m_ui->strAgeStart->setText(QStringLiteral("0"));
    m_ui->strAgeEnd->setText(QStringLiteral("200"));
}

bool CAgeSearchComponent::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_ui->strAgeStart || watched == m_ui->strAgeEnd) &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Orlenta
