// The line graph and the pie chart over a null device that keeps what is drawn: the graph's
// quads along its segments, its 500-point limit, and the pie's fans, slice by slice, with
// their colours and the stage states put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "render/linegraphobject.h"
#include "render/piechartobject.h"
#include "rendertest.h"

namespace
{
// One recorded draw call. The vertices are kept as raw bytes because the pie and the graph use
// different layouts; Vertices<T> turns them back into structures.
struct SDraw
{
    EPrimitive ePrimitive;
    std::uint32_t iPrimitives;
    std::vector<std::uint8_t> aBytes;
};

class CCapturingDevice : public CNullRenderDevice
{
public:
    using CNullRenderDevice::CNullRenderDevice;
    EDeviceResult DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount, const void* pVertices,
                                  std::uint32_t iStride) override
    {
        // The call passes primitives, not vertices, so the count is converted first: 4 listed
        // triangles are 12 vertices, a fan of 25 is 27.
        const std::size_t iBytes = static_cast<std::size_t>(GetVertexCount(ePrimitive, iPrimitiveCount)) * iStride;
        const auto* p = static_cast<const std::uint8_t*>(pVertices);
        // The bytes are copied here because the caller's buffer need not outlive the call.
        aDraws.push_back(SDraw{ePrimitive, iPrimitiveCount, std::vector<std::uint8_t>(p, p + iBytes)});
        return CNullRenderDevice::DrawPrimitiveUP(ePrimitive, iPrimitiveCount, pVertices, iStride);
    }
    std::vector<SDraw> aDraws;
};

class CCapturingSystem : public CNullRenderSystem
{
public:
    CRenderDevice* CreateDevice(std::uint32_t, void*, SPresentParameters& parameters) override
    {
        // The size is reported back through the parameters and has to agree with the device made
        // below; the line graph test expects its object to measure 1024 by 768.
        parameters._iBackBufferWidth = 1024;
        parameters._iBackBufferHeight = 768;
        return new CCapturingDevice(1024, 768);
    }
};

// Must match the pie's vertices byte for byte, 16 bytes each. A different size would shift every
// field after the first vertex and change the vertex counts the tests check.
struct SPieVertex
{
    float x, y, z;
    std::uint32_t iColor;
};

// The graph's layout, 20 bytes: the same fields with rhw before the colour.
struct SLineVertex
{
    float x, y, z, rhw;
    std::uint32_t iColor;
};

// T has to be the layout the draw was made with, as nothing here checks it. Copying with memcpy
// avoids reading the byte buffer through a pointer of another type.
template <typename T>
std::vector<T> Vertices(const SDraw& draw)
{
    std::vector<T> a(draw.aBytes.size() / sizeof(T));
    std::memcpy(a.data(), draw.aBytes.data(), a.size() * sizeof(T));
    return a;
}

class ChartsTest : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        _pSystem = new CCapturingSystem();
        _pGraphics = new CGraphics(nullptr, &_settings, _pSystem);
    }

    // The unchecked cast holds because SetUp builds the graphics on CCapturingSystem, which
    // creates no other kind of device.
    CCapturingDevice& Capture() { return *static_cast<CCapturingDevice*>(_pGraphics->GetDevice()); }

    // The primitive counts of the pie's fans for the percents, in order.
    std::vector<std::uint32_t> Fans(const std::vector<std::int32_t>& aiPercents)
    {
        auto* pPie = dynamic_cast<CPieChartObject*>(_pGraphics->CreatePieChart(nullptr));
        EXPECT_NE(pPie, nullptr);
        std::vector<CPieSlice> aSlices;
        // The red part is taken from the slice count before the push, so slices get 0.1, 0.2 and
        // so on, and a test can tell whose colour a vertex carries.
        for (std::int32_t i : aiPercents)
            aSlices.push_back(CPieSlice{i, CColor(0.1f * static_cast<float>(aSlices.size() + 1), 0.0f, 0.0f, 1.0f)});
        pPie->SetSlices(aSlices);
        // The high 16 bits are the vertical radius, 50, and the low 16 bits the horizontal one,
        // 100.
        pPie->SetVariant((50 << 16) | 100);
        // Cleared just before rendering so that only this pie's draws are counted. They stay in
        // the device afterwards, and callers may read them until the next clear.
        Capture().aDraws.clear();
        pPie->Render(_pGraphics, &Capture(), pPie->GetWorldMatrix(), 0.0f, 0, 0);
        std::vector<std::uint32_t> aiFans;
        for (const SDraw& draw : Capture().aDraws)
        {
            EXPECT_EQ(draw.ePrimitive, _PT_TRIANGLEFAN_);
            aiFans.push_back(draw.iPrimitives);
        }
        return aiFans;
    }
};
}

