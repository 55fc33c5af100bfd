#include <gtest/gtest.h>

#include <vector>

#include "foundation/list.h"
#include "foundation/string.h"

namespace
{
    template <typename T>
    std::vector<T> Values(const CList<T>& list)
    {
        return std::vector<T>(list.begin(), list.end());
    }

    // Values by the links alone, marked nodes included, checked both ways.
    std::vector<int> Linked(const CList<int>& list)
    {
        std::vector<int> aForward;
        for (const CList<int>::CNode* p = list.GetHead(); p != nullptr; p = p->GetNext())
            aForward.push_back(p->GetValue());
        std::vector<int> aBackward;
        for (const CList<int>::CNode* p = list.GetTail(); p != nullptr; p = p->GetPrev())
            aBackward.insert(aBackward.begin(), p->GetValue());
        EXPECT_EQ(aForward, aBackward);
        EXPECT_EQ(static_cast<int>(aForward.size()), list.GetCount());
        return aForward;
    }

    CList<int> Make(std::initializer_list<int> aValues)
    {
        CList<int> list;
        for (int i : aValues)
            list.AddTail(i);
        return list;
    }
}

TEST(ListLinks, AddAndInsertKeepOrderBothWays)
{
    CList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    CList<int>::CNode* pTwo = list.AddTail(2);
    list.AddHead(1);
    list.AddTail(4);
    list.InsertAfter(pTwo, 3);
    list.InsertBefore(list.GetHead(), 0);
    list.InsertBefore(nullptr, 5);
    list.InsertAfter(nullptr, -1);
    EXPECT_EQ(Linked(list), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list.GetCount(), 7);
}

TEST(ListLinks, RemoveOutsideAWalkUnlinksAtOnce)
{
    CList<int> list = Make({1, 2, 3, 4});
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_TRUE(list.Remove(list.Find(1)));
    EXPECT_TRUE(list.Remove(list.Find(4)));
    EXPECT_EQ(Linked(list), (std::vector<int>{2, 3}));
    EXPECT_TRUE(list.Remove(list.Find(3)));
    EXPECT_TRUE(list.Remove(list.Find(2)));
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.Remove(list.Find(2)));
}

TEST(ListLinks, HeadAndTailRemovalAndPop)
{
    CList<int> list = Make({1, 2, 3});
    EXPECT_EQ(list.PopHead(), 1);
    EXPECT_TRUE(list.RemoveTail());
    EXPECT_EQ(Linked(list), (std::vector<int>{2}));
    EXPECT_TRUE(list.RemoveHead());
    EXPECT_FALSE(list.RemoveHead());
    EXPECT_FALSE(list.RemoveTail());
}

