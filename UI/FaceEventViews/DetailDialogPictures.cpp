#include "FaceEventViews/DetailDialogPictures.h"
#include "Common/SkinPicture.h"
#include "Common/CCardPicture.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace Orlenta {
namespace DetailDialogPictures {
namespace {

constexpr int kPlayBarIcon = 49;
const QPoint kPlayBarIconPos(25, 13);

} // namespace

QSize SceneSize()
{
    return QSize(482, 362);
}

QString DefaultScenePicturePath()
{
    return SkinPicture::Default(QStringLiteral("default_globalpic.png"));
}

QPixmap LoadPicture(const QString& path, int w, int h)
{
    if (path.isEmpty())
        return QPixmap();
    return QPixmap::fromImage(CCardPicture::Decode(path, QSize(w, h)));
}

QPixmap LoadScenePicture(const std::string& utf8Path, int w, int h)
{
    if (utf8Path.empty())
        return LoadPicture(DefaultScenePicturePath(), w, h);
    return LoadPicture(QString::fromStdString(utf8Path), w, h);
}

QPixmap Scaled(const QPixmap& picture, int w, int h)
{
    if (picture.isNull())
        return picture;
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ComposeRecordThumbnail(const QPixmap& thumbnail, bool paused)
{
    const QPixmap playBar(SkinPicture::Default(QStringLiteral("playbar.png")));
    const QPixmap icon = playBar.copy(0, paused ? kPlayBarIcon : 0, kPlayBarIcon, kPlayBarIcon);
    QImage image(thumbnail.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.drawPixmap(kPlayBarIconPos, icon);
    painter.end();
    return image;
}

QString SelectedThumbnailStyle()
{
    return QStringLiteral("border-width:1px;border-style:solid;border-color:rgb(64,196,255)");
}

QString UnselectedThumbnailStyle()
{
    return QStringLiteral("border-width:1px;border-style:solid;border-color:rgb(0,0,0)");
}

void HighlightThumbnail(QLabel* selected, QLabel* other)
{
    if (!selected || !other)
        return;
    selected->setFrameShape(QFrame::Box);
    other->setFrameShape(QFrame::Box);
    selected->setStyleSheet(SelectedThumbnailStyle());
    other->setStyleSheet(UnselectedThumbnailStyle());
}

QDateTime EventTime(const std::string& detectTime)
{
    return QDateTime::fromString(QString::fromStdString(detectTime),
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void FillNoRecordBackground(QWidget* player, const QString& skin)
{
    if (!player)
        return;
    const QPixmap background =
        Scaled(QPixmap(SkinPicture::OfSkin(skin, QStringLiteral("default_globalpic.png"))),
               player->width(), player->height());
    QPalette palette = player->palette();
    palette.setBrush(QPalette::All, player->backgroundRole(), QBrush(background));
    player->setPalette(palette);
    player->setAutoFillBackground(true);
}

} // namespace DetailDialogPictures
} // namespace Orlenta
