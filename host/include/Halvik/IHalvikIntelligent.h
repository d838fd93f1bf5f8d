#pragma once

#include <Halvik/IHalvikFuncBase.h>

namespace Halvik {

/// The intelligent-analysis interface (function kind 6): searches, face libraries and persons,
/// picture download, face detection in a picture, rule requests. Answers arrive as messages.
class IHalvikIntelligent : public IHalvikFuncBase
{
};

} // namespace Halvik
