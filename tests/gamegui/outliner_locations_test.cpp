// The outliner's groups and the lists of siege and battle locations on the small world.
#include "military/combattest.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "gui/listentry.h"
#include "gui/outlinergroup.h"

namespace
{
CCountry* CountryOf(const char* pTag) { return GetCountryDatabase()->GetCountry(GetCountryDatabase()->FindTag(pTag)); }

// Keeps the list's order and any duplicates, so comparing the result checks both.
std::vector<int> Ids(const CList<CProvince*>& locations)
{
    std::vector<int> aiIds;
    for (const CProvince* pProvince : locations)
        aiIds.push_back(pProvince->GetId());
    return aiIds;
}

// A row without a window that counts its deletions.
class CCountedEntry : public CListEntry
{
public:
    // The counter is held by reference and must outlive the row, whose destructor writes to it.
    explicit CCountedEntry(int& iDeleted) : CListEntry(nullptr, nullptr, CString()), _iDeleted(iDeleted) {}
    ~CCountedEntry() override { ++_iDeleted; }
    int& _iDeleted;
};
}

TEST_F(CombatTest, ThreeArmiesBesiegingOneProvinceListItOnce)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    for (int i = 0; i < 3; ++i)
        Manager().OnUnitEnteredProvince(Raise<CArmy>("SWE", 2, {1000}), &Province(2));
    // Makes sure there is a siege, so that the lists below are not judged on an empty world.
    ASSERT_NE(nullptr, Province(2).GetSiege());
    CList<CProvince*> locations;
    // What the list held stays first; the call only appends.
    locations.AddTail(&Province(3));
    CollectSiegeLocations(locations, CountryOf("SWE"));
    // Three armies at one siege give a single entry for province 2, after the 3 that was already
    // there.
    EXPECT_EQ(Ids(locations), (std::vector<int>{3, 2}));
    CollectSiegeLocations(locations, CountryOf("SWE"));
    // A repeated call adds nothing, because a province already in the list is not appended again.
    EXPECT_EQ(Ids(locations), (std::vector<int>{3, 2}));
    // No battle there.
    CList<CProvince*> battles;
    CollectBattleLocations(battles, CountryOf("SWE"), CCombat::_KIND_LAND_);
    EXPECT_TRUE(battles.IsEmpty());
}

TEST_F(CombatTest, LandAndNavalBattlesAreListedByTheirKind)
{
    Raise<CArmy>("DAN", 2, {1000});
    // The Danish army already stands in province 2, so the Swedish entry starts a land battle
    // there.
    Manager().OnUnitEnteredProvince(Raise<CArmy>("SWE", 2, {1000}), &Province(2));
    ASSERT_TRUE(Province(2).HasBattle());
    CList<CProvince*> land;
    CollectBattleLocations(land, CountryOf("SWE"), CCombat::_KIND_LAND_);
    EXPECT_EQ(Ids(land), (std::vector<int>{2}));
    CList<CProvince*> naval;
    // The same country and battle, asked for by the other kind, give nothing.
    CollectBattleLocations(naval, CountryOf("SWE"), CCombat::_KIND_NAVAL_);
    EXPECT_TRUE(naval.IsEmpty());
    CList<CProvince*> sieges;
    // A battle in a province does not make it a siege location.
    CollectSiegeLocations(sieges, CountryOf("DAN"));
    EXPECT_TRUE(sieges.IsEmpty());
}

TEST_F(CombatTest, AnEndedSiegeListsNothing)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    Manager().OnUnitEnteredProvince(Raise<CArmy>("SWE", 2, {1000}), &Province(2));
    ASSERT_NE(nullptr, Province(2).GetSiege());
    // Resetting the manager ends the siege asserted just above, so the empty list below comes from
    // the reset.
    Manager().Reset();
    CList<CProvince*> locations;
    CollectSiegeLocations(locations, CountryOf("SWE"));
    EXPECT_TRUE(locations.IsEmpty());
    // A null country is accepted and leaves the list as it was.
    CollectSiegeLocations(locations, nullptr);
    EXPECT_TRUE(locations.IsEmpty());
}

TEST(OutlinerGroupTest, FlagsChangeAsTheOutlinerUsesThem)
{
    COutlinerGroup group(10);
    EXPECT_EQ(group.GetCategory(), 10u);
    EXPECT_FALSE(group.IsListed());
    EXPECT_FALSE(group.IsEnabled());
    // SetEnabled changes the enabled flag alone, while SetState(true) below turns on listed and
    // enabled together.
    group.SetEnabled(true);
    EXPECT_FALSE(group.IsListed());
    EXPECT_TRUE(group.IsEnabled());
    group.SetState(false);
    EXPECT_FALSE(group.IsEnabled());
    group.SetState(true);
    EXPECT_TRUE(group.IsListed());
    EXPECT_TRUE(group.IsEnabled());
}

TEST(OutlinerGroupTest, DeleteEntriesDeletesEveryRowSkipsNullAndKeepsTheFlags)
{
    int iDeleted = 0;
    COutlinerGroup group(2);
    group.SetState(true);
    group.AddEntry(new CCountedEntry(iDeleted));
    // The null takes up a place in the list, hence the count of 3 in the copy, but 2 deletions
    // later.
    group.AddEntry(nullptr);
    group.AddEntry(new CCountedEntry(iDeleted));
    {
        // A copy shares the rows; destroying it deletes none.
        COutlinerGroup copy = group;
        EXPECT_EQ(copy.GetEntries().GetCount(), 3);
    }
    EXPECT_EQ(iDeleted, 0);
    // Destroying a group does not free its rows, as the copy showed, so the owner has to call
    // DeleteEntries once; other copies would then hold dangling pointers.
    group.DeleteEntries();
    EXPECT_EQ(iDeleted, 2);
    EXPECT_TRUE(group.GetEntries().IsEmpty());
    EXPECT_TRUE(group.IsListed());
    EXPECT_TRUE(group.IsEnabled());
    // The first call emptied the list, so a second one finds no rows and deletes nothing twice.
    group.DeleteEntries();
    EXPECT_EQ(iDeleted, 2);
}
