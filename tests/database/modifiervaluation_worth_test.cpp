/*
 * Checks the worth that the AI valuation gives to a modifier holder, for a country and for a
 * province. Stub countries and provinces supply the inputs, so that the expected numbers can be
 * worked out by hand. Each test sets a holder to zero, sets one entry, asks for the value and,
 * where a condition matters, changes the stub and asks again. Most expectations are raw
 * thousandths.
 */
#include "db2testsupport.h"

#include "database/modifierholder.h"
#include "database/modifiervaluation.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "database/valuationcountry.h"
#include "database/valuationprovince.h"

namespace
{
    // The fields are public so that a test can change one input between two valuations. The
    // weights start at 1 and so do not scale a result; of the four owned provinces, two have the
    // religion asked about.
    class CTestCountry : public CValuationCountry
    {
    public:
        CFixedPoint GetLandWeight() const override { return _fLand; }
        CFixedPoint GetNavalWeight() const override { return _fNaval; }
        CFixedPoint GetTradeWeight() const override { return _fTrade; }
        CFixedPoint GetProductionWeight() const override { return _fProduction; }
        CFixedPoint GetColonialWeight() const override { return _fColonial; }
        CFixedPoint GetInflation() const override { return _fInflation; }
        CFixedPoint GetTradeEfficiency() const override { return _fTradeEfficiency; }
        int GetConnectedPortCount() const override { return _iPorts; }
        int GetCityCount() const override { return _iCities; }
        int GetOwnedProvinceCount() const override { return _iOwned; }
        // Gives the same number whichever religion is passed in.
        int GetProvinceCountOfReligion(const CReligion*) const override { return _iOfReligion; }
        int GetCardinalCount() const override { return _iCardinals; }
        const CReligion* GetCapitalReligion() const override { return _pCapitalReligion; }

        CFixedPoint _fLand = CFixedPoint(1), _fNaval = CFixedPoint(1), _fTrade = CFixedPoint(1);
        CFixedPoint _fProduction = CFixedPoint(1), _fColonial = CFixedPoint(1), _fInflation = CFixedPoint(0);
        CFixedPoint _fTradeEfficiency = CFixedPoint(1);
        int _iPorts = 1, _iCities = 4, _iOwned = 4, _iOfReligion = 2, _iCardinals = 0;
        const CReligion* _pCapitalReligion = nullptr;
    };

    // Base tax 3 and strategic value 7 are fixed. The owner is kept as a pointer, so later changes
    // to the country reach the province's valuation.
    class CTestProvince : public CValuationProvince
    {
    public:
        explicit CTestProvince(const CValuationCountry* pOwner) : _pOwner(pOwner) {}
        CFixedPoint GetBaseTax() const override { return CFixedPoint(3); }
        int GetStrategicValue() const override { return 7; }
        const CValuationCountry* GetOwner() const override { return _pOwner; }
        const CValuationCountry* _pOwner;
    };

    class ModifierValuationWorth : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            // One empty table is enough to create the land investment and cost kinds that the
            // tests look up through table 0.
            ScriptTest::CMemoryReader reader("tables = { land = { technology = { } } }\n", false, "technology.txt");
            GetTechnologyDatabase()->Load(reader.Get());
        }

        // Leaves the entry a test sets afterwards as the single contribution; for a loaded
        // religion it also wipes what the script gave.
        static void Zero(CModifierHolder& holder)
        {
            for (int i = 0; i < holder.GetEntryCount(); ++i)
                holder.SetModifier(i, CFixedPoint(0));
        }

        CTestCountry _country;
    };
}

