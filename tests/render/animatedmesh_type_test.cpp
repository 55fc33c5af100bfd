// The animated mesh type over the null device: read from a *.gfx block, loaded from its
// model file with the animation cache's extra file merged and played, posed and drawn the
// way its objects will drive it each frame, and harmless when its model cannot be read.
#include <gtest/gtest.h>

#include <memory>

#include "mesh/animatedmeshobject.h"

#include <fstream>
#include <memory>
#include <string>

#include "render/animatedmeshtype.h"
#include "render/animationcontroller.h"
#include "render/animationhandler.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/effectparameters.h"
#include "render/texturehandler.h"
#include "render/keyframeset.h"
#include "meshtest.h"
#include "rendertest.h"

namespace
{
// Reads the whole file in binary, so line ends stay as they are. The path is relative, so the
// tests have to run from a folder that has ../fuzz beside it. A file that cannot be opened gives
// an empty string rather than an error.
std::string Seed(const char* pName)
{
    std::ifstream stream(std::string("../fuzz/corpus/x/") + pName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> Bytes(const std::string& sText) { return std::vector<std::uint8_t>(sText.begin(), sText.end()); }

// The figure with a text material on its face, and a second file with the set "Raise".
const char* const _RAISE_ =
    "xof 0303txt 0032\nAnimTicksPerSecond { 100; }\nAnimationSet Raise { Animation { { Arm }\n"
    "AnimationKey { 0; 1; 0;4;0.7071068,0,0,0.7071068;;; } } }\n";

// Googletest builds a new fixture for each test, so every test begins with a scratch folder of its
// own and no graphics object until it calls MakeGraphics. A test writes its files, makes the
// graphics object, reads a block that names the type, and then calls Load itself, because reading
// the block does not open the model.
class AnimatedMeshTypeTest : public rendertest::GraphicsFixture
{
protected:
    // An empty answer means that the block was read without complaint, which is why the callers
    // test it with IsEmpty.
    CString Read(const std::string& sText) { return meshtest::ReadGfx(*_pGraphics, sText); }

    // The figure (with a "text.tga" material of 4 x 2 texels when bText) in the scratch
    // folder, its type read from a block and loaded.
    CAnimatedMeshType* LoadFigure(const std::string& sExtraKeys, bool bText = false)
    {
        std::string sFigure = Seed("figure.x");
        if (bText)
        {
            // The material list has to stand inside the mesh block, so it goes in just before the
            // skin header. The search text includes the header's two leading spaces. If the seed
            // lost that line, find would give npos and insert would throw std::out_of_range.
            const std::size_t iAt = sFigure.find("  XSkinMeshHeader");
            // The numbers say one material, one face index, and face 0 using material 0, which
            // matches the single face of the figure.
            sFigure.insert(iAt, "  MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"text.tga\"; } } }\n");
            _folder.Write("models/text.tga", rendertest::MakeTga32(4, 2, std::vector<std::uint32_t>(8, 0xFF00FF00)));
        }
        _folder.Write("models/figure.x", Bytes(sFigure));
        MakeGraphics();
        const std::string sPath = _folder.Path("models/figure.x");
        // EXPECT is used here and not ASSERT because a failing ASSERT returns without a value,
        // which a function with a result cannot do. Callers therefore check the returned pointer
        // themselves.
        EXPECT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"figure\" xFile = \"" + sPath + "\" " + sExtraKeys +
                         " } }").IsEmpty());
        auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("figure"));
        EXPECT_NE(pType, nullptr);
        if (pType != nullptr)
            pType->Load(_pGraphics);
        return pType;
    }

    // It is destroyed with the fixture, after TearDown has run, so the files are there for as long
    // as the test body needs them.
    rendertest::CScratchFolder _folder;
};
}

