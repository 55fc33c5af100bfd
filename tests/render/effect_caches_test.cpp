// The effect file form, the effects' passes and parameters, and the effect and animation
// caches.
#include "rendertest.h"

#include <cstring>

#include "render/animationcontroller.h"
#include "render/animationhandler.h"
#include "render/animationloader.h"
#include "render/effect.h"
#include "render/effectdescription.h"
#include "render/effecthandler.h"
#include "render/effectparameters.h"

using namespace rendertest;

namespace
{
// The comment on the first line lies outside the sources and is skipped, the one after gl_Position
// lies inside and belongs to the program. The second technique closes its sources at the start of
// a line, the first with an indent; both forms have to parse.
const char* const EFFECT = "// a test effect\n"
                           "technique Plain\n"
                           "{\n"
                           "    pass P0\n"
                           "    {\n"
                           "        state ZENABLE FALSE\n"
                           "        state SRCBLEND SRCALPHA\n"
                           "        state FOGSTART 2.5\n"
                           "        vertex {{\n"
                           "void main() { gl_Position = vec4(0.0); } // kept\n"
                           "        }}\n"
                           "        fragment {{\n"
                           "void main() {}\n"
                           "        }}\n"
                           "    }\n"
                           "}\n"
                           "technique Second\n"
                           "{\n"
                           "    pass A\n"
                           "    {\n"
                           "        vertex {{\n"
                           "x\n"
                           "}}\n"
                           "        fragment {{\n"
                           "y\n"
                           "}}\n"
                           "    }\n"
                           "}\n";
}

TEST(EffectDescriptionTest, TechniquesPassesStatesAndSources)
{
    CEffectDescription description;
    CString sError;
    ASSERT_TRUE(description.Parse(EFFECT, std::strlen(EFFECT), sError)) << sError;
    ASSERT_EQ(description.GetTechniques().size(), 2u);
    const CEffectDescription::SPass& pass = description.GetTechniques()[0]._aPasses[0];
    EXPECT_EQ(pass._sName, CString("P0"));
    ASSERT_EQ(pass._aStates.size(), 3u);
    // Values are kept as 32-bit words whatever their kind: FALSE becomes 0, a blend name its
    // enumerator, and 2.5 the bit pattern of the float.
    EXPECT_EQ(pass._aStates[0], std::make_pair(_RS_ZENABLE_, 0u));
    EXPECT_EQ(pass._aStates[1], std::make_pair(_RS_SRCBLEND_, static_cast<std::uint32_t>(_BLEND_SRCALPHA_)));
    EXPECT_EQ(StateBitsToFloat(pass._aStates[2].second), 2.5f);
    // The source begins on the line after the opening braces and ends before the line with the
    // closing ones, its last line break included.
    EXPECT_EQ(pass._sVertexSource, CString("void main() { gl_Position = vec4(0.0); } // kept\n"));
}

TEST(EffectDescriptionTest, UniformsDeclaredByThePrograms)
{
    // World stands in the vertex source and the others in the fragment source, so both have to be
    // searched. One declaration gives two names, a and b. The two floats contain the letters
    // "uniform" inside longer names, which a plain text search would take for the keyword.
    const char* pText = "technique T\n{\n pass P\n {\n  vertex {{\nuniform mat4 World;\nvoid main() {}\n  }}\n"
                        "  fragment {{\nuniform vec4 a, b[4];\nuniform sampler2D tex0;\nfloat myuniform;\n"
                        "float myuniform_c; // c\nvoid main() {}\n  }}\n }\n}\n";
    CEffectDescription description;
    CString sError;
    ASSERT_TRUE(description.Parse(pText, std::strlen(pText), sError)) << sError.CStr();
    for (const char* pName : {"World", "a", "b", "tex0"})
        EXPECT_TRUE(description.DeclaresUniform(pName)) << pName;
    // Types, array sizes and names that merely hold the word are no uniforms.
    for (const char* pName : {"mat4", "vec4", "4", "c", "myuniform", "main"})
        EXPECT_FALSE(description.DeclaresUniform(pName)) << pName;
}

