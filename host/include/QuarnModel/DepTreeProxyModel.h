#pragma once

#include <QSortFilterProxyModel>

namespace QuarnModel {

/// The host's search filter over a department tree: a department shows when its name holds the
/// search text (case-insensitive), with its parents and its whole subtree.
class DepTreeProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit DepTreeProxyModel(QObject* parent = nullptr);

    /// An empty text shows every department.
    void Search(const QString& text);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString m_text;
};

} // namespace QuarnModel