TEST_F(AnimatedMeshTypeTest, ReadsItsKeysAndLoadsTheHierarchy)
{
    CAnimatedMeshType* pType = LoadFigure("effectFile = \"gfx/FX/mesh.fx\" effect = \"mesh\"");
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetEffectFile(), CString("gfx/FX/mesh.fx"));
    EXPECT_EQ(pType->GetEffectName(), CString("mesh"));
    EXPECT_TRUE(pType->HasFrameHierarchy());
    // These two are ASSERTs because the lines below go through the controller pointer.
    ASSERT_FALSE(pType->GetHierarchy().IsEmpty());
    ASSERT_NE(pType->GetAnimationController(), nullptr);
    // A type without an extra file plays only its own sets.
    EXPECT_EQ(pType->GetAnimationController()->GetNumAnimationSets(), 1u);
    EXPECT_EQ(pType->GetAnimationController()->GetNumOutputs(), 2u);
    EXPECT_EQ(pType->GetAddedAnimationFiles(), 0);
    EXPECT_GT(pType->GetBoundingBoxMax().x, -1.0f);
    EXPECT_EQ(pType->Pick(0, 0, -1, 0, 0, 1, nullptr, 0), 0.0f);
    // Every object of the type is counted while it lives, with a controller of its own.
    {
        // The unique_ptr owns the object and pMesh is just a typed view of it. The end of the
        // block destroys the object, and that is what must bring the count back to 0.
        std::unique_ptr<CGraphicsObject> pObject(pType->CreateInstance());
        auto* pMesh = dynamic_cast<CAnimatedMeshObject*>(pObject.get());
        ASSERT_NE(pMesh, nullptr);
        EXPECT_EQ(pType->GetInstanceCount(), 1);
        ASSERT_NE(pMesh->GetController(), nullptr);
        EXPECT_NE(pMesh->GetController(), pType->GetAnimationController());
        EXPECT_EQ(pMesh->GetController()->GetNumAnimationSets(), 1u);
    }
    EXPECT_EQ(pType->GetInstanceCount(), 0);
    // One release too many must leave the count at 0 and not take it below.
    pType->ReleaseInstance();
    EXPECT_EQ(pType->GetInstanceCount(), 0);
}

TEST_F(AnimatedMeshTypeTest, EachFramePosesAndDrawsTheSkinnedFigure)
{
    CAnimatedMeshType* pType = LoadFigure("");
    ASSERT_NE(pType, nullptr);
    // The clone belongs to the caller, but it moves the frames of the type's one hierarchy. That
    // hierarchy is shared by everything that draws the type, so advancing, placing the frames and
    // drawing have to follow each other without another clone's turn in between.
    std::unique_ptr<CAnimationController> pOwn(pType->CloneAnimationController());
    ASSERT_NE(pOwn, nullptr);
    // What an object does each frame: advance its clone, place the frames, draw.
    pOwn->AdvanceTime(0.5);
    const CMatrix4 world = CMatrix4::Translation(10.0f, 0.0f, 0.0f);
    pType->UpdateFrameMatrices(world);
    pType->Render(_pGraphics, &Device(), &world, 0.5f, 0, 0);
    const SMeshContainer& container = *pType->GetHierarchy().FindFrame("Body")->_aContainers.at(0);
    // The expected place adds up from three parts: 10 along x from the world matrix, 1 along x,
    // and an offset of length 1 turned by 45 degrees, whose cosine and sine are both 0.7071068.
    // That makes x = 11.7071068 and y = 0.7071068. The stored vertices thus already include the
    // world matrix after the draw.
    const CVector3 tip = container._mesh.GetVertices()[2]._position;
    EXPECT_NEAR(tip.x, 11.0f + 0.7071068f, 1e-5f);
    EXPECT_NEAR(tip.y, 0.7071068f, 1e-5f);
    const auto aDraws = Device().GetCalls("DrawIndexedPrimitive");
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(aDraws.size(), 1u);
    EXPECT_EQ(aDraws[0]._aiArgs.back(), 1u);
}

