// The country's navy size: the strength of its ships of the naval categories, over all its
// units; regiments and ships without a naval type do not count.
#include "gamestate/smallworld.h"

#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <functional>
#include <memory>

namespace
{
    // Fixture that makes unit types from text and hands finished units to a country. It keeps
    // ownership of the types, while units raised here are given to the country.
    class CountryNavySize : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeNativeWorld();
        }

        // Reads a one-line text such as "type = big_ship", so the category is set by the type's
        // own reader. The second constructor argument is 10 plus the number of types made so far
        // (galleon 10, cog 11), which keeps it distinct only while each new type is also added to
        // _apTypes.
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
                // The cast gives both branches one type; CRegiment* and CShip* alone have no
                // common type for the conditional.
                CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
                // Type and strength are set before the sub-unit joins, so AddSubUnit has to take
                // in a sub-unit that already counts. Changes made after joining are covered by the
                // cases of the second test.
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
    // The infantry adds 1000 raw to the country's units, yet the navy size must stay at 1000 + 500
    // = 1500.
    Raise<CArmy>({{pPikes, 1000}});
    EXPECT_EQ(CFixedPoint::FromRaw(1500), Country("SWE").GetNavySize());
    // The unit takes its country's tag.
    EXPECT_EQ(Tag("SWE"), pNavy->GetOwnerTag());

    Raise<CNavy>({{pGalleon, 250}});
    EXPECT_EQ(CFixedPoint::FromRaw(1750), Country("SWE").GetNavySize());
    EXPECT_EQ(CFixedPoint(0), Country("NAT").GetNavySize());
}

// The sizes are summed from each unit's kept sums: after every change of a subunit's strength
// or type, of a unit's subunits and of the country's units they are the plain walk's.
TEST_F(CountryNavySize, SizesAreThePlainWalksAfterEveryChange)
{
    CUnitType* pGalleon = Type("galleon", "big_ship");
    CUnitType* pCog = Type("cog", "transport");
    CUnitType* pPikes = Type("pikes", "infantry");
    CUnitType* pGuns = Type("guns", "artillery");
    CCountry& swe = Country("SWE");
    CNavy* pNavy = Raise<CNavy>({{pGalleon, 1000}, {pCog, 500}});
    CArmy* pArmy = Raise<CArmy>({{pPikes, 1000}, {pGuns, 300}});
    CArmy* pSecond = Raise<CArmy>({{pPikes, 200}});
    CRegiment* pLoose = new CRegiment();
    pLoose->SetUnitType(pGuns);
    std::unique_ptr<CArmy> pGone;
    // Recomputes one category from the sub-units on each call and keeps nothing, so it cannot
    // share a stale sum with the country. It reads the type of each sub-unit without a null check,
    // which is why pLoose gets its type before it joins.
    const auto Plain = [&swe](int iCategory) {
        CFixedPoint fSum(0);
        for (const CUnit* pUnit : swe.GetUnits())
        {
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                if (pSubUnit->GetUnitType()->GetCategory() == iCategory)
                    fSum += pSubUnit->GetStrength();
            }
        }
        return fSum;
    };
    // The cases run in order and each starts from the state the one before left. The navy size
    // goes 1500, then 900 once the first ship drops to 400, and stays 900 when the cog becomes a
    // galleon; the last case adds 900 for 1800.
    const struct
    {
        const char* _pChange;
        std::function<void()> _change;
    } aCases[] = {
        {"as raised", [] {}},
        {"a ship weakened", [&] { pNavy->GetSubUnit(0)->SetStrength(CFixedPoint::FromRaw(400)); }},
        {"a regiment weakened", [&] { pArmy->GetSubUnit(1)->SetStrength(CFixedPoint::FromRaw(50)); }},
        {"a regiment retyped", [&] { pArmy->GetSubUnit(0)->SetUnitType(pGuns); }},
        {"a ship retyped", [&] { pNavy->GetSubUnit(1)->SetUnitType(pGalleon); }},
        {"a regiment joins", [&] { pSecond->AddSubUnit(pLoose); }},
        {"it leaves again", [&] { pSecond->RemoveSubUnit(pLoose); }},
        {"it joins and is weakened", [&] {
             pArmy->AddSubUnit(pLoose);
             pLoose->SetStrength(CFixedPoint::FromRaw(700));
         }},
        {"an army leaves the country", [&] {
             // The army leaves the country's list before pGone takes it, so the list holds no
             // pointer to it when pGone deletes it.
             swe.RemoveUnit(pSecond);
             pGone.reset(pSecond);
         }},
        {"a new navy", [&] { Raise<CNavy>({{pCog, 900}}); }},
    };
    for (const auto& c : aCases)
    {
        c._change();
        CFixedPoint fNavy(0);
        CFixedPoint fArmy(0);
        // With a category beyond the known ones at either end.
        for (int i = -1; i <= CUnitType::_TYPE_COUNT_; ++i)
        {
            // Despite its name GetUnitCount is compared with a sum of strengths, not a number of
            // units. For -1 and _TYPE_COUNT_ no sub-unit matches, so both sides must be zero.
            EXPECT_EQ(swe.GetUnitCount(i), Plain(i)) << c._pChange << ", category " << i;
            // Categories from 0 to _TYPE_ARTILLERY_ count as land and the later ones as naval, so
            // this split depends on the order of the category constants.
            if (i >= 0 && i < CUnitType::_TYPE_COUNT_)
                (i <= CUnitType::_TYPE_ARTILLERY_ ? fArmy : fNavy) += Plain(i);
        }
        EXPECT_EQ(swe.GetNavySize(), fNavy) << c._pChange;
        EXPECT_EQ(swe.GetArmySize(), fArmy) << c._pChange;
    }
}
