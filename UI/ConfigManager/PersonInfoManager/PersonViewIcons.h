#pragma once

#include <QIcon>

namespace Orlenta {

/// The 18 x 18 pictures of the two switches between the person views: a grid of cards (true) and
/// the lines of a table (false).
QIcon PersonViewIcon(bool cards);

} // namespace Orlenta
