// The flat and the 3D progress bar over the null device: the value cut to 16 bits and held
// at 100, the quads of both directions and of the 3D bar and its frame, the strict hit test,
// the effect's parameters and draws, a missing effect told once, and the rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/effect.h"
#include "render/effectparameters.h"
#include "render/progressbar3dobject.h"
#include "render/progressbar3dtype.h"
#include "render/progressbarobject.h"
#include "render/progressbartype.h"
#include "render/spritevertex.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
std::vector<std::uint8_t> BarEffect()
{
    const std::string sText = "technique tec0\n{\n    pass P0\n    {\n        vertex {{\nuniform mat4 WorldViewProjectionMatrix;\n"
                              "void main() { gl_Position = vec4(0.0); }\n        }}\n        fragment {{\n"
                              "uniform vec4 vFirstColor;\nuniform vec4 vSecondColor;\nuniform float CurrentState;\n"
                              "void main() { }\n        }}\n    }\n}\n";
    return std::vector<std::uint8_t>(sText.begin(), sText.end());
}

class ProgressBarsTest : public SceneObjectsFixture
{
protected:
    void SetUp() override
    {
        SceneObjectsFixture::SetUp();
        _pFolder->Write("gfx/FX/bar.fx", BarEffect());
        MakeGraphics();
    }

    void ReadTypes(const std::string& sText)
    {
        EXPECT_EQ(Read(sText), "");
        _pGraphics->LoadAllTypes();
    }

    CProgressBarType* Flat(const char* pName) { return dynamic_cast<CProgressBarType*>(_pGraphics->GetSpriteType(pName)); }

    const float* Parameter(CEffect& effect, const char* pName)
    {
        const CEffectParameters::SValue* pValue = effect.GetParameters().Find(pName);
        return pValue != nullptr ? pValue->_afValues : nullptr;
    }
};

const char* const FLAT_BARS = "spriteTypes = {"
                              " progressbartype = { name = \"across\" effectFile = \"gfx/FX/bar.fx\" size = { x = 200 y = 16 }"
                              "  color = { 0.2 0.7 0.25 1.0 } colortwo = { 0.35 0.1 0.08 1.0 } }"
                              " progressbartype = { name = \"up\" effectFile = \"gfx/FX/bar.fx\" size = { x = 16 y = 100 }"
                              "  horizontal = no }"
                              " progressbartype = { name = \"plain\" size = { x = 10 y = 10 } } }";
}

TEST_F(ProgressBarsTest, TheValueIsCutTo16BitsAndHeldAt100)
{
    ReadTypes(FLAT_BARS);
    ReadTypes("objectTypes = { progressbar3dType = { name = \"bar3d\" effectFile = \"gfx/FX/bar.fx\" size = { x = 100 y = 10 } } }");
    CGraphicsObject* pFlat = _pGraphics->CreateGuiObject("across", nullptr, false, CString());
    CGraphicsObject* p3d = _pGraphics->CreateObject("bar3d", nullptr);
    ASSERT_NE(pFlat, nullptr);
    ASSERT_NE(p3d, nullptr);
    struct SCase
    {
        std::int32_t iValue;
        std::uint16_t iStored;
    };
    const SCase aCases[] = {{0, 0}, {65, 65}, {100, 100}, {101, 100}, {250, 100}, {65536 + 30, 30}, {65535, 100}};
    for (CGraphicsObject* pBar : {pFlat, p3d})
    {
        EXPECT_EQ(pBar->GetFrame(), 0u);
        for (const SCase& c : aCases)
        {
            pBar->SetFrame(static_cast<std::uint16_t>(c.iValue));
            EXPECT_EQ(pBar->GetFrame(), c.iStored) << c.iValue;
            pBar->SetState(static_cast<std::int16_t>(c.iValue));
            EXPECT_EQ(pBar->GetState(), static_cast<std::int16_t>(c.iStored)) << c.iValue;
        }
    }
    delete p3d;
}

