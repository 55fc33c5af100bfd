// The flare, smoke and swarm effects on the null device: the type factory's keywords, the
// random draws of every kind (each object's own sequence, and the presentation's
// generator in its order), the bounds of each kind, the texture groups, the visible share,
// the flash cycles, the buffer across a device loss, and the swarm's steps and turns.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/random.h"
#include "render/animatedtype.h"
#include "render/flareobject.h"
#include "render/flaretype.h"
#include "render/graphicsrandom.h"
#include "render/particletype.h"
#include "rendertest.h"

using namespace rendertest;

namespace
{
// Sets up one flare type with three texture slots, the middle one naming a file that does not
// exist, and one type without textures. The tests make objects of them, move the factory's clock
// by hand and read the results from the null device's recorded calls.
class FlareEffectsTest : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, then the graphics are made, since the type text below is read into
        // them.
        GraphicsFixture::SetUp();
        MakeGraphics();
        const std::vector<std::uint32_t> aTexels(4, 0xFF808080u);
        _sFirst = _folder.Write("a.tga", MakeTga32(2, 2, aTexels));
        _sThird = _folder.Write("c.tga", MakeTga32(2, 2, aTexels));
        // The second names no file: its group draws without a texture.
        ReadGfxText(*_pGraphics, "objectTypes = { flareType = { name = \"smoke\" textureFile = { \"" + _sFirst + "\" \""
                                     + _folder.Path("missing.tga") + "\" \"" + _sThird + "\" } nr = 5 } "
                                     "gunSmoke = { name = \"gun\" } }");
        _pGraphics->LoadAllTypes();
        // Null if the type is missing or of another class; the first test asserts that it is not.
        _pType = dynamic_cast<CFlareType*>(_pGraphics->GetObjectType("smoke"));
    }

    // The caller owns the object and has to delete it.
    CFlareObject* MakeFlare() { return dynamic_cast<CFlareObject*>(_pType->CreateInstance()); }

    CScratchFolder _folder;
    // Kept as a member because the swarm test names this file again in a type of its own.
    std::string _sFirst;
    std::string _sThird;
    CFlareType* _pType = nullptr;
};
}

TEST_F(FlareEffectsTest, TheFactoryMakesFlaresOfBothKeywordsAndTheOtherEffectTypes)
{
    ASSERT_NE(_pType, nullptr);
    // The missing file still counts. Its slot stays as null, so the third texture keeps index 2.
    EXPECT_EQ(_pType->GetTextureCount(), 3);
    EXPECT_NE(_pType->GetTexture(0), nullptr);
    EXPECT_EQ(_pType->GetTexture(1), nullptr);
    EXPECT_TRUE(_pLog->Contains("Couldn't load texture " + CString(_folder.Path("missing.tga")) + " of smoke"));
    EXPECT_NE(dynamic_cast<CFlareType*>(_pGraphics->GetObjectType("gun")), nullptr);
    // The keyword is found whatever its case, and a second text adds types to the graphics that
    // exist already.
    ReadGfxText(*_pGraphics, "objectTypes = { GUNSMOKE = { name = \"loud\" } particleType = { name = \"swarm\" } "
                             "animatedType = { name = \"still\" } }");
    EXPECT_NE(dynamic_cast<CFlareType*>(_pGraphics->GetObjectType("loud")), nullptr);
    EXPECT_NE(dynamic_cast<CParticleType*>(_pGraphics->GetObjectType("swarm")), nullptr);
    EXPECT_NE(dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("still")), nullptr);
}

