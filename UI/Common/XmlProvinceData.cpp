#include "Common/XmlProvinceData.h"

#include "Common/ConfigPaths.h"

#include <UICommonMdl/ReadBoundedFile.h>
#include <ztl/DPrintLog.h>

#include <QFile>
#include <QTemporaryFile>

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <unistd.h>

namespace {

// The built-in table takes about 12 KB and the shipped nation table less; a larger file is refused.
const qint64 kMaxTableBytes = 4 << 20;

// The table file's place in the configuration folder; empty, and logged, when the name would lead
// out of it (a link planted in its place).
QString tablePath(const char* fileName)
{
    const QString path = MakeConfigSubPath(QString::fromLatin1(fileName));
    if (path.isEmpty())
        ZTL_LOG(ztl::DLogError, "%s lies outside the configuration folder; not read", fileName);
    return path;
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Writes beside the file and renames over it, so that readers see the old table or the new one,
// never a part. The rename replaces a link at path instead of writing through it.
bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        ZTL_LOG(ztl::DLogError, "cannot write beside %s: %s", qUtf8Printable(path),
                qUtf8Printable(file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        ZTL_LOG(ztl::DLogError, "cannot write %s: %s", qUtf8Printable(file.fileName()),
                qUtf8Printable(file.errorString()));
        return false;
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        ZTL_LOG(ztl::DLogError, "cannot replace %s: %s", qUtf8Printable(path),
                std::strerror(errno));
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

} // namespace

XmlProvinceData::XmlProvinceData(QObject* parent) : QObject(parent)
{
    buildTable();
}

void XmlProvinceData::addRow(const QString& name, const QString& untranslated,
                             const QStringList& cities)
{
    QStringList row{name, untranslated, tr("unlimit")};
    row += cities;
    m_builtInProvinces.append(row);
}

bool XmlProvinceData::SaveProvinceXml()
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF_8");
    pugi::xml_node root = doc.append_child("ProvinceData");
    root.append_attribute("version").set_value("1.0");
    for (const QStringList& row : qAsConst(m_builtInProvinces)) {
        pugi::xml_node province = root.append_child("Province");
        province.append_attribute("ProvinceName").set_value(row.value(0).toUtf8().constData());
        for (int i = 1; i < row.size(); ++i) {
            pugi::xml_node city = province.append_child("City");
            city.append_attribute("CityName").set_value(row.at(i).toUtf8().constData());
        }
    }
    const QString path = MakeConfigSubPath(QStringLiteral("Province.xml"));
    if (path.isEmpty()) {
        ZTL_LOG(ztl::DLogError, "no place for Province.xml in the configuration folder");
        return false;
    }
    std::ostringstream stream;
    doc.save(stream, "\t");
    const std::string bytes = stream.str();
    return replaceFile(path, QByteArray(bytes.data(), int(bytes.size())));
}

int XmlProvinceData::ReadTable(const QString& path, const char* rootName, const char* entryName,
                               const QList<const char*>& entryAttributes, const char* childName,
                               const char* childAttribute, QList<QStringList>* out)
{
    QByteArray bytes;
    if (path.isEmpty() || !UICommonMdl::ReadBoundedFile(path, kMaxTableBytes, &bytes))
        return -1;
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return -1;
    pugi::xml_node root = doc.child(rootName);
    if (!root)
        return -1;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        QStringList entry;
        if (std::string(child.name()) == entryName) {
            for (const char* attribute : entryAttributes)
                entry.append(text(child.attribute(attribute).as_string()));
            if (childName) {
                for (pugi::xml_node sub = child.child(childName); sub;
                     sub = sub.next_sibling(childName))
                    entry.append(text(sub.attribute(childAttribute).as_string()));
            }
        }
        out->append(entry);
    }
    return 1;
}

int XmlProvinceData::LoadProvinceXml()
{
    return ReadTable(tablePath("Province.xml"), "ProvinceData", "Province", {"ProvinceName"},
                     "City", "CityName", &m_provinceList);
}

int XmlProvinceData::LoadNationXml()
{
    return ReadTable(tablePath("Nation.xml"), "NationData", "Nation",
                     {"NationName", "NationShort", "NationEnglish"}, nullptr, nullptr,
                     &m_nationList);
}

void XmlProvinceData::buildTable()
{
    m_builtInProvinces.append(QStringList{tr("All the nation"), tr("")});
    addRow(tr("Beijing"), QStringLiteral("Beijing"), {tr("City Area")});
    addRow(tr("Tianjin"), QStringLiteral("Tianjin"), {tr("City Area")});
    addRow(tr("Hebei"), QStringLiteral("Hebei"),
           {tr("Shijiazhuang"), tr("Tangshan"), tr("Qinhuangdao"), tr("Handan"), tr("Xingtai"),
            tr("Baoding"), tr("Zhangjiakou"), tr("Cangzhou"), tr("Langfang"), tr("Hengshui")});
    addRow(tr("Shanxi"), QStringLiteral("Shanxi"),
           {tr("Taiyuan"), tr("Datong"), tr("Yangquan"), tr("Changzhi"), tr("Jincheng"),
            tr("Shuozhou"), tr("Yuncheng"), tr("Qizhou"), tr("Linfen"), tr("Lvliang")});
    addRow(tr("Neimenggu"), QStringLiteral("Neimenggu"),
           {tr("Huhehaote"), tr("Baotou"), tr("Wuhai"), tr("Chifeng"), tr("Tongliao"),
            tr("Hulunbeier"), tr("Bayanzhuoer"), tr("Wulanchabu"), tr("Xinganmeng"),
            tr("Xilingelemeng"), tr("Alashanmeng")});
    addRow(tr("Liaoning"), QStringLiteral("Liaoning"),
           {tr("Shenyang"), tr("Dalian"), tr("Anshan"), tr("Fushun"), tr("Benxi"), tr("Dandong"),
            tr("Jinzhou"), tr("Yingkou"), tr("Fuxin"), tr("Liaoyang"), tr("Panjin"), tr("Tieling"),
            tr("Chaoyang"), tr("Huludao")});
    addRow(tr("Jilin"), QStringLiteral("Jilin"),
           {tr("Changchun"), tr("JiLinShi"), tr("Siping"), tr("Liaoyuan"), tr("Tonghua"),
            tr("Baishan"), tr("Songyuan"), tr("Bicheng"), tr("YanbianChaoxianzizhizhou")});
    addRow(tr("Heilongjiang"), QStringLiteral("Heilongjiang"),
           {tr("Haerbin"), tr("Qiqihaer"), tr("Jixi"), tr("Hegang"), tr("Shuangyashan"),
            tr("Daqing"), tr("Yichun"), tr("Jiamusi"), tr("Qitaihe"), tr("Mudanjiang"), tr("Heihe"),
            tr("Suihua"), tr("Daxinganling")});
    addRow(tr("Shanghai"), QStringLiteral("Shanghai"), {tr("City Area")});
    addRow(tr("Jiangsu"), QStringLiteral("Jiangsu"),
           {tr("Nanjing"), tr("Wuxi"), tr("Xuzhou"), tr("Changzhou"), tr("Suzhou"), tr("Nantong"),
            tr("Lianyungang"), tr("Huaian"), tr("Yancheng"), tr("Yangzhou"), tr("Zhenjiang"),
            tr("Taizhou"), tr("SuQian")});
    addRow(tr("ZheJiang"), QStringLiteral("Zhejiang"),
           {tr("HangZhou"), tr("NingBo"), tr("WenZhou"), tr("JiaXing"), tr("HuZhou"), tr("JinHua"),
            tr("QuZhou"), tr("ZhouShan"), tr("TaiZhou"), tr("LiShui")});
    addRow(tr("Anhui"), QStringLiteral("Anhui"),
           {tr("Hefei"), tr("Wuhu"), tr("Bengbu"), tr("Huainan"), tr("Maanshan"), tr("Huaibei"),
            tr("Tongling"), tr("Anqing"), tr("Huangshan"), tr("Chuzhou"), tr("Fuyang"),
            tr("Suuzhou"), tr("Chaohu"), tr("Luan"), tr("Bozhou"), tr("Chizhou"), tr("Xuancheng")});
    addRow(tr("Fujian"), QStringLiteral("Fujian"),
           {tr("Fuzhou"), tr("Xiamen"), tr("Putian"), tr("Sanming"), tr("Quanzhou"),
            tr("Zhangzhou"), tr("Nanping"), tr("Longyan"), tr("Ningde")});
    addRow(tr("Jiangxi"), QStringLiteral("Jiangxi"),
           {tr("Nanchang"), tr("Jingdezhen"), tr("Jiujiang"), tr("Xinyu"), tr("Ganzhou"),
            tr("Jian"), tr("JiangxiYichun"), tr("Fuzhou"), tr("Shangrao")});
    addRow(tr("Shandong"), QStringLiteral("Shandong"),
           {tr("Jinan"), tr("Qingdao"), tr("Zibo"), tr("Zaozhuang"), tr("Dongying"), tr("Yantai"),
            tr("Weifang"), tr("Jining"), tr("Taian"), tr("Weihai"), tr("Rizhao"), tr("Laiwu"),
            tr("Dezhou"), tr("Liaocheng"), tr("Binzhou"), tr("Heze")});
    addRow(tr("Henan"), QStringLiteral("Henan"),
           {tr("Zhengzhou"), tr("Kaifeng"), tr("Luoyang"), tr("Pingdingshan"), tr("Anyang"),
            tr("Hebi"), tr("xinxiang"), tr("jiaozuo"), tr("puyang"), tr("xuchang"), tr("luohe"),
            tr("sanmenxia"), tr("nanyang"), tr("shangqiu"), tr("xinyang"), tr("zhoukou"),
            tr("zhumadian")});
    addRow(tr("Hubei"), QStringLiteral("Hubei"),
           {tr("wuhan"), tr("huangshi"), tr("shiyan"), tr("yichang"), tr("xiangfan"), tr("ezhou"),
            tr("jingmen"), tr("xiaogan"), tr("jingzhou"), tr("huanggang"), tr("xianning"),
            tr("suizhou"), tr("enshi")});
    addRow(tr("Hunan"), QStringLiteral("Hunan"),
           {tr("changsha"), tr("zhuzhou"), tr("xiangtan"), tr("hengyang"), tr("shaoyang"),
            tr("yueyang"), tr("changde"), tr("zhangjiajie"), tr("yiyang"), tr("chenzhou"),
            tr("yongzhou"), tr("huaihau"), tr("loudi"), tr("xiangxi")});
    addRow(tr("Guangdong"), QStringLiteral("Guangdong"),
           {tr("guangzhou"), tr("shaoguan"),  tr("shenzhen"),  tr("zhuhai"),   tr("shantou"),
            tr("foshan"),    tr("zhanjiang"), tr("jiangmen"),  tr("maoming"),  tr("zhaoqing"),
            tr("huizhou"),   tr("meizhou"),   tr("shanwei"),   tr("heyuan"),   tr("yangjiang"),
            tr("qingyuan"),  tr("dongguan"),  tr("zhongshan"), tr("chaozhou"), tr("yunfu")});
    addRow(tr("Guangxi"), QStringLiteral("Guangxi"),
           {tr("nanning"), tr("liuzhou"), tr("guilin"), tr("wuzhou"), tr("beihai"),
            tr("fangchenggang"), tr("qinzhou"), tr("guigang"), tr("yulin"), tr("baise"),
            tr("hezhou"), tr("hechi"), tr("laibin"), tr("chongzuo")});
    addRow(tr("Hainan"), QStringLiteral("Hainan"), {tr("haikou"), tr("sanya")});
    addRow(tr("Chongqing"), QStringLiteral("Chongqing"), {tr("City Area")});
    addRow(tr("Sichuan"), QStringLiteral("Sichuan"),
           {tr("chengdu"),  tr("zigong"),    tr("panzhihua"), tr("luzhou"),   tr("deyang"),
            tr("mianyang"), tr("guangyuan"), tr("suining"),   tr("neijiang"), tr("leshan"),
            tr("nanchong"), tr("meishan"),   tr("yibin"),     tr("guangan"),  tr("dazhou"),
            tr("YaAnShi"),  tr("bazhong"),   tr("ziyang"),    tr("aba"),      tr("ganzi"),
            tr("liangshan")});
    addRow(tr("Guizhou"), QStringLiteral("Guizhou"),
           {tr("guiyang"), tr("liupanshui"), tr("zunyi"), tr("anshun"), tr("tongren"), tr("bijie"),
            tr("qindongnan"), tr("qinnanbu")});
    addRow(tr("Yunan"), QStringLiteral("Yunnan"),
           {tr("kunming"), tr("qujing"), tr("yuxi"), tr("baoshan"), tr("zhaotong"), tr("lijiang"),
            tr("puer"), tr("lincnag"), tr("chuxiong"), tr("honghe"), tr("xishuangbanna"),
            tr("dali"), tr("dehong"), tr("nujiang"), tr("diqing")});
    addRow(tr("Xizang"), QStringLiteral("Xizang"),
           {tr("lasa"), tr("changdu"), tr("shannan"), tr("rikeze"), tr("naqu"), tr("ali"),
            tr("linzhi")});
    addRow(tr("SHANXI1"), QStringLiteral("Shaanxi"),
           {tr("Xian"), tr("tongchuan"), tr("baoji"), tr("xianyang"), tr("weinan"), tr("yanan"),
            tr("hanzhong"), tr("yulan"), tr("ankang"), tr("shangluo")});
    addRow(tr("Gansu"), QStringLiteral("Gansu"),
           {tr("lanzhou"), tr("jiayuguan"), tr("jinchang"), tr("baiyin"), tr("tianshui"),
            tr("wuwei"), tr("zhangye"), tr("pingliang"), tr("jiuquan"), tr("qingyang"),
            tr("dingxi"), tr("longnan"), tr("linxia"), tr("gannan")});
    addRow(tr("Qinghai"), QStringLiteral("Qinghai"),
           {tr("xining"), tr("haidong"), tr("haibei"), tr("huangnan"), tr("hainan zangzuzizhizhou"),
            tr("guoluo"), tr("yushu"), tr("haixi")});
    addRow(tr("Ningxia"), QStringLiteral("Ningxia"),
           {tr("yinchuan"), tr("shizuishan"), tr("wuzhong"), tr("guyuan"), tr("zhongwei")});
    addRow(tr("Xinjiang"), QStringLiteral("Xinjiang"),
           {tr("wulumuqi"), tr("kelamayi"), tr("changji"), tr("boertala"), tr("bayinguoleng"),
            tr("akesu"), tr("kezilesukeerkezi"), tr("keshi"), tr("hetian"), tr("yilihasake"),
            tr("tacheng"), tr("aletai"), tr("zi zhi qu zhi xia xian ji xing zheng qu yu")});
    addRow(tr("Taiwan"), QStringLiteral("Taiwan"), {tr("City Area")});
    addRow(tr("Hongkong"), QStringLiteral("Xianggang"), {tr("City Area")});
    addRow(tr("Macao"), QStringLiteral("Aomen"), {tr("City Area")});
}
