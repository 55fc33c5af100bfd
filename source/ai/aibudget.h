// The money rule of the plans that keep a budget of their own (the army-building plan, the
// religion plan): the plan aims at a wanted budget that never falls. When the wanted budget
// has risen by a whole amount, that rise is asked of the King; otherwise, while no money
// request of the plan is pending, what the budget lacks of the wanted budget.
#pragma once

class CAIPlan;

// fBefore and fWanted: the wanted budget before and after this update.
void RequestWantedBudget(CAIPlan& plan, float fBefore, float fWanted, float fBudget);