TEST_F(AnimatedMeshTypeTest, ExtraAnimationFileIsMergedAndPlayed)
{
    _folder.Write("anims/raise.x", Bytes(_RAISE_));
    // The cache belongs to the graphics object the type is loaded with.
    _folder.Write("models/figure.x", Bytes(Seed("figure.x")));
    MakeGraphics();
    // The cache has to be filled before the type loads. The file goes in by its full path, while
    // the type's block names it "raise.x" without a folder.
    ASSERT_EQ(_pGraphics->GetAnimationHandler().LoadAnimation(_folder.Path("anims/raise.x").c_str()), 1);
    const std::string sPath = _folder.Path("models/figure.x");
    // Both types use the same model, so they differ in the extra file alone. A file name the cache
    // does not know is no error of the block: reading still gives an empty answer, and the name
    // has its effect, or none, at Load.
    ASSERT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"figure\" xFile = \"" + sPath +
                     "\" xAnimationFile = \"raise.x\" } animatedMeshType = { name = \"plain\" xFile = \"" + sPath +
                     "\" xAnimationFile = \"unknown.x\" } }").IsEmpty());
    auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("figure"));
    ASSERT_NE(pType, nullptr);
    pType->Load(_pGraphics);
    CAnimationController* pController = pType->GetAnimationController();
    ASSERT_NE(pController, nullptr);
    // The figure's own set and the one from the file make 2, and the room for sets has grown to
    // exactly that number.
    EXPECT_EQ(pController->GetNumAnimationSets(), 2u);
    EXPECT_EQ(pController->GetMaxNumAnimationSets(), 2u);
    EXPECT_EQ(pType->GetAddedAnimationFiles(), 1);
    // Set 1 (the file's) fades in on track 1.
    EXPECT_EQ(pType->GetCurrentTrack(), 1u);
    EXPECT_EQ(pController->GetTrack(1)->_pSet->GetName(), CString("Raise"));
    // An index equal to the number of sets changes nothing.
    pType->PlayAnimationSet(2);
    EXPECT_EQ(pType->GetCurrentTrack(), 1u);
    auto* pPlain = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("plain"));
    ASSERT_NE(pPlain, nullptr);
    pPlain->Load(_pGraphics);
    // The unknown file leaves the controller with its one set. This also shows that two types
    // loaded from the same model have separate controllers, since the first type's has two sets by
    // now.
    EXPECT_EQ(pPlain->GetAnimationController()->GetNumAnimationSets(), 1u);
    EXPECT_EQ(pPlain->GetAddedAnimationFiles(), 0);
    EXPECT_FALSE(pPlain->AddAnimationFile("unknown.x"));
}

TEST_F(AnimatedMeshTypeTest, TextMaterialMeasuresItsTextureAndDrawsTheObjectsText)
{
    CAnimatedMeshType* pType = LoadFigure("", true);
    ASSERT_NE(pType, nullptr);
    std::uint16_t iWidth = 0;
    std::uint16_t iHeight = 0;
    pType->GetTextTextureSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 4u);
    EXPECT_EQ(iHeight, 2u);
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // FindTexture looks up what is already loaded and does not load anything, so a result here
    // proves that Load fetched the texture, under the model's folder plus the name in the
    // material.
    CDeviceTexture* pFile = textures.FindTexture(_folder.Path("models/text.tga").c_str());
    ASSERT_NE(pFile, nullptr);
    // The frames are placed once, with the identity, and both draws below use that placing.
    pType->UpdateFrameMatrices(CMatrix4());
    // Without a text texture the file's is drawn; with one, that one.
    pType->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().GetTexture(0), pFile);
    CDeviceTexture* pText = Device().CreateTexture(4, 2, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    ASSERT_NE(pText, nullptr);
    // The text texture is held by the type and not by an object, so it stays in force for later
    // draws of the type until it is set again.
    pType->SetTextTexture(pText);
    pType->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().GetTexture(0), pText);
    // Stage 0 still holds pText after the draw. It is cleared first so that the device does not
    // keep pointing at the texture when the test gives up its reference.
    Device().SetTexture(0, nullptr);
    pText->Release();
}

TEST_F(AnimatedMeshTypeTest, AnObjectsTextureSetByNameIsTheTextTextureItsTypeDrawsWith)
{
    CAnimatedMeshType* pType = LoadFigure("", true);
    ASSERT_NE(pType, nullptr);
    // The banner is written after the type has loaded, so it can come in through SetTextureByName
    // alone. Its red texels also differ from the green ones of text.tga.
    _folder.Write("models/banner.tga", rendertest::MakeTga32(4, 2, std::vector<std::uint32_t>(8, 0xFFFF0000)));
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    CDeviceTexture* pFile = textures.FindTexture(_folder.Path("models/text.tga").c_str());
    ASSERT_NE(pFile, nullptr);
    // Both objects share one type and one mesh, so a change of the bound texture can come from the
    // object alone. As locals they are gone before TearDown, while the type they point to still
    // exists.
    CAnimatedMeshObject plain(pType);
    CAnimatedMeshObject named(pType);
    ASSERT_TRUE(named.SetTextureByName(CString(_folder.Path("models/banner.tga").c_str())));
    // The id is used as the key of the lookup on the next line, so a negative one must stop the
    // test here.
    ASSERT_GE(named.GetTextureId(), 0);
    CDeviceTexture* pBanner = textures.GetTexture(named.GetTextureId());
    ASSERT_NE(pBanner, nullptr);
    // Without one of its own the object leaves the type's; with one, the type draws it.
    plain.Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().GetTexture(0), pFile);
    named.Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().GetTexture(0), pBanner);
    Device().SetTexture(0, nullptr);
}

