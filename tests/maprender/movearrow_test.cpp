// The movement arrows: the ribbon of a step (spans, the copies that join them, step colours,
// the faded start, the height of both edges), the head, the state the effect receives, and
// the arrow's progress shared over its segments.
#include "maprendertest.h"

#include "gamestate/graphicalmapbase.h"
#include "maprender/arrowsegment.h"
#include "maprender/movearrow.h"

namespace
{
using SRibbon = CArrowSegment::SRibbon;

std::vector<CVector3> Line(int iPoints)
{
    std::vector<CVector3> aPoints;
    for (int i = 0; i < iPoints; ++i)
        aPoints.emplace_back(10.0f + static_cast<float>(i), 0.0f, 20.0f);
    return aPoints;
}

std::vector<std::uint32_t> Steps(const SRibbon& ribbon)
{
    std::vector<std::uint32_t> aSteps;
    for (std::uint32_t iColor : ribbon._aiColors)
        aSteps.push_back(iColor & 0xFF);
    return aSteps;
}

class CFlatMap : public CNullGraphicalMap
{
public:
    float GetTerrainHeight(float fX, float) const override { return fX * 0.1f; }
};

class CMoveArrowTest : public CMapRenderFixture
{
};
}

TEST_F(CMoveArrowTest, TheRibbonOfAStep)
{
    const SRibbon two = CArrowSegment::BuildRibbon(Line(2), CVector3(10, 0, 20), 0.5f, 0, false, nullptr);
    ASSERT_EQ(10u, two._aPositions.size());
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}), Steps(two));
    EXPECT_EQ(5, two._iStepCount);
    for (std::uint32_t iColor : two._aiColors)
        EXPECT_EQ(0xFFu, iColor >> 24);
    // Along +x the left edge lies at +z: A = c + h with h = (-d.z, 0, d.x) x size / 2.
    EXPECT_NEAR(0.25f, two._aPositions[0].z, 1e-5f);
    EXPECT_NEAR(-0.25f, two._aPositions[1].z, 1e-5f);
    EXPECT_NEAR(1.0f, two._aPositions[8].x, 1e-5f);
    EXPECT_FLOAT_EQ(1.0f, two._aTexCoords[0].x);
    EXPECT_FLOAT_EQ(0.0f, two._aTexCoords[1].x);

    // A first span of 2 with four points: the last two spans, joined by a copy of the pair.
    const SRibbon late = CArrowSegment::BuildRibbon(Line(4), CVector3(10, 0, 20), 0.5f, 2, false, nullptr);
    ASSERT_EQ(20u, late._aPositions.size());
    EXPECT_NEAR(1.0f, late._aPositions[0].x, 1e-5f);
    EXPECT_EQ(late._aPositions[8].x, late._aPositions[10].x);
    EXPECT_EQ(late._aPositions[9].z, late._aPositions[11].z);

    // The first segment fades in over twelve vertices.
    const SRibbon faded = CArrowSegment::BuildRibbon(Line(3), CVector3(10, 0, 20), 0.5f, 0, true, nullptr);
    for (std::size_t i = 0; i < faded._aiColors.size(); ++i)
        EXPECT_EQ(i < 12 ? 0u : 0xFFu, faded._aiColors[i] >> 24) << i;

    // 600 positions: the step grows every four vertices after the first two.
    const SRibbon long600 = CArrowSegment::BuildRibbon(Line(61), CVector3(10, 0, 20), 0.5f, 0, false, nullptr);
    ASSERT_EQ(600u, long600._aPositions.size());
    const std::vector<std::uint32_t> aSteps = Steps(long600);
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}),
              std::vector<std::uint32_t>(aSteps.begin(), aSteps.begin() + 11));

    // Both edges take the larger terrain height, + 0.6.
    const SRibbon across = CArrowSegment::BuildRibbon({CVector3(10, 0, 20), CVector3(10, 0, 22)}, CVector3(10, 0, 20), 1.0f,
                                                      0, false, [](float fX, float) { return fX; });
    // Along +z the left edge lies at -x: heights 9.5 and 10.5.
    EXPECT_FLOAT_EQ(10.5f + 0.6f, across._aPositions[0].y);
    EXPECT_FLOAT_EQ(10.5f + 0.6f, across._aPositions[1].y);

    // Fewer than two points: nothing.
    EXPECT_TRUE(CArrowSegment::BuildRibbon(Line(1), CVector3(), 0.5f, 0, false, nullptr)._aPositions.empty());
}

