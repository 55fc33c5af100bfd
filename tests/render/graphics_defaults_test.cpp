// The default render states, fog and the gamma ramp.
#include "rendertest.h"

using namespace rendertest;

namespace
{
// Adds nothing to the base fixture; the name of its own groups these tests.
class GraphicsDefaultsTest : public GraphicsFixture
{
};
}

TEST_F(GraphicsDefaultsTest, DefaultStatesInTheirOrder)
{
    CGraphics& graphics = MakeGraphics();
    // Set before the defaults, so that the expected list can show the fill mode staying wireframe.
    // ClearCalls then drops what making the device and this call recorded.
    graphics.SetWireframe(true);
    Device().ClearCalls();
    graphics.SetDefaultRenderStates();
    std::vector<std::vector<std::uint32_t>> aCalls;
    for (const auto& call : Device().GetCalls())
    {
        std::vector<std::uint32_t> aCall = call._aiArgs;
        // A leading number marks the kind of call: 1 a render state, 3 the material, 2 everything
        // else, here the texture stages. So {1, _RS_ALPHAREF_, 8} is one render state and {2, 0,
        // _TSS_COLOROP_, _TOP_MODULATE_} one state of stage 0. A single comparison then covers
        // kinds, arguments, order and surplus calls.
        aCall.insert(aCall.begin(), call._sName == "SetRenderState" ? 1u : call._sName == "SetMaterial" ? 3u : 2u);
        aCalls.push_back(aCall);
    }
    const std::vector<std::vector<std::uint32_t>> aExpected = {
        {1, _RS_ALPHABLENDENABLE_, 1}, {1, _RS_ALPHATESTENABLE_, 1}, {1, _RS_CULLMODE_, _CULL_NONE_},
        {1, _RS_LIGHTING_, 0}, {1, _RS_DITHERENABLE_, 0}, {1, _RS_ALPHAREF_, 8},
        {1, _RS_ALPHAFUNC_, _CMP_GREATEREQUAL_}, {2, 0, _TSS_TEXCOORDINDEX_, 0}, {1, _RS_SRCBLEND_, _BLEND_ONE_},
        {1, _RS_DESTBLEND_, _BLEND_ZERO_}, {3}, {1, _RS_FILLMODE_, _FILL_WIREFRAME_},
        {2, 0, _TSS_COLOROP_, _TOP_MODULATE_}, {2, 0, _TSS_COLORARG1_, _TA_TEXTURE_},
        {2, 0, _TSS_COLORARG2_, _TA_CURRENT_}, {2, 0, _TSS_ALPHAOP_, _TOP_MODULATE_},
        {2, 0, _TSS_ALPHAARG1_, _TA_TEXTURE_}, {2, 0, _TSS_ALPHAARG2_, _TA_CURRENT_},
        {2, 1, _TSS_COLOROP_, _TOP_DISABLE_}, {2, 1, _TSS_ALPHAOP_, _TOP_DISABLE_}};
    EXPECT_EQ(aCalls, aExpected);
    // The recorded material call carries no arguments, as {3} shows, so its values are read from
    // the device.
    EXPECT_EQ(Device().GetMaterial()._emissive.a, 1.0f);
    EXPECT_EQ(Device().GetMaterial()._fPower, 1.0f);
}

