/*
 * Sends the King at most one money request per call, and none without a King.
 */
#include "ai/aibudget.h"

#include "ai/aiking.h"
#include "ai/aiplan.h"

#include <cmath>

void RequestWantedBudget(CAIPlan& plan, float fBefore, float fWanted, float fBudget)
{
    CAIKing* pKing = plan.GetKing();
    if (pKing == nullptr)
        return;
    // A rise from 10.0 to 10.6 truncates to 0, leaving only the shortfall test to ask.
    const float fRise = std::trunc(fWanted - fBefore);
    if (fWanted > fBefore && fRise > 0.0f)
        pKing->RequestMoney(&plan, fRise);
    else if (plan.RequestLink(CAIKing::_REQUEST_MONEY_) == nullptr && fBudget < fWanted)
        pKing->RequestMoney(&plan, fWanted - fBudget);
}
