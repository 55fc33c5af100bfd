/*
 * Reads a small text with one group and two religions before each test, then checks the lists, the
 * flags and the enabling by date. Load fills the groups and religions and resolves conversions by
 * tag; afterwards ResetForGame clears the game state of the religions and EnableForDate switches
 * them on again by their dates.
 */
#include "db2testsupport.h"

#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/religiongroup.h"
#include "foundation/date.h"

namespace
{
    class ReligionLoading : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            SetModifierKindsComplete();
            // "old" lists "new" before that religion is read, and twice, along with itself and an
            // unknown tag, so the conversions can only be resolved once the later religion is in.
            ScriptTest::CMemoryReader reader(
                "faith = {\n"
                " old = { color = { 200 100 0 } papacy = yes annex = yes allowed_conversion = { new new old ghost } }\n"
                " new = { date = 1500.1.1 papacy = no annex = 1 }\n"
                "}\n",
                false, "religion.txt");
            GetReligionDatabase()->Load(reader.Get());
        }
    };
}

TEST_F(ReligionLoading, GroupsListsAndIds)
{
    CReligionDatabase* pDatabase = GetReligionDatabase();
    ASSERT_EQ(3, pDatabase->GetReligionCount());
    EXPECT_EQ(GetNullReligion(), pDatabase->Get(0));
    EXPECT_FALSE(pDatabase->Get(0)->IsValid());
    EXPECT_EQ(1, pDatabase->Find("old")->GetId());
    EXPECT_EQ(2, pDatabase->Find("new")->GetId());
    ASSERT_EQ(2u, pDatabase->GetGroups().size());
    EXPECT_EQ(CString("none"), pDatabase->GetGroups()[0]->GetTag());
    // The built-in group stands first in the list but has index -1, while "faith" at position 1
    // has index 1.
    EXPECT_EQ(-1, pDatabase->GetGroups()[0]->GetIndex());
    EXPECT_EQ(1, pDatabase->FindGroup("faith")->GetIndex());
    EXPECT_EQ(pDatabase->FindGroup("faith"), pDatabase->Find("new")->GetGroup());
    EXPECT_EQ(nullptr, pDatabase->FindGroup("Faith"));
    EXPECT_EQ(1, CountLog("Religion Group #1 tag = faith name = faith ===> old new"));
    EXPECT_EQ(1, CountLog("Religion Group #0 tag = none name =  ===> noreligion"));
    EXPECT_EQ(0, CountLog("Unexpected"));
}

TEST_F(ReligionLoading, FlagsColourAndConversions)
{
    const CReligion* pOld = GetReligionDatabase()->Find("old");
    const CReligion* pNew = GetReligionDatabase()->Find("new");
    EXPECT_TRUE(pOld->HasPapacy());
    EXPECT_TRUE(pOld->MayAnnex());
    EXPECT_FALSE(pNew->HasPapacy());
    // The file says annex = 1; a number does not count as yes.
    EXPECT_FALSE(pNew->MayAnnex());
    EXPECT_NEAR(200.0 / 255.0, pOld->GetColor().GetRed(), 1e-6);
    // Of new, new, old and ghost the duplicate stays, while the religion itself and the unknown
    // tag are left out.
    ASSERT_EQ(2, pOld->GetAllowedConversions().GetCount());
    for (const CReligion* pTarget : pOld->GetAllowedConversions())
        EXPECT_EQ(pNew, pTarget);
}

TEST_F(ReligionLoading, EnableDatesAndTheGameReset)
{
    CReligion* pOld = GetReligionDatabase()->Find("old");
    CReligion* pNew = GetReligionDatabase()->Find("new");
    EXPECT_TRUE(pOld->IsEnabled());
    EXPECT_FALSE(pNew->IsEnabled());
    EXPECT_TRUE(pOld->HasEnableDate());
    // A defender tagged XXX counts as none.
    pOld->SetDefender("XXX", 5);
    EXPECT_FALSE(pOld->HasDefender());
    pOld->SetDefender("ABC", 5);
    EXPECT_TRUE(pOld->HasDefender());
    pOld->SetProvinceCount(4);
    // The reset also disables a religion that has no date in the file, so EnableForDate has to
    // follow it.
    GetReligionDatabase()->ResetForGame();
    EXPECT_FALSE(pOld->IsEnabled());
    EXPECT_FALSE(pOld->HasDefender());
    EXPECT_EQ(0, pOld->GetProvinceCount());
    GetReligionDatabase()->EnableForDate(CDate("1453.5.30"));
    EXPECT_TRUE(pOld->IsEnabled());
    EXPECT_FALSE(pNew->IsEnabled());
    // The enabling day itself counts.
    GetReligionDatabase()->EnableForDate(CDate("1500.1.1"));
    EXPECT_TRUE(pNew->IsEnabled());
}