TEST_F(ProgressBarsTest, BothDirectionsCoverTheWholeBarWithUAlongIt)
{
    ReadTypes(FLAT_BARS);
    CProgressBarType* pAcross = Flat("across");
    CProgressBarType* pUp = Flat("up");
    ASSERT_NE(pAcross, nullptr);
    ASSERT_NE(pUp, nullptr);
    const CSpriteVertex aAcross[4] = {{0, 0, 0, 0, 0}, {0, 16, 0, 0, 1}, {200, 0, 0, 1, 0}, {200, 16, 0, 1, 1}};
    // Upright: (0, 0) takes (0, 1) and (0, H) takes (1, 0), so u runs up the bar; the strip
    // starts at (0, 0) and (W, 0), the two triangles meeting on the diagonal.
    const CSpriteVertex aUp[4] = {{0, 0, 0, 0, 1}, {16, 0, 0, 0, 0}, {0, 100, 0, 1, 0}, {16, 100, 0, 1, 1}};
    for (int i = 0; i < 4; ++i)
    {
        const CSpriteVertex& a = pAcross->GetVertices()[i];
        EXPECT_EQ(a.x, aAcross[i].x) << i;
        EXPECT_EQ(a.y, aAcross[i].y) << i;
        EXPECT_EQ(a.z, 0.0f);
        EXPECT_EQ(a.u, aAcross[i].u) << i;
        EXPECT_EQ(a.v, aAcross[i].v) << i;
        const CSpriteVertex& b = pUp->GetVertices()[i];
        EXPECT_EQ(b.x, aUp[i].x) << i;
        EXPECT_EQ(b.y, aUp[i].y) << i;
        EXPECT_EQ(b.u, aUp[i].u) << i;
        EXPECT_EQ(b.v, aUp[i].v) << i;
    }
    // Every corner of the bar is in one of the strip's triangles: the middle of the right
    // edge lies in the second triangle (1, 2, 3) of the upright bar.
    const auto Area = [](const CSpriteVertex& p, const CSpriteVertex& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    const CSpriteVertex* v = pUp->GetVertices();
    const float fA = Area(v[1], v[2], 15.0f, 50.0f);
    const float fB = Area(v[2], v[3], 15.0f, 50.0f);
    const float fC = Area(v[3], v[1], 15.0f, 50.0f);
    EXPECT_TRUE((fA >= 0 && fB >= 0 && fC >= 0) || (fA <= 0 && fB <= 0 && fC <= 0));
    EXPECT_EQ(pUp->GetSize().x, 16);
    EXPECT_EQ(pUp->GetSize().y, 100);
}

TEST_F(ProgressBarsTest, TheBarsEdgeIsOutsideIt)
{
    ReadTypes(FLAT_BARS);
    CGraphicsObject* pBar = _pGraphics->CreateGuiObject("across", nullptr, false, CString());
    ASSERT_NE(pBar, nullptr);
    pBar->Show();
    pBar->SetPosition(CIntPair(100, 50));
    _pGraphics->RenderScreen(true);
    struct SCase
    {
        float x, y, fHit;
    };
    const SCase aCases[] = {{100, 58, 0}, {101, 58, 1}, {150, 50, 0}, {150, 51, 1},
                            {299, 65, 1}, {300, 58, 0}, {150, 66, 0}};
    for (const SCase& c : aCases)
        EXPECT_EQ(pBar->HitTest(c.x, c.y, nullptr, 0, 0, 0, nullptr, 0), c.fHit) << c.x << ", " << c.y;
}

TEST_F(ProgressBarsTest, AFlatBarHandsItsEffectTheColoursAndTheFillAndDrawsOneStrip)
{
    ReadTypes(FLAT_BARS);
    CProgressBarType* pType = Flat("across");
    ASSERT_NE(pType, nullptr);
    ASSERT_NE(pType->GetEffect(), nullptr);
    CGraphicsObject* pBar = _pGraphics->CreateGuiObject("across", nullptr, false, CString());
    ASSERT_NE(pBar, nullptr);
    pBar->SetFrame(65);
    const CMatrix4 world = CMatrix4::Translation(-412.0f, 300.0f, -1.0f);
    Device().ClearCalls();
    pBar->Render(_pGraphics, &Device(), &world, 0.0f, 0, 0);
    const std::vector<CNullRenderDevice::SCall> aDraws = Device().GetCalls("DrawPrimitiveUP");
    ASSERT_EQ(aDraws.size(), 1u);
    EXPECT_EQ(aDraws[0]._aiArgs, (std::vector<std::uint32_t>{_PT_TRIANGLESTRIP_, 2, 20}));
    ASSERT_EQ(Device().CountCalls("EffectPass"), 1u);
    CEffect& effect = *pType->GetEffect();
    EXPECT_EQ(effect.GetTechniqueName(effect.GetTechnique()), CString("tec0"));
    ASSERT_NE(Parameter(effect, "CurrentState"), nullptr);
    EXPECT_FLOAT_EQ(Parameter(effect, "CurrentState")[0], 0.65f);
    ASSERT_NE(Parameter(effect, "vFirstColor"), nullptr);
    EXPECT_FLOAT_EQ(Parameter(effect, "vFirstColor")[1], 0.7f);
    EXPECT_FLOAT_EQ(Parameter(effect, "vSecondColor")[0], 0.35f);
    const CMatrix4 expected = world * CMatrix4::OrthoRH(1024.0f, 768.0f, 0.0f, 1.0f);
    const float* pMatrix = Parameter(effect, "WorldViewProjectionMatrix");
    ASSERT_NE(pMatrix, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(pMatrix[i], expected.m[i / 4][i % 4]) << i;
}

TEST_F(ProgressBarsTest, ABarWithoutAnEffectDrawsNothingAndSaysSoOnce)
{
    ReadTypes(FLAT_BARS);
    CGraphicsObject* pBar = _pGraphics->CreateGuiObject("plain", nullptr, false, CString());
    ASSERT_NE(pBar, nullptr);
    const CMatrix4 world;
    Device().ClearCalls();
    pBar->Render(_pGraphics, &Device(), &world, 0.0f, 0, 0);
    pBar->Render(_pGraphics, &Device(), &world, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 0u);
    std::size_t iTold = 0;
    for (const CString& sLine : _pLog->GetLines())
        iTold += sLine.Find("Progress bar \"plain\" has no effect") != CString::npos ? 1 : 0;
    EXPECT_EQ(iTold, 1u);
}

TEST_F(ProgressBarsTest, TheRotationTurnsTheWorldMatrixAboutTheScreensNormal)
{
    ReadTypes(FLAT_BARS);
    auto* pBar = dynamic_cast<CProgressBarObject*>(_pGraphics->CreateGuiObject("across", nullptr, false, CString()));
    ASSERT_NE(pBar, nullptr);
    pBar->SetSpriteRotation(1.5707964f);
    const CMatrix4 turned = pBar->RotatedWorld(CMatrix4::Translation(5.0f, 6.0f, -1.0f));
    // x goes to y, y to -x; the translation stays.
    EXPECT_NEAR(turned.m[0][0], 0.0f, 1e-6f);
    EXPECT_NEAR(turned.m[0][1], 1.0f, 1e-6f);
    EXPECT_NEAR(turned.m[1][0], -1.0f, 1e-6f);
    EXPECT_NEAR(turned.m[1][1], 0.0f, 1e-6f);
    EXPECT_EQ(turned.m[2][2], 1.0f);
    EXPECT_EQ(turned.m[3][0], 5.0f);
    EXPECT_EQ(turned.m[3][1], 6.0f);
    EXPECT_EQ(turned.m[3][3], 1.0f);
}

TEST_F(ProgressBarsTest, A100By10BarInTheWorldSpansTwoUnitsAndItsFrameThreeSizeUnitsMore)
{
    ReadTypes("objectTypes = { progressbar3dType = { name = \"bar3d\" effectFile = \"gfx/FX/bar.fx\" "
              "size = { x = 100 y = 10 } color = { 0.9 0.75 0.2 1.0 } colortwo = { 0.25 0.2 0.15 1.0 } } }");
    auto* pType = dynamic_cast<CProgressBar3dType*>(_pGraphics->GetObjectType("bar3d"));
    ASSERT_NE(pType, nullptr);
    const CSpriteVertex* pBar = pType->GetBarVertices();
    const CSpriteVertex* pFrame = pType->GetFrameVertices();
    const float aBar[4][4] = {{-1.0f, -0.1f, 0, 0}, {-1.0f, 0.1f, 0, 1}, {1.0f, -0.1f, 1, 0}, {1.0f, 0.1f, 1, 1}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(pBar[i].x, aBar[i][0]) << i;
        EXPECT_FLOAT_EQ(pBar[i].y, aBar[i][1]) << i;
        EXPECT_EQ(pBar[i].z, 0.0f);
        EXPECT_EQ(pBar[i].u, aBar[i][2]) << i;
        EXPECT_EQ(pBar[i].v, aBar[i][3]) << i;
        EXPECT_FLOAT_EQ(std::fabs(pFrame[i].x), 1.06f) << i;
        EXPECT_FLOAT_EQ(std::fabs(pFrame[i].y), 0.16f) << i;
        EXPECT_FLOAT_EQ(pFrame[i].z, 0.01f);
        EXPECT_EQ(pFrame[i].x < 0, pBar[i].x < 0) << i;
        EXPECT_EQ(pFrame[i].y < 0, pBar[i].y < 0) << i;
    }

    CGraphicsObject* pObject = _pGraphics->CreateObject("bar3d", nullptr);
    ASSERT_NE(pObject, nullptr);
    pObject->SetFrame(40);
    Device().SetTransform(_TS_VIEW_, CMatrix4::Translation(0.0f, 0.0f, 5.0f));
    Device().SetTransform(_TS_PROJECTION_, CMatrix4::Scaling(2.0f, 2.0f, 1.0f));
    const CMatrix4 world = CMatrix4::Translation(1.0f, 2.0f, 3.0f);
    Device().ClearCalls();
    pObject->Render(_pGraphics, &Device(), &world, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 2u);
    EXPECT_EQ(Device().CountCalls("EffectPass"), 1u);
    CEffect& effect = *pType->GetEffect();
    EXPECT_FLOAT_EQ(Parameter(effect, "CurrentState")[0], 0.4f);
    // The frame went last, both colours black.
    for (const char* pName : {"vFirstColor", "vSecondColor"})
    {
        const float* p = Parameter(effect, pName);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[0] + p[1] + p[2], 0.0f) << pName;
        EXPECT_EQ(p[3], 1.0f) << pName;
    }
    const CMatrix4 expected = world * CMatrix4::Translation(0.0f, 0.0f, 5.0f) * CMatrix4::Scaling(2.0f, 2.0f, 1.0f);
    const float* pMatrix = Parameter(effect, "WorldViewProjectionMatrix");
    ASSERT_NE(pMatrix, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(pMatrix[i], expected.m[i / 4][i % 4]) << i;
    delete pObject;
}

TEST_F(ProgressBarsTest, ASizeBeyondSixteenBitsIsHeldAndFarPointsMissWithoutOverflow)
{
    ReadTypes("spriteTypes = { progressbartype = { name = \"wide\" size = { x = -5 y = 70000 } }"
              " progressbartype = { name = \"low\" size = { x = 20 y = -12 } } }");
    CProgressBarType* pWide = Flat("wide");
    ASSERT_NE(pWide, nullptr);
    EXPECT_EQ(pWide->GetBarSize(), CIntPair(0, 32767));
    EXPECT_TRUE(_pLog->Contains("a progress bar's size of -5 x 70000 is read as 0 x 32767"));
    CProgressBarType* pLow = Flat("low");
    ASSERT_NE(pLow, nullptr);
    EXPECT_EQ(pLow->GetBarSize(), CIntPair(20, 0));
    CGraphicsObject* pBar = _pGraphics->CreateGuiObject("wide", nullptr, false, CString());
    ASSERT_NE(pBar, nullptr);
    pBar->Show();
    pBar->SetPosition(CIntPair(100, 50));
    _pGraphics->RenderScreen(true);
    for (const float fFar : {1.0e9f, -1.0e9f, 70000.0f})
        EXPECT_EQ(pBar->HitTest(fFar, fFar, nullptr, 0, 0, 0, nullptr, 0), 0.0f) << fFar;
}