TEST_F(FlareEffectsTest, EachObjectDrawsItsOwnSequenceSeededWithItsCreationNumber)
{
    CFlareObject* pFirst = MakeFlare();
    CFlareObject* pSecond = MakeFlare();
    EXPECT_EQ(pSecond->GetInstanceNumber(), pFirst->GetInstanceNumber() + 1);
    pFirst->Emit(1, 4);
    pSecond->Emit(1, 4);
    // The two seeds differ by one, which is enough to make the first draws differ.
    EXPECT_NE(pFirst->GetParticles()[0]._afVelocity[0], pSecond->GetParticles()[0]._afVelocity[0]);
    for (CFlareObject* pFlare : {pFirst, pSecond})
    {
        CRandom random;
        // Starting a generator from the same number replays the object's sequence from its first
        // draw.
        random.Seed(pFlare->GetInstanceNumber());
        for (const CFlareParticle& particle : pFlare->GetParticles())
        {
            // The draws are taken in the order x, y, z, and the arithmetic repeats the expected
            // form exactly, as the values are compared without tolerance. With draws from 0 to 1,
            // x runs from -0.66 to 1.54, so the flash leans towards positive x.
            const float fX = (random.NextFloat() - 0.3f) * 2.2f;
            const float fY = (random.NextFloat() - 0.3f) * 0.3f;
            const float fZ = (random.NextFloat() - 0.5f) * 0.3f;
            EXPECT_EQ(particle._afVelocity[0], fX);
            EXPECT_EQ(particle._afVelocity[1], fY);
            EXPECT_EQ(particle._afVelocity[2], fZ);
            EXPECT_EQ(particle._fSize, 1.0f);
        }
    }
    // The blend is asked of the type, not of the object: Emit sets it there, so objects of one
    // type share it. The fire in the next test turns it off.
    EXPECT_TRUE(_pType->IsDarkBlend());
    EXPECT_EQ(pFirst->GetRange(), 1.5f);
    delete pFirst;
    delete pSecond;
}

TEST_F(FlareEffectsTest, FireAndPuffsDrawFromThePresentationsGeneratorInTheirOrder)
{
    // Both generators start from 7, and from here each draw of the effects has to be matched by
    // one of the expected generator. One draw too many or too few shifts all later values.
    CGraphicsRandom::Seed(7);
    CRandom expected;
    expected.Seed(7);
    // Scales a whole number so that 32767 becomes 1.
    const auto next = [&expected] { return static_cast<float>(expected.Next()) * (1.0f / 32767.0f); };
    CFlareObject* pFire = MakeFlare();
    pFire->Emit(4, 3);
    for (const CFlareParticle& particle : pFire->GetParticles())
    {
        // Magnitude then sign for x, y, then magnitude and sign for z.
        float fX = next() * 0.006f;
        // The lowest bit of a separate draw gives the sign. Height has no such draw, so fire only
        // rises: five draws a particle, fifteen for the three.
        fX = (expected.Next() & 1) != 0 ? -fX : fX;
        const float fY = next() * 0.06f;
        float fZ = next() * 0.006f;
        fZ = (expected.Next() & 1) != 0 ? -fZ : fZ;
        EXPECT_EQ(particle._afVelocity[0], fX);
        EXPECT_EQ(particle._afVelocity[1], fY);
        EXPECT_EQ(particle._afVelocity[2], fZ);
        EXPECT_EQ(particle._fSize, 3.0f);
    }
    EXPECT_FALSE(_pType->IsDarkBlend());
    EXPECT_EQ(pFire->GetRange(), 3.0f);

    // A puff's parked particles come back with seven draws each: one dropped, the velocity,
    // the position from z to x.
    CFlareObject* pPuff = MakeFlare();
    pPuff->Emit(2, 2);
    // Emitting the two puffs took three draws each; they are skipped here to bring the expected
    // generator level again.
    for (int i = 0; i < 6; ++i)
        expected.Next();
    EXPECT_EQ(pPuff->GetLifetime(), 1.6f);
    CTestFactory::s_fNow = 100.0;
    // At 100 the clock is far past the lifetime of 1.6, so both particles end up in the dead list,
    // which is what RespawnDead works through.
    pPuff->UpdateParticles();
    ASSERT_EQ(pPuff->GetDeadParticles().size(), 2u);
    pPuff->RespawnDead();
    EXPECT_TRUE(pPuff->GetDeadParticles().empty());
    for (const CFlareParticle& particle : pPuff->GetParticles())
    {
        // The dropped draw, then three for the velocity and three for the position make seven.
        // Each goes into a variable of its own because the order of the statements is the order of
        // the draws.
        expected.Next();
        const float fX = (next() - 0.2f) * 0.36f;
        const float fY = (next() - 0.5f) * 0.36f;
        const float fZ = (next() - 0.5f) * 0.36f;
        const float fPositionZ = (next() - 0.5f) * 0.4f;
        const float fPositionY = (next() - 0.5f) * 0.4f;
        const float fPositionX = (next() - 0.5f) * 0.4f;
        EXPECT_EQ(particle._afVelocity[0], fX);
        EXPECT_EQ(particle._afVelocity[1], fY);
        EXPECT_EQ(particle._afVelocity[2], fZ);
        EXPECT_EQ(particle._afPosition[0], fPositionX);
        EXPECT_EQ(particle._afPosition[1], fPositionY);
        EXPECT_EQ(particle._afPosition[2], fPositionZ);
    }
    delete pFire;
    delete pPuff;
}

