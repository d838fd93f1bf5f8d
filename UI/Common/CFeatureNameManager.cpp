#include "Common/CFeatureNameManager.h"

CFeatureNameManager* CFeatureNameManager::Instance()
{
    // Made once, on the first call from any thread; never destroyed, so that names stay valid
    // for callers that run while the process ends.
    static CFeatureNameManager* const instance = new CFeatureNameManager;
    return instance;
}

CFeatureNameManager::CFeatureNameManager() : QObject(nullptr)
{
    FillTables();
}

void CFeatureNameManager::FillTables()
{
    m_featureNames = {
        {1, tr("Wear glass")}, {2, tr("Smile")},     {3, tr("Anger")},    {4, tr("Sadness")},
        {5, tr("Disgust")},    {6, tr("Fear")},      {7, tr("Surprise")}, {8, tr("Neutral")},
        {9, tr("Laugh")},      {10, tr("No glass")}, {11, tr("Happy")},   {12, tr("Confused")},
        {13, tr("Scream")},    {14, tr("SunGlass")},
    };
    m_sexNames = {{0, tr("Sex")}, {1, tr("male")}, {2, tr("Female")}};
    m_raceNames = {{0, tr("Unknown")},
                   {1, tr("Unknown")},
                   {2, tr("Yellow Face")},
                   {3, tr("Black Face")},
                   {4, tr("White Face")}};
    m_maskNames = {
        {0, tr("Unknown")}, {1, tr("Unknown")}, {2, tr("No mask")}, {3, tr("Wear mask")}};
    m_beardNames = {
        {0, tr("Unknown")}, {1, tr("Unknown")}, {2, tr("No beard")}, {3, tr("Have beard")}};
}

QString CFeatureNameManager::GetFeatureName(int code) const
{
    return m_featureNames.value(code);
}

QString CFeatureNameManager::GetSexName(int code) const
{
    return m_sexNames.value(code);
}

QString CFeatureNameManager::GetMaskName(int code) const
{
    return m_maskNames.value(code);
}

QString CFeatureNameManager::GetBeardName(int code) const
{
    return m_beardNames.value(code);
}

QString CFeatureNameManager::GetRaceName(int code) const
{
    return m_raceNames.value(code);
}
