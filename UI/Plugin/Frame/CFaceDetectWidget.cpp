#include "Plugin/Frame/CFaceDetectWidget.h"

#include "Plugin/Frame/QFaceDetectCtrl.h"

namespace Orlenta {

CFaceDetectWidget::CFaceDetectWidget(ResourceManagerList* list, QObject* parent)
    : QObject(parent), m_resourceList(list)
{
}

CFaceDetectWidget::~CFaceDetectWidget() = default;

std::string CFaceDetectWidget::GetName()
{
    return "Orlenta";
}

QWidget* CFaceDetectWidget::GetWidget()
{
    if (!m_frame) {
        m_frame = new QFaceDetectCtrl(nullptr);
        m_frame->SetResourceManager(m_resourceList);
    }
    return m_frame;
}

QString CFaceDetectWidget::GetTitle()
{
    return tr("FaceDetect");
}

QIcon CFaceDetectWidget::GetTitleIcon()
{
    return QIcon();
}

QString CFaceDetectWidget::GetDetail()
{
    return tr("FaceDetectDetail");
}

QString CFaceDetectWidget::GetTabName()
{
    return tr("FaceDetectTabName");
}

QIcon CFaceDetectWidget::GetTabIcon()
{
    return QIcon();
}

QString CFaceDetectWidget::GetMenuName()
{
    return tr("FaceDetectMenuName");
}

QIcon CFaceDetectWidget::GetMenuIcon()
{
    return QIcon();
}

QVariant CFaceDetectWidget::GetExtraData()
{
    return QVariant();
}

bool CFaceDetectWidget::ReservedQuery11()
{
    return false;
}

void CFaceDetectWidget::Release()
{
    if (m_frame)
        m_frame->UnInit();
}

} // namespace Orlenta
