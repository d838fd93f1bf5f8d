#pragma once

#include "ConfigManager/PersonInfoManager/CPersonBase.h"

namespace Orlenta {

/// A new person to be registered into every checked library.
class CAddPerson : public CPersonBase
{
    Q_OBJECT
public:
    using CPersonBase::CPersonBase;
};

} // namespace Orlenta
