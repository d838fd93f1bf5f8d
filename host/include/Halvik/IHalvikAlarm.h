#pragma once

#include <Halvik/IHalvikFuncBase.h>

namespace Halvik {

/// The alarm interface (function kind 7): alarm messages and the local blacklist table.
class IHalvikAlarm : public IHalvikFuncBase
{
};

} // namespace Halvik