TEST_F(AnimatedMeshTypeTest, FailedLoadMakesDrawsAndAddsNothing)
{
    MakeGraphics();
    // The block is accepted although no such model exists, because the file is first opened by
    // Load.
    ASSERT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"lost\" xFile = \"gfx/models/lost.x\" } }").IsEmpty());
    auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("lost"));
    ASSERT_NE(pType, nullptr);
    pType->Load(_pGraphics);
    EXPECT_TRUE(_pLog->Contains("Couldn't load animated mesh lost from gfx/models/lost.x: the file cannot be opened"));
    EXPECT_TRUE(pType->GetHierarchy().IsEmpty());
    EXPECT_EQ(pType->GetAnimationController(), nullptr);
    // With no controller to copy, the clone is null, so whoever creates an object of such a type
    // has to expect a null controller.
    EXPECT_EQ(pType->CloneAnimationController(), nullptr);
    pType->UpdateFrameMatrices(CMatrix4());
    pType->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 0u);
    EXPECT_FALSE(pType->AddAnimationFile("raise.x"));
    // There is no result to compare: the check is that the call returns at all when there is no
    // controller.
    pType->PlayAnimationSet(0);
    // With no meshes to hit, the answer is -1, which cannot be mistaken for a distance along the
    // ray.
    EXPECT_FLOAT_EQ(pType->IntersectHierarchy(CMatrix4(), 0.0f, 0.0f, 1.0f, false), -1.0f);
}

