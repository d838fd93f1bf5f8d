#pragma once

#include "Common/CandidateRecord.h"
#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QGraphicsScene;
class QGraphicsView;

namespace Orlenta {

class CCandidateDetailDlgForm;

/// The modal "Candidate Detail" dialog of one face-recognition event, read from the local
/// tables by its event id: the event's face and the candidates' pictures in a strip, the data of
/// the first (or the pressed) candidate, the scene picture and the device's recording from 10 s
/// before to 10 s after the event. An unknown event id gives the empty form.
class CCandidateDetailDlg : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    CCandidateDetailDlg(ResourceManagerList* resources, std::string eventId, QWidget* parent);
    ~CCandidateDetailDlg() override;

public slots:
    /// Shows the candidate whose picture path is path (the last one when several share it).
    void OnGetCandidateInfo(QString path);
    void OnNoRecord();
    void OnPlayPause(bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStrip();
    void showCandidate(const CandidateRecord& candidate);
    void startPlayback();
    QPixmap sceneThumbnail() const;
    void showRecordThumbnail(bool paused);

    CCandidateDetailDlgForm* m_form = nullptr;
    ResourceManagerList* m_resources = nullptr;
    QGraphicsView* m_stripView = nullptr;
    QGraphicsScene* m_stripScene = nullptr;
    std::vector<CandidateRecord> m_candidates;
    std::vector<FaceData_info> m_eventRows;
    int m_paused = 0;
    int32_t m_playbackResult = -1;
    int m_noRecord = 0;
};

} // namespace Orlenta
