/*
 * Gives the buttons of a video window fixed numeric indexes.
 */
#pragma once

namespace Orlenta {

/// The buttons of a video window's tool-bar, by index.
enum RealPlayBtnType
{
    BtnLocalRecord = 0,
    BtnCaptchPicture = 1,
    BtnPtzControl = 2,
    BtnAudio = 3,
    BtnZoomIn = 4,
    BtnInstantReplay = 5,
    BtnCloseVideo = 6,
    BtnCancelBinding = 7,
    BtnShout = 8,
    BtnUnlock = 9,
    BtnPlay = 10,
    BtnPause = 11,
    BtnPlayFast = 12,
    BtnPlaySlow = 13,
    BtnOneFramePlay = 14,
    BtnOneFrameBack = 15,
    BtnPlayVolume = 16,
    BtnRecordList = 17,
    BtnPlayNext = 18,
    BtnPlayPrew = 19,
    BtnPtzLeftUp = 20,
    BtnPtzUp = 21,
    BtnPtzRightUp = 22,
    BtnPtzLeft = 23,
    BtnPtzRight = 24,
    BtnPtzLeftDown = 25,
    BtnPtzDown = 26,
    BtnPtzRightDown = 27,
    BtnPtz3DSite = 28,
    BtnPtzSoundTalk = 29,
    BtnStreamType = 30,
    BtnSubPicture = 31,
    BtnSubPicture2 = 32,
    // Indexes 33 to 41 have no name, so a loop up to BtnTypeCount passes values that match no
    // button here. BtnTypeCount is the highest index plus one, not the number of names.
    BtnReturn = 42,
    BtnTypeCount = 43,
};

} // namespace Orlenta