TEST_F(AnimatedMeshTypeTest, MaterialTexturesGoToTheLoadingTypesEffect)
{
    // A rigid box of two materials, the "text.tga" one first (in either letter case), and a
    // mesh without materials beside it.
    const auto model = [](const char* pTextName) {
        // The first mesh is a square of four vertices cut into two triangles. The list "2; 2; 0,1"
        // gives face 0 the first material and face 1 the second, so each material has one triangle
        // to draw. The second mesh is a single triangle with no material list.
        return std::string("xof 0303txt 0032\nFrame Box { Mesh { 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;; 2; 3;0,1,2;, 3;0,2,3;;\n"
                           "MeshMaterialList { 2; 2; 0,1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"")
             + pTextName
             + "\"; } }\nMaterial { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"unit_color.tga\"; } } } } }\n"
               "Frame Bare { Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; } }\n";
    };
    // The technique has two passes, so a material drawn with the effect costs two draws. The
    // samplers tex0 and tex1 are the parameters in which the material's textures are looked for
    // below.
    const char* pEffect = "technique T\n{\n pass A\n {\n  vertex {{\nuniform vec4 LightDirection;\nvoid main() {}\n  }}\n"
                          "  fragment {{\nuniform sampler2D tex0, tex1;\nvoid main() {}\n  }}\n }\n"
                          " pass B\n {\n  vertex {{\nvoid main() {}\n  }}\n  fragment {{\nvoid main() {}\n  }}\n }\n}\n";
    _folder.Write("models/text.tga", rendertest::MakeTga32(4, 2, std::vector<std::uint32_t>(8, 0xFF00FF00)));
    // Both spellings are written because a file system may tell them apart. Their contents are
    // equal, so it does no harm where they are one file.
    _folder.Write("models/Text.tga", rendertest::MakeTga32(4, 2, std::vector<std::uint32_t>(8, 0xFF00FF00)));
    _folder.Write("models/unit_color.tga", rendertest::MakeTga32(1, 1, {0xFFFF0000u}));
    // The model never mentions this file. It is found because its name is derived from
    // unit_color.tga.
    _folder.Write("models/unit_normal.tga", rendertest::MakeTga32(1, 1, {0xFF8080FFu}));
    _folder.Write("box.fx", Bytes(pEffect));
    MakeGraphics();
    struct SCase
    {
        const char* _pTextName;
        std::uint16_t _iTextWidth;
    };
    // Both rounds use the same graphics object and so the same effect. The type and model names
    // include the texture's spelling, which keeps the second round from meeting the first round's
    // type.
    for (const SCase& test : {SCase{"text.tga", 4}, SCase{"Text.tga", 0}})
    {
        SCOPED_TRACE(test._pTextName);
        const std::string sName = std::string("box") + test._pTextName;
        _folder.Write("models/" + sName + ".x", Bytes(model(test._pTextName)));
        ASSERT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"" + sName + "\" xFile = \"" +
                         _folder.Path("models/" + sName + ".x") + "\" effectFile = \"" + _folder.Path("box.fx") +
                         "\" effect = \"box\" } }")
                        .IsEmpty());
        auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType(sName.c_str()));
        ASSERT_NE(pType, nullptr);
        pType->Load(_pGraphics);
        // Starting from 0 matters for the "Text.tga" round, where no text material exists and 0 is
        // the expected size.
        std::uint16_t iWidth = 0;
        std::uint16_t iHeight = 0;
        pType->GetTextTextureSize(iWidth, iHeight);
        EXPECT_EQ(iWidth, test._iTextWidth) << "only \"text.tga\" as written is the text material";
        CTextureHandler& textures = _pGraphics->GetTextureHandler();
        // The key is the value of the block's "effect" entry, not the file name.
        CEffect* pBoxEffect = _pGraphics->GetEffectHandler().GetEffectByKey("box");
        ASSERT_NE(pBoxEffect, nullptr);
        // The effect ends with the second material's texture and its normal map.
        EXPECT_EQ(pBoxEffect->GetParameters().Find("tex0")->_pTexture,
                  textures.FindTexture(CString(_folder.Path("models/unit_color.tga"))));
        // The name comes from replacing "color" in unit_color.tga by "normal". Both materials
        // write to the same parameters, so the later one's textures are what remains.
        EXPECT_EQ(pBoxEffect->GetParameters().Find("tex1")->_pTexture,
                  textures.FindTexture(CString(_folder.Path("models/unit_normal.tga"))));
        // The mesh without materials has one without a texture.
        const SMeshContainer& bare = *pType->GetHierarchy().FindFrame("Bare")->_aContainers.at(0);
        // A mesh with no material list still gets one plain material, so its triangle has
        // something to be drawn with.
        ASSERT_EQ(bare._aMaterials.size(), 1u);
        EXPECT_TRUE(bare._aMaterials[0]._sTextureFile.IsEmpty());
        // The effect draws every material but the text one, a draw a pass.
        pType->UpdateFrameMatrices(CMatrix4());
        // Forgets the draws of the round before, which would otherwise be added to the count
        // below.
        Device().ClearCalls();
        pType->Render(_pGraphics, &Device(), nullptr, 0.0f, 0, 0);
        // With a text material there are 5 draws: one for the text triangle outside the effect,
        // two passes for the second material and two for the bare mesh. With "Text.tga" the first
        // material goes through the effect as well, which makes 6.
        EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), test._iTextWidth != 0 ? 1u + 2u + 2u : 2u + 2u + 2u);
    }
}