TEST_F(ChartsTest, EachSliceIsOneFanOfItsSteps)
{
    struct SCase
    {
        std::vector<std::int32_t> aiPercents;
        std::vector<std::uint32_t> aiFans;
    };
    // A pie with slices always comes to 100 steps, one triangle each. For {30, 30} the first fan
    // takes 30 and the last is stretched to the remaining 70.
    const SCase aCases[] = {
        {{100}, {100}},
        {{25, 75}, {25, 75}},
        // A slice of nothing still takes the step that opens it.
        {{25, 0, 75}, {25, 1, 74}},
        // Short of 100: the last slice takes the rest, and no step goes past it.
        {{30, 30}, {30, 70}},
        {{10}, {100}},
        {{}, {}},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(Fans(c.aiPercents), c.aiFans) << c.aiPercents.size() << " slices";
}

TEST_F(ChartsTest, ANewFanStartsAtTheRimPointWhereTheLastEndedInItsOwnColour)
{
    // Asserted, not just expected, because both recorded draws are indexed next.
    ASSERT_EQ(Fans({25, 75}).size(), 2u);
    const std::vector<SPieVertex> aFirst = Vertices<SPieVertex>(Capture().aDraws[0]);
    const std::vector<SPieVertex> aSecond = Vertices<SPieVertex>(Capture().aDraws[1]);
    // A fan of n triangles has n + 2 vertices: the centre and n + 1 rim points, so 25 gives 27 and
    // 75 gives 77.
    ASSERT_EQ(aFirst.size(), 27u);
    ASSERT_EQ(aSecond.size(), 77u);
    // Centre, then the rim from angle 0; radii 100 and 50.
    EXPECT_EQ(aFirst[0].x, 0.0f);
    EXPECT_EQ(aFirst[0].y, 0.0f);
    EXPECT_EQ(aFirst[0].z, 1.0f);
    EXPECT_EQ(aFirst[1].x, 100.0f);
    EXPECT_EQ(aFirst[1].y, 0.0f);
    // Vertex 1 is the rim at step 0, so vertex 26 is step 25. At 0.0628 a step that is 1.57, a
    // quarter turn, written here as 50 * 0.0314.
    EXPECT_NEAR(aFirst[26].x, 100.0f * std::cos(50 * 0.0314f), 1e-3f);
    EXPECT_NEAR(aFirst[26].y, 50.0f * std::sin(50 * 0.0314f), 1e-3f);
    // Compared exactly: the shared rim point must be the same value in both fans, or a gap could
    // show between slices.
    EXPECT_EQ(aSecond[1].x, aFirst[26].x);
    EXPECT_EQ(aSecond[1].y, aFirst[26].y);
    const std::uint32_t iFirstColour = CColor(0.1f, 0.0f, 0.0f, 1.0f).ToARGB();
    const std::uint32_t iSecondColour = CColor(0.2f, 0.0f, 0.0f, 1.0f).ToARGB();
    for (const SPieVertex& v : aFirst)
        EXPECT_EQ(v.iColor, iFirstColour);
    for (const SPieVertex& v : aSecond)
        EXPECT_EQ(v.iColor, iSecondColour);
    // The circle closes at angle 0 exactly.
    EXPECT_EQ(aSecond.back().x, 100.0f);
    // 100 steps of 0.0628 reach only 6.28, where y would be about -0.16. An exact 0 therefore
    // needs the last point to be set to the start, not computed from the steps.
    EXPECT_EQ(aSecond.back().y, 0.0f);
    // The first stage is back to texture times current.
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLOROP_), static_cast<std::uint32_t>(_TOP_MODULATE_));
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_ALPHAOP_), static_cast<std::uint32_t>(_TOP_MODULATE_));
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLORARG1_), static_cast<std::uint32_t>(_TA_TEXTURE_));
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_ALPHAARG2_), static_cast<std::uint32_t>(_TA_CURRENT_));
}

