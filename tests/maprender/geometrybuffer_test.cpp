/*
 * Checks how a geometry buffer turns vertex and index counts into device calls. The fixture gives
 * each test a null device that records its calls and a log kept in memory. A test creates buffers,
 * draws, and compares the arguments of the last call of a given name. Because the record keeps
 * growing, tests that expect no draw after earlier calls clear it first.
 */
#include <gtest/gtest.h>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "maprender/geometrybuffer.h"
#include "render/devicebuffer.h"
#include "render/nullrenderdevice.h"

namespace
{
    constexpr std::uint32_t FORMAT = _FVF_XYZ_ | _FVF_DIFFUSE_;
    // Three floats of position and one 32-bit colour: 12 + 4 = 16 bytes. It has to change together
    // with FORMAT.
    constexpr std::uint32_t STRIDE = 16;

    class CGeometryBufferTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
        }
        // Detaches the log target, so that nothing logged after this test goes to its log.
        void TearDown() override { SetLogTarget(nullptr); }

        // The last draw call's arguments.
        std::vector<std::uint32_t> LastDraw(const char* pName) const
        {
            const std::vector<CNullRenderDevice::SCall> aCalls = _device.GetCalls(pName);
            // An empty list stands for "no such call", so a comparison fails with a readable
            // message instead of calling back() on an empty vector.
            return aCalls.empty() ? std::vector<std::uint32_t>() : aCalls.back()._aiArgs;
        }

        CNullRenderDevice _device;
        CMemoryLogTarget* _pLog = nullptr;
    };
}

TEST_F(CGeometryBufferTest, LockDiscardsOnlyADynamicBufferThatKeepsNothing)
{
    struct SCase
    {
        std::uint8_t iDynamic, iKeep;
        bool bDiscard;
        std::uint32_t iUsage;
    };
    // The usage flags follow iDynamic alone; iKeep affects nothing but whether a lock discards.
    for (const SCase& test : {SCase{1, 0, true, _USAGE_WRITEONLY_ | _USAGE_DYNAMIC_}, SCase{1, 1, false, _USAGE_WRITEONLY_ | _USAGE_DYNAMIC_},
                              SCase{0, 0, false, _USAGE_WRITEONLY_}, SCase{0, 1, false, _USAGE_WRITEONLY_}})
    {
        CGeometryBuffer buffer(1, 0);
        ASSERT_EQ(_DEVICE_OK_, buffer.CreateVertexBuffer(_device, 10, STRIDE, FORMAT, test.iDynamic, test.iKeep));
        // The casts print the flags as numbers; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(test.bDiscard, buffer.IsLockDiscarding()) << int(test.iDynamic) << int(test.iKeep);
        EXPECT_EQ((std::vector<std::uint32_t>{10 * STRIDE, test.iUsage, FORMAT}), LastDraw("CreateVertexBuffer"));
        EXPECT_NE(nullptr, buffer.LockVertices());
        buffer.UnlockVertices();
    }
}

TEST_F(CGeometryBufferTest, CountsEmptinessAndIndexRounding)
{
    CGeometryBuffer buffer(0, 0);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(nullptr, buffer.LockVertices());
    // Drawing with no buffers must be harmless and send no draw call of either kind.
    buffer.Draw(_device);
    EXPECT_EQ(0u, _device.CountCalls("DrawPrimitive") + _device.CountCalls("DrawIndexedPrimitive"));
    buffer.CreateVertexBuffer(_device, 9, STRIDE, FORMAT, 0, 0);
    EXPECT_FALSE(buffer.IsEmpty()) << "vertices without indices";
    EXPECT_EQ(9u, buffer.GetVertexCount());
    buffer.Draw(_device);
    // Without indices the nine vertices are drawn directly as 9 / 3 = 3 triangles.
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 0, 3}), LastDraw("DrawPrimitive"));
    // Seven indices make two whole triangles and the odd one is dropped. The last argument picks
    // the index size: 1 gives 16 bits and 7 * 2 = 14 bytes, 0 below gives 32 bits and 28 bytes.
    buffer.CreateIndexBuffer(_device, 7, 1);
    EXPECT_EQ(2u, buffer.GetTriangleCount());
    EXPECT_EQ((std::vector<std::uint32_t>{14, _USAGE_WRITEONLY_, _INDEX_16_}), LastDraw("CreateIndexBuffer"));
    buffer.CreateIndexBuffer(_device, 7, 0);
    EXPECT_EQ((std::vector<std::uint32_t>{28, _USAGE_WRITEONLY_, _INDEX_32_}), LastDraw("CreateIndexBuffer"));
    // Now that indices exist, the same Draw goes through DrawIndexedPrimitive, with all 9 vertices
    // and 2 triangles.
    buffer.Draw(_device);
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 0, 0, 9, 0, 2}), LastDraw("DrawIndexedPrimitive"));
    EXPECT_EQ(FORMAT, _device.GetFVF());
    EXPECT_EQ(STRIDE, _device.GetStreamStride());
    EXPECT_NE(nullptr, _device.GetIndices());
}