TEST_F(CMoveArrowTest, TheHeadAndTheStateTheEffectReceives)
{
    const SRibbon ribbon = CArrowSegment::BuildRibbon(Line(9), CVector3(10, 0, 20), 0.5f, 0, false, nullptr);
    ASSERT_EQ(80u, ribbon._aPositions.size());
    EXPECT_EQ(40, ribbon._iStepCount);
    const CArrowSegment::SHead head = CArrowSegment::BuildHeadGeometry(ribbon, 0.5f);
    ASSERT_EQ(6u, head._aPositions.size());
    EXPECT_EQ(0xFF000000u | 40u, head._iColor);
    // The tip lies ahead of the ribbon's end, in its direction (+x).
    EXPECT_GT(head._aPositions[2].x, ribbon._aPositions.back().x + 0.9f);
    EXPECT_FLOAT_EQ(0.85f, head._aTexCoords[2].x);

    CArrowSegment segment(nullptr, _pGraphics, Line(9), nullptr, 0, nullptr, CVector3(10, 0, 20), false);
    segment.SetProgress(50);
    EXPECT_FLOAT_EQ(0.078125f, segment.GetCurrentState());
}

TEST_F(CMoveArrowTest, TheProgressIsSharedOverTheSegments)
{
    const CFlatMap map;
    const std::vector<CVector3> aSteps{CVector3(10, 0, 20), CVector3(11, 0, 20), CVector3(12, 0, 20), CVector3(13, 0, 20)};
    // An empty piece makes no segment but uses up its step.
    CMoveArrow arrow(nullptr, _pGraphics, nullptr, {Line(2), {}, Line(3), Line(2), Line(2)}, 0, &map, aSteps);
    ASSERT_EQ(3u, arrow.GetSegments().size());
    EXPECT_EQ(nullptr, arrow.GetSegments()[0]->GetHead());
    EXPECT_NE(nullptr, arrow.GetSegments()[2]->GetHead());
    const auto progress = [&] {
        std::vector<std::int32_t> a;
        for (const CArrowSegment* pSegment : arrow.GetSegments())
            a.push_back(pSegment->GetProgress());
        return a;
    };
    arrow.AddProgress(30);
    EXPECT_EQ((std::vector<std::int32_t>{30, 0, 0}), progress());
    arrow.AddProgress(220);
    EXPECT_EQ((std::vector<std::int32_t>{100, 100, 50}), progress());
    arrow.AddProgress(50);
    EXPECT_EQ((std::vector<std::int32_t>{100, 100, 100}), progress());
    EXPECT_EQ(300, arrow.GetProgress());
    // Heights come from the map: 0.1 x.
    EXPECT_NEAR(1.0f + 0.6f + 0.05f, arrow.GetSegments()[0]->GetRibbon()._aPositions[0].y, 0.06f);

    EXPECT_EQ(50, CPathArrow::CarriedProgress(250));
    EXPECT_EQ(99, CPathArrow::CarriedProgress(99));

    arrow.ShowAll();
    EXPECT_EQ(arrow.GetSegments()[0], arrow.HideFirstShown());
    EXPECT_TRUE(arrow.GetSegments()[1]->IsVisible());
    arrow.HideAll();
    EXPECT_EQ(nullptr, arrow.HideFirstShown());

    CMoveArrow none(nullptr, _pGraphics, nullptr, {{}, {}}, 0, &map, aSteps);
    EXPECT_TRUE(none.GetSegments().empty());
}
