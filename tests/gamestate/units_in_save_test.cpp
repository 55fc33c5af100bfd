// Armies and navies through a save of the small world: a navy's carried army is written
// inside the navy's block only and comes back aboard; units a save cannot place, or whose
// ids are taken, are dropped as data errors; loading is not play; the units the game raises
// itself go on numbered after a load as in the game that was saved.
#include "gamestate/smallworld.h"

#include "country/countrytest.h"

#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <string>

namespace
{
    // Nothing a test holds from before a load is used on the loaded game except plain values such
    // as ids and the saved text; units are looked up again through their country.
    class UnitsInSave : public CSmallWorldTest
    {
    protected:
        // The name goes to SaveGame bare, and the folder and extension are added only to read the
        // text back. A failed save is recorded but does not end the test.
        std::string Save(const char* pName)
        {
            EXPECT_TRUE(GetGameState().SaveGame(pName));
            return _user.Get(std::string("save games/") + pName + ".qev");
        }

        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        static std::size_t Count(const std::string& sText, const std::string& sPart)
        {
            std::size_t iCount = 0;
            for (std::size_t i = sText.find(sPart); i != std::string::npos; i = sText.find(sPart, i + 1))
                ++iCount;
            return iCount;
        }
    };
}

TEST_F(UnitsInSave, ANavyAndTheArmyItCarriesComeBackAsTheyWere)
{
    // Both ships are given this type below, and the count of 2 transports after the load rests on
    // it.
    CUnitType* pTransport = AddUnitType("hulk", 1);
    CTextSource source("type = transport");
    pTransport->Read(*source);
    CArmy* pAshore = RaiseUnit<CArmy>("SWE", 2, {1000, 600});
    pAshore->SetName("Ashore");
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000, 1000});
    pNavy->SetName("Fleet");
    pNavy->GetSubUnit(0)->SetUnitType(pTransport);
    pNavy->GetSubUnit(1)->SetUnitType(pTransport);
    pNavy->SetMonthsAtSea(3);
    CArmy* pCarried = RaiseUnit<CArmy>("SWE", 1, {800});
    pCarried->SetName("Marines");
    pCarried->SetRetreat(true);
    // Loading the army means nothing for the test unless the navy accepts it, so a refusal ends
    // the test here.
    ASSERT_TRUE(pNavy->CanCarry(pCarried));
    pNavy->LoadArmy(pCarried);
    const std::uint32_t iCarriedId = pCarried->GetId().GetNumber();

    // Written once, inside the navy's block: read twice it would be a fourth unit or a taken id.
    const std::string sFirst = Save("units");
    EXPECT_EQ(1u, Count(sFirst, "name=\"Marines\""));

    // Set to true first, so that the false after the load can only come from the load itself.
    GetGameState().SetInPlay(true);
    ASSERT_TRUE(GetGameState().LoadGame("units"));
    EXPECT_FALSE(GetGameState().IsInPlay());
    EXPECT_EQ(std::string::npos, Logged(_LOG_ERROR_).find("dropped")) << Logged(_LOG_ERROR_);

    const CUnitList& units = Country("SWE").GetUnits();
    // The army ashore, the navy and the army aboard: a carried army stays in its country's list as
    // well as in its navy's.
    ASSERT_EQ(3, units.GetCount());
    CNavy* pReadNavy = nullptr;
    CArmy* pReadAshore = nullptr;
    for (CUnit* pUnit : units)
    {
        // The carried army matches neither branch and is reached through its navy instead.
        if (pUnit->IsNavy())
            pReadNavy = pUnit->AsNavy();
        else if (!pUnit->AsArmy()->IsTransported())
            pReadAshore = pUnit->AsArmy();
    }
    ASSERT_NE(nullptr, pReadNavy);
    ASSERT_NE(nullptr, pReadAshore);
    EXPECT_EQ(CString("Ashore"), pReadAshore->GetName());
    EXPECT_EQ(&Province(2), pReadAshore->GetLocation());
    // The raw strengths of the two regiments added up, 1000 + 600.
    EXPECT_EQ(CFixedPoint::FromRaw(1600), pReadAshore->GetStrength());
    ASSERT_EQ(1, pReadNavy->GetTransportedArmies().GetCount());
    CArmy* pReadCarried = pReadNavy->GetTransportedArmies().GetHead()->GetValue();
    EXPECT_EQ(pReadNavy, pReadCarried->GetTransport());
    EXPECT_EQ(CString("Marines"), pReadCarried->GetName());
    EXPECT_TRUE(pReadCarried->IsRetreating());
    EXPECT_EQ(&Province(1), pReadCarried->GetLocation());
    EXPECT_NE(nullptr, units.Find(pReadCarried));
    EXPECT_EQ(pReadCarried, FindIdObject(CId(4712, iCarriedId)));
    EXPECT_EQ(3, pReadNavy->GetMonthsAtSea());
    EXPECT_EQ(2, pReadNavy->GetNumTransports());

    // Comparing the whole text also catches written values that the checks above do not look at.
    EXPECT_EQ(sFirst, Save("units2"));
}

