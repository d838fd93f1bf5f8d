#pragma once

#include "Common/CPageState.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CPageComponent;
}

namespace Orlenta {

/// The paging bar under a result list: records per page (20, 50 or 100), first, previous, next
/// and last page, the current page and page count, a go-to field and the record counts. It holds
/// only the paging state; the owning page loads the records and tells the bar the totals.
class CPageComponent : public QWidget
{
    Q_OBJECT
public:
    explicit CPageComponent(QWidget* parent = nullptr);
    ~CPageComponent() override;

    void SetTotalCount(int n);
    /// n below 1 is ignored.
    void SetPerPage(int n);
    /// Accepted only for 1 <= p <= page count; emits nothing.
    void SetCurrentPage(int p);
    /// Only while the total is not known: page 1 of max(1, p).
    void SetTotalPages(int p);
    /// The records-on-this-page text; a negative n changes nothing.
    void SetPageRecords(int n);
    /// Shows or hides the records-per-page choice, then starts again at page 1 of 1, total
    /// unknown, 20 per page.
    void ShowPerPage(bool show);
    /// Disables (true) or enables all the controls together.
    void SetDisabled(bool disable);
    int GetCurrentPage() const;
    int GetPerPage() const;
    int GetTotalCount() const;
    /// Shows text as a tooltip at the page-number field.
    void ShowTip(const QString& text);

signals:
    /// The page to show and the records per page.
    void SignalOnPage(int iPage, int iPageNumber);
    /// The records per page after the operator chose another value.
    void SignalOnPerPage(int iCount);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnPerPageChanged(int index);
    void OnPrev();
    void OnNext();
    void OnPageFirst();
    void OnPageEnd();
    void OnGoto();

private:
    void applyButtonSkin();
    void refresh();
    void emitPage();

    std::unique_ptr<Ui::CPageComponent> m_ui;
    CPageState m_state;
};

} // namespace Orlenta
