/*
 * Checks CList, a doubly linked list whose removals take effect at once outside a walk but only
 * mark nodes while a walk is open. Make builds a list from given values, Linked reads it back
 * through the raw links in both directions, and Values reads it through the iterators, so a test
 * can tell what is still linked from what is still visible. The walk tests pin down that marked
 * nodes stay counted until the outermost walk ends. The later tests cover copies and moves, reuse
 * of freed nodes, value lifetimes and throwing copies, and end with a long pseudo-random run
 * compared step by step against a std::vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/list.h"
#include "foundation/string.h"

namespace
{
    // Goes through begin() and end(), which pass over marked nodes, so inside a walk it can return
    // fewer values than GetCount() reports. Linked would still show the marked ones.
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
        // These stay EXPECT checks because an ASSERT returns without a value, which a function
        // returning a vector cannot do. A broken back link shows here as a shorter or reordered
        // second vector.
        EXPECT_EQ(aForward, aBackward);
        // GetCount() covers marked nodes too, so it has to agree with the number of links even in
        // the middle of a walk.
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
    // The node pointer returned by AddTail stays usable while other nodes are added around it. At
    // this point the list is 1, 2, 4, and the 3 lands between 2 and 4.
    list.InsertAfter(pTwo, 3);
    list.InsertBefore(list.GetHead(), 0);
    // A null position is valid and means the far end: InsertBefore(nullptr) appends behind 4, and
    // InsertAfter(nullptr) puts -1 in front of 0.
    list.InsertBefore(nullptr, 5);
    list.InsertAfter(nullptr, -1);
    EXPECT_EQ(Linked(list), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list.GetCount(), 7);
}

TEST(ListLinks, RemoveOutsideAWalkUnlinksAtOnce)
{
    CList<int> list = Make({1, 2, 3, 4});
    EXPECT_FALSE(list.Remove(nullptr));
    // The removals take the head, then the tail, then the tail of a pair, then the sole node, so
    // each case of repairing the head and tail pointers is met once.
    EXPECT_TRUE(list.Remove(list.Find(1)));
    EXPECT_TRUE(list.Remove(list.Find(4)));
    EXPECT_EQ(Linked(list), (std::vector<int>{2, 3}));
    EXPECT_TRUE(list.Remove(list.Find(3)));
    EXPECT_TRUE(list.Remove(list.Find(2)));
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    // Find yields null on the emptied list, and Remove answers null with false, so the two can be
    // chained without a check between them.
    EXPECT_FALSE(list.Remove(list.Find(2)));
}

TEST(ListLinks, HeadAndTailRemovalAndPop)
{
    CList<int> list = Make({1, 2, 3});
    EXPECT_EQ(list.PopHead(), 1);
    EXPECT_TRUE(list.RemoveTail());
    EXPECT_EQ(Linked(list), (std::vector<int>{2}));
    EXPECT_TRUE(list.RemoveHead());
    // On an empty list both removals report false and change nothing.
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
            // Both nodes are marked but still linked, so the count remains 5, while Find already
            // treats 3 as gone.
            EXPECT_EQ(list.GetCount(), 5);
            EXPECT_EQ(list.Find(3), nullptr);
        }
    });
    // 2 was visited before it was marked, so it is in the list of seen values; 3 was marked before
    // the walk reached it, so it is not.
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
        // The successor is read before the removal, an order that would hold even if the node were
        // unlinked at once. Between BeginWalk and EndWalk it is only marked, so its links survive
        // either way.
        CList<int>::CNode* pNext = p->GetNext();
        list.Remove(p);
        p = pNext;
    }
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_TRUE(Values(list).empty());
    EXPECT_EQ(list.Find(1), nullptr);
    // Each BeginWalk needs its EndWalk: the three marked nodes stay linked and counted until this
    // call drops them.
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
            // The end of the inner walk must not purge, since the outer one still stands on node 1
            // and has yet to step over node 2. Hence the list is still walking and the count is
            // still 3.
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
        // The condition holds for one node only; adding on each visit would keep giving the walk a
        // new tail to reach.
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
            // The first pop only marked node 1, which is still the linked head, so the second has
            // to pass over it to return 2.
            EXPECT_EQ(list.PopHead(), 2);
        }
    });
    EXPECT_EQ(aSeen, (std::vector<int>{1, 3}));
    EXPECT_EQ(Linked(list), (std::vector<int>{3}));

    list.AddTail(4);
    aSeen.clear();
    list.Walk([&](CList<int>::CNode* pNode) {
        aSeen.push_back(pNode->GetValue());
        // Clear follows the same rule as Remove here: 3 and 4 are marked, the walk ends without
        // visiting 4, and both go when it closes.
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
    // The copy is taken while 2 is marked but still linked in the source. It gets nodes for 1 and
    // 3 only and starts with no walk open, whatever the state of the source.
    const CList<int> copy(list);
    list.EndWalk();
    EXPECT_EQ(Linked(copy), (std::vector<int>{1, 3}));
    EXPECT_FALSE(copy.IsWalking());

    CList<int> assigned = Make({9});
    assigned = copy;
    EXPECT_EQ(Linked(assigned), (std::vector<int>{1, 3}));
    CList<int> moved(std::move(assigned));
    EXPECT_EQ(Linked(moved), (std::vector<int>{1, 3}));
    // Reading the moved-from list is deliberate: it must be a valid empty list, not merely one
    // that can be destroyed.
    EXPECT_EQ(assigned.GetCount(), 0);
    EXPECT_EQ(assigned.GetHead(), nullptr);
}

TEST(ListValues, FindByValueAndPredicate)
{
    CList<CString> list;
    list.AddTail(CString("a"));
    CList<CString>::CNode* pB = list.AddTail(CString("b"));
    list.AddTail(CString("b"));
    // Two nodes hold "b", so comparing node addresses rather than values proves that the first
    // match is the one returned.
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
    // Nothing else in the test frees the two ints, so this call has to delete the pointees as well
    // as empty the list.
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListWalk, AThrowingWalkerStillEndsTheWalk)
{
    CList<int> list = Make({1, 2, 3});
    EXPECT_THROW(list.Walk([&](CList<int>::CNode* pNode) {
        list.Remove(pNode);
        // The value is read after the node was removed, which is valid because the open walk keeps
        // marked nodes alive. The exception leaves with 1 and 2 marked, and ending the walk on the
        // way out purges them, leaving 3.
        if (pNode->GetValue() == 2)
            throw 7;
    }),
                 int);
    EXPECT_FALSE(list.IsWalking());
    EXPECT_EQ(Linked(list), (std::vector<int>{3}));
}

namespace
{
    // Counts its live instances; a copy throws while the flag is up.
    struct SCounted
    {
        static inline int s_iLive = 0;
        static inline bool s_bThrowOnCopy = false;
        int _iValue;
        explicit SCounted(int iValue) : _iValue(iValue) { ++s_iLive; }
        SCounted(const SCounted& other) : _iValue(other._iValue)
        {
            // The throw comes before the increment because no destructor runs for an object whose
            // constructor threw; counting first would leave s_iLive one too high. Declaring this
            // constructor also suppresses the implicit move, so passing a temporary is counted as
            // a copy too.
            if (s_bThrowOnCopy)
                throw 1;
            ++s_iLive;
        }
        ~SCounted() { --s_iLive; }
        SCounted& operator=(const SCounted&) = default;
        bool operator==(const SCounted& other) const { return _iValue == other._iValue; }
    };
}

TEST(ListRoom, AFreedNodesRoomIsTakenAgainAndAFilledAgainListLiesAsBefore)
{
    CList<int> list = Make({1, 2, 3, 4, 5});
    // Holds addresses for comparison only; they are not dereferenced once their nodes have been
    // removed.
    std::vector<const CList<int>::CNode*> aNodes;
    for (const CList<int>::CNode* p = list.GetHead(); p != nullptr; p = p->GetNext())
        aNodes.push_back(p);

    list.Remove(list.Find(3));
    EXPECT_EQ(list.AddHead(6), aNodes[2]);
    EXPECT_EQ(Linked(list), (std::vector<int>{6, 1, 2, 4, 5}));

    list.Clear();
    for (int i = 0; i < 5; ++i)
        list.AddTail(10 + i);
    std::vector<const CList<int>::CNode*> aAgain;
    for (const CList<int>::CNode* p = list.GetHead(); p != nullptr; p = p->GetNext())
        aAgain.push_back(p);
    EXPECT_EQ(Linked(list), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(aAgain[0], list.GetHead());
    // Before Clear the list ran 6, 1, 2, 4, 5, with 6 in the former node of 3, so the old nodes
    // stood in the order 2, 0, 1, 3, 4. Refilling at the tail hands them out in that same order.
    EXPECT_EQ(std::vector<const CList<int>::CNode*>(aAgain.begin(), aAgain.end()),
              (std::vector<const CList<int>::CNode*>{aNodes[2], aNodes[0], aNodes[1], aNodes[3], aNodes[4]}));

    // The nodes go with a move; the emptied list has room of its own again.
    const CList<int>::CNode* pHead = list.GetHead();
    CList<int> moved(std::move(list));
    EXPECT_EQ(moved.GetHead(), pHead);
    EXPECT_EQ(Linked(moved), (std::vector<int>{10, 11, 12, 13, 14}));
    list.AddTail(7);
    // Move assignment onto a filled list: the five old values are dropped and the single 7 takes
    // their place.
    moved = std::move(list);
    EXPECT_EQ(Linked(moved), (std::vector<int>{7}));
    EXPECT_TRUE(Linked(list).empty());
    list.AddTail(8);
    EXPECT_EQ(Linked(list), (std::vector<int>{8}));
}

TEST(ListRoom, EveryValueIsDestroyedOnceAndAThrowingCopyLeavesTheList)
{
    {
        CList<SCounted> list;
        for (int i = 0; i < 9; ++i)
            list.AddTail(SCounted(i));
        // Each temporary dies at the end of its statement, so only the nine values inside the list
        // are left alive.
        EXPECT_EQ(SCounted::s_iLive, 9);
        list.Remove(list.Find(SCounted(4)));
        EXPECT_EQ(SCounted::s_iLive, 8);
        list.Walk([&](CList<SCounted>::CNode* pNode) {
            if (pNode->GetValue()._iValue % 2 == 0)
                list.Remove(pNode);
        });
        // Without 4 the list held 0, 1, 2, 3, 5, 6, 7, 8; the walk drops 0, 2, 6 and 8, and their
        // values are destroyed by the time it returns.
        EXPECT_EQ(SCounted::s_iLive, 4);
        {
            const CList<SCounted> copy(list);
            EXPECT_EQ(SCounted::s_iLive, 8);
        }
        EXPECT_EQ(SCounted::s_iLive, 4);

        SCounted::s_bThrowOnCopy = true;
        const SCounted nine(9);
        EXPECT_THROW(list.AddTail(nine), int);
        EXPECT_THROW(list.InsertAfter(list.GetHead(), nine), int);
        SCounted::s_bThrowOnCopy = false;
        // Four values in the list plus the local one: neither failed insertion left a value, a
        // node or a changed count behind.
        EXPECT_EQ(SCounted::s_iLive, 5);
        EXPECT_EQ(list.GetCount(), 4);
        list.AddTail(nine);
        std::vector<int> aValues;
        for (const SCounted& value : list)
            aValues.push_back(value._iValue);
        EXPECT_EQ(aValues, (std::vector<int>{1, 3, 5, 7, 9}));
        list.Clear();
        EXPECT_EQ(SCounted::s_iLive, 1);
        list.AddTail(nine);
    }
    EXPECT_EQ(SCounted::s_iLive, 0);
}

TEST(ListRoom, AnyMixOfChangesMatchesAPlainSequence)
{
    // A fixed stream of adds, inserts, removals (some inside walks), clears, copies and
    // moves; the values own heap text, so that a node's value freed twice or never shows.
    CList<CString> list;
    std::vector<CString> aModel;
    unsigned int uState = 12345;
    // A linear congruential generator with a fixed start, so each run makes the same choices.
    // Unsigned overflow wraps by definition, and the low 16 bits are dropped because they repeat
    // with short periods. The result lies in 0 to uRange - 1, and uRange must not be zero.
    auto Next = [&uState](unsigned int uRange) {
        uState = uState * 1103515245u + 12345u;
        return (uState >> 16) % uRange;
    };
    // An ASSERT in here leaves only the lambda, not the test, which is why the main loop asks
    // HasFatalFailure afterwards.
    auto Check = [&](const CList<CString>& checked) {
        ASSERT_EQ(checked.GetCount(), static_cast<int>(aModel.size()));
        std::vector<CString> aForward;
        for (const CList<CString>::CNode* p = checked.GetHead(); p != nullptr; p = p->GetNext())
            aForward.push_back(p->GetValue());
        ASSERT_EQ(aForward, aModel);
        int iBackward = 0;
        for (const CList<CString>::CNode* p = checked.GetTail(); p != nullptr; p = p->GetPrev())
            ASSERT_EQ(p->GetValue(), aModel[aModel.size() - 1 - iBackward++]);
    };
    // Counts raw links, so it matches the model's index only outside a walk, when no marked nodes
    // are linked. The index must be below the count.
    auto NodeAt = [&list](std::size_t uIndex) {
        CList<CString>::CNode* p = list.GetHead();
        while (uIndex-- > 0)
            p = p->GetNext();
        return p;
    };
    for (int iStep = 0; iStep < 4000; ++iStep)
    {
        // The step number makes each value distinct, so a lost, doubled or misplaced node cannot
        // hide behind an equal one.
        const CString sValue = CString("value number ") + CString(iStep);
        const unsigned int uWhat = Next(100);
        if (uWhat < 35)
        {
            list.AddTail(sValue);
            aModel.push_back(sValue);
        }
        else if (uWhat < 45)
        {
            list.AddHead(sValue);
            aModel.insert(aModel.begin(), sValue);
        }
        else if (uWhat < 55 && !aModel.empty())
        {
            const std::size_t uAt = Next(static_cast<unsigned int>(aModel.size()));
            list.InsertBefore(NodeAt(uAt), sValue);
            aModel.insert(aModel.begin() + static_cast<std::ptrdiff_t>(uAt), sValue);
        }
        else if (uWhat < 85 && !aModel.empty())
        {
            const std::size_t uAt = Next(static_cast<unsigned int>(aModel.size()));
            list.Remove(NodeAt(uAt));
            aModel.erase(aModel.begin() + static_cast<std::ptrdiff_t>(uAt));
        }
        else if (uWhat < 92)
        {
            // A walk that removes every third value it meets and adds one at the tail after
            // the first, which it then meets as well.
            int iSeen = 0;
            list.Walk([&](CList<CString>::CNode* pNode) {
                if (iSeen++ % 3 == 0)
                    list.Remove(pNode);
                if (iSeen == 1)
                    list.AddTail(sValue);
            });
            std::vector<CString> aKept;
            for (std::size_t u = 0; u < aModel.size(); ++u)
            {
                if (u % 3 != 0)
                    aKept.push_back(aModel[u]);
            }
            // The added value is met at position n, the old size, so it is removed when n is a
            // multiple of 3. With n = 4 positions 0 and 3 go and the new value stays; with n = 3
            // positions 0 and 3 go, and 3 is the new value itself.
            if (!aModel.empty() && aModel.size() % 3 != 0)
                aKept.push_back(sValue);
            aModel = aKept;
        }
        else if (uWhat < 94)
        {
            list.Clear();
            aModel.clear();
        }
        else if (uWhat < 97)
        {
            CList<CString> copy(list);
            Check(copy);
            copy.AddTail(sValue);
            // The copy is changed before it is assigned back, so the list must take over the extra
            // value and the model grows by one.
            list = copy;
            aModel.push_back(sValue);
        }
        else
        {
            CList<CString> moved(std::move(list));
            Check(moved);
            EXPECT_EQ(list.GetCount(), 0);
            // Gives the emptied list a value that the move assignment must discard, so the model
            // is left as it was.
            list.AddTail(sValue);
            list = std::move(moved);
        }
        Check(list);
        if (HasFatalFailure())
            return;
    }
}
