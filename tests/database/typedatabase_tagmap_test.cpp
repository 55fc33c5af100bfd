/*
 * Checks the tag map, a hash table of object pointers keyed by each object's GetTag: how a tag
 * picks its bucket, which of several equal tags is found, and that a crowded bucket still gives
 * the right object. The map is handed plain pointers, so the tests keep the objects alive
 * themselves.
 */
#include <gtest/gtest.h>

#include "database/tagmap.h"

#include <memory>
#include <vector>

namespace
{
    struct SObject
    {
        CString _sTag;
        int _iId;
        const CString& GetTag() const { return _sTag; }
    };

    TEST(TagMapTest, BucketIsTheStringHashModulo511)
    {
        for (const char* pTag : {"", "a", "war", "nogovernment", "very_hard_ai", "\xE9t\xE9"})
        {
            const CString sTag(pTag);
            std::uint32_t h = 0;
            // Characters are added as signed values, so the byte E9 counts as -23 and not 233, and
            // h wraps as unsigned. For "a": 97 x 61 = 5917, and 5917 modulo 511 is bucket 296.
            for (std::size_t i = 0; i < sTag.Length(); ++i)
                h = (h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(sTag.GetAt(i))))) * 61u;
            EXPECT_EQ(h % 511u, CTagMap<SObject>::GetBucket(sTag)) << pTag;
        }
        CTagMap<SObject> map;
        EXPECT_EQ(511u, map.GetBucketCount());
    }

    TEST(TagMapTest, LaterDuplicateIsFoundAndLookupIsExact)
    {
        SObject first{"plague", 1};
        SObject other{"Plague", 2};
        SObject second{"plague", 3};
        CTagMap<SObject> map;
        map.Insert(&first);
        map.Insert(&other);
        map.Insert(&second);
        EXPECT_EQ(3u, map.GetCount());
        EXPECT_EQ(&second, map.Find("plague"));
        EXPECT_EQ(&other, map.Find("Plague"));
        EXPECT_EQ(nullptr, map.Find("PLAGUE"));
        EXPECT_EQ(nullptr, map.Find("plagu"));
        // Both plague entries are still in the chain; the older one is hidden from Find, not
        // removed.
        EXPECT_EQ(2u, map.GetChainLength(CTagMap<SObject>::GetBucket("plague")));
        map.Clear();
        EXPECT_EQ(0u, map.GetCount());
        EXPECT_EQ(nullptr, map.Find("plague"));
    }

    TEST(TagMapTest, ManyTagsInOneBucketStayApart)
    {
        // Every tag of a shared bucket is found behind the others of its chain.
        std::vector<std::unique_ptr<SObject>> aObjects;
        CTagMap<SObject> map;
        for (int i = 0; i < 3000; ++i)
        {
            // Each object has its own allocation, so the pointer given to the map stays good when
            // the vector grows.
            aObjects.push_back(std::make_unique<SObject>(SObject{CString("tag") + CString(i), i}));
            map.Insert(aObjects.back().get());
        }
        for (int i = 0; i < 3000; ++i)
        {
            const SObject* pFound = map.Find(CString("tag") + CString(i));
            ASSERT_NE(nullptr, pFound);
            EXPECT_EQ(i, pFound->_iId);
        }
    }
}
