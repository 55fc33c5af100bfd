/*
 * Takes the country tag from pKing, which must therefore not be null.
 */
#include "ai/aiagent.h"

#include "ai/aiking.h"

CAIAgent::CAIAgent(CAIKing* pKing) : CAIObject(pKing->GetTag()), _pKing(pKing) {}