TEST_F(ModifierValuationWorth, SingleEntries)
{
    CTestProvince province(&_country);
    const CTechnologyTable* pLand = GetTechnologyDatabase()->GetTable(0);
    // Each row sets one entry and expects entry x weight. For kind 1 the weight is -1 for a
    // country and -5 for a province, so 1.0 gives -1000 and -5000 raw. Kind 72 weighs 50 for a
    // country (0.010 gives 0.5) and nothing for a province. The land cost modifier weighs -20, so
    // a reduction of 0.1 is worth +2 to the country.
    const struct
    {
        int _iKind;
        std::int32_t _iRaw;
        std::int32_t _iCountryRaw;
        std::int32_t _iProvinceRaw;  // the strategic value 7 of kind 65 included
    } aCases[] = {
        {1, 1000, -1000, -5000 + 7000},
        {72, 10, 500, 7000},
        {pLand->GetCostModifierKind(), -100, 2000, -100 + 7000},
        {pLand->GetInvestmentModifierKind(), 1000, 20000, 1000 + 7000},
        {6, 100, 2500, 6000 + 7000},
        {68, 3, 1, 7000},
    };
    for (const auto& testCase : aCases)
    {
        CModifierHolder holder;
        Zero(holder);
        holder.SetModifier(testCase._iKind, CFixedPoint::FromRaw(testCase._iRaw));
        EXPECT_EQ(testCase._iCountryRaw, CModifierValuation::GetAiValue(holder, _country).GetRaw()) << testCase._iKind;
        EXPECT_EQ(testCase._iProvinceRaw, CModifierValuation::GetAiProvinceValue(holder, province).GetRaw())
            << testCase._iKind;
    }
}

TEST_F(ModifierValuationWorth, AllZeroGivesZeroForACountryAndTheStrategicValueForAProvince)
{
    CModifierHolder holder;
    Zero(holder);
    CTestProvince province(&_country);
    EXPECT_EQ(CFixedPoint(0), CModifierValuation::GetAiValue(holder, _country));
    // The strategic value is added even when no entry contributes.
    EXPECT_EQ(CFixedPoint(7), CModifierValuation::GetAiProvinceValue(holder, province));
}

TEST_F(ModifierValuationWorth, PortConditionsAndColonists)
{
    CTestProvince province(&_country);
    CModifierHolder holder;
    Zero(holder);
    // Kind 39 is the naval force limit. At 2 x 0.01 it adds raw 20 to the strategic 7000.
    holder.SetModifier(39, CFixedPoint(2));
    _country._iPorts = 1;
    _country._iCities = 4;
    // 1 port is fewer than 4 / 2: the naval force limit is worth a hundredth.
    EXPECT_EQ(CFixedPoint::FromRaw(20 + 7000), CModifierValuation::GetAiProvinceValue(holder, province));
    // 2 ports are no longer fewer than 4 / 2, so the entry counts in full: exactly half is enough.
    _country._iPorts = 2;
    EXPECT_EQ(CFixedPoint(2 + 7), CModifierValuation::GetAiProvinceValue(holder, province));
    Zero(holder);
    holder.SetModifier(14, CFixedPoint(1));
    EXPECT_EQ(CFixedPoint(1), CModifierValuation::GetAiValue(holder, _country));
    // Without a connected port, colonists are worth nothing to the country; with two, the same
    // entry was worth 1.
    _country._iPorts = 0;
    EXPECT_EQ(CFixedPoint(0), CModifierValuation::GetAiValue(holder, _country));
}

TEST_F(ModifierValuationWorth, AReligionWeighsItsShareCardinalsAndCapital)
{
    ScriptTest::CMemoryReader reader("g = { pope = { papacy = yes prestige = 0.02 } }\n", false, "religion.txt");
    GetReligionDatabase()->Load(reader.Get());
    CReligion* pPope = GetReligionDatabase()->Find("pope");
    // Removes the loaded prestige, so that the entry set next is the sole one. Kind 72 weighs 50,
    // and 0.020 x 50 gives the 1.0 used below.
    Zero(*pPope);
    pPope->SetModifier(72, CFixedPoint::FromRaw(20));
    // 1.0 x (0.05 + 2 / 4) = 0.55, + 10 x 3 cardinals, x 2 for the capital.
    _country._iCardinals = 3;
    EXPECT_EQ(CFixedPoint::FromRaw(30550), pPope->GetAiValue(_country));
    _country._pCapitalReligion = pPope;
    // The doubling takes in the cardinals as well: 2 x (0.55 + 30) = 61.1.
    EXPECT_EQ(CFixedPoint::FromRaw(61100), pPope->GetAiValue(_country));
}
