#include "platform/comholder.h"

#include <memory>

#include "foundation/exception.h"

namespace
{
    // Released at exit, as the runtime it stands for would be.
    std::unique_ptr<CComHolder> s_pHolder;
}

CComHolder::CComHolder() : _bInitialised(true)
{
}

CComHolder::~CComHolder()
{
}

void InitCom()
{
    if (s_pHolder)
        return;
    std::unique_ptr<CComHolder> pHolder(new CComHolder());
    if (!pHolder->IsInitialised())
        throw CComInitException(__LINE__, __FILE__, "Com initialization failed!");
    s_pHolder = std::move(pHolder);
}

const CComHolder* GetComHolder()
{
    return s_pHolder.get();
}
