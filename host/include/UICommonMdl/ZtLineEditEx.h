#pragma once

#include <QLineEdit>

namespace UICommonMdl {

/// The common module's line edit with an error hint: while the hint is on, the field is drawn in
/// its error style (the dynamic property "errorHint" is true, for the style sheet) and the hint
/// text is its tool tip. The owner turns the hint on and off; typing does not clear it.
class ZtLineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZtLineEditEx(QWidget* parent = nullptr);

    void SetErrorHint(bool on, const QString& text = QString());
    bool IsErrorHintShown() const { return m_errorHint; }
    QString ErrorHintText() const { return m_errorText; }

private:
    bool m_errorHint = false;
    QString m_errorText;
};

} // namespace UICommonMdl
