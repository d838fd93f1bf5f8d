#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

/// The province, city and nation tables. The province table is built in (translatable) and
/// written to Province.xml of the configuration folder; pages read that file back. Nation.xml is
/// only read.
///
/// Province entry: [display name, untranslated name, "unlimit", cities...]; the first entry is
/// ["All the nation", ""]. Nation entry: [NationName, NationShort, NationEnglish].
class XmlProvinceData : public QObject
{
    Q_OBJECT
public:
    explicit XmlProvinceData(QObject* parent = nullptr);

    /// Writes the built-in table to Province.xml; true when the file was written.
    bool SaveProvinceXml();
    /// Appends the provinces of Province.xml; 1 on success, -1 when it cannot be loaded.
    int LoadProvinceXml();
    /// Appends the nations of Nation.xml; 1 on success, -1 when it cannot be loaded.
    int LoadNationXml();

    QList<QStringList> GetProvinceList() const { return m_provinceList; }
    QList<QStringList> GetNationList() const { return m_nationList; }
    /// The built-in table as the constructor made it.
    QList<QStringList> GetBuiltInProvinceList() const { return m_builtInProvinces; }

    /// Reads one table file: for every child of the root, an entry with the listed attributes of
    /// an element named entryName (and the childAttribute of each child named childName), or an
    /// empty entry for any other child. Answers 1, or -1 without the file or the root.
    static int ReadTable(const QString& path, const char* rootName, const char* entryName,
                         const QList<const char*>& entryAttributes, const char* childName,
                         const char* childAttribute, QList<QStringList>* out);

private:
    void buildTable();
    void addRow(const QString& name, const QString& untranslated, const QStringList& cities);

    QList<QStringList> m_builtInProvinces;
    QList<QStringList> m_provinceList;
    QList<QStringList> m_nationList;
};