TEST_F(FlareEffectsTest, ParticlesLeaveTheirKindsBoundsParkedOrBackAtTheOrigin)
{
    CFlareObject* pFlash = MakeFlare();
    pFlash->Emit(1, 5);
    CTestFactory::s_fNow = 10.0;
    pFlash->UpdateParticles();
    EXPECT_EQ(pFlash->GetDeadParticles().size(), 5u);
    // A parked particle is put far below the scene at height -1000 and stands still until it is
    // respawned.
    EXPECT_EQ(pFlash->GetParticles()[2]._afPosition[1], -1000.0f);
    EXPECT_EQ(pFlash->GetParticles()[2]._afVelocity[0], 0.0f);
    pFlash->RespawnDead();
    EXPECT_TRUE(pFlash->GetDeadParticles().empty());
    EXPECT_EQ(pFlash->GetParticles()[2]._afPosition[1], 0.0f);
    // The velocity was zeroed when the particle was parked, so it has to be drawn anew; a column
    // particle further down keeps its own.
    EXPECT_NE(pFlash->GetParticles()[2]._afVelocity[0], 0.0f);

    // A column of smoke rises above its range, starts again at the origin at the same speed.
    CFlareObject* pColumn = MakeFlare();
    pColumn->Emit(3, 1);
    const float fRise = pColumn->GetParticles()[0]._afVelocity[1];
    ASSERT_GT(fRise, 0.0f);
    // At its own speed the particle climbs 2 units in this time, however fast it was drawn.
    CTestFactory::s_fNow = 10.0 + 2.0 / fRise;
    pColumn->UpdateParticles();
    EXPECT_EQ(pColumn->GetParticles()[0]._afPosition[1], 0.0f);
    EXPECT_EQ(pColumn->GetParticles()[0]._afVelocity[1], fRise);
    // A column particle is put back during the update itself and never passes through the dead
    // list.
    EXPECT_TRUE(pColumn->GetDeadParticles().empty());

    // An unknown kind is kept, emits nothing and moves nothing.
    pFlash->Emit(7, 10);
    // The kind changes but the list does not: five particles are left from the first Emit, not
    // ten, and the update has no movement for kind 7.
    EXPECT_EQ(pFlash->GetKind(), 7u);
    EXPECT_EQ(pFlash->GetParticles().size(), 5u);
    const float fBefore = pFlash->GetParticles()[0]._afPosition[0];
    CTestFactory::s_fNow += 1.0;
    pFlash->UpdateParticles();
    EXPECT_EQ(pFlash->GetParticles()[0]._afPosition[0], fBefore);
    delete pFlash;
    delete pColumn;
}

