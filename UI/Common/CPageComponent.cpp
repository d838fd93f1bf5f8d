#include "Common/CPageComponent.h"
#include "ui_CPageComponent.h"

#include <QResizeEvent>
#include <QToolTip>

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace {

const int kPerPageChoices[] = {20, 50, 100};
const int kPerPageTop = 12;
const int kPerPageHeight = 20;
const int kPerPageGap = 11;
const int kPerPageComboWidth = 60;

QString highlighted(int n)
{
    return QStringLiteral("<font color = #1259C3>%1</font>").arg(n);
}

// Pictures of one navigation button in its normal, hover, pressed and disabled looks.
QString navButtonRules(const QString& objectName, const QString& picture)
{
    auto url = [&](const QString& state) {
        return UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("Orlenta/Orlenta"),
                                                   QStringLiteral("%1-%2.png").arg(picture, state));
    };
    return QStringLiteral("QPushButton#%1 { border: none; padding: 0px; background: transparent;"
                          " border-image: url(%2); }\n"
                          "QPushButton#%1:hover { border-image: url(%3); }\n"
                          "QPushButton#%1:pressed { border-image: url(%4); }\n"
                          "QPushButton#%1:disabled { border-image: url(%5); }\n")
        .arg(objectName, url("n"), url("h"), url("p"), url("d"));
}

} // namespace

CPageComponent::CPageComponent(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CPageComponent>())
{
    m_ui->setupUi(this);
    for (int n : kPerPageChoices)
        m_ui->cmbPerPage->addItem(QString::number(n), n);

    connect(m_ui->cmbPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPageComponent::OnPerPageChanged);
    connect(m_ui->btnPre, &QPushButton::clicked, this, &CPageComponent::OnPrev);
    connect(m_ui->btnNext, &QPushButton::clicked, this, &CPageComponent::OnNext);
    connect(m_ui->btnFirst, &QPushButton::clicked, this, &CPageComponent::OnPageFirst);
    connect(m_ui->btnLast, &QPushButton::clicked, this, &CPageComponent::OnPageEnd);
    connect(m_ui->edtPageNum, &QLineEdit::returnPressed, this, &CPageComponent::OnGoto);
    connect(m_ui->btnGoto, &QPushButton::clicked, this, &CPageComponent::OnGoto);

    m_ui->lblPerPage->show();
    m_ui->cmbPerPage->show();
    m_ui->lblPerPage->hide();
    m_ui->cmbPerPage->hide();
    m_state.Reset();
    // Show the starting state (1/1, nothing to go to) rather than the form's defaults.
    refresh();

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    applyButtonSkin();
}

CPageComponent::~CPageComponent() = default;

void CPageComponent::applyButtonSkin()
{
    setStyleSheet(styleSheet() + navButtonRules(QStringLiteral("btnFirst"), "page-first") +
                  navButtonRules(QStringLiteral("btnPre"), "page-prev") +
                  navButtonRules(QStringLiteral("btnNext"), "page-next") +
                  navButtonRules(QStringLiteral("btnLast"), "page-last"));
}

void CPageComponent::SetTotalCount(int n)
{
    m_state.SetTotalCount(n);
    refresh();
}

void CPageComponent::SetPerPage(int n)
{
    const bool backToFirst = m_state.SetPerPage(n);
    refresh();
    if (backToFirst)
        emitPage();
}

void CPageComponent::SetCurrentPage(int p)
{
    if (m_state.SetCurrentPage(p))
        refresh();
}

void CPageComponent::SetTotalPages(int p)
{
    if (m_state.SetTotalPages(p))
        refresh();
}

void CPageComponent::SetPageRecords(int n)
{
    if (n < 0)
        return;
    m_ui->lblPageNum->setText(tr("current page %1 records").arg(highlighted(n)));
}

void CPageComponent::ShowPerPage(bool show)
{
    m_ui->lblPerPage->setVisible(show);
    m_ui->cmbPerPage->setVisible(show);
    m_state.Reset();
}

void CPageComponent::SetDisabled(bool disable)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_ui->btnFirst, m_ui->btnPre, m_ui->btnNext, m_ui->btnLast,
                                         m_ui->btnGoto, m_ui->edtPageNum, m_ui->cmbPerPage})
        w->setEnabled(!disable);
}

int CPageComponent::GetCurrentPage() const
{
    return m_state.CurrentPage();
}

int CPageComponent::GetPerPage() const
{
    return m_state.PerPage();
}

int CPageComponent::GetTotalCount() const
{
    return m_state.TotalCount();
}

void CPageComponent::ShowTip(const QString& text)
{
    QToolTip::showText(m_ui->edtPageNum->mapToGlobal(QPoint(0, 0)), text, m_ui->edtPageNum);
}

void CPageComponent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int labelWidth =
        m_ui->lblPerPage->fontMetrics().horizontalAdvance(m_ui->lblPerPage->text()) + 1;
    m_ui->lblPerPage->setGeometry(0, kPerPageTop, labelWidth, kPerPageHeight);
    m_ui->cmbPerPage->setGeometry(labelWidth + kPerPageGap, kPerPageTop, kPerPageComboWidth,
                                  kPerPageHeight);
}

void CPageComponent::OnPerPageChanged(int index)
{
    const int n = m_ui->cmbPerPage->itemData(index).toInt();
    if (n < 1)
        return;
    SetPerPage(n);
    emit SignalOnPerPage(n);
}

void CPageComponent::OnPrev()
{
    if (m_state.Previous())
        emitPage();
}

void CPageComponent::OnNext()
{
    if (m_state.Next())
        emitPage();
}

void CPageComponent::OnPageFirst()
{
    if (m_state.First())
        emitPage();
}

void CPageComponent::OnPageEnd()
{
    if (m_state.Last())
        emitPage();
}

void CPageComponent::OnGoto()
{
    switch (m_state.Goto(m_ui->edtPageNum->text())) {
    case CPageState::GotoEmpty:
        ShowTip(tr("Please input the page number!"));
        break;
    case CPageState::GotoOutOfRange:
        ShowTip(tr("The number is beyond the range!"));
        break;
    case CPageState::GotoSamePage:
        break;
    case CPageState::GotoChanged:
        emitPage();
        break;
    }
}

void CPageComponent::refresh()
{
    m_ui->btnFirst->setEnabled(m_state.CanGoBack());
    m_ui->btnPre->setEnabled(m_state.CanGoBack());
    m_ui->btnNext->setEnabled(m_state.CanGoForward());
    m_ui->btnLast->setEnabled(m_state.CanGoForward());
    const bool canGoto = m_state.PageCount() >= 2;
    m_ui->edtPageNum->setEnabled(canGoto);
    m_ui->btnGoto->setEnabled(canGoto);
    if (!canGoto)
        m_ui->edtPageNum->clear();
    m_ui->lblCurAndTotal->setText(
        QStringLiteral("%1/%2").arg(m_state.CurrentPage()).arg(m_state.PageCount()));
    m_ui->label_num->setVisible(m_state.TotalCount() >= 0);
    if (m_state.TotalCount() >= 0)
        m_ui->label_num->setText(
            tr("A total of %1 records.").arg(highlighted(m_state.TotalCount())));
}

void CPageComponent::emitPage()
{
    refresh();
    emit SignalOnPage(m_state.CurrentPage(), m_state.PerPage());
}

} // namespace Orlenta
