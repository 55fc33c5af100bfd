/*
 * Reads name lists from text and checks which entry a given number picks, with the number passed
 * in so that no random generator is involved.
 */
#include "countrytest.h"

#include "country/weightednamelist.h"

namespace
{
    CWeightedNameList ReadList(const std::string& sText)
    {
        CWeightedNameList list;
        CTextSource source(sText);
        (*source).ReadObject(list);
        return list;
    }
}

TEST(WeightedNameList, SignMarksAndWeightsSum)
{
    // A minus sign marks the name and the rest is its weight, so the total is 10 + 5 = 15. A value
    // that is no number weighs 0.
    CWeightedNameList list = ReadList("\"Erik Vasa\" = 10 Maria = -5 Karl = 0 Bad = abc");
    ASSERT_EQ(4, list.GetCount());
    EXPECT_EQ(15, list.GetTotalWeight());
    EXPECT_EQ(10, list.GetUnmarkedWeight());
    EXPECT_TRUE(list.GetEntry(1)._bMarked);
    EXPECT_EQ(5, list.GetEntry(1)._iWeight);
    EXPECT_EQ(0, list.GetEntry(3)._iWeight);
    EXPECT_EQ(CString("Erik Vasa"), list.GetEntry(0)._sName);
}

TEST(WeightedNameList, WeightedPicksFollowTheWeights)
{
    CWeightedNameList list = ReadList("Erik = 10 Maria = -5 Karl = 0");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(&list.GetEntry(0), list.PickWeighted(i, false)) << i;
    // Erik's weight covers 0 to 9, Maria's the next five.
    for (int i = 10; i < 15; ++i)
        EXPECT_EQ(&list.GetEntry(1), list.PickWeighted(i, true)) << i;
    // Weights play no part here, and 3 wraps round to the first of three entries.
    EXPECT_EQ(&list.GetEntry(2), list.PickUniform(2));
    EXPECT_EQ(&list.GetEntry(0), list.PickUniform(3));
}

TEST(WeightedNameList, EmptyListPicksNothing)
{
    CWeightedNameList list = ReadList("");
    EXPECT_EQ(nullptr, list.PickUniform(0));
    EXPECT_EQ(nullptr, list.PickWeighted(0, true));
    EXPECT_EQ(nullptr, list.PickWeighted(0, false));
}