TEST_F(FlareEffectsTest, TheListIsDrawnInEqualGroupsOneTextureEachTurnedByTheOffset)
{
    CTestFactory::s_fNow = 50.0;
    CFlareObject* pSmoke = MakeFlare();
    // Ten particles over three textures give groups of 10 / 3 = 3, so nine are drawn, starting at
    // 0, 3 and 6, and the tenth is left over.
    pSmoke->Emit(3, 10);
    pSmoke->Show();
    Device().ClearCalls();
    pSmoke->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    std::vector<CNullRenderDevice::SCall> aDraws = Device().GetCalls("DrawPrimitive");
    ASSERT_EQ(aDraws.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(aDraws[i]._aiArgs, (std::vector<std::uint32_t>{_PT_POINTLIST_, 3 * i, 3}));
    // The texture bound per group: the second names no file.
    const auto textureFlags = [this] {
        // The second argument recorded for SetTexture is 1 when a texture is bound and 0 when
        // there is none.
        std::vector<std::uint32_t> aiFlags;
        for (const CNullRenderDevice::SCall& call : Device().GetCalls("SetTexture"))
            aiFlags.push_back(call._aiArgs[1]);
        return aiFlags;
    };
    EXPECT_EQ(textureFlags(), (std::vector<std::uint32_t>{1, 0, 1}));
    // A vertex is a bare position of three floats, 12 bytes.
    EXPECT_EQ(Device().GetCalls("SetStreamSource")[0]._aiArgs, (std::vector<std::uint32_t>{0, 1, 0, 12}));
    // The buffer takes the whole list, 10 x 12 = 120 bytes, including the particle that no group
    // draws. It is made on the first draw, which is why the call appears after the list was
    // cleared.
    EXPECT_EQ(Device().GetCalls("CreateVertexBuffer")[0]._aiArgs,
              (std::vector<std::uint32_t>{120, _USAGE_WRITEONLY_ | _USAGE_POINTS_ | _USAGE_DYNAMIC_, _FVF_XYZ_}));
    // A tenth of a second on: the groups begin at the second texture.
    CTestFactory::s_fNow = 50.15;
    Device().ClearCalls();
    pSmoke->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(pSmoke->GetTextureOffset(), 1u);
    // With offset 1 the groups take textures 1, 2 and 0, so the empty slot now comes first.
    EXPECT_EQ(textureFlags(), (std::vector<std::uint32_t>{0, 1, 1}));
    delete pSmoke;
}

TEST_F(FlareEffectsTest, DrawingSetsPointSpritesAndTheBlendAndPutsThemBack)
{
    CFlareObject* pSmoke = MakeFlare();
    pSmoke->Emit(3, 3);
    Device().ClearCalls();
    pSmoke->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> aStates;
    // Only state changes are collected, in the order they were made, so the comparison also fixes
    // the order of setting and putting back.
    for (const CNullRenderDevice::SCall& call : Device().GetCalls("SetRenderState"))
        aStates.emplace_back(call._aiArgs[0], call._aiArgs[1]);
    // The first ten entries prepare the draw, the last four undo it. Sizes and scales are floats
    // handed over as bit patterns. The destination blend is set but not among the states put back.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> aExpected = {
        {_RS_ZWRITEENABLE_, 0},
        {_RS_ALPHABLENDENABLE_, 1},
        {_RS_DESTBLEND_, _BLEND_INVSRCCOLOR_},
        {_RS_POINTSPRITEENABLE_, 1},
        {_RS_POINTSCALEENABLE_, 1},
        {_RS_POINTSIZE_, FloatToStateBits(2.0f)},
        {_RS_POINTSIZE_MIN_, FloatToStateBits(0.0f)},
        {_RS_POINTSCALE_A_, FloatToStateBits(2.0f)},
        {_RS_POINTSCALE_B_, FloatToStateBits(2.0f)},
        {_RS_POINTSCALE_C_, FloatToStateBits(2.0f)},
        {_RS_POINTSPRITEENABLE_, 0},
        {_RS_POINTSCALEENABLE_, 0},
        {_RS_ZWRITEENABLE_, 1},
        {_RS_ALPHABLENDENABLE_, 0},
    };
    EXPECT_EQ(aStates, aExpected);
    // Fire adds light; a type without textures draws nothing.
    CFlareObject* pFire = MakeFlare();
    pFire->Emit(4, 3);
    pFire->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    // Can be read after the draw because the destination blend is left as the last effect set it.
    EXPECT_EQ(Device().GetRenderState(_RS_DESTBLEND_), static_cast<std::uint32_t>(_BLEND_ONE_));
    // This type names no texture files, so there is no group to draw although eight particles are
    // emitted.
    CFlareObject* pGun = dynamic_cast<CFlareObject*>(_pGraphics->GetObjectType("gun")->CreateInstance());
    pGun->Emit(1, 8);
    Device().ClearCalls();
    pGun->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitive"), 0u);
    delete pSmoke;
    delete pFire;
    delete pGun;
}

