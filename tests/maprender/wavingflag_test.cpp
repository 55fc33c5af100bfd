// The waving flag: the cloth of its type, the periods of its ripple and their steps, the
// atlas cell it shows, and how it draws the cloth and its pole.
#include <cmath>
#include <cstring>
#include <string>

#include "gametypestest.h"
#include "maprender/flagtype.h"
#include "maprender/wavingflag.h"
#include "render/devicebuffer.h"
#include "render/graphicsrandom.h"

using namespace gametypestest;

namespace
{
class WavingFlag : public GameTypesFixture
{
protected:
    // Defines one flag type from the given keys and returns the object the graphics built for it.
    // The text has to be read before LoadAllTypes, and the lookup by name comes after that call.
    CFlagType& ReadType(const std::string& sKeys)
    {
        if (_pGraphics == nullptr)
            MakeQevGraphics();
        // The counter gives f1, f2 and so on, so a test that reads several types, as the size test
        // does, finds the one just defined.
        const std::string sName = "f" + std::to_string(++_iTypes);
        EXPECT_EQ(CString(), rendertest::ReadGfxText(*_pGraphics, "objectTypes = { flagType = { name = \"" + sName
                                                                         + "\" " + sKeys + " } }\n"));
        _pGraphics->LoadAllTypes();
        auto* pType = dynamic_cast<CFlagType*>(_pGraphics->GetObjectType(CString(sName)));
        EXPECT_NE(pType, nullptr);
        return *pType;
    }

    // The pointer looks straight into the type's vertex buffer: entries 0 to 39 are the lower row
    // and 40 to 79 the upper one, so column c is the pair c and 40 + c.
    static const CFlagType::SVertex* Vertices(const CFlagType& type)
    {
        return reinterpret_cast<const CFlagType::SVertex*>(type.GetVertexBuffer()->GetBytes());
    }

    int _iTypes = 0;
};
}

TEST_F(WavingFlag, TheClothHasEightyVerticesInTwoRowsAndSeventyEightTriangles)
{
    CFlagType& type = ReadType("");
    ASSERT_NE(type.GetVertexBuffer(), nullptr);
    EXPECT_EQ(80, type.GetVertexCount());
    EXPECT_EQ(78, type.GetTriangleCount());
    // 80 vertices of 36 bytes make 2880; 78 triangles of three 16-bit indices make 468.
    EXPECT_EQ(2880u, type.GetVertexBuffer()->GetSize());
    EXPECT_EQ(468u, type.GetIndexBuffer()->GetSize());
    const auto* pIndices = reinterpret_cast<const std::uint16_t*>(type.GetIndexBuffer()->GetBytes());
    const std::vector<std::uint16_t> aFirst(pIndices, pIndices + 6);
    // Forty columns leave 39 quads of six indices. Quad c is {40 + c, c, c + 1, c + 1, 41 + c, 40
    // + c}, so the last, c = 38, starts at index 228.
    const std::vector<std::uint16_t> aLast(pIndices + 6 * 38, pIndices + 6 * 39);
    EXPECT_EQ((std::vector<std::uint16_t>{40, 0, 1, 1, 41, 40}), aFirst);
    EXPECT_EQ((std::vector<std::uint16_t>{78, 38, 39, 39, 79, 78}), aLast);
    EXPECT_EQ(nullptr, type.CreateInstance());
}

TEST_F(WavingFlag, TheSizeSetsTheRowsAndTheWidth)
{
    struct SCase
    {
        const char* pKeys;
        float fWidth;
        float fLow;
        float fHigh;
    };
    // All three cases fit a cloth height h = 9 / width, with the lower edge at 0.5 + h / 2 and the
    // upper at 0.5 + 3h / 2. Width 4 gives h = 2.25 and edges 1.625 and 3.875; width 8 halves h,
    // so the wider cloth is flatter and hangs lower.
    const SCase aCases[] = {{"", 4.0f, 1.625f, 3.875f},
                            {"size = { x = 8 y = 3 }", 8.0f, 1.0625f, 2.1875f},
                            {"size = { x = 3 y = 3 }", 3.0f, 2.0f, 5.0f}};
    for (const SCase& c : aCases)
    {
        const CFlagType::SVertex* pVertices = Vertices(ReadType(c.pKeys));
        for (int iColumn : {0, 17, 39})
        {
            EXPECT_FLOAT_EQ(c.fLow, pVertices[iColumn].y) << c.pKeys;
            EXPECT_FLOAT_EQ(c.fHigh, pVertices[40 + iColumn].y) << c.pKeys;
            EXPECT_FLOAT_EQ(0.01f, pVertices[iColumn].z);
        }
        EXPECT_FLOAT_EQ(0.0f, pVertices[0].x);
        EXPECT_FLOAT_EQ(c.fWidth, pVertices[39].x) << c.pKeys;
        EXPECT_FLOAT_EQ(c.fWidth, pVertices[79].x) << c.pKeys;
    }
}

