/*
 * Checks how an idea file becomes groups and ideas: ids run on from group to group, position 0 is
 * taken by a null group holding a null idea, and a repeated tag is kept but found only in its
 * later form. Further tests cover the effect texts, an empty file, and a release followed by a new
 * load. The null objects belong to the same life cycle as the database, so pointers to them must
 * be fetched again after a release.
 */
#include "databasetest.h"

#include "database/idea.h"
#include "database/ideagroup.h"

#include <vector>

namespace
{
    class IdeasTest : public CDatabaseTest
    {
    };

    // Reduces a list to its ids in list order, so that a test can compare content and order at
    // once.
    std::vector<int> IdsOf(const CList<CIdea*>& ideas)
    {
        std::vector<int> aIds;
        for (const CIdea* pIdea : ideas)
            aIds.push_back(pIdea->GetId());
        return aIds;
    }

    TEST_F(IdeasTest, GroupsInFileOrderWithIdsAcrossGroups)
    {
        CIdeaDatabase* pDatabase = GetIdeaDatabase();
        pDatabase->Load(*OpenFixture("ideas.txt"));
        const std::vector<CIdeaGroup*>& aGroups = pDatabase->GetGroups();
        // Three groups from the file and the null group; asserted because the lines below index up
        // to 3.
        ASSERT_EQ(4u, aGroups.size());
        EXPECT_EQ(GetNullIdeaGroup(), aGroups[0]);
        EXPECT_EQ(CString("none"), aGroups[0]->GetTag());
        EXPECT_EQ(CString("land_ideas"), aGroups[1]->GetTag());
        EXPECT_EQ((std::vector<int>{1, 2}), IdsOf(aGroups[1]->GetIdeas()));
        EXPECT_EQ((std::vector<int>{3, 4}), IdsOf(aGroups[2]->GetIdeas()));
        EXPECT_EQ((std::vector<int>{3, 4}), IdsOf(aGroups[2]->GetMembers()));
        EXPECT_TRUE(aGroups[3]->GetIdeas().IsEmpty());
        // The count leaves out the null idea but includes both ideas that share a tag, and so
        // equals the highest id.
        EXPECT_EQ(4, pDatabase->GetIdeaCount());

        // The null group lists the null idea among its members only.
        EXPECT_TRUE(aGroups[0]->GetIdeas().IsEmpty());
        EXPECT_EQ((std::vector<int>{0}), IdsOf(aGroups[0]->GetMembers()));
        EXPECT_EQ(GetNullIdea(), pDatabase->Find("noidea"));
        EXPECT_FALSE(GetNullIdea()->IsValid());
        EXPECT_EQ(aGroups[0], GetNullIdea()->GetGroup());

        // The repeated tag: both exist, Find answers the later one.
        const CIdea* pArmy = pDatabase->Find("grand_army");
        ASSERT_NE(nullptr, pArmy);
        EXPECT_EQ(4, pArmy->GetId());
        EXPECT_EQ(aGroups[2], pArmy->GetGroup());
        EXPECT_EQ(nullptr, pDatabase->Find("Grand_army"));
        // This is the earlier grand_army, with id 1. Find no longer reaches it, so the test goes
        // through its group.
        EXPECT_EQ(CFixedPoint::FromRaw(100), (*aGroups[1]->GetIdeas().begin())->GetModifier(37));

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(4u, aSetup.size());
        EXPECT_EQ("Idea Group #0 tag = none name = none ===> noidea", aSetup[0]);
        EXPECT_EQ("Idea Group #1 tag = land_ideas name = land_ideas ===> grand_army military_drill", aSetup[1]);
        // A group without ideas ends right after the arrow, with no trailing space.
        EXPECT_EQ("Idea Group #3 tag = empty_ideas name = empty_ideas ===>", aSetup[3]);
    }

    TEST_F(IdeasTest, FlagsComeBeforeTheModifierLines)
    {
        GetIdeaDatabase()->Load(*OpenFixture("ideas.txt"));
        const CIdea* pQuest = GetIdeaDatabase()->Find("quest_for_the_new_world");
        ASSERT_NE(nullptr, pQuest);
        EXPECT_TRUE(pQuest->MayExplore());
        EXPECT_TRUE(pQuest->GivesCbOnReligiousEnemies());
        // The flag texts follow one another without a separator, and the modifier of 0.5 is shown
        // with two decimals.
        EXPECT_EQ(CString("MAY_EXPLOREMAY_ATTACK_RELIGIOUS_ENEMIESYEARLY_COLONISTS: \xA7G+0.50\xA7W"),
                  pQuest->GetEffectText());
        EXPECT_FALSE(GetIdeaDatabase()->Find("grand_army")->MayExplore());
        EXPECT_EQ(CString("quest_for_the_new_world_desc"), pQuest->GetDesc());
    }

    TEST_F(IdeasTest, EmptyFileHoldsTheNullGroupAndIdeaOnly)
    {
        CTextReader reader("");
        GetIdeaDatabase()->Load(*reader);
        ASSERT_EQ(1u, GetIdeaDatabase()->GetGroups().size());
        // The null idea can be found by tag although the count is 0.
        EXPECT_EQ(0, GetIdeaDatabase()->GetIdeaCount());
        EXPECT_EQ(GetNullIdea(), GetIdeaDatabase()->Find("noidea"));
    }

    TEST_F(IdeasTest, ReleaseAndLoadAgainMakesNewNullObjects)
    {
        GetIdeaDatabase()->Load(*OpenFixture("ideas.txt"));
        ReleaseIdeaDatabase();
        CTextReader reader("solo = { alone = { tolerance = 1 } }");
        GetIdeaDatabase()->Load(*reader);
        ASSERT_EQ(2u, GetIdeaDatabase()->GetGroups().size());
        EXPECT_EQ(GetNullIdeaGroup(), GetIdeaDatabase()->GetGroups()[0]);
        // The null group again has a single member, so a second load does not add another null
        // idea beside an old one.
        EXPECT_EQ(1, GetNullIdeaGroup()->GetMembers().GetCount());
        // Ids start again at 1 after the release instead of running on from the first load.
        EXPECT_EQ(1, GetIdeaDatabase()->Find("alone")->GetId());
    }
}
