#include "Common/CPageComponent.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolTip>

#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtComboBox.h>
#include <ZtGUI/ZtLineEdit.h>
#include <ZtGUI/ZtPushButton.h>

namespace Orlenta {
namespace {

const int kPerPageChoices[] = {20, 50, 100};
const int kNavButtonSize = 12;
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

QPushButton* makeNavButton(const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedSize(kNavButtonSize, kNavButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CPageComponent::CPageComponent(QWidget* parent) : QWidget(parent)
{
    setupUi();
    for (int n : kPerPageChoices)
        cmbPerPage->addItem(QString::number(n), n);

    connect(cmbPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPageComponent::OnPerPageChanged);
    connect(btnPre, &QPushButton::clicked, this, &CPageComponent::OnPrev);
    connect(btnNext, &QPushButton::clicked, this, &CPageComponent::OnNext);
    connect(btnFirst, &QPushButton::clicked, this, &CPageComponent::OnPageFirst);
    connect(btnLast, &QPushButton::clicked, this, &CPageComponent::OnPageEnd);
    connect(edtPageNum, &QLineEdit::returnPressed, this, &CPageComponent::OnGoto);
    connect(btnGoto, &QPushButton::clicked, this, &CPageComponent::OnGoto);

    lblPerPage->show();
    cmbPerPage->show();
    lblPerPage->hide();
    cmbPerPage->hide();
    m_state.Reset();
    // Show the starting state (1/1, nothing to go to) rather than the form's defaults.
    refresh();

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    applyButtonSkin();
}

void CPageComponent::setupUi()
{
    setObjectName(QStringLiteral("CPageComponent"));
    resize(775, 118);

    horizontalLayout_2 = new QHBoxLayout(this);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);

    lblPerPage = new QLabel(this);
    lblPerPage->setObjectName(QStringLiteral("lblPerPage"));
    horizontalLayout_2->addWidget(lblPerPage);

    cmbPerPage = new ZtGUI::ZtComboBox(this);
    cmbPerPage->setObjectName(QStringLiteral("cmbPerPage"));
    horizontalLayout_2->addWidget(cmbPerPage);

    lblPageNum = new QLabel(this);
    lblPageNum->setObjectName(QStringLiteral("lblPageNum"));
    lblPageNum->setMinimumWidth(100);
    horizontalLayout_2->addWidget(lblPageNum);

    horizontalSpacer = new QSpacerItem(341, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    label_num = new QLabel(this);
    label_num->setObjectName(QStringLiteral("label_num"));
    horizontalLayout_3->addWidget(label_num);
    horizontalLayout_2->addLayout(horizontalLayout_3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    btnFirst = makeNavButton("btnFirst", this);
    btnPre = makeNavButton("btnPre", this);
    lblCurAndTotal = new QLabel(this);
    lblCurAndTotal->setObjectName(QStringLiteral("lblCurAndTotal"));
    btnNext = makeNavButton("btnNext", this);
    btnLast = makeNavButton("btnLast", this);
    horizontalLayout->addWidget(btnFirst);
    horizontalLayout->addWidget(btnPre);
    horizontalLayout->addWidget(lblCurAndTotal);
    horizontalLayout->addWidget(btnNext);
    horizontalLayout->addWidget(btnLast);
    horizontalLayout_2->addLayout(horizontalLayout);

    edtPageNum = new ZtGUI::ZtLineEdit(this);
    edtPageNum->setObjectName(QStringLiteral("edtPageNum"));
    edtPageNum->setFixedSize(50, 24);
    horizontalLayout_2->addWidget(edtPageNum);

    btnGoto = new ZtGUI::ZtPushButton(this);
    btnGoto->setObjectName(QStringLiteral("btnGoto"));
    horizontalLayout_2->addWidget(btnGoto);

    retranslateUi();
}

void CPageComponent::retranslateUi()
{
    lblPerPage->setText(QCoreApplication::translate("CPageComponent", "Num Per Page"));
    btnFirst->setToolTip(QCoreApplication::translate("CPageComponent", "First Page"));
    btnPre->setToolTip(QCoreApplication::translate("CPageComponent", "Previous Page"));
    btnNext->setToolTip(QCoreApplication::translate("CPageComponent", "Next Page"));
    btnLast->setToolTip(QCoreApplication::translate("CPageComponent", "End Page"));
    btnGoto->setText(QCoreApplication::translate("CPageComponent", "Go to"));
}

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
    lblPageNum->setText(tr("current page %1 records").arg(highlighted(n)));
}

void CPageComponent::ShowPerPage(bool show)
{
    lblPerPage->setVisible(show);
    cmbPerPage->setVisible(show);
    m_state.Reset();
}

void CPageComponent::SetDisabled(bool disable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnFirst, btnPre, btnNext, btnLast, btnGoto,
                                                      edtPageNum, cmbPerPage})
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
    QToolTip::showText(edtPageNum->mapToGlobal(QPoint(0, 0)), text, edtPageNum);
}

void CPageComponent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int labelWidth = lblPerPage->fontMetrics().horizontalAdvance(lblPerPage->text()) + 1;
    lblPerPage->setGeometry(0, kPerPageTop, labelWidth, kPerPageHeight);
    cmbPerPage->setGeometry(labelWidth + kPerPageGap, kPerPageTop, kPerPageComboWidth,
                            kPerPageHeight);
}

void CPageComponent::OnPerPageChanged(int index)
{
    const int n = cmbPerPage->itemData(index).toInt();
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
    switch (m_state.Goto(edtPageNum->text())) {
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
    btnFirst->setEnabled(m_state.CanGoBack());
    btnPre->setEnabled(m_state.CanGoBack());
    btnNext->setEnabled(m_state.CanGoForward());
    btnLast->setEnabled(m_state.CanGoForward());
    const bool canGoto = m_state.PageCount() >= 2;
    edtPageNum->setEnabled(canGoto);
    btnGoto->setEnabled(canGoto);
    if (!canGoto)
        edtPageNum->clear();
    lblCurAndTotal->setText(
        QStringLiteral("%1/%2").arg(m_state.CurrentPage()).arg(m_state.PageCount()));
    label_num->setVisible(m_state.TotalCount() >= 0);
    if (m_state.TotalCount() >= 0)
        label_num->setText(tr("A total of %1 records.").arg(highlighted(m_state.TotalCount())));
}

void CPageComponent::emitPage()
{
    refresh();
    emit SignalOnPage(m_state.CurrentPage(), m_state.PerPage());
}

} // namespace Orlenta
