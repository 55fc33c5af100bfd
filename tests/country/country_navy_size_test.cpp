// The country's navy size: the strength of its ships of the naval categories, over all its
// units; regiments and ships without a naval type do not count.
#include "gamestate/smallworld.h"

#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

namespace
{
    class CountryNavySize : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeNativeWorld();
        }

        CUnitType* Type(const char* pName, const char* pCategory)
        {
            CUnitType* pType = new CUnitType(pName, 10 + static_cast<int>(_apTypes.size()));
            std::unique_ptr<CPersistentReader> pReader =
                Reader(std::string(pName) + ".txt", std::string("type = ") + pCategory + "\n");
            pType->Read(*pReader);
            _apTypes.emplace_back(pType);
            return pType;
        }

        // A unit of the country with sub-units of these types and strengths (raw).
        template <typename TUnit>
        TUnit* Raise(std::initializer_list<std::pair<CUnitType*, std::int32_t>> aSubUnits)
        {
            TUnit* pUnit = new TUnit();
            Country("SWE").AddUnit(pUnit);
            for (const auto& subUnit : aSubUnits)
            {
                CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
                pSubUnit->SetUnitType(subUnit.first);
                pSubUnit->SetStrength(CFixedPoint::FromRaw(subUnit.second));
                pUnit->AddSubUnit(pSubUnit);
            }
            return pUnit;
        }

        std::vector<std::unique_ptr<CUnitType>> _apTypes;
    };
}

TEST_F(CountryNavySize, CountsTheStrengthOfNavalShipsOnly)
{
    CUnitType* pGalleon = Type("galleon", "big_ship");
    CUnitType* pCog = Type("cog", "transport");
    CUnitType* pPikes = Type("pikes", "infantry");
    ASSERT_TRUE(pGalleon->IsNaval());
    ASSERT_TRUE(pCog->IsNaval());
    ASSERT_FALSE(pPikes->IsNaval());
    EXPECT_EQ(CFixedPoint(0), Country("SWE").GetNavySize());

    CNavy* pNavy = Raise<CNavy>({{pGalleon, 1000}, {pCog, 500}});
    Raise<CArmy>({{pPikes, 1000}});
    EXPECT_EQ(CFixedPoint::FromRaw(1500), Country("SWE").GetNavySize());
    // The unit takes its country's tag.
    EXPECT_EQ(Tag("SWE"), pNavy->GetOwnerTag());

    Raise<CNavy>({{pGalleon, 250}});
    EXPECT_EQ(CFixedPoint::FromRaw(1750), Country("SWE").GetNavySize());
    EXPECT_EQ(CFixedPoint(0), Country("NAT").GetNavySize());
}