TEST_F(AnimatedMeshTypeTest, TexturesAreLookedForBesideTheModelAndAPathOverTwoHundredFiftyFiveIsSkipped)
{
    // Three materials: a texture beside the model, one that is not there, one whose path with
    // the model's folder runs past 255 characters (the file is there all the same).
    const std::string sLong = std::string(255 - _folder.Path("models/").size() - 3, 'a') + ".tga";
    // The list "3; 1; 0;;" gives the only face the first material. The other two are used by no
    // face, yet their texture names are treated at Load all the same.
    const std::string sModel =
        "xof 0303txt 0032\nFrame Box { Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
        "MeshMaterialList { 3; 1; 0;;\n"
        "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"unit_color.tga\"; } }\n"
        "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"missing.tga\"; } }\n"
        "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"" + sLong + "\"; } } } } }\n";
    _folder.Write("models/box.x", Bytes(sModel));
    _folder.Write("models/unit_color.tga", rendertest::MakeTga32(1, 1, {0xFFFF0000u}));
    _folder.Write("models/" + sLong, rendertest::MakeTga32(1, 1, {0xFF00FF00u}));
    // With a folder path of n characters, the name has 255 - n - 3 letters and 4 more for ".tga",
    // which makes n + 252 - n + 4 = 256 in all. That is one character over the limit, so the test
    // stands right at its edge.
    ASSERT_EQ(_folder.Path("models/" + sLong).size(), 256u);
    MakeGraphics();
    ASSERT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"box\" xFile = \"" + _folder.Path("models/box.x") +
                     "\" } }")
                    .IsEmpty());
    auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("box"));
    ASSERT_NE(pType, nullptr);
    pType->Load(_pGraphics);
    // Load replaces the bare names from the model with full paths, or with an empty name where no
    // texture could be had.
    const std::vector<SXMaterial>& aMaterials = pType->GetHierarchy().FindFrame("Box")->_aContainers.at(0)->_aMaterials;
    // A texture that is missing or skipped does not remove its material. The list keeps its
    // length, so the material numbers of the faces still fit.
    ASSERT_EQ(aMaterials.size(), 3u);
    EXPECT_EQ(aMaterials[0]._sTextureFile, CString(_folder.Path("models/unit_color.tga")));
    EXPECT_NE(_pGraphics->GetTextureHandler().FindTexture(aMaterials[0]._sTextureFile), nullptr);
    EXPECT_TRUE(aMaterials[1]._sTextureFile.IsEmpty()) << "a texture that is not there has no name";
    EXPECT_TRUE(aMaterials[2]._sTextureFile.IsEmpty());
    EXPECT_TRUE(_pLog->Contains("Texture path of animated mesh box too long, skipped"));
    // The file exists, so its absence from the handler shows that the length alone kept it from
    // being loaded.
    EXPECT_EQ(_pGraphics->GetTextureHandler().FindTexture(CString(_folder.Path("models/" + sLong))), nullptr);
}

TEST(ModelPathsTest, TheFolderEndsAtTheLastBackslashElseSlashAndTheNormalMapTakesTheColoursPlace)
{
    // The third row decides the order of the two searches: in "gfx\models/unit.x" the slash comes
    // later, but a backslash is present and wins, so the folder is "gfx\". The slash counts when
    // there is no backslash, and a bare file name gives an empty folder.
    const struct
    {
        const char* _pPath;
        const char* _pDirectory;
    } aDirectories[] = {{"gfx\\models\\unit.x", "gfx\\models\\"},
                        {"gfx/models/unit.x", "gfx/models/"},
                        {"gfx\\models/unit.x", "gfx\\"},
                        {"unit.x", ""}};
    for (const auto& test : aDirectories)
        EXPECT_EQ(ModelDirectory(test._pPath), CString(test._pDirectory)) << test._pPath;
    // In these rows the last four characters stay, up to five before them go, and "normal" takes
    // their place. "unit_color.tga" keeps ".tga" and loses "color", "a.dds" has just the "a" to
    // lose, and "ab" is shorter than four characters, so all of it stays behind "normal".
    const struct
    {
        const char* _pTexture;
        const char* _pNormal;
    } aNormals[] = {{"gfx\\models\\unit_color.dds", "gfx\\models\\unit_normal.dds"},
                    {"unit_color.tga", "unit_normal.tga"},
                    {"a.dds", "normal.dds"},
                    {"ab", "normalab"}};
    for (const auto& test : aNormals)
        EXPECT_EQ(NormalMapPath(test._pTexture), CString(test._pNormal)) << test._pTexture;
}

