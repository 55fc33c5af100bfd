// CAIAgent: an object of a computer player's tree below the King (the Admiral, the domain
// agents, the plans): it keeps the King that made it and works for the King's country.
#pragma once

#include "ai/aiobject.h"

class CAIAgent : public CAIObject
{
public:
    explicit CAIAgent(CAIKing* pKing);

    CAIKing* GetKing() override { return _pKing; }

protected:
    CAIKing* _pKing;    // not owned
};
