/*
 * Turns a text source of textures and box models into DDS, TGA and text-form X files. Read works
 * line by line as a small state machine: "model" opens a model, the lines up to "end" fill it, and
 * frames, materials and sets have to stand above the lines that name them. Write paints the
 * textures and has ModelText write each model as nested frames, meshes and animation sets.
 * ModelText and Write check little themselves; they lean on the order, ranges and index rules that
 * Read enforces.
 */
#include "modelbuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "worldfiles.h"

namespace fs = std::filesystem;
using namespace WorldFiles;

namespace
{
constexpr double _PI_ = 3.14159265358979323846;

// A number as the model files write it: up to six decimals, no trailing zeros.
std::string Num(double f)
{
    // Values that would print as zero are made a plain zero first, so no "-0.000000" arises from
    // them.
    if (std::fabs(f) < 5e-7)
        f = 0.0;
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%.6f", f);
    std::string s = acText;
    // Zeros go before the point, and the point stops the loop: "0.500000" becomes "0.5", and
    // "10.000000" becomes "10." and then "10", not "1".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// Names go unquoted into the X text and into file names, so spaces, dots, slashes and quotes are
// refused. The cast is needed because isalnum is undefined for negative char values.
bool IsPlainName(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Needs at least one character before the suffix and no other dot: "cot.x" passes for ".x", while
// ".x" and "a.b.x" do not.
bool IsFileName(const std::string& s, const std::string& sSuffix)
{
    if (s.size() <= sSuffix.size() || s.substr(s.size() - sSuffix.size()) != sSuffix)
        return false;
    return IsPlainName(s.substr(0, s.size() - sSuffix.size()));
}

// The four corners of each side of a box, its outward normal, and the texture coordinates of
// the corners in that order.
struct SSide
{
    // Corner 5 is binary 101: high x, low y, high z. All six sides list their corners in the same
    // turning sense seen from outside; reordering one would turn that face inside out for a
    // renderer that culls back faces.
    int _aiCorner[4];   // bit 0: x1, bit 1: y1, bit 2: z1
    double _normal[3];
};
const SSide SIDES[6] = {{{0, 2, 6, 4}, {-1, 0, 0}}, {{5, 7, 3, 1}, {1, 0, 0}}, {{4, 5, 1, 0}, {0, -1, 0}},
                        {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{5, 4, 6, 7}, {0, 0, 1}}};
// Goes by a corner's place in the side's list, not by its number, so each side shows the whole
// texture whatever the box's size.
const double CORNER_UV[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

// An uncompressed 32-bit DDS with alpha, rows from the top.
std::vector<uint8_t> MakeDds32(uint32_t iSize, const std::vector<uint32_t>& aTexels)
{
    // The tag is followed by 31 numbers, 124 bytes, which is the size the header states for
    // itself; adding or dropping one would shift the texels. The masks match texels of the form
    // 0xAARRGGBB.
    std::vector<uint8_t> v;
    PutTag(v, "DDS ");
    Put32(v, 124);
    Put32(v, 0x100F);   // caps, height, width, pitch, pixel format
    Put32(v, iSize);
    Put32(v, iSize);
    Put32(v, iSize * 4);
    Put32(v, 0);
    Put32(v, 0);
    for (int i = 0; i < 11; ++i)
        Put32(v, 0);
    Put32(v, 32);
    Put32(v, 0x41);     // RGB with alpha
    Put32(v, 0);
    Put32(v, 32);
    Put32(v, 0x00FF0000);
    Put32(v, 0x0000FF00);
    Put32(v, 0x000000FF);
    Put32(v, 0xFF000000);
    Put32(v, 0x1000);   // a texture
    for (int i = 0; i < 4; ++i)
        Put32(v, 0);
    for (uint32_t iTexel : aTexels)
        Put32(v, iTexel);
    return v;
}
}

void CModelBuilder::Read(const fs::path& source)
{
    if (!fs::exists(source))
        return;
    const std::vector<std::string> asLines = ReadLines(source);
    // Both pointers lead into vectors that grow, so they are taken afresh after each push_back. A
    // model cannot be added while pModel is in use, because "model" is refused inside another;
    // null means that no model is open.
    SModel* pModel = nullptr;
    SSet* pSet = nullptr;
    std::map<std::string, bool> files;
    for (size_t iLine = 0; iLine < asLines.size(); ++iLine)
    {
        if (asLines[iLine].empty())
            continue;
        const std::string sWhere = source.filename().string() + ":" + std::to_string(iLine + 1);
        const std::vector<std::string> asWords = Words(asLines[iLine]);
        const std::string& sVerb = asWords[0];
        // Runs first in every branch, as the lines after it index asWords and follow pModel
        // without checks. The count includes the verb, hence the 1 taken off in the message.
        const auto need = [&](size_t iCount, bool bInModel) {
            if (asWords.size() != iCount)
                Fail(sWhere + ": \"" + sVerb + "\" takes " + std::to_string(iCount - 1) + " values");
            if (bInModel != (pModel != nullptr))
                Fail(sWhere + ": \"" + sVerb + "\" " + (bInModel ? "outside a model" : "inside a model"));
        };
        const auto number = [&](size_t i) { return ToDouble(asWords[i], sWhere); };
        // Tests before it casts, so the conversion to uint32_t stays in range; NaN fails the
        // comparison with its floor.
        const auto whole = [&](size_t i, double fMax) {
            const double f = number(i);
            if (f < 0 || f > fMax || f != std::floor(f))
                Fail(sWhere + ": \"" + asWords[i] + "\" is no whole number from 0 to " + Num(fMax));
            return uint32_t(f);
        };
        const auto fileOnce = [&](const std::string& sFile, const std::string& sSuffix) {
            if (!IsFileName(sFile, sSuffix))
                Fail(sWhere + ": \"" + sFile + "\" is no plain file name ending in " + sSuffix);
            if (files[sFile])
                Fail(sWhere + ": \"" + sFile + "\" is made twice");
            files[sFile] = true;
        };
        // Finds only frames already read, so a parent's index is lower than its child's. ModelText
        // depends on that.
        const auto frameOf = [&](const std::string& sName) {
            for (size_t i = 0; i < pModel->_aFrames.size(); ++i)
                if (pModel->_aFrames[i]._sName == sName)
                    return int(i);
            Fail(sWhere + ": no frame \"" + sName + "\" above");
        };
        if (sVerb == "texture")
        {
            need(9, false);
            STexture texture;
            texture._sName = asWords[1];
            fileOnce(texture._sName + "_color.dds", ".dds");
            fileOnce(texture._sName + "_normal.dds", ".dds");
            // The side is at least 8 because Write divides it by 8 for the squares.
            texture._iSize = whole(2, 1024);
            if (!IsPowerOfTwo(texture._iSize) || texture._iSize < 8)
                Fail(sWhere + ": a texture's side is a power of two from 8 to 1024");
            // Words 3 to 5 are the first colour and 6 to 8 the second; both are made opaque.
            for (int k = 0; k < 2; ++k)
                texture._aiColours[k] = 0xFF000000u | (whole(3 + 3 * k, 255) << 16) | (whole(4 + 3 * k, 255) << 8)
                                      | whole(5 + 3 * k, 255);
            _aTextures.push_back(texture);
        }
        else if (sVerb == "text")
        {
            need(4, false);
            STexture texture;
            texture._sName = asWords[1];
            fileOnce(texture._sName, ".tga");
            texture._bText = true;
            texture._iSize = whole(2, 1024);
            texture._iHeight = whole(3, 1024);
            if (!IsPowerOfTwo(texture._iSize) || !IsPowerOfTwo(texture._iHeight))
                Fail(sWhere + ": a text surface's sides are powers of two up to 1024");
            _aTextures.push_back(texture);
        }
        else if (sVerb == "model")
        {
            need(2, false);
            fileOnce(asWords[1], ".x");
            _aModels.push_back(SModel());
            pModel = &_aModels.back();
            pModel->_sFile = asWords[1];
            pSet = nullptr;
        }
        else if (sVerb == "end")
        {
            need(1, true);
            // A model may hold only animation sets, with no boxes at all.
            if (pModel->_aBoxes.empty() && pModel->_aSets.empty())
                Fail(sWhere + ": a model without boxes or sets");
            if (pModel->_bSkinned && pModel->_aBoxes.empty())
                Fail(sWhere + ": a skinned model without boxes");
            pModel = nullptr;
            pSet = nullptr;
        }
        else if (sVerb == "frame")
        {
            need(6, true);
            if (!IsPlainName(asWords[1]))
                Fail(sWhere + ": a frame's name is letters, digits and _");
            for (const SFrame& frame : pModel->_aFrames)
                if (frame._sName == asWords[1])
                    Fail(sWhere + ": a second frame \"" + asWords[1] + "\"");
            SFrame frame;
            frame._sName = asWords[1];
            frame._iParent = asWords[2] == "-" ? -1 : frameOf(asWords[2]);
            // This leaves one root, at index 0, from which the other frames descend; ModelText
            // starts there and would never reach a second root.
            if (frame._iParent < 0 && !pModel->_aFrames.empty())
                Fail(sWhere + ": only the first frame has no parent");
            frame._offset = {number(3), number(4), number(5)};
            pModel->_aFrames.push_back(frame);
        }
        else if (sVerb == "material")
        {
            need(6, true);
            SMaterial material;
            material._sName = asWords[1];
            for (int k = 0; k < 3; ++k)
            {
                material._colour[size_t(k)] = number(size_t(2 + k));
                if (material._colour[size_t(k)] < 0 || material._colour[size_t(k)] > 1)
                    Fail(sWhere + ": a material's colour runs from 0 to 1");
            }
            if (asWords[5] != "-")
            {
                // Only the form of the name is checked, not whether a "texture" or "text" line
                // makes the file.
                if (!IsFileName(asWords[5], ".dds") && !IsFileName(asWords[5], ".tga"))
                    Fail(sWhere + ": a material's texture is a plain .dds or .tga file name");
                material._sTexture = asWords[5];
            }
            pModel->_aMaterials.push_back(material);
        }
        else if (sVerb == "box")
        {
            need(9, true);
            SBox box;
            box._iFrame = frameOf(asWords[1]);
            box._iMaterial = -1;
            // The loop does not stop at a match, so of two materials with one name the later is
            // taken.
            for (size_t i = 0; i < pModel->_aMaterials.size(); ++i)
                if (pModel->_aMaterials[i]._sName == asWords[2])
                    box._iMaterial = int(i);
            if (box._iMaterial < 0)
                Fail(sWhere + ": no material \"" + asWords[2] + "\" above");
            for (size_t k = 0; k < 6; ++k)
                box._bounds[k] = number(3 + k);
            // Strictly below, so a flat box is refused; the negated test catches NaN as well.
            for (size_t k = 0; k < 3; ++k)
                if (!(box._bounds[k] < box._bounds[k + 3]))
                    Fail(sWhere + ": a box runs from its low corner to its high one");
            pModel->_aBoxes.push_back(box);
        }
        else if (sVerb == "skinned")
        {
            need(1, true);
            pModel->_bSkinned = true;
        }
        else if (sVerb == "set")
        {
            need(3, true);
            if (!IsPlainName(asWords[1]))
                Fail(sWhere + ": a set's name is letters, digits and _");
            SSet set;
            set._sName = asWords[1];
            set._iTicksPerSecond = whole(2, 100000);
            // ModelText writes a single AnimTicksPerSecond for the whole model, taken from the
            // first set.
            if (set._iTicksPerSecond == 0 || (!pModel->_aSets.empty()
                                              && pModel->_aSets.front()._iTicksPerSecond != set._iTicksPerSecond))
                Fail(sWhere + ": the sets of a model share one number of ticks a second, above 0");
            pModel->_aSets.push_back(set);
            pSet = &pModel->_aSets.back();
        }
        else if (sVerb == "key")
        {
            need(5, true);
            if (pSet == nullptr)
                Fail(sWhere + ": \"key\" before any set");
            SKey key;
            key._iFrame = frameOf(asWords[1]);
            key._iTick = whole(2, 1e9);
            // Ticks must rise strictly within one frame's keys, but keys of different frames may
            // be mixed in any order.
            for (const SKey& earlier : pSet->_aKeys)
                if (earlier._iFrame == key._iFrame && earlier._iTick >= key._iTick)
                    Fail(sWhere + ": a frame's keys go forward in time");
            const std::string& sAxis = asWords[3];
            if (sAxis != "x" && sAxis != "y" && sAxis != "z")
                Fail(sWhere + ": a key turns about x, y or z");
            key._angles[sAxis == "x" ? 0 : sAxis == "y" ? 1 : 2] = number(4);
            pSet->_aKeys.push_back(key);
        }
        else
            Fail(sWhere + ": unknown line \"" + sVerb + "\"");
    }
    if (pModel != nullptr)
        Fail(source.filename().string() + ": the last model has no \"end\"");
    // A set may stand without keys, so a model can reach "end" without a frame, yet ModelText
    // begins with frame 0.
    for (const SModel& model : _aModels)
        if (model._aFrames.empty())
            Fail(source.filename().string() + ": model " + model._sFile + " has no frame");
}

std::string CModelBuilder::ModelText(const SModel& model) const
{
    std::string s = "xof 0303txt 0032\n# Made by worldgen from data/source/gfx/models.txt.\n";
    // Where each frame stands in the model at rest: frames are only moved, never turned.
    std::vector<std::array<double, 3>> aPlaces(model._aFrames.size());
    // One pass is enough because parents come first: a root at (0, 1, 0) and a child offset of (0,
    // 0.5, 0) put the child at (0, 1.5, 0).
    for (size_t i = 0; i < model._aFrames.size(); ++i)
    {
        const SFrame& frame = model._aFrames[i];
        aPlaces[i] = frame._offset;
        if (frame._iParent >= 0)
            for (int k = 0; k < 3; ++k)
                aPlaces[i][size_t(k)] += aPlaces[size_t(frame._iParent)][size_t(k)];
    }
    const auto material = [&](const SMaterial& m) {
        std::string sText = "  Material " + m._sName + " { " + Num(m._colour[0]) + ";" + Num(m._colour[1]) + ";" +
                            Num(m._colour[2]) + ";1;; 8; 0.2;0.2;0.2;; 0;0;0;;";
        if (!m._sTexture.empty())
            sText += " TextureFilename { \"" + m._sTexture + "\"; }";
        return sText + " }\n";
    };
    // One mesh of the boxes, in the model's rest place for a skinned mesh; a rigid frame's
    // boxes make one mesh in the frame's own space.
    const auto mesh = [&](const std::string& sName, const std::vector<size_t>& aiBoxes, bool bSkinned) {
        // Each box gives 24 vertices, four for each side, since a corner needs different texture
        // coordinates on each side it belongs to. Vertices are numbered in the order of aiBoxes,
        // so box n owns n * 24 to n * 24 + 23; the skin weights below count on this.
        std::string sVertices, sFaces, sNormalFaces, sUvs, sMaterials;
        size_t iVertex = 0;
        for (size_t iBox = 0; iBox < aiBoxes.size(); ++iBox)
        {
            const SBox& box = model._aBoxes[aiBoxes[iBox]];
            for (size_t iSide = 0; iSide < 6; ++iSide)
            {
                sFaces += std::string(sFaces.empty() ? "" : ", ") + "4;";
                for (int c = 0; c < 4; ++c)
                {
                    const int iCorner = SIDES[iSide]._aiCorner[c];
                    double p[3];
                    for (int k = 0; k < 3; ++k)
                    {
                        // Bit k of the corner picks the high or low bound of axis k: corner 5
                        // takes bounds 3, 1 and 5.
                        p[k] = box._bounds[size_t(((iCorner >> k) & 1) != 0 ? k + 3 : k)];
                        if (bSkinned)
                            p[k] += aPlaces[size_t(box._iFrame)][size_t(k)];
                    }
                    sVertices += std::string(sVertices.empty() ? "" : ", ") + Num(p[0]) + ";" + Num(p[1]) + ";" +
                                 Num(p[2]) + ";";
                    sUvs += std::string(sUvs.empty() ? "" : ", ") + Num(CORNER_UV[c][0]) + ";" + Num(CORNER_UV[c][1]) + ";";
                    sFaces += std::to_string(iVertex++) + (c < 3 ? "," : ";");
                }
                // The six normals are shared by all boxes, and a face names its side's normal four
                // times, which keeps it flat: side 2 gives "4;2,2,2,2;".
                sNormalFaces += std::string(sNormalFaces.empty() ? "" : ", ") + "4;" + std::to_string(iSide) + "," +
                                std::to_string(iSide) + "," + std::to_string(iSide) + "," + std::to_string(iSide) + ";";
                sMaterials += std::string(sMaterials.empty() ? "" : ",") + std::to_string(box._iMaterial);
            }
        }
        const size_t iFaces = aiBoxes.size() * 6;
        std::string sText = " Mesh " + sName + " {\n  " + std::to_string(iVertex) + "; " + sVertices + ";\n  " +
                            std::to_string(iFaces) + "; " + sFaces + ";\n  MeshNormals { 6;";
        for (size_t iSide = 0; iSide < 6; ++iSide)
            sText += std::string(iSide == 0 ? " " : ", ") + Num(SIDES[iSide]._normal[0]) + ";" +
                     Num(SIDES[iSide]._normal[1]) + ";" + Num(SIDES[iSide]._normal[2]) + ";";
        // The whole material list goes into each mesh, even materials it does not use, because the
        // face entries are indices into the model's full list.
        sText += "; " + std::to_string(iFaces) + "; " + sNormalFaces + "; }\n  MeshTextureCoords { " +
                 std::to_string(iVertex) + "; " + sUvs + "; }\n  MeshMaterialList { " +
                 std::to_string(model._aMaterials.size()) + "; " + std::to_string(iFaces) + "; " + sMaterials + ";;\n";
        for (const SMaterial& m : model._aMaterials)
            sText += material(m);
        sText += "  }\n";
        if (bSkinned)
        {
            // Every box moves with its own frame: one bone for each frame that holds boxes.
            std::vector<int> aiBones;
            for (const SBox& box : model._aBoxes)
                if (std::find(aiBones.begin(), aiBones.end(), box._iFrame) == aiBones.end())
                    aiBones.push_back(box._iFrame);
            // The two ones are the most weights a vertex and a face have: a box, and so each of
            // its faces, follows a single bone.
            sText += "  XSkinMeshHeader { 1; 1; " + std::to_string(aiBones.size()) + "; }\n";
            for (int iBone : aiBones)
            {
                std::string sIndices, sWeights;
                size_t iCount = 0;
                // Here iBox is the place in aiBoxes, not the index in the model, to match the
                // vertex numbering above.
                for (size_t iBox = 0; iBox < aiBoxes.size(); ++iBox)
                    if (model._aBoxes[aiBoxes[iBox]]._iFrame == iBone)
                        for (size_t v = iBox * 24; v < iBox * 24 + 24; ++v)
                        {
                            sIndices += std::string(iCount == 0 ? "" : ",") + std::to_string(v);
                            sWeights += std::string(iCount == 0 ? "" : ",") + "1";
                            ++iCount;
                        }
                // The bone's matrix takes off the rest place that was added to the vertices,
                // bringing them back into the frame's own space before the frame moves them.
                const std::array<double, 3>& place = aPlaces[size_t(iBone)];
                sText += "  SkinWeights { \"" + model._aFrames[size_t(iBone)]._sName + "\"; " + std::to_string(iCount) +
                         "; " + sIndices + "; " + sWeights + "; 1,0,0,0, 0,1,0,0, 0,0,1,0, " + Num(-place[0]) + "," +
                         Num(-place[1]) + "," + Num(-place[2]) + ",1;; }\n";
            }
        }
        return sText + " }\n";
    };
    std::vector<size_t> aiAll;
    for (size_t i = 0; i < model._aBoxes.size(); ++i)
        aiAll.push_back(i);
    // Frames nest as their parents say; a rigid box is a mesh of its frame.
    std::function<void(size_t, const std::string&)> frame = [&](size_t iFrame, const std::string& sIndent) {
        const SFrame& f = model._aFrames[iFrame];
        s += sIndent + "Frame " + f._sName + " {\n" + sIndent + " FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, " +
             Num(f._offset[0]) + "," + Num(f._offset[1]) + "," + Num(f._offset[2]) + ",1;; }\n";
        // The skinned mesh holds the boxes of all frames, so it is written once, inside the root.
        if (model._bSkinned && iFrame == 0 && !aiAll.empty())
            s += mesh("Skin", aiAll, true);
        if (!model._bSkinned)
        {
            std::vector<size_t> aiOwn;
            for (size_t i = 0; i < model._aBoxes.size(); ++i)
                if (size_t(model._aBoxes[i]._iFrame) == iFrame)
                    aiOwn.push_back(i);
            if (!aiOwn.empty())
                s += mesh(f._sName + "Mesh", aiOwn, false);
        }
        for (size_t i = 0; i < model._aFrames.size(); ++i)
            if (model._aFrames[i]._iParent == int(iFrame))
                frame(i, sIndent + " ");
        s += sIndent + "}\n";
    };
    frame(0, "");
    if (model._aSets.empty())
        return s;
    s += "AnimTicksPerSecond { " + std::to_string(model._aSets.front()._iTicksPerSecond) + "; }\n";
    for (const SSet& set : model._aSets)
    {
        s += "AnimationSet " + set._sName + " {\n";
        std::vector<int> aiFrames;
        // An X file keeps one Animation for each frame, so the set's mixed keys are gathered by
        // frame, in the order in which the frames first appear.
        for (const SKey& key : set._aKeys)
            if (std::find(aiFrames.begin(), aiFrames.end(), key._iFrame) == aiFrames.end())
                aiFrames.push_back(key._iFrame);
        for (int iFrame : aiFrames)
        {
            std::string sKeys;
            size_t iCount = 0;
            for (const SKey& key : set._aKeys)
            {
                if (key._iFrame != iFrame)
                    continue;
                // A turn about one axis as the quaternion w, x, y, z.
                double q[4] = {1, 0, 0, 0};
                // Relies on Read setting one axis for each key; a second angle would overwrite
                // q[0]. Dividing by 360 rather than 180 gives the half angle in radians: 90
                // degrees about y becomes 0.707107, 0, 0.707107, 0. An angle of 0 leaves the
                // quaternion that turns nothing.
                for (int k = 0; k < 3; ++k)
                    if (key._angles[size_t(k)] != 0.0)
                    {
                        const double fHalf = key._angles[size_t(k)] * _PI_ / 360.0;
                        q[0] = std::cos(fHalf);
                        q[1 + k] = std::sin(fHalf);
                    }
                sKeys += std::string(iCount++ == 0 ? "" : ", ") + std::to_string(key._iTick) + ";4;" + Num(q[0]) + "," +
                         Num(q[1]) + "," + Num(q[2]) + "," + Num(q[3]) + ";;";
            }
            // Key type 0 holds the turns and type 2 the position. An animation replaces the
            // frame's matrix, so without the position key the offset would be lost.
            const std::array<double, 3>& offset = model._aFrames[size_t(iFrame)]._offset;
            // The frame keeps its place while it turns.
            s += " Animation {\n  { " + model._aFrames[size_t(iFrame)]._sName + " }\n  AnimationKey { 0; " +
                 std::to_string(iCount) + "; " + sKeys + "; }\n  AnimationKey { 2; 1; 0;3;" + Num(offset[0]) + "," +
                 Num(offset[1]) + "," + Num(offset[2]) + ";;; }\n }\n";
        }
        s += "}\n";
    }
    return s;
}

void CModelBuilder::Write(const fs::path& gameDir) const
{
    const fs::path folder = gameDir / "gfx" / "models";
    for (const STexture& texture : _aTextures)
    {
        if (texture._bText)
        {
            // An opaque white surface; the name already carries its ".tga", unlike the names of
            // the colour and normal pairs.
            WriteFile(folder / texture._sName,
                      MakeTga32(texture._iSize, texture._iHeight,
                                std::vector<uint32_t>(size_t(texture._iSize) * texture._iHeight, 0xFFFFFFFFu)));
            continue;
        }
        // Eight squares a side in the two colours; the normal map points straight out.
        const uint32_t iSquare = texture._iSize / 8;
        std::vector<uint32_t> aColour(size_t(texture._iSize) * texture._iSize);
        // With a side of 64 the squares are 8 texels wide: texel (8, 0) gives 1 and takes the
        // second colour, (8, 8) gives 2 and takes the first again.
        for (uint32_t y = 0; y < texture._iSize; ++y)
            for (uint32_t x = 0; x < texture._iSize; ++x)
                aColour[size_t(y) * texture._iSize + x] = texture._aiColours[((x / iSquare) + (y / iSquare)) % 2];
        WriteFile(folder / (texture._sName + "_color.dds"), MakeDds32(texture._iSize, aColour));
        WriteFile(folder / (texture._sName + "_normal.dds"),
                  MakeDds32(texture._iSize, std::vector<uint32_t>(aColour.size(), 0xFF8080FFu)));
    }
    for (const SModel& model : _aModels)
        WriteFile(folder / model._sFile, ModelText(model));
}
