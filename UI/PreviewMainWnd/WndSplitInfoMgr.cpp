#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <UICommonMdl/ReadBoundedFile.h>
#include <ztl/DPrintLog.h>

#include <QFile>
#include <QtGlobal>

#include <utility>

#include <pugixml.hpp>

#include <cstring>

namespace Orlenta {
namespace {

const char* const kGroupNames[] = {"NormalSplit", "CustomSplit", "SpecialSplit"};
/// Far more than twelve layouts of 64 positions take in each group.
constexpr qint64 kMaxSplitFileBytes = 4 * 1024 * 1024;

SplitGroup emptyGroup()
{
    SplitGroup group;
    group.split.fill(ZeroSplitEntry());
    return group;
}

WndCell readCell(const pugi::xml_node& node)
{
    WndCell cell;
    cell.enable = node.attribute("enable").as_bool(false);
    cell.combine = node.attribute("combine").as_int(0);
    cell.x1 = node.attribute("x1").as_int(0);
    cell.y1 = node.attribute("y1").as_int(0);
    cell.x2 = node.attribute("x2").as_int(0);
    cell.y2 = node.attribute("y2").as_int(0);
    return cell;
}

/// Reads the group's layouts; answers how many "Split" elements it read.
int readGroup(const pugi::xml_node& node, SplitGroup* group)
{
    group->count = qBound(0, node.attribute("count").as_int(0), kSplitsPerGroup);
    group->split[0] = ZeroSplitEntry();
    int index = 0;
    for (pugi::xml_node child = node.first_child(); child && index < kSplitsPerGroup;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "Split") != 0)
            continue;
        SplitEntry& entry = group->split[index++];
        entry.row = child.attribute("row").as_int(0);
        entry.col = child.attribute("col").as_int(0);
        entry.count = child.attribute("count").as_int(0);
        int position = 0;
        for (pugi::xml_node wnd = child.first_child(); wnd && position < kMaxVideoWnd;
             wnd = wnd.next_sibling()) {
            if (wnd.type() == pugi::node_element)
                entry.wnd[position++] = readCell(wnd);
        }
        entry = WndSplitInfoMgr::Clamped(entry);
    }
    return index;
}

void writeGroup(pugi::xml_node parent, const char* name, const SplitGroup& group)
{
    pugi::xml_node node = parent.append_child(name);
    const int count = qBound(0, int(group.count), kSplitsPerGroup);
    node.append_attribute("count").set_value(count);
    for (int i = 0; i < count; ++i) {
        const SplitEntry& entry = group.split[i];
        pugi::xml_node split = node.append_child("Split");
        split.append_attribute("row").set_value(entry.row);
        split.append_attribute("col").set_value(entry.col);
        split.append_attribute("count").set_value(entry.count);
        const int positions = qBound(0, entry.row * entry.col, kMaxVideoWnd);
        for (int k = 0; k < positions; ++k) {
            const WndCell& cell = entry.wnd[k];
            pugi::xml_node wnd = split.append_child("Wnd");
            wnd.append_attribute("id").set_value(k);
            wnd.append_attribute("enable").set_value(cell.enable);
            wnd.append_attribute("combine").set_value(cell.combine);
            wnd.append_attribute("x1").set_value(cell.x1);
            wnd.append_attribute("y1").set_value(cell.y1);
            wnd.append_attribute("x2").set_value(cell.x2);
            wnd.append_attribute("y2").set_value(cell.y2);
        }
    }
}

} // namespace

WndSplitInfoMgr::WndSplitInfoMgr() : QObject(nullptr)
{
    useBuiltIn();
}

SplitGroup WndSplitInfoMgr::BuiltInNormalSplit()
{
    SplitGroup group = emptyGroup();
    const int sides[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int side : sides) {
        SplitEntry& entry = group.split[group.count++];
        entry.row = side;
        entry.col = side;
        entry.count = side * side;
        for (int k = 0; k < side * side; ++k)
            entry.wnd[k] = WndCell{true, 0, k % side, k / side, k % side + 1, k / side + 1};
    }
    return group;
}

SplitEntry WndSplitInfoMgr::Clamped(const SplitEntry& entry)
{
    SplitEntry out = entry;
    out.row = qBound(0, int(entry.row), kMaxVideoWnd);
    out.col = qBound(0, int(entry.col), kMaxVideoWnd);
    out.count = qBound(0, int(entry.count), kMaxVideoWnd);
    for (WndCell& cell : out.wnd) {
        cell.x1 = qBound(0, int(cell.x1), int(out.col));
        cell.x2 = qBound(0, int(cell.x2), int(out.col));
        cell.y1 = qBound(0, int(cell.y1), int(out.row));
        cell.y2 = qBound(0, int(cell.y2), int(out.row));
        // An inverted span is the same span; a window of no width or height is none.
        if (cell.x2 < cell.x1)
            std::swap(cell.x1, cell.x2);
        if (cell.y2 < cell.y1)
            std::swap(cell.y1, cell.y2);
        if (cell.x1 == cell.x2 || cell.y1 == cell.y2)
            cell.enable = false;
    }
    return out;
}

void WndSplitInfoMgr::useBuiltIn()
{
    m_normal = BuiltInNormalSplit();
    m_custom = emptyGroup();
    m_special = emptyGroup();
}

bool WndSplitInfoMgr::LoadSplitFile(const char* path)
{
    const char* name = path ? path : "(null)";
    // Read like every settings file: a regular file of bounded size, never a FIFO or a folder.
    QByteArray bytes;
    if (!path ||
        !UICommonMdl::ReadBoundedFile(QFile::decodeName(path), kMaxSplitFileBytes, &bytes)) {
        ZTL_LOG(ztl::DLogWarning, "%s cannot be read; built-in split layouts used", name);
        useBuiltIn();
        return false;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        ZTL_LOG(ztl::DLogWarning, "%s unusable (%s at offset %lld); built-in split layouts used",
                name, parsed.description(), (long long)parsed.offset);
        useBuiltIn();
        return false;
    }
    const pugi::xml_node root = doc.child("WndSplit");
    pugi::xml_node groups[3];
    for (int i = 0; i < 3; ++i)
        groups[i] = root.child(kGroupNames[i]);
    if (!root || !groups[0] || !groups[1] || !groups[2]) {
        ZTL_LOG(ztl::DLogWarning,
                "%s lacks the WndSplit root or a group; built-in split layouts used", name);
        useBuiltIn();
        return false;
    }
    SplitGroup* targets[] = {&m_normal, &m_custom, &m_special};
    int read[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        *targets[i] = emptyGroup();
        read[i] = readGroup(groups[i], targets[i]);
    }
    // The split selection reads NormalSplit by index: layouts the file lacks are the built-in ones.
    const SplitGroup builtIn = BuiltInNormalSplit();
    for (int i = read[0]; i < builtIn.count; ++i)
        m_normal.split[size_t(i)] = builtIn.split[size_t(i)];
    return true;
}

bool WndSplitInfoMgr::SaveSplitFile(const char* path) const
{
    if (!path)
        return false;
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = doc.append_child("WndSplit");
    root.append_attribute("version").set_value("1.0");
    writeGroup(root, kGroupNames[0], m_normal);
    writeGroup(root, kGroupNames[1], m_custom);
    writeGroup(root, kGroupNames[2], m_special);
    return doc.save_file(path, "\t");
}

} // namespace Orlenta
