// The recruitment order: its fields travel whole; its ids are two unused run-time ids (of the
// client's own range when a client sends it); the pirates and the natives pass every other
// test; an ordinary order needs a unit type and a province whose owner affords the unit and
// may recruit the type there, or a company on offer; carried out, it raises the regiment
// over its days or stands the hired company in the province at once.
#include "gamestate/smallworld.h"

#include "command/buildunitcommand.h"
#include "country/country.h"
#include "country/mercenarypool.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "military/army.h"
#include "province/militaryconstruction.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"

namespace
{
    class BuildUnit : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            _pType = AddUnitType("western_medieval_infantry", 1);
        }

        // Sweden owns province 2 with a core, fields the type, and has the men and the money.
        CCountry& MakeRecruiter()
        {
            Give(2, "SWE");
            Province(2).AddCore(Tag("SWE"), false);
            CCountry& sweden = Country("SWE");
            sweden.SetUnitType(CUnitType::_TYPE_INFANTRY_, _pType);
            sweden.SetManpower(CFixedPoint(5));
            sweden.AddToTreasury(CFixedPoint(1000));
            return sweden;
        }

        CUnitType* _pType = nullptr;
    };
}

TEST_F(BuildUnit, FieldsTravelWholeAndANonPositiveMercenaryIsRecruitment)
{
    CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4712, 7), CId(4712, 8), 0);
    EXPECT_EQ(-1, command.GetMercenary());
    std::unique_ptr<CCommand> pRead = RoundTrip(command);
    ASSERT_NE(nullptr, pRead);
    auto& read = static_cast<CBuildUnitCommand&>(*pRead);
    EXPECT_EQ(Tag("SWE"), read.GetCountry());
    EXPECT_EQ(_pType, read.GetUnitType());
    EXPECT_EQ(2, read.GetProvince());
    EXPECT_EQ(CId(4712, 7), read.GetRegimentId());
    EXPECT_EQ(CId(4712, 8), read.GetUnitId());
    EXPECT_EQ(-1, read.GetMercenary());
    EXPECT_EQ(5, CBuildUnitCommand(Tag("SWE"), _pType, 2, CId(), CId(), 5).GetMercenary());

    const std::string sText = TextOf(command);
    EXPECT_LT(sText.find("identity="), sText.find("country=\"SWE\"")) << sText;
    EXPECT_LT(sText.find("country="), sText.find("unit=\"western_medieval_infantry\"")) << sText;
    EXPECT_LT(sText.find("regiment="), sText.find("mercenary=-1")) << sText;
}

TEST_F(BuildUnit, ValidityFollowsTheIdsTheCountryTheTypeAndTheProvincesOwner)
{
    MakeRecruiter();
    const CId unit(4712, 500);
    const CId regiment(4712, 501);
    CArmy holder;
    holder.Register(CId(4712, 502), CString());
    const struct { const char* pCountry; bool bType; std::int32_t iProvince; CId idUnit; CId idRegiment; bool bValid; } aCases[] = {
        {"PIR", false, -1, unit, regiment, true},   // the pseudo-countries pass every other test
        {"NAT", false, 99, unit, regiment, true},
        {"SWE", true, 2, unit, regiment, true},
        {"SWE", false, 2, unit, regiment, false},   // no unit type
        {"SWE", true, -1, unit, regiment, false},
        {"SWE", true, 1, unit, regiment, false},    // nobody owns the province
        {"SWE", true, 4, unit, regiment, false},    // no such province
        {"DAN", true, -7, unit, regiment, false},
        // The ids: two different run-time ids that no object holds, for everybody.
        {"PIR", false, -1, CId(), CId(), false},
        {"SWE", true, 2, unit, unit, false},
        {"SWE", true, 2, CId(43, 500), regiment, false},
        {"PIR", false, -1, unit, CId(4712, 502), false},
        {"SWE", true, 2, CId(4712, 502), regiment, false},
    };
    for (const auto& item : aCases)
    {
        CBuildUnitCommand command(Tag(item.pCountry), item.bType ? _pType : nullptr, item.iProvince, item.idRegiment,
                                  item.idUnit, 0);
        EXPECT_EQ(item.bValid, command.IsValid()) << item.pCountry << " " << item.iProvince << " " << item.idUnit.GetNumber();
    }
}

TEST_F(BuildUnit, TheOwnerMustAffordTheUnitAndMayRecruitTheTypeThere)
{
    CCountry& sweden = MakeRecruiter();
    const CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4712, 511), CId(4712, 510), 0);
    EXPECT_TRUE(CBuildUnitCommand(command).IsValid());
    // The province's owner is asked, whoever sends the order.
    EXPECT_TRUE(CBuildUnitCommand(Tag("DAN"), _pType, 2, CId(4712, 511), CId(4712, 510), 0).IsValid());
    sweden.AddToTreasury(sweden.GetUnitCost(0, false) - sweden.GetTreasury() - CFixedPoint::FromRaw(1));
    EXPECT_FALSE(CBuildUnitCommand(command).IsValid());
    sweden.AddToTreasury(CFixedPoint(1000));
    sweden.SetManpower(CFixedPoint::FromRaw(999));
    EXPECT_FALSE(CBuildUnitCommand(command).IsValid());
    sweden.SetManpower(CFixedPoint(5));
    Province(2).RemoveCore(Tag("SWE"), false);                // no core: not a type it may raise here
    EXPECT_FALSE(CBuildUnitCommand(command).IsValid());
    Province(2).AddCore(Tag("SWE"), false);
    CBuildUnitCommand(command).Execute();                     // one recruitment at a time
    EXPECT_FALSE(CBuildUnitCommand(Tag("SWE"), _pType, 2, CId(4712, 513), CId(4712, 512), 0).IsValid());
    // A hire needs a company on offer.
    EXPECT_FALSE(CBuildUnitCommand(Tag("SWE"), _pType, 2, CId(4712, 515), CId(4712, 514), 3).IsValid());
}

