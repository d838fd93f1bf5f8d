// The style-sheet helper of CommonFun needs widgets, so it is built into the widget library.
#include <UICommonMdl/CommonFun.h>

#include <QFile>
#include <QWidget>

namespace UICommonMdl {

bool CommonFun::SetStyleSheet(QWidget* widget, const QString& module, const QString& sheetName,
                              const QString& subModule)
{
    if (!widget)
        return false;
    const QString name = sheetName.isEmpty() ? subModule : sheetName;
    QFile file(GetSkinPath(module, name + QStringLiteral(".qss")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    widget->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace UICommonMdl