TEST_F(ChartsTest, TheLineGraphDrawsAQuadOfItsWidthAlongEachSegment)
{
    auto* pGraph = dynamic_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr));
    ASSERT_NE(pGraph, nullptr);
    EXPECT_EQ(pGraph->GetSize().x, 1024);
    EXPECT_EQ(pGraph->GetSize().y, 768);
    EXPECT_EQ(pGraph->GetWidth(), 3.0f);
    // Returns the number of draw calls, not of triangles, and leaves the draws in the device for
    // closer checks.
    const auto Draw = [&]() {
        Capture().aDraws.clear();
        pGraph->Render(_pGraphics, &Capture(), pGraph->GetWorldMatrix(), 0.0f, 0, 0);
        return Capture().aDraws.size();
    };
    // No point, one point: no segment, nothing drawn.
    EXPECT_EQ(Draw(), 0u);
    pGraph->AddPoint(10, 20);
    EXPECT_EQ(Draw(), 0u);
    pGraph->AddPoint(110, 20);
    pGraph->AddPoint(110, 60);
    pGraph->SetWidth(4.0f);
    pGraph->SetColour(CColor(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_EQ(Draw(), 1u);
    // This reference dies with the next Draw(), which clears the list; the vertices taken from it
    // below are a copy.
    const SDraw& draw = Capture().aDraws[0];
    EXPECT_EQ(draw.ePrimitive, _PT_TRIANGLELIST_);
    // Three points make two segments, each a quad of two triangles, all sent in one call.
    EXPECT_EQ(draw.iPrimitives, 4u);
    const std::vector<SLineVertex> a = Vertices<SLineVertex>(draw);
    ASSERT_EQ(a.size(), 12u);
    // The first segment runs along y = 20: two pixels either side of it.
    float fMinY = 1e9f, fMaxY = -1e9f, fMinX = 1e9f, fMaxX = -1e9f;
    // Six vertices make up the first segment's quad. Only their extremes are compared, so the test
    // does not depend on the order of the corners.
    for (int i = 0; i < 6; ++i)
    {
        fMinX = std::min(fMinX, a[i].x);
        fMaxX = std::max(fMaxX, a[i].x);
        fMinY = std::min(fMinY, a[i].y);
        fMaxY = std::max(fMaxY, a[i].y);
        EXPECT_EQ(a[i].iColor, 0xFF00FF00u);
        EXPECT_EQ(a[i].rhw, 1.0f);
    }
    EXPECT_EQ(fMinX, 10.0f);
    EXPECT_EQ(fMaxX, 110.0f);
    EXPECT_EQ(fMinY, 18.0f);
    EXPECT_EQ(fMaxY, 22.0f);
    // The second runs down x = 110.
    for (int i = 6; i < 12; ++i)
        EXPECT_TRUE(a[i].x == 108.0f || a[i].x == 112.0f) << a[i].x;
    // Moving the graph does not move its points.
    pGraph->SetPosition(CIntPair(300, 300));
    EXPECT_EQ(pGraph->GetPoint(0).x, 10.0f);
    pGraph->ClearPoints();
    EXPECT_EQ(Draw(), 0u);
}

TEST_F(ChartsTest, APointBeyondThe500thIsDroppedAndSaidOnce)
{
    auto* pGraph = dynamic_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr));
    ASSERT_NE(pGraph, nullptr);
    for (int i = 0; i < 503; ++i)
        pGraph->AddPoint(i, i % 7);
    // Points 500 to 502 are refused. As x equals the index, finding 499 at the last place shows
    // that the earliest points were kept, not the latest.
    EXPECT_EQ(pGraph->GetPointCount(), 500u);
    EXPECT_EQ(pGraph->GetPoint(499).x, 499.0f);
    std::size_t iTold = 0;
    for (const CString& sLine : _pLog->GetLines())
        iTold += sLine.Find("Line graph: it holds 500 points") != CString::npos ? 1 : 0;
    // Three points were dropped, yet the log holds a single message.
    EXPECT_EQ(iTold, 1u);
    Capture().aDraws.clear();
    pGraph->Render(_pGraphics, &Capture(), pGraph->GetWorldMatrix(), 0.0f, 0, 0);
    ASSERT_EQ(Capture().aDraws.size(), 1u);
    // 500 points give 499 segments of two triangles, 998 in one call.
    EXPECT_EQ(Capture().aDraws[0].iPrimitives, 2u * 499u);
}

TEST_F(ChartsTest, ThePiesSizeIsTheVariantsTwoHalves)
{
    auto* pPie = dynamic_cast<CPieChartObject*>(_pGraphics->CreatePieChart(nullptr));
    ASSERT_NE(pPie, nullptr);
    // Packs to 2621510, which is 40 * 65536 + 70; the low half comes back as x and the high half
    // as y.
    pPie->SetVariant(static_cast<std::int32_t>((40u << 16) | 70u));
    EXPECT_EQ(pPie->GetSize().x, 70);
    EXPECT_EQ(pPie->GetSize().y, 40);
    EXPECT_EQ(pPie->GetFrame(), 0u);
    EXPECT_EQ(pPie->GetType(), nullptr);
}
