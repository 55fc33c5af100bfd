// Native uprisings: a province's natives become an army of "NAT" with one regiment per ten
// natives, and the monthly test draws once for every colonised province that has natives.
#include "smallworld.h"

#include "foundation/random.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullgameidler.h"
#include "military/army.h"
#include "military/regiment.h"

namespace
{
    class NativeUprisings : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            _pWarriors = MakeNativeWorld();
        }

        void TearDown() override
        {
            ReleaseMessageTypeDatabase();
            CSmallWorldTest::TearDown();
        }

        // The regiment strengths of the natives' only army, in order; empty without one.
        static std::vector<std::int32_t> Regiments()
        {
            std::vector<std::int32_t> aiRaw;
            CList<CUnit*>& units = Country("NAT").GetUnits();
            if (units.GetCount() != 1)
                return aiRaw;
            for (const CSubUnit* pRegiment : units.GetHead()->GetValue()->GetSubUnits())
                aiRaw.push_back(pRegiment->GetStrength().GetRaw());
            return aiRaw;
        }

        static int DrawsSince(std::uint32_t iBefore) { return static_cast<int>(GetRandomCallCount() - iBefore); }

        CUnitType* _pWarriors = nullptr;   // the natives' unit type
    };
}

TEST_F(NativeUprisings, TheNativeSizeDecidesTheRegiments)
{
    const struct { int iSize; std::vector<std::int32_t> aiRegiments; } aCases[] = {
        {10, {1000}},
        {15, {1000, 500}},
        {45, {1000, 1000, 1000, 1000, 500}},
        {0, {100}},     // from a caller that does not test the size: the minimum strength
        {1, {100}},
    };
    for (const auto& item : aCases)
    {
        LoadCountries("SWE = { }\nNAT = { }\n");
        Province(1).SetNativeSize(CFixedPoint(item.iSize), false);
        GetGameState().NativeUprising(&Province(1), false);
        EXPECT_EQ(item.aiRegiments, Regiments()) << item.iSize;
        EXPECT_EQ(CFixedPoint(0), Province(1).GetNativeSize());
    }
}

TEST_F(NativeUprisings, TheArmyStandsInTheProvinceAndEverythingIsNamedRegisteredAndTyped)
{
    CPersonIds::SetRebel(7);
    Province(2).SetNativeSize(CFixedPoint(20), false);
    GetGameState().NativeUprising(&Province(2), false);
    ASSERT_EQ(1, Country("NAT").GetUnits().GetCount());
    CUnit* pArmy = Country("NAT").GetUnits().GetHead()->GetValue();
    EXPECT_TRUE(pArmy->IsArmy());
    EXPECT_EQ(Tag("NAT"), pArmy->GetOwnerTag());
    EXPECT_EQ(&Province(2), pArmy->GetLocation());
    EXPECT_NE(nullptr, Province(2).GetUnits().Find(pArmy));
    // The army takes the first id, its regiments the next ones.
    EXPECT_EQ(CId(40, 7), pArmy->GetId());
    EXPECT_EQ(pArmy, AsUnit(FindIdObject(CId(40, 7))));
    EXPECT_EQ(10, CPersonIds::GetRebel());
    EXPECT_EQ(CString("NATIVE_UPRISING"), pArmy->GetName());
    ASSERT_EQ(2, pArmy->GetNumSubUnits());
    for (int i = 0; i < 2; ++i)
    {
        const CSubUnit* pRegiment = pArmy->GetSubUnit(i);
        EXPECT_TRUE(pRegiment->IsRegiment());
        EXPECT_EQ(CId(40, static_cast<std::uint32_t>(8 + i)), pRegiment->GetId());
        EXPECT_EQ(_pWarriors, pRegiment->GetUnitType());
        EXPECT_EQ(&Province(2), pRegiment->GetHome());
        EXPECT_EQ(Tag("NAT"), pRegiment->GetOwner());
        EXPECT_EQ(Province(2).GetName() + " NATIVE_REG_NAME", pRegiment->GetName());
    }
}

TEST_F(NativeUprisings, NothingHappensWithoutTheNativesCountryOrWithoutAUnitType)
{
    LoadCountries("SWE = { }\n");
    Province(1).SetNativeSize(CFixedPoint(30), false);
    GetGameState().NativeUprising(&Province(1), true);
    EXPECT_EQ(CFixedPoint(30), Province(1).GetNativeSize());
    EXPECT_EQ(1, CPersonIds::GetRebel());

    // Province 4 has the null native type, whose unit type is the null type.
    LoadCountries("SWE = { }\nNAT = { }\n");
    Province(4).SetNativeSize(CFixedPoint(30), false);
    GetGameState().NativeUprising(&Province(4), true);
    EXPECT_EQ(CFixedPoint(30), Province(4).GetNativeSize());
    EXPECT_TRUE(Country("NAT").GetUnits().IsEmpty());
    EXPECT_TRUE(Province(4).GetUnits().IsEmpty());
}

