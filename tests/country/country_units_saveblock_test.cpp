// The country's armies and navies in its save block: an army aboard a navy is saved inside the
// navy's block only, and reading the block gives every unit back to the country, the carried
// army aboard again.
#include "bundledworld.h"

#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "military/army.h"
#include "military/navy.h"
#include "province/province.h"

namespace
{
    class CountryUnits : public CBundledWorldTest
    {
    protected:
        void SetUp() override
        {
            CBundledWorldTest::SetUp();
            InitIds(0, 0);
            // A saved unit stands somewhere: one that names no province is dropped.
            CreateProvinceList(3);
        }

        void TearDown() override
        {
            DeleteUnitsOf(Sweden());
            ReleaseProvinceList();
            ShutdownIds();
            CBundledWorldTest::TearDown();
        }

        CCountry& Sweden() { return Country(GetCountryDatabase()->FindTag("SWE").GetIndex()); }

        // There is no game state here to delete them.
        static void DeleteUnitsOf(CCountry& country)
        {
            std::vector<CUnit*> apUnits(country.GetUnits().begin(), country.GetUnits().end());
            country.GetUnits().Clear();
            for (CUnit* pUnit : apUnits)
                delete pUnit;
        }

        template <typename TUnit>
        static TUnit* Make(CCountry& country, std::uint32_t iNumber, const char* pName)
        {
            TUnit* pUnit = new TUnit;
            pUnit->Register(CId(43, iNumber), CString());
            pUnit->SetName(pName);
            country.AddUnit(pUnit);
            pUnit->SetLocation(GetProvinceList()[2]);
            return pUnit;
        }

        static int Count(const std::string& sText, const std::string& sWhat)
        {
            int iCount = 0;
            for (std::size_t i = sText.find(sWhat); i != std::string::npos; i = sText.find(sWhat, i + 1))
                ++iCount;
            return iCount;
        }
    };
}

TEST_F(CountryUnits, ACarriedArmyIsSavedInsideItsNavyAndComesBackAboard)
{
    CCountry& swe = Sweden();
    swe.Reset();
    CNavy* pNavy = Make<CNavy>(swe, 1, "Fleet");
    pNavy->LoadArmy(Make<CArmy>(swe, 2, "Aboard"));
    Make<CArmy>(swe, 3, "Ashore");
    const std::string sWritten = WriteMembersText(swe);
    EXPECT_EQ(1, Count(sWritten, "navy={"));
    EXPECT_EQ(2, Count(sWritten, "army={"));
    EXPECT_EQ(1, Count(sWritten, "\"Aboard\""));

    DeleteUnitsOf(swe);
    swe.Reset();
    CTextSource back(sWritten);
    (*back).ReadObject(swe);
    EXPECT_TRUE((*back).HasNoErrors()) << (*back).GetErrors().ToStdString();
    ASSERT_EQ(3, swe.GetUnits().GetCount());
    CNavy* pRead = nullptr;
    for (CUnit* pUnit : swe.GetUnits())
    {
        EXPECT_EQ(swe.GetTag(), pUnit->GetOwnerTag());
        if (pUnit->IsNavy())
            pRead = pUnit->AsNavy();
    }
    ASSERT_NE(nullptr, pRead);
    ASSERT_EQ(1, pRead->GetTransportedArmies().GetCount());
    EXPECT_EQ(CString("Aboard"), pRead->GetTransportedArmies().GetHead()->GetValue()->GetName());
    // Saved again, the army is still only inside the navy.
    EXPECT_EQ(1, Count(WriteMembersText(swe), "\"Aboard\""));
}
