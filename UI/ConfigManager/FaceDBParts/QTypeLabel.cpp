#include "ConfigManager/FaceDBParts/QTypeLabel.h"

#include <ZtGUI/ZtCheckBox.h>

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kLabelX = 22;
constexpr int kRowHeight = 20;
} // namespace

QTypeLabel::QTypeLabel(const QString& text, QWidget* parent, int row)
    : QWidget(parent), m_checkBox(new ZtGUI::ZtCheckBox(this)), m_label(new QLabel(text, this)),
      m_row(row)
{
    setFocusPolicy(Qt::NoFocus);
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    m_checkBox->setGeometry(0, 2, 18, 16);
    m_label->move(kLabelX, 0);
    m_label->setFixedHeight(kRowHeight);
    connect(m_checkBox, &QCheckBox::clicked, this, &QTypeLabel::OnCheckboxClicked);
}

QString QTypeLabel::GetText() const
{
    return m_label->text();
}

bool QTypeLabel::IsChecked() const
{
    return m_checkBox->isChecked();
}

void QTypeLabel::SetChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

void QTypeLabel::OnCheckboxClicked(bool bChecked)
{
    if (m_row == -1)
        emit clicked(bChecked);
    else
        emit clicked(m_row, bChecked);
}

void QTypeLabel::mousePressEvent(QMouseEvent* event)
{
    m_checkBox->setChecked(!m_checkBox->isChecked());
    OnCheckboxClicked(m_checkBox->isChecked());
    QWidget::mousePressEvent(event);
}
