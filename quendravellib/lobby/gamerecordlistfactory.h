// CGameRecordListFactory: makes a default game record for every element of a game list
// being read, whatever the element's key.
#pragma once

#include "foundation/tokenhandler.h"

class CGameRecordListFactory : public CTokenHandler
{
public:
    CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    using CTokenHandler::HandleToken;
};