TEST_F(GraphicsDefaultsTest, FogModes)
{
    CGraphics& graphics = MakeGraphics();
    // Exponential fog works by density. The 3 and 9 passed in are not used: start and end become 0
    // and 1.
    graphics.SetFog(0xFF808080u, _FOG_EXP_, false, 0.25f, 3.0f, 9.0f);
    EXPECT_EQ(Device().GetRenderState(_RS_FOGENABLE_), 1u);
    EXPECT_EQ(Device().GetRenderState(_RS_FOGVERTEXMODE_), static_cast<std::uint32_t>(_FOG_EXP_));
    // The device keeps floats as the bits of a 32-bit state, so they are turned back before
    // comparing.
    EXPECT_EQ(StateBitsToFloat(Device().GetRenderState(_RS_FOGDENSITY_)), 0.25f);
    EXPECT_EQ(StateBitsToFloat(Device().GetRenderState(_RS_FOGSTART_)), 0.0f);
    EXPECT_EQ(StateBitsToFloat(Device().GetRenderState(_RS_FOGEND_)), 1.0f);
    EXPECT_EQ(Device().GetRenderState(_RS_RANGEFOGENABLE_), 0u);
    // Linear fog does take the distances 3 and 9, and the flag now switches range fog on.
    graphics.SetFog(0xFF808080u, _FOG_LINEAR_, true, 0.25f, 3.0f, 9.0f);
    EXPECT_EQ(StateBitsToFloat(Device().GetRenderState(_RS_FOGSTART_)), 3.0f);
    EXPECT_EQ(StateBitsToFloat(Device().GetRenderState(_RS_FOGEND_)), 9.0f);
    EXPECT_EQ(Device().GetRenderState(_RS_RANGEFOGENABLE_), 1u);
    EXPECT_EQ(Device().GetRenderState(_RS_FOGCOLOR_), 0xFF808080u);
}

TEST_F(GraphicsDefaultsTest, GammaRampIsLinearAndClamped)
{
    // A setting of 50 gives the neutral ramp: 257 * i runs from 0 to 257 * 255 = 65535, the full
    // 16-bit range.
    _settings.SetGamma(50.0f);
    CGraphics& graphics = MakeGraphics();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Device().GetGammaRamp()._aiGreen[i], 257 * i) << i;
    graphics.SetGamma(0.05f);
    // A tenth of 65535 is 6553.5, cut to 6553. A slope of 0.05 itself would give 3276, so the
    // small value is raised to a lower limit.
    EXPECT_EQ(Device().GetGammaRamp()._aiRed[255], 6553);
    graphics.SetGamma(5.0f);
    // The ramp reaches the top between entries 134 and 135, which fits a slope of 1.9: 257 * 134 *
    // 1.9 is about 65432, and 257 * 135 * 1.9 is about 65920, held at 65535. A slope of 5 would be
    // there at entry 51 already.
    EXPECT_LT(Device().GetGammaRamp()._aiBlue[134], 65535);
    EXPECT_EQ(Device().GetGammaRamp()._aiBlue[135], 65535);
    EXPECT_EQ(Device().GetGammaRamp()._aiBlue[255], 65535);
}

TEST_F(GraphicsDefaultsTest, TextureFactorBlendAndReset)
{
    CGraphics& graphics = MakeGraphics();
    // The three calls differ only in their flags, which choose the operation and the stage that
    // reads the factor: added in stage 0, then multiplied with the factor in stage 1, then the
    // first argument alone in stage 0.
    graphics.SetTextureFactorBlend(0x80FF0000u, false, false, false);
    EXPECT_EQ(Device().GetRenderState(_RS_TEXTUREFACTOR_), 0x80FF0000u);
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLOROP_), static_cast<std::uint32_t>(_TOP_ADD_));
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLORARG2_), static_cast<std::uint32_t>(_TA_TFACTOR_));
    graphics.SetTextureFactorBlend(0x80FF0000u, true, true, false);
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLOROP_), static_cast<std::uint32_t>(_TOP_MODULATE_));
    EXPECT_EQ(Device().GetTextureStageState(1, _TSS_COLORARG2_), static_cast<std::uint32_t>(_TA_TFACTOR_));
    graphics.SetTextureFactorBlend(0x80FF0000u, true, false, true);
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_COLOROP_), static_cast<std::uint32_t>(_TOP_SELECTARG1_));
    // The factor goes back to white, which changes nothing when multiplied, and stage 1 is
    // switched off so that it no longer affects later drawing.
    graphics.ResetTextureStages();
    EXPECT_EQ(Device().GetRenderState(_RS_TEXTUREFACTOR_), 0xFFFFFFFFu);
    EXPECT_EQ(Device().GetTextureStageState(1, _TSS_COLOROP_), static_cast<std::uint32_t>(_TOP_DISABLE_));
}
