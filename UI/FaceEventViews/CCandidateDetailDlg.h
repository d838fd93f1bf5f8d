#pragma once

#include "Common/CandidateRecord.h"
#include "Common/FaceData_info.h"
#include "FaceEventViews/CFaceDetailDlgBase.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QGraphicsScene;
class QGraphicsView;

namespace Ui {
class CCandidateDetailDlg;
}

namespace Orlenta {

/// The modal "Candidate Detail" dialog of one face-recognition event, read from the local
/// tables by its event id: the event's face and the candidates' pictures in a strip, the data of
/// the first (or the pressed) candidate, the scene picture and the device's recording from 10 s
/// before to 10 s after the event. An unknown event id gives the empty form.
class CCandidateDetailDlg : public CFaceDetailDlgBase
{
    Q_OBJECT
public:
    CCandidateDetailDlg(ResourceManagerList* resources, std::string eventId, QWidget* parent);
    ~CCandidateDetailDlg() override;

public slots:
    /// Shows the candidate whose picture path is path (the last one when several share it).
    void OnGetCandidateInfo(QString path);
    void OnNoRecord() override;
    void OnPlayPause(bool paused) override;

private:
    void buildStrip();
    void showCandidate(const CandidateRecord& candidate);
    void showRecordThumbnail(bool paused);

    std::unique_ptr<Ui::CCandidateDetailDlg> m_ui;
    ResourceManagerList* m_resources = nullptr;
    QGraphicsView* m_stripView = nullptr;
    QGraphicsScene* m_stripScene = nullptr;
    std::vector<CandidateRecord> m_candidates;
    std::vector<FaceData_info> m_eventRows;
    QList<QStringList> m_provinces;
};

} // namespace Orlenta
