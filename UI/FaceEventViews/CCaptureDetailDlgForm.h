#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace Orlenta {

class QFaceDevRecordPlayer;

/// The form of the "Capture Detail" dialog: the recording and scene picture pages, time and
/// channel, the two thumbnails, the face picture and the attribute cells.
class CCaptureDetailDlgForm
{
public:
    /// The dialog's fixed size; the form takes what the dialog's title bar leaves of it.
    static constexpr int kDialogWidth = 726;
    static constexpr int kDialogHeight = 550;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QFaceDevRecordPlayer* wndPlayback = nullptr;
    QWidget* wndGlobalPic = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayoutTime = nullptr;
    QLabel* label = nullptr;
    QLabel* m_labelTime = nullptr;
    QHBoxLayout* horizontalLayoutChannel = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* m_labelChannel = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayoutCaptions = nullptr;
    QLabel* CaptureReocrd = nullptr;
    QLabel* CaptureScreenShort = nullptr;
    QHBoxLayout* horizontalLayoutThumbnails = nullptr;
    QLabel* labelRecord = nullptr;
    QLabel* lbGlobalPic = nullptr;
    QHBoxLayout* horizontalLayoutFace = nullptr;
    QLabel* labelDetect = nullptr;
    QWidget* widget_3 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    QLabel* m_pixSex = nullptr;
    QLabel* m_strSex = nullptr;
    QLabel* m_strAgeNum = nullptr;
    QLabel* m_strAge = nullptr;
    QLabel* m_pixGlass = nullptr;
    QLabel* m_strGlass = nullptr;
    QLabel* m_pixSmile = nullptr;
    QLabel* m_strSmile = nullptr;
    QLabel* m_pixMask = nullptr;
    QLabel* m_strMask = nullptr;
    QLabel* m_pixRace = nullptr;
    QLabel* m_strRace = nullptr;
    QLabel* m_pixBeard = nullptr;
    QLabel* m_strBeard = nullptr;
    QLabel* m_strCharmNum = nullptr;
    QLabel* m_strCharm = nullptr;
};

} // namespace Orlenta
