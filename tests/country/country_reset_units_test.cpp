// A country's reset deletes its units through the game state: every unit leaves its province
// and the registry, a navy's carried armies go with it, and natives give nothing back to the
// provinces the reset is clearing.
#include "gamestate/smallworld.h"

#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"

namespace
{
    class CountryResetUnits : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeNativeWorld();
        }

        template <typename TUnit>
        TUnit* Raise(const char* pCountry, std::uint32_t iNumber, int iProvince)
        {
            TUnit* pUnit = new TUnit();
            pUnit->Register(CId(4712, iNumber), CString());
            Country(pCountry).AddUnit(pUnit);
            pUnit->PlaceModel(&Province(iProvince));
            CRegiment* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint::FromRaw(500));
            pUnit->AddSubUnit(pRegiment);
            return pUnit;
        }
    };
}

TEST_F(CountryResetUnits, EveryUnitIsDeletedAndNothingGoesBackToTheProvinces)
{
    CNavy* pNavy = Raise<CNavy>("SWE", 1, 4);
    pNavy->LoadArmy(Raise<CArmy>("SWE", 2, 4));
    Raise<CArmy>("SWE", 3, 3);
    Raise<CArmy>("NAT", 4, 1);
    const CFixedPoint fNatives = Province(1).GetNativeSize();

    Country("SWE").Reset();
    Country("NAT").Reset();

    for (const char* pTag : {"SWE", "NAT"})
        EXPECT_TRUE(Country(pTag).GetUnits().IsEmpty()) << pTag;
    for (int iProvince : {1, 3, 4})
        EXPECT_TRUE(Province(iProvince).GetUnits().IsEmpty()) << iProvince;
    for (std::uint32_t iNumber = 1; iNumber <= 4; ++iNumber)
        EXPECT_EQ(nullptr, FindIdObject(CId(4712, iNumber))) << iNumber;
    EXPECT_EQ(fNatives, Province(1).GetNativeSize());
}
