#include "Common/CSystemCfgManager.h"

#include "Common/ConfigPaths.h"

#include <QuarnModel/GetConfigPath.h>
#include <UICommonMdl/CIniFile.h>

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
    // Made once, on the first call from any thread; it lives until the library is unloaded.
    static const QSharedPointer<CSystemCfgManager> instance(new CSystemCfgManager(nullptr));
    return instance;
}

CSystemCfgManager::CSystemCfgManager(QObject* parent)
    : QObject(parent),
      m_systemConfig(std::make_unique<UICommonMdl::CIniFile>(configFile("SystemConfig.ini"))),
      m_settings(std::make_unique<UICommonMdl::CIniFile>(configFile("Settings.ini")))
{
}

CSystemCfgManager::~CSystemCfgManager() = default;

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
    return GetNormalFlags({key}).first();
}

QVector<bool> CSystemCfgManager::GetNormalFlags(const QStringList& keys) const
{
    QVector<bool> flags;
    for (const QVariant& value : m_systemConfig->ReadValues(kNormalConfig, keys, QVariant()))
        flags << value.toBool();
    return flags;
}

int CSystemCfgManager::readInt(const UICommonMdl::CIniFile& file, const QString& section,
                               const QString& key, int fallback) const
{
    return file.ReadValue(section, key, fallback).toInt();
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
    return readInt(*m_settings, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), 1);
}

int CSystemCfgManager::GetCaptureFormat() const
{
    return readInt(*m_systemConfig, kNormalConfig, QStringLiteral("CaptureFormat"), 1);
}

int CSystemCfgManager::GetInitialPage() const
{
    return m_initialPage;
}

void CSystemCfgManager::LoadInitialPage()
{
    m_initialPage = readInt(*m_systemConfig, kNormalConfig, QStringLiteral("InitialPage"), 0);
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
