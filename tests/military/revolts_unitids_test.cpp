// The revolt logic's unit ids: type 40, numbered from 1 by the counter the save game keeps.
#include "gamestate/smallworld.h"

#include "military/revolts.h"

using RevoltUnitIds = CSmallWorldTest;

TEST_F(RevoltUnitIds, IdsAreType40NumberedFromOneAndTheCounterIsTheSavedOne)
{
    EXPECT_EQ(1, CRevolts::GetUnitIdCounter());
    EXPECT_EQ(CId(40, 1), CRevolts::NewUnitId());
    EXPECT_EQ(CId(40, 2), CRevolts::NewUnitId());
    EXPECT_EQ(3, CRevolts::GetUnitIdCounter());
    // A loaded save sets the counter through the person ids.
    CPersonIds::SetRebel(17);
    EXPECT_EQ(CId(40, 17), CRevolts::NewUnitId());
    CRevolts::SetUnitIdCounter(5);
    EXPECT_EQ(5, CPersonIds::GetRebel());
    CPersonIds::Reset();
    EXPECT_EQ(CId(40, 1), CRevolts::NewUnitId());
}
