// The name tree behind flag sets: case-insensitive look-up, replacement under one name, a
// batch build that walks names in so the tree stays shallow, and the walk in name order.
#include <gtest/gtest.h>

#include "country/nametree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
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

// The walk in name order, as the flag sets are saved: a name before every longer name it
// begins, case not counting; names longer than the walk's own steps take the long way.
TEST(NameTreeLookup, TheWalkGivesTheValuesInNameOrder)
{
    class CWalkedTree : public CNameTree
    {
    public:
        using CNameTree::GetValuesInOrder;
        using CNameTree::VisitValuesInOrder;
    };
    const std::string sLong(45, 'm');
    std::vector<std::string> asNames = {"beta", "Alpha", "alp", "gamma", "al", sLong, sLong + "a", sLong + "B", "z", "m"};
    CWalkedTree tree;
    for (std::string& sName : asNames)
        tree.Insert(CString(sName.c_str()), &sName);
    std::vector<std::string> asExpected = asNames;
    std::sort(asExpected.begin(), asExpected.end(), [](const std::string& a, const std::string& b) {
        std::string sA = a, sB = b;
        for (char& c : sA)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : sB)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return sA < sB;
    });
    std::vector<std::string> asVisited;
    tree.VisitValuesInOrder([](void* pContext, void* pValue) {
        static_cast<std::vector<std::string>*>(pContext)->push_back(*static_cast<std::string*>(pValue));
    }, &asVisited);
    EXPECT_EQ(asExpected, asVisited);
    std::vector<std::string> asListed;
    for (void* pValue : tree.GetValuesInOrder())
        asListed.push_back(*static_cast<std::string*>(pValue));
    EXPECT_EQ(asExpected, asListed);
    tree.Clear();
    asVisited.clear();
    tree.VisitValuesInOrder([](void* pContext, void*) { static_cast<std::vector<std::string>*>(pContext)->push_back("?"); },
                            &asVisited);
    EXPECT_TRUE(asVisited.empty());
}

// A look-up passes over the nodes for a name no stored name could be: the names below share
// first letters, lengths and last letters in every mix, and each answers only for itself in
// any case, before and after a Clear.
TEST(NameTreeLookup, NamesOfLikeShapeAnswerOnlyForThemselves)
{
    const std::vector<std::string> asNames = {"great_fire", "great_fair", "grate_fire", "Great_fir", "g", "G_", "e",
                                              "great_firee", "xreat_fire", "great_firE"};
    CNameTree tree;
    for (std::size_t i = 0; i < asNames.size(); i += 2)
        tree.Insert(CString(asNames[i].c_str()), &s_aiValues[i]);
    for (std::size_t i = 0; i < asNames.size(); ++i)
    {
        std::string sUpper = asNames[i];
        for (char& c : sUpper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The last name is the first in another case: it answers with the first's value.
        void* pExpected = i == asNames.size() - 1 ? &s_aiValues[0] : i % 2 == 0 ? &s_aiValues[i] : nullptr;
        EXPECT_EQ(pExpected, tree.Find(asNames[i].c_str())) << asNames[i];
        EXPECT_EQ(pExpected, tree.Find(CString(sUpper.c_str()))) << sUpper;
    }
    tree.Clear();
    for (const std::string& sName : asNames)
        EXPECT_EQ(nullptr, tree.Find(sName.c_str())) << sName;
    tree.Insert("great_fair", &s_aiValues[1]);
    EXPECT_EQ(&s_aiValues[1], tree.Find("GREAT_FAIR"));
    EXPECT_EQ(nullptr, tree.Find("great_fire"));
}