TEST_F(WavingFlag, TheDiffuseValueGrowsWithTheSquareOfTheDistanceFromThePole)
{
    const CFlagType::SVertex* pVertices = Vertices(ReadType(""));
    struct SCase
    {
        int iColumn;
        std::uint32_t iDiffuse;
        float fU;
    };
    // trunc((c / 39)^2 x 255): 0, 16 for column 10, 60 for 19, 255 for the far end.
    for (const SCase& c : {SCase{0, 0, 0.0f}, SCase{10, 16, 10.0f / 39.0f}, SCase{19, 60, 19.0f / 39.0f},
                           SCase{39, 255, 1.0f}})
    {
        // Columns 10 and 19 tell truncation from rounding: 16.77 and 60.52 would round to 17 and
        // 61.
        EXPECT_EQ(c.iDiffuse, pVertices[c.iColumn].iDiffuse) << c.iColumn;
        EXPECT_EQ(c.iDiffuse, pVertices[40 + c.iColumn].iDiffuse) << c.iColumn;
        EXPECT_FLOAT_EQ(c.fU, pVertices[c.iColumn].u);
        EXPECT_FLOAT_EQ(1.0f, pVertices[c.iColumn].v);
        EXPECT_FLOAT_EQ(0.0f, pVertices[40 + c.iColumn].v);
    }
}

TEST_F(WavingFlag, ShowsItsCountrysCellAndDrawsOnlyTheFirstPassThenABlackPole)
{
    UseGameFolder();
    CQevGraphics& graphics = MakeQevGraphics();
    CFlagType& type = ReadType("");
    BuildFlatAtlas(graphics.GetFlagAtlas(), 36, *graphics.GetDevice());
    CWavingFlag flag(&graphics, CCountryTag("DAN", 10), &type, &graphics.GetFlagAtlas());
    const CVector2 cell = graphics.GetFlagAtlas().GetFlagUV(10);
    EXPECT_EQ(CVector4(8.0f, 8.0f, cell.x, cell.y), flag.GetFlagCoords());
    // The literal catches an error that both sides of the line above would share. One eighth in
    // each direction is column 1 of row 1, the tenth cell of an 8 x 8 sheet.
    EXPECT_EQ(CVector4(8.0f, 8.0f, 1.0f / 8.0f, 1.0f / 8.0f), flag.GetFlagCoords());
    ASSERT_NE(flag.GetEffect(), nullptr);

    Device().ClearCalls();
    const CMatrix4 world = CMatrix4::Translation(3, 0, 4);
    flag.Render(&graphics, &Device(), &world, 0.0f, 0, 0);
    // The cloth through the effect, then the pole in its vertex colour.
    const auto aCloth = Device().GetCalls("DrawIndexedPrimitive");
    ASSERT_EQ(2u, aCloth.size());
    // Of DrawIndexedPrimitive's arguments, 3 is the number of vertices and 5 the number of
    // primitives.
    EXPECT_EQ(80u, aCloth[0]._aiArgs[3]);
    EXPECT_EQ(78u, aCloth[0]._aiArgs[5]);
    EXPECT_EQ(4u, aCloth[1]._aiArgs[3]);
    EXPECT_EQ(2u, aCloth[1]._aiArgs[5]);
    EXPECT_EQ(0u, Device().GetRenderState(_RS_ALPHABLENDENABLE_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TOP_MODULATE_), Device().GetTextureStageState(0, _TSS_COLOROP_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TA_CURRENT_), Device().GetTextureStageState(0, _TSS_COLORARG2_));
    EXPECT_EQ(1u, Device().CountCalls("EffectPass"));
}

