/*
 * Checks how CSoundManager stores and finds sound names, both inserted directly and through a
 * batch. A batch holds its names back until EndBatch, which sorts them and sends them through the
 * virtual Insert again. The recording subclass relies on that second pass to see the order in
 * which names reach the tree. The tests make their own managers, so no names carry over from one
 * to the next.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/soundmanager.h"

namespace
{
    // Records the order in which names reach the tree.
    class CRecordingManager : public CSoundManager
    {
    public:
        // An Insert made while a batch is open is not noted, since it only joins the pending list.
        // EndBatch calls this method again with the batch closed, and that call is recorded.
        void Insert(const CString& sName, std::int32_t iValue) override
        {
            if (!IsInBatch())
                _aInserted.push_back(iValue);
            CSoundManager::Insert(sName, iValue);
        }

        std::vector<std::int32_t> _aInserted;
    };
}

TEST(SoundManagerLookup, IgnoresTheCaseOfLettersBothWays)
{
    CSoundManager oManager;
    oManager.Insert("explosion", 3);
    oManager.Insert("Cannon_Fire", 4);
    EXPECT_EQ(3, oManager.Find("Explosion"));
    EXPECT_EQ(3, oManager.Find(CString("EXPLOSION")));
    EXPECT_EQ(4, oManager.Find("cannon_fire"));
    EXPECT_EQ(-1, oManager.Find("explosions"));
    // Only A-Z fold: '[' and '{' differ by the case bit but are no letters.
    oManager.Insert("a[b", 5);
    EXPECT_EQ(-1, oManager.Find("a{b"));
    EXPECT_EQ(5, oManager.Find("A[B"));
}

TEST(SoundManagerLookup, APrefixOfAStoredNameIsNotFound)
{
    CSoundManager oManager;
    oManager.Insert("cannon", 1);
    oManager.Insert("cannonade", 2);
    // "canno" matches "cannon" in all five of its letters, so a comparison that stopped at the
    // shorter length would return 1 here.
    EXPECT_EQ(-1, oManager.Find("canno"));
    EXPECT_EQ(1, oManager.Find("cannon"));
    EXPECT_EQ(2, oManager.Find("cannonade"));
    EXPECT_EQ(-1, oManager.Find("c"));
}

TEST(SoundManagerLookup, ANameKeepsItsFirstSpellingAndTakesTheLastValue)
{
    CSoundManager oManager;
    oManager.Insert("Click", 1);
    oManager.Insert("click", 7);
    EXPECT_EQ(7, oManager.Find("CLICK"));
    // The count includes the insertion that replaced the value, so two spellings of one name give
    // 2.
    EXPECT_EQ(2, oManager.GetCount());
}

TEST(SoundManagerLookup, EmptyNamesAreNeitherStoredNorFound)
{
    CSoundManager oManager;
    oManager.Insert("", 5);
    EXPECT_EQ(0, oManager.GetCount());
    EXPECT_EQ(-1, oManager.Find(""));
    // The cast passes a null as a C string; it is answered with -1 like an empty name.
    EXPECT_EQ(-1, oManager.Find(static_cast<const char*>(nullptr)));
    oManager.BeginBatch();
    oManager.Insert("", 5);
    oManager.EndBatch();
    EXPECT_EQ(0, oManager.GetCount());
}

TEST(SoundManagerLookup, BatchInsertsMedianFirst)
{
    CRecordingManager oManager;
    oManager.BeginBatch();
    // Out of order on purpose: the pending list sorts them (values are the sorted ranks).
    const std::pair<const char*, int> aEntries[] = {{"g", 6}, {"b", 1}, {"e", 4}, {"a", 0},
                                                    {"d", 3}, {"f", 5}, {"c", 2}};
    for (const auto& oEntry : aEntries)
        oManager.Insert(oEntry.first, oEntry.second);
    EXPECT_TRUE(oManager._aInserted.empty());
    // Pending names cannot be found until the batch ends.
    EXPECT_EQ(-1, oManager.Find("a"));
    oManager.EndBatch();
    // Rank 3 is the middle of 0 to 6, then 1 and 5 are the middles of 0 to 2 and 4 to 6, then the
    // rest follow. In a plain binary search tree this order makes three levels, where sorted order
    // would make a chain of seven.
    EXPECT_EQ((std::vector<std::int32_t>{3, 1, 5, 0, 2, 4, 6}), oManager._aInserted);
    for (const auto& oEntry : aEntries)
        EXPECT_EQ(oEntry.second, oManager.Find(oEntry.first));
    EXPECT_FALSE(oManager.IsInBatch());
}

TEST(SoundManagerLookup, BatchOfNoneOrOne)
{
    CRecordingManager oManager;
    oManager.BeginBatch();
    oManager.EndBatch();
    EXPECT_TRUE(oManager._aInserted.empty());
    oManager.BeginBatch();
    oManager.Insert("only", 9);
    oManager.EndBatch();
    EXPECT_EQ((std::vector<std::int32_t>{9}), oManager._aInserted);
    EXPECT_EQ(1, oManager.GetCount());
}

TEST(SoundManagerLookup, BatchKeepsEqualNamesInInsertionOrder)
{
    CRecordingManager oManager;
    oManager.BeginBatch();
    oManager.Insert("b", 1);
    oManager.Insert("a", 2);
    oManager.Insert("b", 3);
    oManager.EndBatch();
    // Sorted a(2), b(1), b(3): the later b is inserted last and wins.
    EXPECT_EQ(3, oManager.Find("b"));
}

TEST(SoundManagerLookup, ClearEmptiesTreeAndPending)
{
    CSoundManager oManager;
    oManager.Insert("one", 1);
    oManager.BeginBatch();
    oManager.Insert("two", 2);
    // "one" is already in the tree and "two" is still pending; EndBatch must not bring "two" back.
    oManager.Clear();
    oManager.EndBatch();
    EXPECT_EQ(-1, oManager.Find("one"));
    EXPECT_EQ(-1, oManager.Find("two"));
    EXPECT_EQ(0, oManager.GetCount());
}