TEST(ListWalk, RemovalDuringAWalkOnlyMarks)
{
    CList<int> list = Make({1, 2, 3, 4, 5});
    std::vector<int> aSeen;
    list.Walk([&](CList<int>::CNode* pNode) {
        aSeen.push_back(pNode->GetValue());
        // Remove the current node and the one after it: the walk must skip the marked one
        // and never touch a freed node.
        if (pNode->GetValue() == 2)
        {
            EXPECT_TRUE(list.Remove(pNode));
            EXPECT_TRUE(list.Remove(list.Find(3)));
            EXPECT_TRUE(pNode->IsRemoved());
            EXPECT_EQ(list.GetCount(), 5);
            EXPECT_EQ(list.Find(3), nullptr);
        }
    });
    EXPECT_EQ(aSeen, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(list.IsWalking());
    EXPECT_EQ(Linked(list), (std::vector<int>{1, 4, 5}));
}

TEST(ListWalk, HandWrittenWalkPurgesAtTheEnd)
{
    CList<int> list = Make({1, 2, 3});
    list.BeginWalk();
    for (CList<int>::CNode* p = list.GetHead(); p != nullptr;)
    {
        CList<int>::CNode* pNext = p->GetNext();
        list.Remove(p);
        p = pNext;
    }
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_TRUE(Values(list).empty());
    EXPECT_EQ(list.Find(1), nullptr);
    list.EndWalk();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
}

TEST(ListWalk, NestedWalksPurgeOnlyAtTheOutermostEnd)
{
    CList<int> list = Make({1, 2, 3});
    std::vector<int> aOuter;
    list.Walk([&](CList<int>::CNode* pOuter) {
        aOuter.push_back(pOuter->GetValue());
        if (pOuter->GetValue() == 1)
        {
            // The inner walk removes the node the outer walker will go to next.
            list.Walk([&](CList<int>::CNode* pInner) {
                if (pInner->GetValue() == 2)
                    list.Remove(pInner);
            });
            EXPECT_TRUE(list.IsWalking());
            EXPECT_EQ(list.GetCount(), 3);
        }
    });
    EXPECT_EQ(aOuter, (std::vector<int>{1, 3}));
    EXPECT_EQ(Linked(list), (std::vector<int>{1, 3}));
}

TEST(ListWalk, AddingDuringAWalkIsSeenAndKept)
{
    CList<int> list = Make({1, 2});
    std::vector<int> aSeen;
    list.Walk([&](CList<int>::CNode* pNode) {
        aSeen.push_back(pNode->GetValue());
        if (pNode->GetValue() == 1)
            list.AddTail(3);
    });
    EXPECT_EQ(aSeen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Linked(list), (std::vector<int>{1, 2, 3}));
}

TEST(ListWalk, ClearAndPopDuringAWalk)
{
    CList<int> list = Make({1, 2, 3});
    std::vector<int> aSeen;
    list.Walk([&](CList<int>::CNode* pNode) {
        aSeen.push_back(pNode->GetValue());
        if (pNode->GetValue() == 1)
        {
            EXPECT_EQ(list.PopHead(), 1);
            EXPECT_EQ(list.PopHead(), 2);
        }
    });
    EXPECT_EQ(aSeen, (std::vector<int>{1, 3}));
    EXPECT_EQ(Linked(list), (std::vector<int>{3}));

    list.AddTail(4);
    aSeen.clear();
    list.Walk([&](CList<int>::CNode* pNode) {
        aSeen.push_back(pNode->GetValue());
        list.Clear();
    });
    EXPECT_EQ(aSeen, (std::vector<int>{3}));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHead(), nullptr);
}

TEST(ListValues, CopiesHoldTheUnmarkedValues)
{
    CList<int> list = Make({1, 2, 3});
    list.BeginWalk();
    list.Remove(list.Find(2));
    const CList<int> copy(list);
    list.EndWalk();
    EXPECT_EQ(Linked(copy), (std::vector<int>{1, 3}));
    EXPECT_FALSE(copy.IsWalking());

    CList<int> assigned = Make({9});
    assigned = copy;
    EXPECT_EQ(Linked(assigned), (std::vector<int>{1, 3}));
    CList<int> moved(std::move(assigned));
    EXPECT_EQ(Linked(moved), (std::vector<int>{1, 3}));
    EXPECT_EQ(assigned.GetCount(), 0);
    EXPECT_EQ(assigned.GetHead(), nullptr);
}

TEST(ListValues, FindByValueAndPredicate)
{
    CList<CString> list;
    list.AddTail(CString("a"));
    CList<CString>::CNode* pB = list.AddTail(CString("b"));
    list.AddTail(CString("b"));
    EXPECT_EQ(list.Find(CString("b")), pB);
    EXPECT_EQ(list.Find(CString("z")), nullptr);
    EXPECT_EQ(list.FindIf([](const CString& s) { return s.Length() == 1 && s.GetAt(0) > 'a'; }), pB);
}

TEST(ListValues, DeleteAllDeletesOwnedPointers)
{
    // The sanitizer reports a leak or a double delete if ownership goes wrong.
    CList<int*> list;
    list.AddTail(new int(1));
    list.AddTail(new int(2));
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListWalk, AThrowingWalkerStillEndsTheWalk)
{
    CList<int> list = Make({1, 2, 3});
    EXPECT_THROW(list.Walk([&](CList<int>::CNode* pNode) {
        list.Remove(pNode);
        if (pNode->GetValue() == 2)
            throw 7;
    }),
                 int);
    EXPECT_FALSE(list.IsWalking());
    EXPECT_EQ(Linked(list), (std::vector<int>{3}));
}