TEST_F(FlareEffectsTest, TheVisibleShareOfAFireIsCappedAndItsNewParticlesStartAtTheOrigin)
{
    CFlareObject* pFire = MakeFlare();
    pFire->Emit(4, 10);
    pFire->SetVisibleFraction(2.0f);
    EXPECT_EQ(pFire->GetVisibleFraction(), 1.0f);
    // The range grows with the share: 0.4 + 4 x 1.0 = 4.4 here, and 0.4 + 4 x 0.2 = 1.2 below.
    EXPECT_FLOAT_EQ(pFire->GetRange(), 4.4f);
    pFire->SetVisibleFraction(0.2f);
    EXPECT_FLOAT_EQ(pFire->GetRange(), 1.2f);
    CTestFactory::s_fNow = 0.5;
    pFire->UpdateParticles();
    // Index 2 is at 0.2 x 10 and stays shown; from 3 on they are hidden.
    EXPECT_GT(pFire->GetParticles()[2]._afPosition[1], -10000.0f);
    // Hidden particles are put at -10000, apart from the -1000 of parked ones.
    EXPECT_EQ(pFire->GetParticles()[3]._afPosition[1], -10000.0f);
    pFire->SetVisibleFraction(0.5f);
    // Raising the share from 0.2 to 0.5 of ten particles places indices 2 to 4 at the origin at
    // once, without an update. Index 5, exactly at 0.5 x 10, is not touched yet.
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(pFire->GetParticles()[i]._afPosition[1], 0.0f) << i;
    EXPECT_EQ(pFire->GetParticles()[5]._afPosition[1], -10000.0f);
    delete pFire;
}

TEST_F(FlareEffectsTest, FlashesRunInCyclesOfTheirLifetime)
{
    CTestFactory::s_fNow = 20.0;
    CFlareObject* pFlash = MakeFlare();
    pFlash->Emit(5, 48);
    // The first start time is a small number that does not follow the clock, which stands at 20.
    EXPECT_LE(pFlash->GetStartTime(), 1.0f);
    const float fLifetime = pFlash->GetLifetime();
    EXPECT_GE(fLifetime, 0.9f);
    EXPECT_LE(fLifetime, 1.1f);
    // The first cycle lies far in the past: the first draw parks all and starts the next.
    pFlash->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    const float fStart = pFlash->GetStartTime();
    // The new cycle is laid from the present on, with up to 1.5 seconds of delay.
    EXPECT_GE(fStart, 20.0f);
    EXPECT_LE(fStart, 21.5f);
    EXPECT_TRUE(pFlash->GetDeadParticles().empty());
    EXPECT_EQ(pFlash->GetParticles()[0]._afPosition[1], 0.0f);
    CTestFactory::s_fNow = fStart + 0.7 * fLifetime;
    pFlash->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    // At 0.7 of the lifetime all 48 have gone out and are parked, but the cycle is not over: they
    // wait, and the start time stays.
    EXPECT_EQ(pFlash->GetDeadParticles().size(), 48u);
    EXPECT_EQ(pFlash->GetStartTime(), fStart);
    pFlash->Emit(6, 3);
    EXPECT_LE(pFlash->GetLifetime(), 0.8f);
    delete pFlash;
}