TEST_F(AnimatedMeshTypeTest, TheObjectSwitchesTracksBlendsBeforeTheEndAndTakesItsPhase)
{
    _folder.Write("anims/raise.x", Bytes(_RAISE_));
    _folder.Write("models/figure.x", Bytes(Seed("figure.x")));
    MakeGraphics();
    ASSERT_EQ(_pGraphics->GetAnimationHandler().LoadAnimation(_folder.Path("anims/raise.x").c_str()), 1);
    ASSERT_TRUE(Read("objectTypes = { animatedMeshType = { name = \"figure\" xFile = \"" + _folder.Path("models/figure.x") +
                     "\" xAnimationFile = \"raise.x\" } }").IsEmpty());
    auto* pType = dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("figure"));
    ASSERT_NE(pType, nullptr);
    pType->Load(_pGraphics);
    // The object is made after Load because its controller is a copy of the type's, and it must
    // already hold the merged set. From here on the test drives the object's controller and not
    // the type's.
    CAnimatedMeshObject object(pType);
    CAnimationController* pController = object.GetController();
    ASSERT_NE(pController, nullptr);
    ASSERT_EQ(2u, pController->GetNumAnimationSets());
    // Kept so that later lines can tell by identity which set a track plays. The period of exactly
    // 1 second is what the phase and end blend numbers below are worked out from.
    const auto pWave = pController->GetAnimationSet(0);
    ASSERT_DOUBLE_EQ(1.0, pWave->GetPeriod());
    // One frame of an object takes two calls. AdvanceBy takes the time and decides on the end
    // blend, and Animate applies the phase, which is why some checks below use just one of them.
    const auto step = [&](float fSeconds) {
        object.AdvanceBy(fSeconds);
        object.Animate();
    };

    // "Raise" on track 1, the old track faded out and off after a second.
    object.SwitchToSet(1);
    EXPECT_EQ(1u, object.GetCurrentTrack());
    step(1.5f);
    EXPECT_FALSE(pController->GetTrack(0)->_bEnabled);
    EXPECT_NEAR(1.0f, pController->GetTrack(1)->_fWeight, 1e-4f);

    // Back to "Wave" on track 0: half way the weights cross, after the second track 1 is off.
    object.SwitchToSet(0);
    // The two tracks take turns: each switch starts the set on the track that is not current, so
    // the old one can fade out while the new one fades in.
    EXPECT_EQ(0u, object.GetCurrentTrack());
    EXPECT_EQ(pWave, pController->GetTrack(0)->_pSet);
    EXPECT_TRUE(pController->GetTrack(0)->_bEnabled);
    step(0.5f);
    EXPECT_NEAR(0.5f, pController->GetTrack(0)->_fWeight, 1e-3f);
    EXPECT_NEAR(0.5f, pController->GetTrack(1)->_fWeight, 1e-3f);
    EXPECT_TRUE(pController->GetTrack(1)->_bEnabled);
    // Together with the half second before, this makes 1.1 seconds, past the end of the one-second
    // fade.
    step(0.6f);
    EXPECT_FALSE(pController->GetTrack(1)->_bEnabled);
    EXPECT_NEAR(1.0f, pController->GetTrack(0)->_fWeight, 1e-4f);
    // A set beyond the registered ones changes nothing.
    object.SwitchToSet(2);
    EXPECT_EQ(0u, object.GetCurrentTrack());

    // The phase: n quarters of the period less a millisecond, at every Animate.
    object.SetPhaseIndex(2);
    object.Animate();
    // The period is 1, so index 2 gives 2 * 0.25 - 0.001 = 0.499, and index 3 below gives 0.749.
    EXPECT_NEAR(0.499, pController->GetTrack(0)->_fPosition, 1e-6);
    object.SetPhaseIndex(3);
    object.Animate();
    EXPECT_NEAR(0.749, pController->GetTrack(0)->_fPosition, 1e-6);
    // A negative index ends the phase. Otherwise Animate would go on putting the track back to
    // 0.749 and the blend below could not run.
    object.SetPhaseIndex(-1);

    // The end blend: 0.15 s before the period's end the same set starts again on the other
    // track; 0.3 s before it nothing happens.
    object.SetEndBlend(true);
    // Setting the position by hand and advancing by 0 tests the decision by itself, with no time
    // passing. At 0.7 there are 0.3 seconds left and the track stays; at 0.85 there are 0.15 left
    // and it changes.
    pController->SetTrackPosition(0, 0.7);
    object.AdvanceBy(0.0f);
    EXPECT_EQ(0u, object.GetCurrentTrack());
    pController->SetTrackPosition(0, 0.85);
    object.AdvanceBy(0.0f);
    EXPECT_EQ(1u, object.GetCurrentTrack());
    EXPECT_EQ(pWave, pController->GetTrack(1)->_pSet);
    // An exact comparison works because no time has passed since the track was started.
    EXPECT_DOUBLE_EQ(0.0, pController->GetTrack(1)->_fPosition);
    EXPECT_TRUE(pController->GetTrack(1)->_bEnabled);
    object.Animate();
    // A quarter of a second is enough to finish this blend, whereas a fade begun by SwitchToSet
    // takes a whole second.
    step(0.25f);
    EXPECT_FALSE(pController->GetTrack(0)->_bEnabled);
    EXPECT_NEAR(1.0f, pController->GetTrack(1)->_fWeight, 1e-4f);
}
