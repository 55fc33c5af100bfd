// The name tree behind flag sets: case-insensitive look-up, replacement under one name, and a
// batch build that walks names in so the tree stays shallow.
#include <gtest/gtest.h>

#include "country/nametree.h"

#include <cstdio>
#include <vector>

namespace
{
    int s_aiValues[64];

    CString Name(int i)
    {
        char acText[16];
        std::snprintf(acText, sizeof acText, "name%02d", i);
        return CString(acText);
    }
}

TEST(NameTreeLookup, FindsInAnyCaseAndOnlyWholeNames)
{
    CNameTree tree;
    tree.Insert("Abc", &s_aiValues[0]);
    tree.Insert("abcd", &s_aiValues[1]);
    EXPECT_EQ(&s_aiValues[0], tree.Find("ABC"));
    EXPECT_EQ(&s_aiValues[1], tree.Find(CString("AbCd")));
    EXPECT_EQ(nullptr, tree.Find("ab"));
    EXPECT_EQ(nullptr, tree.Find("abcde"));
    EXPECT_EQ(nullptr, tree.Find(""));
    EXPECT_EQ(nullptr, tree.Find(static_cast<const char*>(nullptr)));
}

TEST(NameTreeLookup, ALaterInsertionReplacesThePointer)
{
    CNameTree tree;
    tree.Insert("name", &s_aiValues[0]);
    tree.Insert("NAME", &s_aiValues[1]);
    EXPECT_EQ(&s_aiValues[1], tree.Find("name"));
}

TEST(NameTreeLookup, BatchNamesAreFoundOnlyAfterTheBuild)
{
    CNameTree tree;
    tree.BeginBatch();
    for (int i = 0; i < 7; ++i)
        tree.Insert(Name(i), &s_aiValues[i]);
    EXPECT_TRUE(tree.IsBatching());
    EXPECT_EQ(nullptr, tree.Find(Name(3)));
    tree.Build();
    EXPECT_FALSE(tree.IsBatching());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(&s_aiValues[i], tree.Find(Name(i))) << i;
    // Every name walked in exactly once.
    EXPECT_EQ(7, tree.GetInsertCount());
}

TEST(NameTreeLookup, BatchBuildOfSortedNamesIsShallowerThanInsertingThemInOrder)
{
    CNameTree inOrder;
    CNameTree batch;
    batch.BeginBatch();
    for (int i = 0; i < 63; ++i)
    {
        inOrder.Insert(Name(i), &s_aiValues[i]);
        batch.Insert(Name(62 - i), &s_aiValues[62 - i]);
    }
    batch.Build();
    for (int i = 0; i < 63; ++i)
        EXPECT_EQ(&s_aiValues[i], batch.Find(Name(i))) << i;
    EXPECT_EQ(63, batch.GetInsertCount());
    EXPECT_LT(batch.GetDepth(), inOrder.GetDepth());
}

TEST(NameTreeLookup, ClearForgetsNamesAndPendingInsertions)
{
    CNameTree tree;
    tree.Insert("kept", &s_aiValues[0]);
    tree.BeginBatch();
    tree.Insert("pending", &s_aiValues[1]);
    tree.Clear();
    tree.Build();
    EXPECT_EQ(nullptr, tree.Find("kept"));
    EXPECT_EQ(nullptr, tree.Find("pending"));
    EXPECT_EQ(0, tree.GetDepth());
}
