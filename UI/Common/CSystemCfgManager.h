#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace UICommonMdl {
class CIniFile;
}

/// The module's read-only settings: SystemConfig.ini and Settings.ini of the host's configuration
/// folder. Every getter reads its file anew; only the initial page is read once per frame.
class CSystemCfgManager : public QObject
{
    Q_OBJECT
public:
    /// The process-wide object, created on the first call (any thread).
    static QSharedPointer<CSystemCfgManager> Instance();

    ~CSystemCfgManager() override;

    QString GetCapturePath() const;
    QString GetRecordPath() const;
    QString GetFacePath() const;
    /// The gather folder, created when missing; empty when it cannot be created.
    QString GetFaceGatherPath() const;
    /// The cache folder, created when missing; empty when it cannot be created.
    QString GetCachePath() const;

    int GetCurrentLanguage() const;
    int GetCaptureFormat() const;
    int GetInitialPage() const;
    void LoadInitialPage();

    bool GetAgeValid() const;
    bool GetSexValid() const;
    bool GetExpressValid() const;
    bool GetGlassValid() const;
    bool GetMaskValid() const;
    bool GetRaceValid() const;
    bool GetBeardValid() const;
    /// Several NormalConfig switches from one read of the file, in the order of keys.
    QVector<bool> GetNormalFlags(const QStringList& keys) const;

private:
    explicit CSystemCfgManager(QObject* parent = nullptr);

    QString readPath(const QString& key, const QString& fallback) const;
    QString readCreatedFolder(const QString& key, const QString& fallback) const;
    bool readFlag(const QString& key) const;
    int readInt(const UICommonMdl::CIniFile& file, const QString& section, const QString& key,
                int fallback) const;

    std::unique_ptr<UICommonMdl::CIniFile> m_systemConfig;
    std::unique_ptr<UICommonMdl::CIniFile> m_settings;
    int m_initialPage = 0;
};
