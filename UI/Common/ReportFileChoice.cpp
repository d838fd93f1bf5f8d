#include "Common/ReportFileChoice.h"

#include <UICommonMdl/AxExcelFunction.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Orlenta {

QString ChooseReportFile(QWidget* parent, const char* context, const QString& proposed)
{
    const auto text = [context](const char* source) {
        return QCoreApplication::translate(context, source);
    };
    if (UICommonMdl::AxExcelFunction::CheckExcelVersion() == 0) {
        ZtGUI::ZtMessageBox::ShowInformation(
            parent, text("Prompt"), text("Please to install Excel!"), ZtGUI::ZtMessageBox::Yes);
        return QString();
    }
    QString filter;
    const QString chosen = ZtGUI::ZtFileDialog::GetSaveFileName(
        parent, text("Save as..."), proposed, UICommonMdl::AxExcelFunction::GetExcelFileFilter(),
        &filter);
    const QString file = UICommonMdl::AxExcelFunction::ReportFileName(chosen, filter);
    if (file != chosen && QFileInfo::exists(file)) {
        const int answer = ZtGUI::ZtMessageBox::ShowInformation(
            parent, text("Prompt"),
            text("%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(QFileInfo(file).fileName())),
            ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No);
        if (answer != ZtGUI::ZtMessageBox::Yes)
            return QString();
    }
    return file;
}

} // namespace Orlenta
