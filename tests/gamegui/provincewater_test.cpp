// The province water object: where it stands, its view answer and its count.
#include <gtest/gtest.h>

#include "maprender/provincewaterobject.h"
#include "render/matrix4.h"
#include "render/vector3.h"

TEST(ProvinceWaterObjectTest, ItStandsAboveTheMapPlaneAndAnswersItsFlagUntested)
{
    const std::int32_t iBefore = CProvinceWaterObject::GetInstanceCount();
    {
        CProvinceWaterObject water(nullptr, nullptr, CIntPoint(12, 34), 7);
        EXPECT_EQ(CProvinceWaterObject::GetInstanceCount(), iBefore + 1);
        EXPECT_EQ(water.GetLocalMatrix()->GetTranslation(), CVector3(12.0f, 0.3f, 34.0f));
        EXPECT_EQ(water.GetProvinceId(), 7);
        EXPECT_EQ(water.GetOrigin(), CIntPoint(12, 34));
        // No view is looked at: the flag is the answer.
        water.SetInView(true);
        EXPECT_TRUE(water.IsInView(nullptr));
        water.SetInView(false);
        EXPECT_FALSE(water.IsInView(nullptr));
    }
    EXPECT_EQ(CProvinceWaterObject::GetInstanceCount(), iBefore);
}
