// CAIDomainAgent: the base of the agents that each look after one kind of undertaking
// (buildings, colonisation, trade, diplomatic relations) and make plans of one type; the task
// agent base is the same class. It adds the type answers and holds nothing of its own.
#pragma once

#include "ai/aiagent.h"

class CAIDomainAgent : public CAIAgent
{
public:
    explicit CAIDomainAgent(CAIKing* pKing) : CAIAgent(pKing) {}

    CAIDomainAgent* AsDomainAgent() override { return this; }
    bool IsDomainAgent() const override { return true; }
    CAIDomainAgent* GetTaskAgent() { return this; }
    bool IsTaskAgent() const { return true; }
};

using CAITaskAgent = CAIDomainAgent;
