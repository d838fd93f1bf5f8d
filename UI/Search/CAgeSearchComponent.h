#pragma once

#include <QWidget>

#include <memory>

#include <cstdint>

namespace Ui {
class CAgeSearchComponent;
}

namespace Orlenta {

/// The age range of the search pages: two digit-only fields, start and end age. The pages check
/// their order.
class CAgeSearchComponent : public QWidget
{
    Q_OBJECT
public:
    explicit CAgeSearchComponent(QWidget* parent = nullptr);
    ~CAgeSearchComponent() override;

    /// The field read as a decimal number; 0 for an empty text or one too large for 32 bits.
    int32_t GetStartAge() const;
    int32_t GetEndAge() const;
    /// "0" and "200".
    void Reset();

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Ui::CAgeSearchComponent& Form() const { return *m_ui; }

private:
    std::unique_ptr<Ui::CAgeSearchComponent> m_ui;
};

} // namespace Orlenta
