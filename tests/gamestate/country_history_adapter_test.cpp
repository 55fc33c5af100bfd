#include "gamestatefixture.h"

#include "country/country.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "gamestate/countryhistoryadapter.h"

// The country history adapter writes through to the country record: a tag that names nothing
// sets the null object, and a policy the database does not know stays in the adapter.
namespace
{
class CountryHistoryAdapterTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        Release();
        InitModifierKinds();
        SetModifierKindsComplete();
        GetPolicyDatabase()->Load(*Reader("policies.txt", "quality_quantity = { }\n"));
        GetCultureDatabase()->Load(*Reader("cultures.txt", "french = { francien breton }\n"));
    }

    void TearDown() override
    {
        Release();
        CGameStateTest::TearDown();
    }

    static void Release()
    {
        ReleaseCultureDatabase();
        ReleasePolicyDatabase();
        ReleaseNullPolicy();
        FreeModifierKinds();
    }
};
}

TEST_F(CountryHistoryAdapterTest, ValuesGoToTheCountryRecord)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    EXPECT_EQ(CString("FRA"), adapter.GetTag());

    adapter.SetPrimaryCulture("breton");
    EXPECT_EQ(GetCultureDatabase()->Find("breton"), country.GetPrimaryCulture());
    EXPECT_EQ(CString("breton"), adapter.GetPrimaryCulture());
    adapter.SetPrimaryCulture("nonesuch");
    EXPECT_EQ(GetNullCulture(), country.GetPrimaryCulture());

    adapter.SetCapital(16);
    EXPECT_EQ(16, country.GetCapital());

    const CPolicy* pPolicy = GetPolicyDatabase()->Find("quality_quantity");
    ASSERT_NE(nullptr, pPolicy);
    adapter.SetPolicy("quality_quantity", 3);
    EXPECT_EQ(3, country.GetPolicy(pPolicy));
    EXPECT_EQ(3, adapter.GetPolicy("quality_quantity"));
    adapter.SetPolicy("nonesuch", 4);
    EXPECT_EQ(4, adapter.GetPolicy("nonesuch"));
    EXPECT_EQ(3, country.GetPolicy(pPolicy));
}