TEST_F(FlareEffectsTest, TheBufferGrowsForLongerListsAndIsGivenUpWhenTheDeviceIsLost)
{
    std::vector<CFlareParticle> aParticles(5);
    _pType->UploadParticles(aParticles);
    EXPECT_EQ(_pType->GetBufferCapacity(), 5u);
    // Kept to tell whether a later upload reuses the buffer or makes another.
    CDeviceBuffer* pBuffer = _pType->GetVertexBuffer();
    aParticles.resize(3);
    _pType->UploadParticles(aParticles);
    EXPECT_EQ(_pType->GetVertexBuffer(), pBuffer);
    // The count follows the list down to 3 while the capacity stays at 5; only a list longer than
    // the capacity, as with 9, needs a new buffer.
    EXPECT_EQ(_pType->GetParticleCount(), 3u);
    aParticles.resize(9);
    _pType->UploadParticles(aParticles);
    EXPECT_EQ(_pType->GetBufferCapacity(), 9u);
    _pType->OnLostDevice();
    EXPECT_EQ(_pType->GetVertexBuffer(), nullptr);
    Device().ClearCalls();
    // Drawing does not make the buffer again. After a device loss nothing is drawn until the next
    // upload.
    _pType->DrawParticles(&Device(), aParticles, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitive"), 0u);
    _pType->UploadParticles(aParticles);
    EXPECT_NE(_pType->GetVertexBuffer(), nullptr);
}

TEST_F(FlareEffectsTest, TheSwarmStepsEveryDrawAndTurnsItsTextures)
{
    ReadGfxText(*_pGraphics, "objectTypes = { particleType = { name = \"swarm\" textureFile = \"" + _sFirst + "\" } }");
    CParticleType* pSwarm = dynamic_cast<CParticleType*>(_pGraphics->GetObjectType("swarm"));
    ASSERT_NE(pSwarm, nullptr);
    // Has to come before Load, which draws the starting velocities from this generator.
    CGraphicsRandom::Seed(3);
    pSwarm->Load(_pGraphics);
    EXPECT_NE(pSwarm->GetTexture(), nullptr);
    CRandom expected;
    expected.Seed(3);
    const auto next = [&expected] { return static_cast<float>(expected.Next()) * (1.0f / 32767.0f); };
    for (std::size_t i = 0; i < 2; ++i)
    {
        // Three draws a particle in the order x, y, z. x and z lie within 0.05 of zero, while y
        // runs from 0 to 0.1, so the swarm drifts upwards.
        EXPECT_EQ(pSwarm->GetParticle(i)._afVelocity[0], next() * 0.1f - 0.05f);
        EXPECT_EQ(pSwarm->GetParticle(i)._afVelocity[1], next() * 0.1f);
        EXPECT_EQ(pSwarm->GetParticle(i)._afVelocity[2], next() * 0.1f - 0.05f);
    }
    Device().ClearCalls();
    pSwarm->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    const std::vector<CNullRenderDevice::SCall> aDraws = Device().GetCalls("DrawPrimitiveUP");
    // Each draw call carries a single particle, unlike the flares, which send a whole group at
    // once.
    ASSERT_EQ(aDraws.size(), 100u);
    EXPECT_EQ(aDraws[0]._aiArgs, (std::vector<std::uint32_t>{_PT_TRIANGLEFAN_, 1, 24}));
    EXPECT_EQ(Device().GetRenderState(_RS_POINTSPRITEENABLE_), 0u);

    // Every particle moves one velocity a draw; one that passes 10 from the origin is back
    // there on the same draw, with its velocity.
    EXPECT_FLOAT_EQ(pSwarm->GetEmitter(0)._afCentre[1], pSwarm->GetParticle(0)._afVelocity[1]);
    int iResets = 0;
    // With the draw above this makes 629, and at 0.01 a draw the angle comes to 6.29. That is just
    // past a full turn of about 6.283, so the checks at the end also show that the angle is not
    // wrapped.
    for (int iDraw = 1; iDraw < 629; ++iDraw)
    {
        // The state before the draw is copied by value, since the draw changes the particles in
        // place.
        std::vector<CFlareParticle> aBefore;
        for (std::size_t i = 0; i < CParticleType::_COUNT_; ++i)
            aBefore.push_back(pSwarm->GetParticle(i));
        pSwarm->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
        for (std::size_t i = 0; i < CParticleType::_COUNT_; ++i)
        {
            const CFlareParticle& particle = pSwarm->GetParticle(i);
            float afMoved[3];
            float fDistance = 0.0f;
            for (int k = 0; k < 3; ++k)
            {
                afMoved[k] = aBefore[i]._afPosition[k] + aBefore[i]._afVelocity[k];
                fDistance += afMoved[k] * afMoved[k];
                ASSERT_EQ(particle._afVelocity[k], aBefore[i]._afVelocity[k]);
            }
            // The squared distance is compared with 10 x 10, which saves the root.
            if (fDistance > 100.0f)
            {
                ++iResets;
                for (float fValue : particle._afPosition)
                    ASSERT_EQ(fValue, 0.0f);
            }
            else
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(particle._afPosition[k], afMoved[k]);
        }
    }
    // Makes sure the branch for returning particles was taken at all; without a reset the loop
    // would pass having checked only plain movement.
    EXPECT_GT(iResets, 0);
    EXPECT_NEAR(pSwarm->GetEmitter(0)._fAngle, 6.29, 1e-9);
    // The last emitter has turned as far as the first, so the step does not depend on the index.
    EXPECT_NEAR(pSwarm->GetEmitter(99)._fAngle, 6.29, 1e-9);
}
