#include "Common/CSystemCfgManager.h"

#include "Common/ConfigPaths.h"

#include <QuarnModel/GetConfigPath.h>
#include <UICommonMdl/CIniFile.h>

#include <ztl/DMutex.h>

#include <QDir>

namespace {

const QString kFileConfig = QStringLiteral("FileConfig");
const QString kNormalConfig = QStringLiteral("NormalConfig");

QString configFile(const char* name)
{
    return QString::fromStdString(QuarnModel::GetConfigPath::instance()->GetAbsolutePath(name));
}

} // namespace

QSharedPointer<CSystemCfgManager> CSystemCfgManager::Instance()
{
    // The pointer is only read and written under the lock, so no thread can see it half made.
    static ztl::DMutex mutex;
    static QSharedPointer<CSystemCfgManager> instance;
    ztl::DMutexGuard lock(mutex);
    if (!instance)
        instance.reset(new CSystemCfgManager(nullptr));
    return instance;
}

CSystemCfgManager::CSystemCfgManager(QObject* parent)
    : QObject(parent), m_systemConfig(new UICommonMdl::CIniFile(configFile("SystemConfig.ini"))),
      m_settings(new UICommonMdl::CIniFile(configFile("Settings.ini")))
{
}

CSystemCfgManager::~CSystemCfgManager()
{
    delete m_systemConfig;
    delete m_settings;
}

QString CSystemCfgManager::readPath(const QString& key, const QString& fallback) const
{
    return m_systemConfig->ReadValue(kFileConfig, key, fallback).toString();
}

QString CSystemCfgManager::readCreatedFolder(const QString& key, const QString& fallback) const
{
    const QString path = readPath(key, fallback);
    return !path.isEmpty() && QDir().mkpath(path) ? path : QString();
}

bool CSystemCfgManager::readFlag(const QString& key) const
{
    return m_systemConfig->ReadValue(kNormalConfig, key, QVariant()).toBool();
}

int CSystemCfgManager::readInt(const UICommonMdl::CIniFile* file, const QString& section,
                               const QString& key, int fallback) const
{
    return file->ReadValue(section, key, fallback).toInt();
}

QString CSystemCfgManager::GetCapturePath() const
{
    return readPath(QStringLiteral("CapturePath"), MakeConfigSubPath(QString()));
}

QString CSystemCfgManager::GetRecordPath() const
{
    return readPath(QStringLiteral("RecordPath"), MakeConfigSubPath(QString()));
}

QString CSystemCfgManager::GetFacePath() const
{
    return readPath(QStringLiteral("FacePath"), MakeConfigSubPath(QString()));
}

QString CSystemCfgManager::GetFaceGatherPath() const
{
    return readCreatedFolder(QStringLiteral("FaceGatherPath"), GetConfigDir());
}

QString CSystemCfgManager::GetCachePath() const
{
    return readCreatedFolder(QStringLiteral("CachePath"),
                             GetConfigDir() + QStringLiteral("/cache"));
}

int CSystemCfgManager::GetCurrentLanguage() const
{
    return readInt(m_settings, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), 1);
}

int CSystemCfgManager::GetCaptureFormat() const
{
    return readInt(m_systemConfig, kNormalConfig, QStringLiteral("CaptureFormat"), 1);
}

int CSystemCfgManager::GetInitialPage() const
{
    return m_initialPage;
}

void CSystemCfgManager::LoadInitialPage()
{
    m_initialPage = readInt(m_systemConfig, kNormalConfig, QStringLiteral("InitialPage"), 0);
}

bool CSystemCfgManager::GetAgeValid() const
{
    return readFlag(QStringLiteral("AgeValid"));
}
bool CSystemCfgManager::GetSexValid() const
{
    return readFlag(QStringLiteral("SexValid"));
}
bool CSystemCfgManager::GetExpressValid() const
{
    return readFlag(QStringLiteral("ExpressValid"));
}
bool CSystemCfgManager::GetGlassValid() const
{
    return readFlag(QStringLiteral("GlassValid"));
}
bool CSystemCfgManager::GetMaskValid() const
{
    return readFlag(QStringLiteral("MaskValid"));
}
bool CSystemCfgManager::GetRaceValid() const
{
    return readFlag(QStringLiteral("RaceValid"));
}
bool CSystemCfgManager::GetBeardValid() const
{
    return readFlag(QStringLiteral("BeardValid"));
}