TEST(EffectDescriptionTest, BrokenFilesNameTheirLine)
{
    struct SCase
    {
        const char* _pText;
        const char* _pLine;
    };
    const SCase aCases[] = {{"technique\n", "line 1:"},
                            {"technique A\n{\n pass P\n {\n state NOSUCH 1\n", "line 5:"},
                            {"technique A\n{\n pass P\n {\n state ZFUNC -3\n", "line 5:"},
                            {"technique A\n{\n pass P\n {\n vertex {{\n x\n", "line 5:"},
                            {"technique A\n{\n pass P\n {\n }\n", "line 5:"},
                            {"technique A\n{\n}\n", "line 3:"},
                            {"technique A\n{\n", "line 2:"},
                            {"", "line 0:"}};
    for (const SCase& test : aCases)
    {
        CEffectDescription description;
        CString sError;
        EXPECT_FALSE(description.Parse(test._pText, std::strlen(test._pText), sError)) << test._pText;
        // Position 0 means the message starts with the line number; the handler's log texts
        // further down rely on the same form.
        EXPECT_EQ(sError.Find(test._pLine), 0u) << sError;
        // A failed parse leaves no half-read technique behind, although most of these texts name
        // one before they break.
        EXPECT_TRUE(description.GetTechniques().empty());
    }
}

TEST(EffectTest, PassesSetTheirStatesAndEndRestoresThem)
{
    CEffectDescription description;
    CString sError;
    ASSERT_TRUE(description.Parse(EFFECT, std::strlen(EFFECT), sError));
    CNullRenderDevice device;
    // The effect is given the address of this table, so the table has to stay alive until the
    // effect is released at the end.
    CEffectParameters pool;
    CEffect* pEffect = device.CreateEffect(description, &pool, sError);
    ASSERT_NE(pEffect, nullptr);
    EXPECT_EQ(pEffect->GetTechniqueByName("Second"), 1);
    EXPECT_EQ(pEffect->GetTechniqueByName("none"), -1);
    // The search starts after the given index, so -1 asks for the first technique; after index 1,
    // the last one, it answers -1.
    EXPECT_EQ(pEffect->FindNextValidTechnique(-1), 0);
    EXPECT_EQ(pEffect->FindNextValidTechnique(1), -1);
    // A pass is refused until Begin has been called, even when its index exists.
    EXPECT_EQ(pEffect->Pass(0), _DEVICE_INVALID_CALL_);
    std::uint32_t iPasses = 0;
    // No technique was chosen, so this begins the first one, which has the single pass P0.
    ASSERT_EQ(pEffect->Begin(&iPasses, 0), _DEVICE_OK_);
    EXPECT_EQ(iPasses, 1u);
    EXPECT_EQ(pEffect->Pass(1), _DEVICE_INVALID_CALL_);
    ASSERT_EQ(pEffect->Pass(0), _DEVICE_OK_);
    EXPECT_EQ(device.GetRenderState(_RS_ZENABLE_), 0u);
    EXPECT_EQ(pEffect->End(), _DEVICE_OK_);
    // The state is back at 1, its value before the pass turned it off.
    EXPECT_EQ(device.GetRenderState(_RS_ZENABLE_), 1u);

    // Parameters of the shared table are seen by every effect made with it.
    pEffect->SetMatrix("ViewMatrix", CMatrix4::Translation(1, 2, 3));
    ASSERT_NE(pool.Find("ViewMatrix"), nullptr);
    // Index 12 starts the fourth group of four values, where the translation sits; its x is 1.
    EXPECT_EQ(pool.Find("ViewMatrix")->_afValues[12], 1.0f);
    // Parameter names are told apart by case.
    EXPECT_EQ(pool.Find("viewmatrix"), nullptr);
    pEffect->Release();
}