TEST_F(UnitsInSave, AUnitTheGameRaisesAfterALoadIsNumberedAsInTheGameThatWasSaved)
{
    CUnitType* pFoot = AddCategoryType("foot", 1, "infantry");
    CUnit* pFirst = Country("SWE").RaiseUnitOfOne(*pFoot, Province(1));
    Country("SWE").RaiseUnitOfOne(*pFoot, Province(2));
    // The lowest numbers are free again, but the game goes on above the highest.
    GetGameState().DeleteUnit(pFirst);
    // Saved before the next unit is raised, so the running game and the loaded one both raise it
    // from the same state.
    Save("raised");
    const CUnit* pNext = Country("SWE").RaiseUnitOfOne(*pFoot, Province(1));
    // Both ids are copied by value, because the load comes before they are compared.
    const CId army = pNext->GetId();
    const CId regiment = pNext->GetSubUnit(0)->GetId();

    ASSERT_TRUE(GetGameState().LoadGame("raised"));
    const CUnit* pLoaded = Country("SWE").RaiseUnitOfOne(*pFoot, Province(1));
    EXPECT_EQ(army, pLoaded->GetId());
    EXPECT_EQ(regiment, pLoaded->GetSubUnit(0)->GetId());
}

TEST_F(UnitsInSave, UnitsWithoutAPlaceOrWithATakenIdAreDroppedAsDataErrors)
{
    CArmy* pHolder = RaiseUnit<CArmy>("SWE", 1, {1000});
    const CId held = pHolder->GetId();
    const std::string sHeld = "id = { id = " + std::to_string(held.GetNumber()) + " idtype = " + std::to_string(held.GetType()) + " }";
    struct SCase
    {
        std::string _sBlock;
        // The holder of the taken id is included: 1 means the unit read was dropped, 2 that it
        // stayed.
        int _iUnitsAfter;           // SWE's units
        int _iSubUnitsOfRead;       // of the unit read, when it stays
    };
    const SCase aCases[] = {
        {"army = { id = { id = 70 idtype = 4712 } name = \"Nowhere\" location = 99 regiment = { name = \"R\" } }", 1, 0},
        {"army = { id = { id = 71 idtype = 4712 } name = \"Unplaced\" }", 1, 0},
        {"army = { " + sHeld + " name = \"Twin\" location = 2 }", 1, 0},
        {"navy = { id = { id = 72 idtype = 4712 } name = \"Lost Fleet\" location = 0 "
         "army = { id = { id = 73 idtype = 4712 } name = \"Aboard\" location = 0 } }", 1, 0},
        {"army = { id = { id = 74 idtype = 4712 } name = \"Kept\" location = 2 regiment = { " + sHeld
             + " name = \"Twin\" } regiment = { name = \"Own\" } }", 2, 1},
    };
    for (const SCase& c : aCases)
    {
        // Cleared for each case, so a "dropped" line left by the previous one cannot satisfy the
        // check.
        _pLog->Clear();
        CTextSource source(c._sBlock);
        Country("SWE").Read(*source);
        EXPECT_EQ(c._iUnitsAfter, Country("SWE").GetUnits().GetCount()) << c._sBlock;
        EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("dropped")) << c._sBlock;
        // The id keeps naming the object that held it.
        EXPECT_EQ(pHolder, FindIdObject(held)) << c._sBlock;
        EXPECT_EQ(1, Province(1).GetUnits().GetCount()) << c._sBlock;
        // Without the holder, which stands in province 1: 2 - 1 = 1 for "Kept", and 0 for a
        // dropped unit, even "Twin", whose location is valid.
        EXPECT_EQ(c._iUnitsAfter - 1, Province(2).GetUnits().GetCount()) << c._sBlock;
        if (c._iUnitsAfter > 1)
        {
            CUnit* pRead = Country("SWE").GetUnits().GetTail()->GetValue();
            // "Kept" loses the regiment with the taken id and keeps "Own", so one of two remains.
            EXPECT_EQ(c._iSubUnitsOfRead, pRead->GetNumSubUnits());
            // The next case again has to start with the holder as the only unit.
            GetGameState().DeleteUnit(pRead);
        }
    }
    // The army aboard the dropped navy must go with it and leave no id registered.
    EXPECT_EQ(nullptr, FindIdObject(CId(4712, 73)));
    EXPECT_EQ(nullptr, FindIdObject(CId(4712, 70)));
}
