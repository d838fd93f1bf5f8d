#pragma once

#include "PreviewMainWnd/SplitEntry.h"

#include <QObject>

namespace Orlenta {

/// The split layouts of the video grid, read from WndSplit.xml. Values are clamped as they are
/// read (counts to the 64 windows, grid-line indices to the layout's grid, inverted spans turned
/// round, windows without area disabled); a file that cannot be used leaves the built-in layouts
/// in place, and NormalSplit layouts the file lacks are the built-in ones.
class WndSplitInfoMgr : public QObject
{
    Q_OBJECT
public:
    /// Holds the built-in layouts until a file is loaded.
    WndSplitInfoMgr();

    /// Reads the three groups from the file. False (with a log line) when the file is missing, is
    /// not a regular file of bounded size, is malformed or lacks the root or one of the group
    /// elements; the built-in layouts then stay.
    bool LoadSplitFile(const char* path);
    /// Writes the three groups; false when the file could not be saved.
    bool SaveSplitFile(const char* path) const;

    const SplitGroup& NormalSplit() const { return m_normal; }
    const SplitGroup& CustomSplit() const { return m_custom; }
    const SplitGroup& SpecialSplit() const { return m_special; }

    /// The layouts used when no file can be read: one square grid per NormalSplit entry
    /// (1, 4, 9 ... 64 windows); the other two groups are empty.
    static SplitGroup BuiltInNormalSplit();
    /// The layout clamped into the grid: row, col and count to 0 .. 64, grid-line indices to
    /// 0 .. col and 0 .. row; a span given the wrong way round is turned, and a position without
    /// width or height is disabled.
    static SplitEntry Clamped(const SplitEntry& entry);

private:
    void useBuiltIn();

    SplitGroup m_normal;
    SplitGroup m_custom;
    SplitGroup m_special;
};

} // namespace Orlenta