TEST(EffectHandlerTest, KeysLoadOnceAndFailuresAreLogged)
{
    InstallSystemFactory(new CTestFactory());
    CMemoryLogTarget& log = *new CMemoryLogTarget();
    SetLogTarget(&log);
    CScratchFolder folder;
    const std::string sGood = folder.Write("good.fx", std::vector<std::uint8_t>(EFFECT, EFFECT + std::strlen(EFFECT)));
    const std::string sBad = folder.Write("bad.fx", {'t', 'e', 'c', 'h', '\n'});
    const std::string sMissing = folder.Path("missing.fx");
    CNullRenderDevice device;
    {
        // The handler lives in its own block so that it is gone before the log target and the
        // system factory are taken away.
        CEffectHandler handler;
        EXPECT_EQ(handler.LoadEffect(sMissing.c_str(), "water", &device), 0);
        EXPECT_TRUE(log.Contains(CString("D3DXCreateEffectFromFile failed for file: ") + sMissing.c_str()
                                 + ". Couldn't open file."));
        // The failed load before this one did not occupy the key: the file is tried again under
        // the same name. Both failures answer 0, which is no valid handle.
        EXPECT_EQ(handler.LoadEffect(sBad.c_str(), "water", &device), 0);
        EXPECT_TRUE(log.Contains(CString("D3DXCreateEffectFromFile failed for file: ") + sBad.c_str()
                                 + " with error: line 1:"));
        EXPECT_EQ(handler.LoadEffect(sGood.c_str(), "water", &device), 1);
        // The key decides, not the path: "water" is loaded already, so the broken file is not read
        // and the first handle comes back.
        EXPECT_EQ(handler.LoadEffect(sBad.c_str(), "water", &device), 1);
        EXPECT_EQ(handler.GetEffectCount(), 1);
        // Names are counted from 0 but handles from 1: the one effect is name 0 and handle 1, so
        // GetEffect refuses both 0 and 2.
        EXPECT_EQ(handler.GetEffectName(0), CString("water"));
        EXPECT_EQ(handler.GetEffectName(1), CString("Effect doesn't exist"));
        EXPECT_EQ(handler.GetEffect(0), nullptr);
        EXPECT_EQ(handler.GetEffect(2), nullptr);
        EXPECT_NE(handler.GetEffectByKey("water"), nullptr);
        EXPECT_EQ(handler.GetEffectByKey("land"), nullptr);
        handler.OnLostDevice();
        handler.OnResetDevice();
        // One effect is held, so each device event reaches the device's call list once.
        EXPECT_EQ(device.CountCalls("EffectOnLostDevice"), 1u);
        EXPECT_EQ(device.CountCalls("EffectOnResetDevice"), 1u);
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
}

namespace
{
// Adds nothing to its base; it only gives the loader below an object to return, so no animation
// file has to be parsed.
class CFakeController : public CAnimationController
{
};

// Reads every file it is given.
class CFakeLoader : public CAnimationLoader
{
public:
    // The list belongs to the test and is only pointed to, because the loader itself is handed to
    // the handler. It has to outlive every load.
    explicit CFakeLoader(std::vector<CString>* pPaths) : _pPaths(pPaths) {}
    CAnimationController* LoadController(const CString& sPath, CRenderDevice*, CGraphicsSettings*) override
    {
        _pPaths->push_back(sPath);
        return new CFakeController();
    }

private:
    std::vector<CString>* _pPaths;
};
}

TEST(AnimationHandlerTest, FolderFilterPrefixesAndKeys)
{
    InstallSystemFactory(new CTestFactory());
    CScratchFolder folder;
    folder.Write("walk.x", {'x'});
    folder.Write("walk.xml", {'x'});
    // The upper case ending is deliberate: with walk.xml it makes two files that the folder scan
    // has to pass over.
    folder.Write("idle.X", {'x'});
    {
        std::vector<CString> asPaths;
        CAnimationHandler handler;
        handler.SetLoader(new CFakeLoader(&asPaths));
        handler.LoadAnimations(folder.Path("").c_str(), {});
        // An empty prefix list lets every name through, so the ending alone decides: of the three
        // files only walk.x is loaded.
        ASSERT_EQ(asPaths.size(), 1u);
        EXPECT_EQ(CAnimationHandler::KeyOfPath(asPaths[0]), CString("walk.x"));
        handler.LoadAnimations(folder.Path("").c_str(), {"idle"});
        // The count stays at 1 for two reasons: walk.x does not begin with "idle", and idle.X does
        // not have the lower case ending.
        EXPECT_EQ(asPaths.size(), 1u);
        // The key is what follows the last separator, backslash or slash. Both paths come down to
        // walk.x, which is loaded, so handle 1 is returned without either folder existing.
        EXPECT_EQ(handler.LoadAnimation("units\\walk.x"), 1);
        EXPECT_EQ(handler.LoadAnimation("other/walk.x"), 1);
        EXPECT_EQ(handler.GetAnimationName(0), CString("walk.x"));
        EXPECT_EQ(handler.GetAnimationName(1), CString("Animation doesn't exist"));
        EXPECT_NE(handler.GetAnimationByKey("walk.x"), nullptr);
    }
    {
        // A file that is not there loads nothing.
        CAnimationHandler handler;
        EXPECT_EQ(handler.LoadAnimation("walk.x"), 0);
        // 0 is what a failed load returns, and looking it up gives null.
        EXPECT_EQ(handler.GetAnimation(0), nullptr);
    }
    DeleteSystemFactory();
}
