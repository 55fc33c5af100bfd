// The 2D tree's nodes: pixel positions against the centred, y-up matrices, hit tests with
// their edges, and the container without a type.
#include <gtest/gtest.h>

#include "render/containerobject.h"

namespace
{
const CPoint16Value SCREEN{1024, 768};

class CSizedGroup : public CGroupObject
{
public:
    CSizedGroup(std::uint16_t iWidth, std::uint16_t iHeight) : CGroupObject(SCREEN), _size{iWidth, iHeight} {}
    CPoint16Value GetSize() override { return _size; }

private:
    CPoint16Value _size;
};

class CTypelessContainer : public CContainerObject
{
public:
    CTypelessContainer() : CContainerObject(SCREEN) {}
    CSpriteTypeBase* GetType() override { return nullptr; }
};
}

TEST(GroupObjectTest, PositionIsTheTopLeftCornerInCentredCoordinates)
{
    CSizedGroup group(100, 50);
    group.SetPosition(CIntPair(0, 0));
    // Half the screen is 512 by 384, so x = 0 - 512 and y = 384 - 0 - 50 = 334: the height is
    // taken off because y points up.
    EXPECT_EQ(group.GetLocalMatrix()->GetTranslation(), CVector3(-512, 334, -1));
    EXPECT_EQ(group.GetScreenPosition(), CIntPair(0, 0));
    group.SetPosition(CIntPair(10, 20));
    EXPECT_EQ(group.GetScreenPosition(), CIntPair(10, 20));
    group.MoveBy(CIntPair(5, 6));
    // Position (10, 20) gave y = 384 - 20 - 50 = 314. MoveBy adds straight to the matrix, so +6
    // moves the group up, to 320.
    EXPECT_EQ(group.GetLocalMatrix()->GetTranslation(), CVector3(-497, 314 + 6, -1));
}

TEST(GroupObjectTest, PlainGroupUsesItsHitHeightOnlyWhenReading)
{
    CGroupObject group(SCREEN);
    group.SetHitSize(40, 30);
    group.SetWorldPosition(CIntPair(100, 200));
    // Placed with a height of 0, read back with the hit height of 30.
    const CVector2 position = group.GetPosition();
    EXPECT_EQ(position.x, 100.0f);
    // Placing at 200 with height 0 stores y = 384 - 200 = 184, and reading takes off the hit
    // height as well: 384 - 184 - 30 = 170.
    EXPECT_EQ(position.y, 170.0f);
    EXPECT_EQ(group.GetPositionForSize(CPoint16Value{0, 0}).y, 200.0f);
}

TEST(GroupObjectTest, HitTestIncludesTheRightAndBottomEdges)
{
    CGroupObject group(SCREEN);
    group.SetHitSize(40, 30);
    group.SetWorldMatrix(CMatrix4::Translation(100, -200, -1));
    struct SCase
    {
        float x, y, fResult;
    };
    // The box runs from 100 to 140 and, with y turned over, from 200 to 230. Both ends belong to
    // it, so (140, 230) hits while 140.5 and 231 miss.
    const SCase aCases[] = {{100, 200, 1}, {140, 230, 1}, {140.5f, 230, 0}, {99, 210, 0}, {120, 231, 0}};
    for (const SCase& test : aCases)
        EXPECT_EQ(group.HitTest(test.x, test.y, nullptr, 0, 0, 0, nullptr, 0), test.fResult) << test.x << "," << test.y;
}

TEST(GroupObjectTest, ContainerWithoutTypeNeverHits)
{
    CTypelessContainer container;
    container.SetWorldMatrix(CMatrix4::Translation(0, 0, -1));
    // The point lies exactly on the origin. As edges count as hits, a box of size 0 would be hit
    // here, so the missing type has to be checked first.
    EXPECT_EQ(container.HitTest(0, 0, nullptr, 0, 0, 0, nullptr, 0), 0.0f);
    EXPECT_EQ(container.GetSize().x, 0);
    container.SetFloatValue(2.5f);
    EXPECT_EQ(container.GetFloatValue(), 2.5f);
}