TEST(WavingFlagDegrees, ReducesTheRippleAngleIntoOneTurnWithoutOverflow)
{
    struct SCase
    {
        double fElapsed;
        double fPeriod;
        std::int32_t iDegrees;   // -1: any whole degree of the turn
    };
    // The angle is elapsed / period x 360, cut to a whole degree and wrapped: 0.25 / -1 gives -90,
    // so 270, and 48000 less 133 turns leaves 120. The period 0.000061 is one a flag can draw: 33
    // / 32767 x 9.99 - 0.01.
    const SCase aCases[] = {
        {0.5, 1.0, 180},
        {1.0, 1.0, 0},
        {0.0, 3.0, 0},
        {0.999, 1.0, 359},
        {0.25, -1.0, 270},           // a negative period runs backwards
        {1000.0, 0.0000610, -1},     // 5.9e9 degrees: beyond a 32-bit integer
        {1000.0, 7.5, 120},         // 48000 degrees
        {0.1, 0.0, 0},               // no number at all
    };
    for (const SCase& c : aCases)
    {
        const std::int32_t g = CWavingFlag::ReduceDegrees(c.fElapsed, c.fPeriod);
        // The ripple's step looks this degree up in SineTable, so it must stay within 0 to 359
        // whatever the period.
        EXPECT_GE(g, 0) << c.fElapsed << " / " << c.fPeriod;
        EXPECT_LE(g, 359) << c.fElapsed << " / " << c.fPeriod;
        if (c.iDegrees >= 0)
        {
            EXPECT_EQ(c.iDegrees, g) << c.fElapsed << " / " << c.fPeriod;
        }
    }
}

TEST_F(WavingFlag, StepsThroughFiftyPeriodsFromTheGraphicsGeneratorAndRepeatsThem)
{
    CQevGraphics& graphics = MakeQevGraphics();
    CFlagType& type = ReadType("");
    CGraphicsRandom::Seed(7);
    CWavingFlag flag(&graphics, CCountryTag(), &type, &graphics.GetFlagAtlas());
    // Seeding again replays the numbers the constructor drew, so the loop checks that the periods
    // are the first draws after the seed, in order.
    CGraphicsRandom::Seed(7);
    for (float fPeriod : flag.GetPeriods())
    {
        // A draw of 0 gives -0.01 and one of 32767 gives 9.98, so a period may be negative or
        // close to zero.
        EXPECT_FLOAT_EQ(static_cast<float>(CGraphicsRandom::Rand()) / 32767.0f * 9.99f - 0.01f, fPeriod);
        EXPECT_GE(fPeriod, -0.01f);
        EXPECT_LE(fPeriod, 9.98f);
    }
    std::vector<float> aSteps;
    for (int i = 0; i < 100; ++i)
    {
        const float fBefore = flag.GetAnimationState();
        flag.Advance(0.04f);
        aSteps.push_back(flag.GetAnimationState() - fBefore);
        // Step i uses period i, wrapping after fifty. The sine lies between -1 and 1, so an
        // elapsed 0.04 moves the state by 0 to 0.08 and never back.
        const std::int32_t g = CWavingFlag::ReduceDegrees(0.04f, flag.GetPeriods()[static_cast<std::size_t>(i % 50)]);
        EXPECT_NEAR((SineTable[g] + 1.0f) * 0.04f, aSteps.back(), 1e-5f) << i;
        EXPECT_GE(aSteps.back(), 0.0f);
        EXPECT_LE(aSteps.back(), 0.0800001f);
    }
    EXPECT_EQ(0, flag.GetPeriodIndex());
    for (int i = 0; i < 50; ++i)
        EXPECT_NEAR(aSteps[static_cast<std::size_t>(i)], aSteps[static_cast<std::size_t>(i + 50)], 1e-5f) << i;
}

TEST_F(WavingFlag, ALongPauseStillAdvancesTheRippleByAtMostTwiceThePause)
{
    CQevGraphics& graphics = MakeQevGraphics();
    CFlagType& type = ReadType("");
    CWavingFlag flag(&graphics, CCountryTag(), &type, &graphics.GetFlagAtlas());
    // Fifty calls use each period once, the shortest included. The bound of 2000 is (1 + 1) x
    // 1000.
    for (int i = 0; i < 50; ++i)
    {
        const float fBefore = flag.GetAnimationState();
        flag.Advance(1000.0f);
        const float fStep = flag.GetAnimationState() - fBefore;
        EXPECT_TRUE(std::isfinite(fStep));
        EXPECT_GE(fStep, 0.0f);
        EXPECT_LE(fStep, 2000.0f);
    }
}
