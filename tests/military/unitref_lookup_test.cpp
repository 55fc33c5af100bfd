// References by id: looked up again at every use, null once the object is gone, and never
// taken for a unit when the id names something else.
#include "gamestate/smallworld.h"

#include "foundation/idobject.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/subunitref.h"
#include "military/unitref.h"

using UnitReferences = CSmallWorldTest;

TEST_F(UnitReferences, AUnitReferenceFindsTheUnitOnlyWhileItIsRegistered)
{
    CArmy* pArmy = new CArmy();
    pArmy->Register(CId(40, 7), CString());
    const CUnitRef reference(pArmy);
    EXPECT_EQ(CId(40, 7), reference.GetId());
    EXPECT_EQ(pArmy, reference.Get());
    delete pArmy;
    EXPECT_EQ(nullptr, reference.Get());
    EXPECT_EQ(nullptr, reference.GetCached());
}

TEST_F(UnitReferences, ANewIdClearsTheCacheUntilTheNextLookUp)
{
    CArmy army;
    army.Register(CId(40, 8), CString());
    CUnitRef reference(&army);
    reference.SetId(CId(40, 8));
    EXPECT_EQ(nullptr, reference.GetCached());
    EXPECT_EQ(&army, reference.Get());
    EXPECT_EQ(&army, reference.GetCached());
    EXPECT_EQ(nullptr, CUnitRef(nullptr).Get());
    EXPECT_TRUE(CUnitRef(nullptr).GetId().IsNull());
}

TEST_F(UnitReferences, AnIdThatNamesSomethingElseIsNoUnitAndNoSubUnit)
{
    CIdObject other(CId(40, 9), "other");
    CUnitRef unit;
    unit.SetId(CId(40, 9));
    EXPECT_EQ(nullptr, unit.Get());
    EXPECT_EQ(nullptr, AsUnit(&other));
    EXPECT_EQ(nullptr, AsUnit(nullptr));
    CSubUnitRef subUnit;
    subUnit.SetId(CId(40, 9));
    EXPECT_EQ(nullptr, subUnit.Get());

    // A regiment is a subunit, not a unit.
    CRegiment regiment;
    regiment.Register(CId(40, 10), CString());
    EXPECT_EQ(&regiment, CSubUnitRef(&regiment).Get());
    unit.SetId(CId(40, 10));
    EXPECT_EQ(nullptr, unit.Get());
}

TEST_F(UnitReferences, AnIdObjectIsTheUnitItselfForEveryKindOfUnit)
{
    // A kind derived further is not told by its exact type and still found.
    class CDrillArmy : public CArmy
    {
    };
    CArmy army;
    CNavy navy;
    CDrillArmy drill;
    CUnit* const apUnits[] = {&army, &navy, &drill};
    for (CUnit* pUnit : apUnits)
    {
        CIdObject* pObject = pUnit;
        EXPECT_EQ(pUnit, AsUnit(pObject));
    }
    army.Register(CId(40, 11), CString());
    navy.Register(CId(40, 12), CString());
    CUnitRef reference;
    reference.SetId(CId(40, 12));
    EXPECT_EQ(&navy, reference.Get());
    reference.SetId(CId(40, 11));
    EXPECT_EQ(&army, reference.Get());
}
