#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace Orlenta {

class QFaceDevRecordPlayer;

/// The form of the "Candidate Detail" dialog: the recording and scene picture pages, the data of
/// one candidate, the two thumbnails and the strip of candidate pictures.
class CCandidateDetailDlgForm
{
public:
    /// The dialog's fixed size.
    static constexpr int kDialogWidth = 704;
    static constexpr int kDialogHeight = 550;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayoutTop = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QFaceDevRecordPlayer* wndPlayback = nullptr;
    QWidget* wndGlobalPic = nullptr;
    QFrame* frame_2 = nullptr;
    QVBoxLayout* verticalLayoutData = nullptr;
    QLabel* label = nullptr;
    QLabel* m_pChannel = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* m_pTime = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* m_pCardID = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* m_pGender = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* m_pType = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* m_pAddress = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* m_pGroupName = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* lbRecordPic = nullptr;
    QLabel* lbGlobalPic = nullptr;
    QWidget* wgtList = nullptr;
};

} // namespace Orlenta