TEST_F(CGeometryBufferTest, StripsDrawTwoFewerTrianglesThanVertices)
{
    CGeometryBuffer strip(1, 1);
    strip.CreateVertexBuffer(_device, 6, STRIDE, FORMAT, 0, 0);
    strip.Draw(_device);
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLESTRIP_, 0, 4}), LastDraw("DrawPrimitive"));
    // Twelve indices still give 4 triangles, 6 - 2 from the vertices, and not 12 - 2 = 10.
    strip.CreateIndexBuffer(_device, 12, 1);
    strip.Draw(_device);
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLESTRIP_, 0, 0, 6, 0, 4}), LastDraw("DrawIndexedPrimitive"));
}

TEST_F(CGeometryBufferTest, QuadsAndSharedIndicesDrawThroughTheOtherBuffer)
{
    CGeometryBuffer quads(1, 0);
    CGeometryBuffer pattern(1, 0);
    quads.CreateVertexBuffer(_device, 4000, STRIDE, FORMAT, 1, 0);
    pattern.CreateIndexBuffer(_device, 6000, 1);
    // The first vertex, 400, becomes the base vertex, so the shared pattern can start at index 0.
    // 2400 vertices are 600 quads, hence 1200 triangles.
    quads.DrawQuads(_device, 400, 2400, pattern);
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 400, 0, 2400, 0, 1200}), LastDraw("DrawIndexedPrimitive"));
    // Draws the whole buffer: 4000 vertices are 1000 quads, so 2000 triangles, which uses up the
    // pattern's 6000 indices.
    quads.DrawWithIndices(_device, pattern);
    EXPECT_EQ((std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 0, 0, 4000, 0, 2000}), LastDraw("DrawIndexedPrimitive"));
    // Without the pattern's buffers nothing is drawn.
    pattern.Release();
    // The two draws above are still on record and would spoil the count of zero.
    _device.ClearCalls();
    quads.DrawQuads(_device, 0, 2400, pattern);
    quads.DrawWithIndices(_device, pattern);
    EXPECT_EQ(0u, _device.CountCalls("DrawIndexedPrimitive"));
}

TEST_F(CGeometryBufferTest, AFailedCreationLeavesTheBufferEmptyAndLogged)
{
    CGeometryBuffer buffer(1, 0);
    // The setting stays on, so both creations below fail.
    _device.SetCreationFails(true);
    EXPECT_NE(_DEVICE_OK_, buffer.CreateVertexBuffer(_device, 100, STRIDE, FORMAT, 0, 0));
    EXPECT_NE(_DEVICE_OK_, buffer.CreateIndexBuffer(_device, 300, 1));
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(nullptr, buffer.LockVertices());
    EXPECT_EQ(nullptr, buffer.LockIndices());
    EXPECT_TRUE(_pLog->Contains("vertex buffer of 100 vertices"));
    EXPECT_TRUE(_pLog->Contains("index buffer of 300 indices"));
    // Removes earlier calls, because the check below counts calls of any name: an empty buffer
    // must not even set device state.
    _device.ClearCalls();
    buffer.Draw(_device);
    EXPECT_EQ(0u, _device.GetCalls().size());
}
