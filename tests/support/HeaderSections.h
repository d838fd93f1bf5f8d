#pragma once

class QHeaderView;

namespace TestSupport {

/// The width a header section needs to show its title whole (and, in column 0, the check box
/// before it), as the header's style measures it.
int HeaderSectionNeed(QHeaderView* header, int column);

} // namespace TestSupport
