#pragma once

#include <QObject>

class QComboBox;

namespace Orlenta {

/// Fillers of the person filter combos: each item carries the code the person search uses in its
/// user role (-1: no restriction).
class CSearchConditionWidget : public QObject
{
    Q_OBJECT
public:
    /// Appends "All" (-1), "Identity Card" (1) and "Passport" (2).
    static void FillCertificateTypeCombo(QComboBox* combo);
    /// Appends "All" (-1), "male" (1) and "Female" (2).
    static void FillSexCombo(QComboBox* combo);
    /// The current item's code; -1 for a null combo, 0 when no item is current.
    static int GetComboData(QComboBox* combo);

    CSearchConditionWidget() = delete;
};

} // namespace Orlenta