TEST_F(NativeUprisings, TheMonthlyTestDrawsOncePerOwnedProvinceWithNativesAlsoAtNoChance)
{
    // 1: owned natives with no chance at all (c = -1); 2: owned, no natives; 3: natives, no
    // owner; 4: owned natives of a type without a unit type, chance 25.
    Province(1).SetOwner(Tag("SWE"), CDate(), false, true);
    Province(1).SetNativeSize(CFixedPoint(10), false);
    Province(1).SetNativeHostileness(2, false);
    Province(1).SetNativeFerocity(1, false);
    Province(2).SetOwner(Tag("SWE"), CDate(), false, true);
    Province(3).SetNativeSize(CFixedPoint(10), false);
    Province(3).SetNativeHostileness(20, false);
    Province(3).SetNativeFerocity(20, false);
    Province(4).SetOwner(Tag("SWE"), CDate(), false, true);
    Province(4).SetNativeSize(CFixedPoint(10), false);
    Province(4).SetNativeHostileness(8, false);
    Province(4).SetNativeFerocity(3, false);
    const std::uint32_t iBefore = GetRandomCallCount();
    GetGameState().CheckNativeUprisings();
    EXPECT_EQ(2, DrawsSince(iBefore));
    EXPECT_TRUE(Country("NAT").GetUnits().IsEmpty());
    EXPECT_EQ(CFixedPoint(10), Province(1).GetNativeSize());
    EXPECT_EQ(CFixedPoint(10), Province(3).GetNativeSize());
}

TEST_F(NativeUprisings, ASureChanceRisesAndAHugeFerocityDoesNotTurnTheChanceNegative)
{
    // c = (8 + 45) ^ 2 = 2809 > every roll; 100000 squared would overflow 32 bits.
    const struct { int iHostileness; int iFerocity; } aCases[] = {{20, 45}, {4, 100000}};
    for (const auto& item : aCases)
    {
        LoadCountries("SWE = { }\nNAT = { }\n");
        Province(2).SetOwner(Tag("SWE"), CDate(), false, true);
        Province(2).SetNativeSize(CFixedPoint(10), false);
        Province(2).SetNativeHostileness(item.iHostileness, false);
        Province(2).SetNativeFerocity(item.iFerocity, false);
        GetGameState().CheckNativeUprisings();
        EXPECT_EQ(std::vector<std::int32_t>({1000}), Regiments()) << item.iFerocity;
        EXPECT_EQ(CFixedPoint(0), Province(2).GetNativeSize());
    }
}

TEST_F(NativeUprisings, OnlyTheLocalPlayerWhoControlsTheProvinceHearsOfIt)
{
    CNullGameIdler screen;
    GetGameState().SetScreen(&screen);
    std::unique_ptr<CPersistentReader> pTypes = Reader("types.txt", "NATIVERISING = { }\n");
    GetMessageTypeDatabase()->Load(*pTypes);
    GetMessageTypeDatabase()->Enable();
    const struct { const char* pPlayer; bool bWithMessage; bool bHeard; } aCases[] = {
        {"SWE", true, true}, {"SWE", false, false}, {"NAT", true, false}, {"---", true, false}};
    for (const auto& item : aCases)
    {
        _pLog->Clear();
        GetGameState().SetPlayerTag(Tag(item.pPlayer));
        Province(3).SetOwner(Tag("SWE"), CDate(), false, true);
        // A settled colony: the natives, finding it undefended, damage it and it stays
        // Sweden's, so its controller is still the one who hears of the rising.
        Province(3).SetCitySize(CFixedPoint(5000), false, false);
        Province(3).SetNativeSize(CFixedPoint(10), false);
        GetGameState().NativeUprising(&Province(3), item.bWithMessage);
        EXPECT_EQ(item.bHeard, Logged(_LOG_GAME_).find("NATIVERISING_LOG") != std::string::npos)
            << item.pPlayer << " " << item.bWithMessage << ": " << Logged(_LOG_GAME_);
    }
    GetGameState().SetScreen(nullptr);
}
