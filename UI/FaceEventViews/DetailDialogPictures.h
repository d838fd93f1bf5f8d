#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>

class QLabel;
class QWidget;

namespace Orlenta {

/// Pictures, frames and playback requests shared by the capture-detail and candidate-detail
/// dialogs.
namespace DetailDialogPictures {

/// Size of the record and scene thumbnails.
constexpr int kThumbnailWidth = 100;
constexpr int kThumbnailHeight = 75;

/// The size of the recording and scene picture pages (and of the scene picture on its page).
QSize SceneSize();

/// The default scene picture of the DustyBlue skin.
QString DefaultScenePicturePath();
/// The picture at path decoded straight to w x h, aspect ratio ignored; empty when the path is
/// empty, the file cannot be decoded or its header claims an oversized picture.
QPixmap LoadPicture(const QString& path, int w, int h);
/// The scene picture at a UTF-8 path, or the default scene picture when the path is empty, at
/// w x h as LoadPicture decodes it.
QPixmap LoadScenePicture(const std::string& utf8Path, int w, int h);
/// A picture scaled to w x h, aspect ratio ignored, smooth.
QPixmap Scaled(const QPixmap& picture, int w, int h);

/// The thumbnail with the playing icon (or the paused icon) of the play-bar picture drawn over
/// it at (25, 13) in the overlay mode: a premultiplied ARGB32 image of the thumbnail's size.
QImage ComposeRecordThumbnail(const QPixmap& thumbnail, bool paused);

/// Box frames on both thumbnails: the selected one framed blue, the other black.
void HighlightThumbnail(QLabel* selected, QLabel* other);
/// The frame styles of a selected and of an unselected thumbnail.
QString SelectedThumbnailStyle();
QString UnselectedThumbnailStyle();

/// The event's time ("yyyy-MM-dd hh:mm:ss"); invalid when the text does not parse.
QDateTime EventTime(const std::string& detectTime);
/// Seconds of recording shown before and after the event.
constexpr int kPlaybackMarginSeconds = 10;

/// The no-record look of a player: the skin's default scene picture scaled to the player's size
/// as its background.
void FillNoRecordBackground(QWidget* player, const QString& skin);

} // namespace DetailDialogPictures
} // namespace Orlenta