TEST_F(BuildUnit, AClientMaySendOnlyIdsOfItsOwnRange)
{
    const CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4715, 1), CId(4715, 2), 0);
    EXPECT_TRUE(command.MayComeFrom(3));
    EXPECT_FALSE(command.MayComeFrom(4));
    EXPECT_FALSE(CBuildUnitCommand(Tag("SWE"), _pType, 2, CId(4715, 1), CId(4716, 2), 0).MayComeFrom(3));
}

TEST_F(BuildUnit, ARegimentIsBuiltOverItsDaysFromTheOrder)
{
    CCountry& sweden = MakeRecruiter();
    const CFixedPoint fTreasury = sweden.GetTreasury();
    const CFixedPoint fCost = sweden.GetUnitCost(0, false);
    const int iDays = sweden.GetUnitBuildTime(0, Province(2));
    CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4712, 521), CId(4712, 520), -1);
    ASSERT_TRUE(command.IsValid());
    command.Execute();
    // One regiment's manpower; the maximum below 1 counts as 1 for the war exhaustion.
    EXPECT_EQ(CFixedPoint(4), sweden.GetManpower());
    EXPECT_EQ(CFixedPoint(1), sweden.GetWarExhaustion());
    EXPECT_EQ(fTreasury - fCost, sweden.GetTreasury());
    ASSERT_EQ(1, Province(2).GetConstructions().GetCount());
    const auto* pWork = dynamic_cast<const CMilitaryConstruction*>(Province(2).GetConstructions().GetHead()->GetValue());
    ASSERT_NE(nullptr, pWork);
    CDate end = GetGameState().GetDate();
    end.AddDays(iDays);
    EXPECT_EQ(end, pWork->GetEndDate());
    for (int i = 0; i < iDays; ++i)
    {
        EXPECT_TRUE(sweden.GetUnits().IsEmpty()) << i;
        CDate date = GetGameState().GetDate();
        date.AddDays(1);
        GetGameState().SetDate(date);
        Province(2).DailyUpdate();
    }
    ASSERT_EQ(1, sweden.GetUnits().GetCount());
    EXPECT_EQ(FindIdObject(CId(4712, 520)), sweden.GetUnits().GetHead()->GetValue());
    EXPECT_NE(nullptr, FindIdObject(CId(4712, 521)));
}

TEST_F(BuildUnit, AHiredCompanyStandsInTheProvinceAtOnceAndLeavesThePool)
{
    CCountry& sweden = MakeRecruiter();
    LoadTechnologyGroups("western = 1.0");
    sweden.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
    GetMercenaryPool().Clear();
    Reader("pool.txt", "technology_group = \"western\"\nprovinces = { 3 3 }\n")->ReadObject(GetMercenaryPool());
    const int iGroup = GetTechnologyDatabase()->FindGroup("western")->GetId();
    ASSERT_EQ(2, GetMercenaryPool().GetCount(iGroup));
    const CFixedPoint fTreasury = sweden.GetTreasury();
    const CFixedPoint fCost = sweden.GetUnitCost(0, true);
    CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4712, 531), CId(4712, 530), 3);
    ASSERT_TRUE(command.IsValid());
    command.Execute();
    EXPECT_TRUE(Province(2).GetConstructions().IsEmpty());
    ASSERT_EQ(1, sweden.GetUnits().GetCount());
    const CUnit* pUnit = sweden.GetUnits().GetHead()->GetValue();
    EXPECT_EQ(&Province(2), pUnit->GetLocation());
    ASSERT_EQ(1, pUnit->GetSubUnits().GetCount());
    EXPECT_TRUE(pUnit->GetSubUnits().GetHead()->GetValue()->IsMercenary());
    EXPECT_EQ(1, GetMercenaryPool().GetCount(iGroup));
    EXPECT_EQ(fTreasury - fCost, sweden.GetTreasury());
    EXPECT_EQ(CFixedPoint(5), sweden.GetManpower());   // a hire takes no manpower
    GetMercenaryPool().Clear();
}

TEST_F(BuildUnit, ATypeNameThatNamesNoTypeReadsAsNoneAndIsDropped)
{
    GetProvinceList()[2]->SetOwner(Tag("SWE"), CDate(), false, true);
    std::unique_ptr<CCommand> pRead =
        ReadText("buildunit={\n country=\"SWE\"\n province=2\n unit=\"no_such_unit\"\n mercenary=-1\n}\n");
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(nullptr, static_cast<CBuildUnitCommand&>(*pRead).GetUnitType());
    EXPECT_FALSE(pRead->IsValid());
}
