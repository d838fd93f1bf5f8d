#include "Common/SkinPicture.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace SkinPicture {
namespace {

const QString& moduleFolder()
{
    static const QString folder = QStringLiteral("Orlenta/Orlenta");
    return folder;
}

} // namespace

QString DefaultSkinName()
{
    return QStringLiteral("DustyBlue");
}

QString Current(const QString& fileName)
{
    return UICommonMdl::CommonFun::GetSkinPath(moduleFolder(), fileName);
}

QString OfSkin(const QString& skin, const QString& fileName)
{
    return UICommonMdl::CommonFun::GetSkinPath(skin, moduleFolder(), fileName);
}

QString Default(const QString& fileName)
{
    return OfSkin(DefaultSkinName(), fileName);
}

QString Theme(const QString& fileName)
{
    return UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("theme1"), QString(), fileName);
}

} // namespace SkinPicture
} // namespace Orlenta
