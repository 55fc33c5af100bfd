// The name map: letter case folds for A-Z only, a prefix or an extension is no key, batches
// enter in the balanced order (the replaced values show it), and the walk is ascending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/namemap.h"

namespace
{
struct SValue
{
    int _iId;
};

std::vector<int> Ids(const std::vector<SValue*>& apValues)
{
    std::vector<int> aiIds;
    for (const SValue* pValue : apValues)
        aiIds.push_back(pValue->_iId);
    return aiIds;
}
}

TEST(NameMap, FindsAKeyInAnyLetterCaseButNotItsPrefixOrExtension)
{
    CNameMap<SValue> map;
    SValue value{1};
    map.Insert("Abc", &value);
    EXPECT_EQ(&value, map.Find("abc"));
    EXPECT_EQ(&value, map.Find(CString("ABC")));
    EXPECT_EQ(nullptr, map.Find("ab"));
    EXPECT_EQ(nullptr, map.Find("abcd"));
    EXPECT_EQ(nullptr, map.Find(""));
    EXPECT_EQ(nullptr, map.Insert(CString(), &value));
    EXPECT_EQ(1u, map.GetInsertCount());
}

// A name read from a file may hold a zero byte: it is found under its whole text, and the
// text before the zero is another key.
TEST(NameMap, AKeyWithAZeroByteIsFoundUnderItsWholeText)
{
    CNameMap<SValue> map;
    SValue value{1};
    const CString sKey("ab\0c", 4);
    map.Insert(sKey, &value);
    EXPECT_EQ(&value, map.Find(sKey));
    EXPECT_EQ(&value, map.Find(CString("AB\0C", 4)));
    EXPECT_EQ(nullptr, map.Find("ab"));
    EXPECT_EQ(nullptr, map.Find(CString("\0", 1)));
}

TEST(NameMap, FoldsOnlyTheLettersAToZ)
{
    CNameMap<SValue> map;
    SValue upper{1};
    SValue lower{2};
    map.Insert("\xC9tat", &upper);
    map.Insert("\xE9tat", &lower);
    EXPECT_EQ(&upper, map.Find("\xC9TAT"));
    EXPECT_EQ(&lower, map.Find("\xE9tAT"));
    // "[" lies between the upper and the lower letters: no folding makes it a letter.
    SValue bracket{3};
    map.Insert("[", &bracket);
    EXPECT_EQ(nullptr, map.Find("{"));
    EXPECT_EQ(&bracket, map.Find("["));
}

TEST(NameMap, ASecondInsertOfAKeyInAnotherCaseReplacesTheValue)
{
    CNameMap<SValue> map;
    SValue first{1};
    SValue second{2};
    EXPECT_EQ(nullptr, map.Insert("Scroll", &first));
    EXPECT_EQ(&first, map.Insert("SCROLL", &second));
    EXPECT_EQ(&second, map.Find("scroll"));
    EXPECT_EQ(2u, map.GetInsertCount());
    int iVisited = 0;
    map.Walk([&](SValue*) { ++iVisited; });
    EXPECT_EQ(1, iVisited);
}

// Keys that fold alike, in byte order, enter in the order the replaced values show: each
// is replaced by the next one entered, and the last one stays.
TEST(NameMap, BatchesEnterMiddleFirst)
{
    struct SCase
    {
        int _iCount;
        std::vector<int> _aiReplaced;   // indices in byte order, in the order replaced
        int _iWinner;
    };
    const SCase aCases[] = {
        {0, {}, -1},
        {1, {}, 0},
        {2, {1}, 0},
        {3, {1, 0}, 2},
        {7, {3, 1, 5, 0, 2, 4}, 6},
    };
    // In byte order: upper-case letters sort before lower-case ones.
    const char* const apKeys[] = {"AAA", "AAa", "AaA", "Aaa", "aAA", "aAa", "aaA"};
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._iCount);
        CNameMap<SValue> map;
        std::vector<SValue> aValues;
        for (int i = 0; i < test._iCount; ++i)
            aValues.push_back(SValue{i});
        map.BeginBatch();
        // Inserted in reverse: the pending list sorts them.
        for (int i = test._iCount - 1; i >= 0; --i)
            map.Insert(apKeys[i], &aValues[static_cast<std::size_t>(i)]);
        EXPECT_EQ(nullptr, map.Find("aaa"));
        std::vector<SValue*> apReplaced;
        map.EndBatch(&apReplaced);
        EXPECT_FALSE(map.IsBatching());
        EXPECT_EQ(test._aiReplaced, Ids(apReplaced));
        SValue* pFound = map.Find("aaa");
        EXPECT_EQ(test._iWinner, pFound != nullptr ? pFound->_iId : -1);
        EXPECT_EQ(static_cast<std::uint32_t>(test._iCount), map.GetInsertCount());
    }
}

TEST(NameMap, OfFooAndfooInOneBatchFooWins)
{
    CNameMap<SValue> map;
    SValue lower{1};
    SValue upper{2};
    map.BeginBatch();
    map.Insert("foo", &lower);
    map.Insert("Foo", &upper);
    map.EndBatch();
    EXPECT_EQ(&upper, map.Find("FOO"));
}

TEST(NameMap, EqualKeysOfABatchKeepTheirReadingOrder)
{
    CNameMap<SValue> map;
    SValue first{1};
    SValue second{2};
    map.BeginBatch();
    map.Insert("same", &first);
    map.Insert("same", &second);
    std::vector<SValue*> apReplaced;
    map.EndBatch(&apReplaced);
    // Two entries: the second enters first and the first replaces it.
    EXPECT_EQ(&first, map.Find("same"));
    EXPECT_EQ(std::vector<int>{2}, Ids(apReplaced));
}

TEST(NameMap, WalksInAscendingFoldedOrderAKeyBeforeItsExtensions)
{
    CNameMap<SValue> map;
    const char* const apKeys[] = {"gamma", "ALPHABET", "beta", "alp", "Alpha", "\xE9t\xE9", "b"};
    std::vector<SValue> aValues;
    for (int i = 0; i < 7; ++i)
        aValues.push_back(SValue{i});
    for (int i = 0; i < 7; ++i)
        map.Insert(apKeys[i], &aValues[static_cast<std::size_t>(i)]);
    std::vector<int> aiOrder;
    map.Walk([&](SValue* pValue) { aiOrder.push_back(pValue->_iId); });
    // Signed bytes: 0xE9 is below every letter.
    EXPECT_EQ((std::vector<int>{5, 3, 4, 1, 6, 2, 0}), aiOrder);
}

TEST(NameMap, ClearForgetsTheKeysButNotTheValues)
{
    CNameMap<SValue> map;
    SValue value{7};
    map.Insert("kept", &value);
    map.BeginBatch();
    map.Insert("pending", &value);
    map.Clear();
    EXPECT_EQ(nullptr, map.Find("kept"));
    map.EndBatch();
    EXPECT_EQ(nullptr, map.Find("pending"));
    EXPECT_EQ(7, value._iId);
}
