// The X file reader over what the model files hold (the fuzz seeds), and over files that lie: every count,
// index, bone number and nesting depth is checked against what follows, and a refusal names
// its line and keeps nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "render/xfile.h"

namespace
{
// Feeds text to CXFile::Parse and checks either the frames, meshes and animation sets it yields or
// the message with which it refuses. Well-formed input comes from seed files or short inline
// texts, malformed input from a table of bodies that are each put behind the same header. Helper
// functions generate bodies with a chosen number of bones or nesting depth, so that each limit is
// tried at its last allowed value and one above it.
std::string ReadSeed(const char* pName)
{
    // The path is relative, so the tests depend on the working directory they are started in. A
    // file that cannot be opened gives an empty string here, not an error.
    std::ifstream stream(std::string("../fuzz/corpus/x/") + pName, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The size is passed along with the pointer, so a zero byte inside the text reaches the parser and
// does not end the input.
bool Parse(CXFile& file, const std::string& sText, CString& sError)
{
    return file.Parse(sText.data(), sText.size(), sError);
}

const char* const _HEADER_ = "xof 0303txt 0032\n";
}

TEST(XFileReaderTest, ReadsFrameMeshNormalsCoordinatesAndMaterial)
{
    CXFile file;
    CString sError;
    ASSERT_TRUE(Parse(file, ReadSeed("box.x"), sError)) << sError.CStr();
    ASSERT_EQ(file.GetFrames().size(), 1u);
    const SXFrame& root = *file.GetFrames()[0];
    EXPECT_EQ(root._sName, CString("Root"));
    ASSERT_EQ(root._aMeshes.size(), 1u);
    const SXMesh& mesh = root._aMeshes[0];
    EXPECT_EQ(mesh._sName, CString("Quad"));
    ASSERT_EQ(mesh._aPositions.size(), 4u);
    EXPECT_EQ(mesh._aPositions[2], CVector3(1.0f, 1.0f, 0.0f));
    ASSERT_EQ(mesh._aFaces.size(), 1u);
    // The face keeps its four corners as written; the reader does not split it into triangles.
    EXPECT_EQ(mesh._aFaces[0], (std::vector<std::uint32_t>{0, 1, 2, 3}));
    ASSERT_EQ(mesh._aNormals.size(), 1u);
    EXPECT_EQ(mesh._aNormals[0], CVector3(0.0f, 0.0f, -1.0f));
    // Normals have index lists of their own, parallel to the faces. Here four corners share the
    // single normal.
    EXPECT_EQ(mesh._aNormalFaces[0].size(), 4u);
    ASSERT_EQ(mesh._aTexCoords.size(), 4u);
    EXPECT_EQ(mesh._aTexCoords[1], CVector2(1.0f, 1.0f));
    ASSERT_EQ(mesh._aMaterials.size(), 1u);
    EXPECT_EQ(mesh._aMaterials[0]._diffuse, CVector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(mesh._aMaterials[0]._fPower, 8.0f);
    EXPECT_EQ(mesh._aMaterials[0]._specular, CVector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(mesh._aMaterials[0]._sTextureFile, CString("quad_color.dds"));
    // One material index per face, not per vertex.
    EXPECT_EQ(mesh._aFaceMaterials, (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(file.GetTicksPerSecond(), 4800u);
}

TEST(XFileReaderTest, ReadsSkinAndAnimationKeys)
{
    CXFile file;
    CString sError;
    ASSERT_TRUE(Parse(file, ReadSeed("figure.x"), sError)) << sError.CStr();
    const SXFrame* pArm = file.FindFrame("Arm");
    ASSERT_NE(pArm, nullptr);
    EXPECT_EQ(pArm->_transform.GetTranslation(), CVector3(1.0f, 0.0f, 0.0f));
    const SXMesh& mesh = file.GetFrames()[0]->_aMeshes[0];
    ASSERT_EQ(mesh._aSkinWeights.size(), 2u);
    EXPECT_EQ(mesh._aSkinWeights[1]._sBone, CString("Arm"));
    EXPECT_EQ(mesh._aSkinWeights[1]._aVertices, (std::vector<std::uint32_t>{2}));
    // The offset undoes the frame's own translation: the frame stands at x = 1, the offset moves
    // by -1.
    EXPECT_EQ(mesh._aSkinWeights[1]._offset.GetTranslation(), CVector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh._iMaxWeightsPerVertex, 1u);
    EXPECT_EQ(file.GetTicksPerSecond(), 100u);
    ASSERT_EQ(file.GetAnimationSets().size(), 1u);
    const SXAnimationSet& set = file.GetAnimationSets()[0];
    EXPECT_EQ(set._sName, CString("Wave"));
    ASSERT_EQ(set._aAnimations.size(), 1u);
    EXPECT_EQ(set._aAnimations[0]._sFrame, CString("Arm"));
    ASSERT_EQ(set._aAnimations[0]._aKeys.size(), 2u);
    const SXAnimationKeys& rotation = set._aAnimations[0]._aKeys[0];
    EXPECT_EQ(rotation._eType, SXAnimationKeys::_ROTATION_);
    EXPECT_EQ(rotation._aTimes, (std::vector<std::uint32_t>{0, 100}));
    // Key values are stored flat, one key after the other. Two rotation keys of four numbers make
    // 8, so index 7 is the last component of the second key.
    ASSERT_EQ(rotation._aValues.size(), 8u);
    EXPECT_FLOAT_EQ(rotation._aValues[7], 0.7071068f);
    EXPECT_EQ(set._aAnimations[0]._aKeys[1]._eType, SXAnimationKeys::_POSITION_);
}

TEST(XFileReaderTest, ReadsEveryKeyTypeAndTopLevelMesh)
{
    // The numbers of an AnimationKey are its type, the number of keys, and then for each key its
    // time, its value count and the values. So "1; 1; 5;3;2,2,2" is one scale key at time 5 with
    // three values.
    const std::string sText = std::string(_HEADER_) +
        "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n"
        "AnimationSet { Animation { { A } AnimationKey { 1; 1; 5;3;2,2,2;;; }\n"
        "AnimationKey { 4; 1; 0;16;1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;;; } } }\n";
    CXFile file;
    CString sError;
    ASSERT_TRUE(Parse(file, sText, sError)) << sError.CStr();
    // A mesh outside any frame gets a frame of its own with an empty name, so users of the file
    // can reach every mesh through the frames.
    ASSERT_EQ(file.GetFrames().size(), 1u);
    EXPECT_TRUE(file.GetFrames()[0]->_sName.IsEmpty());
    EXPECT_EQ(file.GetFrames()[0]->_aMeshes[0]._aMaterials.size(), 0u);
    const SXAnimation& animation = file.GetAnimationSets()[0]._aAnimations[0];
    EXPECT_EQ(animation._aKeys[0]._eType, SXAnimationKeys::_SCALE_);
    EXPECT_EQ(animation._aKeys[1]._eType, SXAnimationKeys::_MATRIX_);
    EXPECT_EQ(animation._aKeys[1]._aValues.size(), 16u);
}

namespace
{
// One refused input. The body is a std::string and not a char pointer because one case contains a
// zero byte, which would cut a plain C string short.
struct SBadFile
{
    const char* _pName;
    std::string _sBody;      // after the header line
    const char* _pError;     // what the message must hold
};

// A mesh of one vertex and no faces, with iCount bones that each put their full weight on vertex
// 0. The header names the same count as the blocks that follow, so a refusal can come only from
// the limit on bones and not from a mismatch.
std::string Bones(int iCount)
{
    std::string sText = "Mesh { 1; 0;0;0;; 0; XSkinMeshHeader { 1; 1; " + std::to_string(iCount) + "; }\n";
    for (int i = 0; i < iCount; ++i)
        sText += "SkinWeights { \"B" + std::to_string(i) + "\"; 1; 0; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n";
    return sText + "}\n";
}

// Every opened frame is closed again, so only the depth can be the reason for a refusal.
std::string Nested(int iDepth)
{
    std::string sText;
    for (int i = 0; i < iDepth; ++i)
        sText += "Frame {\n";
    for (int i = 0; i < iDepth; ++i)
        sText += "}\n";
    return sText;
}
}

TEST(XFileReaderTest, RefusesFilesThatLieWithTheirLine)
{
    const SBadFile aCases[] = {
        {"vertex count above what follows", "Mesh { 5; 0;0;0;, 1;0;0;; 0; }", "line 2: expected a number"},
        {"vertex count below what follows", "Mesh { 1; 0;0;0;, 1;0;0;; 0; }", "line 2: a face of 0 corners"},
        {"face index out of range", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1;\n3;0,1,3;; }", "line 3: vertex index 3 out of range (3)"},
        {"face of two corners", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 2;0,1;; }", "a face of 2 corners"},
        {"normal index out of range", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\nMeshNormals { 1; 0;0;1;; 1; 3;0,0,1;; } }", "line 3: normal index 1 out of range (1)"},
        {"normal faces too few", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshNormals { 1; 0;0;1;; 0; } }", "normal faces not one per face"},
        {"texture coordinates too few", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshTextureCoords { 2; 0;0;, 1;1;; } }", "not one per vertex"},
        {"material index out of range", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshMaterialList { 1; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }", "material index 1 out of range (1)"},
        {"materials fewer than listed", "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshMaterialList { 2; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }", "names 2 materials, it holds 1"},
        {"skin vertex out of range", "Mesh { 1; 0;0;0;; 0; SkinWeights { \"B\"; 1; 1; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } }", "vertex index 1 out of range (1)"},
        {"skin weights fewer than vertices", "Mesh { 1; 0;0;0;; 0; SkinWeights { \"B\"; 1; 0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } }", "expected a number"},
        {"header bones differ", "Mesh { 1; 0;0;0;; 0; XSkinMeshHeader { 1; 1; 2; } }", "names 2 bones, the mesh holds 0"},
        {"257 bones", Bones(257), "more than 256 bones"},
        {"nesting 65 deep", Nested(65), "nested deeper than 64"},
        {"unknown block", "Frame {\nFrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\nDecalList { }\n}", "line 4: unknown block 'DecalList'"},
        {"top-level material", "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }", "unknown block 'Material'"},
        {"negative count", "Mesh { -1; }", "'-1' is not a count"},
        {"number out of range", "Frame { FrameTransformMatrix { 1e99,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } }", "'1e99' is not a number"},
        {"short matrix", "Frame { FrameTransformMatrix { 1,0,0,0; } }", "expected a number"},
        {"key type 3", "AnimationSet { Animation { { A } AnimationKey { 3; 0; } } }", "unknown key type 3"},
        {"key with wrong value count", "AnimationSet { Animation { { A } AnimationKey { 2; 1; 0;4;1,1,1,1;;; } } }", "needs 3 values"},
        {"key times going back", "AnimationSet { Animation { { A } AnimationKey { 2; 2; 5;3;1,1,1;;, 4;3;1,1,1;;; } } }", "key times going back"},
        {"animation without frame", "AnimationSet { Animation { AnimationKey { 2; 0; } } }", "an animation without a frame"},
        {"ticks of zero", "AnimTicksPerSecond { 0; }", "AnimTicksPerSecond of 0"},
        {"file ends inside a block", "Frame { Frame {", "the file ends inside a block"},
        {"string not closed", "Mesh { 1; 0;0;0;; 0; SkinWeights { \"B; } }", "a string not closed"},
        {"zero byte", std::string("Frame {\0}", 9), "unexpected character 0"},
    };
    for (const SBadFile& badFile : aCases)
    {
        // A new reader for each case, so the check for empty lists below is not affected by an
        // earlier case.
        CXFile file;
        CString sError;
        EXPECT_FALSE(Parse(file, std::string(_HEADER_) + badFile._sBody, sError)) << badFile._pName;
        // Only part of the message is compared, so an entry can leave out the line number where it
        // does not matter.
        EXPECT_NE(sError.ToStdString().find(badFile._pError), std::string::npos)
            << badFile._pName << ": " << sError.CStr();
        // Nothing may remain of what was read before the error: in the normal index case, for
        // example, the positions and faces had already been accepted.
        EXPECT_TRUE(file.GetFrames().empty() && file.GetAnimationSets().empty()) << badFile._pName;
    }
}

TEST(XFileReaderTest, TakesTheBoundsExactly)
{
    CXFile file;
    CString sError;
    // 256 bones pass here while 257 are refused in the table above; in the same way 64 nested
    // frames pass and 65 do not.
    EXPECT_TRUE(Parse(file, std::string(_HEADER_) + Bones(256), sError)) << sError.CStr();
    EXPECT_EQ(file.GetFrames()[0]->_aMeshes[0]._aSkinWeights.size(), 256u);
    EXPECT_TRUE(Parse(file, std::string(_HEADER_) + Nested(64), sError)) << sError.CStr();
}

TEST(XFileReaderTest, RefusesOtherFormsAndTooLargeFiles)
{
    // Each text breaks one part of the header: the form, the float size, the length or the digits
    // of the version. None has a body, so the refusal must come from the header alone.
    const std::pair<std::string, const char*> aCases[] = {
        {"xof 0303bin 0032", "not the text form"},
        {"xof 0303tzip0032", "not the text form"},
        {"xof 0303txt 0016", "unknown float size"},
        {"xo", "not an X file"},
        {"xof 03x3txt 0032", "not an X file"},
    };
    for (const auto& [sText, pError] : aCases)
    {
        CXFile file;
        CString sError;
        EXPECT_FALSE(Parse(file, sText, sError)) << sText;
        EXPECT_NE(sError.ToStdString().find(pError), std::string::npos) << sError.CStr();
    }
    // One byte over the limit. The replacement swaps 17 characters for the 17 of the header, so
    // the length stays the same and the size is the only thing wrong with the text.
    std::string sLarge(CXFile::_MAX_FILE_SIZE_ + 1, ' ');
    sLarge.replace(0, 17, _HEADER_);
    CXFile file;
    CString sError;
    EXPECT_FALSE(Parse(file, sLarge, sError));
    EXPECT_EQ(sError, CString("the file is too large"));
    // The reader that has just refused a file is used again, so a refusal must not block a later
    // Parse.
    EXPECT_TRUE(Parse(file, _HEADER_, sError)) << "an empty file is a file without frames";
}
