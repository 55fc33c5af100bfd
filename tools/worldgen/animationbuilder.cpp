/*
 * Turns a line-based source into animations made of boxes, keys and locators, then writes each one
 * out as text with every frame's vertices worked out in full. Read does the checking and stops at
 * the first fault, so MakeText relies on its rules without testing them again: at least one box,
 * keys in strictly rising frames, valid box indices. Statements Read does not handle itself are
 * passed on to _Art, which shares the target folder. Several sources can be read in turn, their
 * animations adding up, before Write puts out the animations and then the textures.
 */
#include "animationbuilder.h"

#include <cmath>
#include <cstdio>

#include "worldfiles.h"

namespace fs = std::filesystem;
using namespace WorldFiles;

namespace
{
constexpr double PI = 3.14159265358979323846;

// Six significant digits, never "-0".
std::string Number(double fValue)
{
    // Rounding leftovers such as -3e-17 from a sine become a plain 0 here. Values just above the
    // cut keep their exponent form: 0.00001 prints as 1e-05.
    if (std::fabs(fValue) < 5e-7)
        fValue = 0.0;
    char acText[32];
    std::snprintf(acText, sizeof(acText), "%.6g", fValue);
    return acText;
}

struct SVec
{
    double x = 0, y = 0, z = 0;
};

SVec Sub(const SVec& a, const SVec& b) { return SVec{a.x - b.x, a.y - b.y, a.z - b.z}; }

// The order of the arguments matters: x cross y gives +z, y cross x gives -z. Swapping them would
// reverse the winding test in MakeText.
SVec Cross(const SVec& a, const SVec& b) { return SVec{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

double Dot(const SVec& a, const SVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// About the x axis: y' = y cos - z sin, z' = y sin + z cos.
SVec Pitch(const SVec& v, double fRadians)
{
    // A positive pitch swings a point below the axis towards -z, the front: (0, -1, 0) turned by
    // 90 degrees becomes (0, 0, -1).
    const double c = std::cos(fRadians);
    const double s = std::sin(fRadians);
    return SVec{v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
}

void CAnimationBuilder::Read(const fs::path& source)
{
    if (!fs::exists(source))
        return;
    Read(ReadLines(source), source.filename().string());
}

void CAnimationBuilder::Read(const std::vector<std::string>& asLines, const std::string& sSource)
{
    // The painting statements go to the texture builder, the others are blanked for it.
    std::vector<std::string> asArt(asLines.size());
    // Points into _aAnimations, whose push_back may move the elements, so it is set anew right
    // after each one. It starts as null in every call, so a source cannot add boxes to the last
    // animation of the source before.
    SAnimation* pAnimation = nullptr;
    for (size_t iLine = 0; iLine < asLines.size(); ++iLine)
    {
        if (asLines[iLine].empty())
            continue;
        const std::string sWhere = sSource + ":" + std::to_string(iLine + 1);
        std::vector<std::string> asWords;
        for (const std::string& sWord : Split(asLines[iLine], ' '))
            if (!sWord.empty())
                asWords.push_back(sWord);
        const std::string& sVerb = asWords[0];
        // iCount includes the verb itself, so need(6) asks for five values. Each branch calls this
        // first, because what follows indexes asWords and, except for "animation", uses pAnimation
        // without a test.
        const auto need = [&](size_t iCount) {
            if (asWords.size() != iCount)
                Fail(sWhere + ": \"" + sVerb + "\" takes " + std::to_string(iCount - 1) + " values");
            if (sVerb != "animation" && pAnimation == nullptr)
                Fail(sWhere + ": \"" + sVerb + "\" before any animation");
        };
        // The comparison is written as a negation so that NaN, for which every comparison is
        // false, is refused too.
        const auto number = [&](size_t i, double fLimit) {
            const double fValue = ToDouble(asWords[i], sWhere);
            if (!(std::fabs(fValue) <= fLimit))
                Fail(sWhere + ": \"" + asWords[i] + "\" lies outside -" + Number(fLimit) + " .. " + Number(fLimit));
            return fValue;
        };
        // The range is tested before the cast, so the conversion to int cannot overflow. 2.5 fails
        // the floor test, as does NaN, and infinity fails the range.
        const auto whole = [&](size_t i, int iLowest, int iHighest) {
            const double fValue = ToDouble(asWords[i], sWhere);
            if (fValue != std::floor(fValue) || fValue < iLowest || fValue > iHighest)
                Fail(sWhere + ": \"" + asWords[i] + "\" is no whole number from " + std::to_string(iLowest) + " to "
                     + std::to_string(iHighest));
            return int(fValue);
        };
        // Finds only boxes already read, so a key or locator has to stand below its box in the
        // source. The lambda has no return after Fail and depends on Fail never coming back.
        const auto findBox = [&](const std::string& sName) {
            for (size_t i = 0; i < pAnimation->_aBoxes.size(); ++i)
                if (pAnimation->_aBoxes[i]._sName == sName)
                    return i;
            Fail(sWhere + ": no box \"" + sName + "\" in this animation");
        };
        if (sVerb == "animation")
        {
            need(6);
            // An animation can only be judged complete when the next one begins; the last one of
            // the source gets the same test after the loop.
            if (pAnimation != nullptr && pAnimation->_aBoxes.empty())
                Fail(sWhere + ": the animation before has no box");
            const std::string& sFile = asWords[1];
            // The length is tested before substr, since size() - 5 would wrap round for a shorter
            // name. At least one character must stand before the ending, so "a.zyva" is about the
            // shortest name accepted. A quote or a slash is refused anywhere in the name.
            if (sFile.find('/') != std::string::npos || sFile.find('"') != std::string::npos || sFile.size() < 6
                || sFile.substr(sFile.size() - 5) != ".zyva")
                Fail(sWhere + ": an animation is a plain file name ending in .zyva");
            _aAnimations.push_back(SAnimation());
            pAnimation = &_aAnimations.back();
            pAnimation->_sFile = sFile;
            pAnimation->_iFrames = whole(2, 1, 256);
            pAnimation->_fSpeed = number(3, 100);
            // Frames count from 0, so an animation of 10 frames takes 0 to 9 here. _iFrames must
            // be set before this line, and the same bound serves the keys later.
            pAnimation->_iEffectStartFrame = whole(4, 0, pAnimation->_iFrames - 1);
            if (asWords[5] != "-")
            {
                if (asWords[5].find('"') != std::string::npos)
                    Fail(sWhere + ": a texture name holds no quote");
                pAnimation->_sTexture = asWords[5];
            }
        }
        else if (sVerb == "box")
        {
            need(12);
            SBox box;
            box._sName = asWords[1];
            for (size_t i = 0; i < pAnimation->_aBoxes.size(); ++i)
                if (pAnimation->_aBoxes[i]._sName == box._sName)
                    Fail(sWhere + ": a second box \"" + box._sName + "\"");
            for (int i = 0; i < 3; ++i)
                box._afCentre[i] = number(2 + size_t(i), 100);
            for (int i = 0; i < 3; ++i)
            {
                box._afHalf[i] = number(5 + size_t(i), 100);
                // A half size of 0 would flatten the box, and a negative one would mirror it and
                // turn its faces inside out, as MakeText settles the winding from the corner signs
                // alone.
                if (box._afHalf[i] <= 0)
                    Fail(sWhere + ": a box's half sizes are above 0");
            }
            for (int i = 0; i < 4; ++i)
                box._afUv[i] = number(8 + size_t(i), 1);
            pAnimation->_aBoxes.push_back(box);
            // A box takes 24 vertices, four for each of its six faces. 303 boxes give 7272 and
            // pass; the 304th gives 7296 and is refused.
            if (pAnimation->_aBoxes.size() * 24 > 7281)
                Fail(sWhere + ": too many boxes for the animation cache");
        }
        else if (sVerb == "key")
        {
            need(7);
            SBox& box = pAnimation->_aBoxes[findBox(asWords[1])];
            SKey key;
            key._iFrame = whole(2, 0, pAnimation->_iFrames - 1);
            for (int i = 0; i < 3; ++i)
                key._afOffset[i] = number(3 + size_t(i), 100);
            key._fPitch = number(6, 360);
            // An equal frame is refused as well as a lower one. MakeText divides by the distance
            // between two neighbouring keys, which is therefore at least 1.
            if (!box._aKeys.empty() && box._aKeys.back()._iFrame >= key._iFrame)
                Fail(sWhere + ": a box's keys come in rising frames");
            box._aKeys.push_back(key);
        }
        else if (sVerb == "locator")
        {
            need(6);
            SLocator locator;
            locator._sName = asWords[1];
            if (locator._sName.find('"') != std::string::npos)
                Fail(sWhere + ": a locator name holds no quote");
            for (const SLocator& other : pAnimation->_aLocators)
                if (other._sName == locator._sName)
                    Fail(sWhere + ": a second locator \"" + locator._sName + "\"");
            // Kept as an index and not as a pointer, because later box lines may move the elements
            // of _aBoxes. Boxes are only ever appended, so the index stays right.
            locator._iBox = findBox(asWords[2]);
            for (int i = 0; i < 3; ++i)
                locator._afOffset[i] = number(3 + size_t(i), 100);
            pAnimation->_aLocators.push_back(locator);
        }
        else
            asArt[iLine] = asLines[iLine];
    }
    if (pAnimation != nullptr && pAnimation->_aBoxes.empty())
        Fail(sSource + ": the last animation has no box");
    // asArt has as many entries as the source has lines, so each statement keeps its original
    // position. A verb unknown to the chain above, a misspelt one included, arrives there too.
    _Art.Read(asArt, sSource);
}

// Writes the header, then every frame as a complete mesh followed by its locators. Vertices run by
// box, then face, then corner, so a vertex's number is box * 24 + face * 4 + corner; the index
// list and the vertex loops must both keep to that order.
std::string CAnimationBuilder::MakeText(const SAnimation& animation)
{
    std::string sText = "zyva = {\n";
    sText += "    version = 1\n    versionName = \"worldgen\"\n";
    sText += "    speed = " + Number(animation._fSpeed) + "\n";
    sText += "    frames = " + std::to_string(animation._iFrames) + "\n";
    sText += "    EffectStartFrame = " + std::to_string(animation._iEffectStartFrame) + "\n";
    if (!animation._sTexture.empty())
        sText += "    textureFile = \"" + animation._sTexture + "\"\n";

    // Each face of a box: four corners as signs of the half sizes, and the outward normal.
    struct SFace
    {
        int aaiCorner[4][3];
        SVec normal;
    };
    static const SFace s_aFaces[6] = {
        {{{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, {0, 0, -1}},   // front, towards -z
        {{{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}, {0, 0, 1}},       // back
        {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, {-1, 0, 0}},  // left
        {{{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}, {1, 0, 0}},       // right
        {{{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}, {0, 1, 0}},       // top
        {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, {0, -1, 0}},  // bottom
    };

    // Built once, ahead of the frames: the boxes move but their triangles do not change, so each
    // frame repeats the same list.
    std::vector<int> aiIndices;
    for (size_t iBox = 0; iBox < animation._aBoxes.size(); ++iBox)
        for (int iFace = 0; iFace < 6; ++iFace)
        {
            const SFace& face = s_aFaces[iFace];
            // The third face of the second box, for example, starts at 24 + 8 = 32.
            const int iBase = int(iBox * 24) + iFace * 4;
            // Drawn clockwise seen from outside: the cross product of the first two edges
            // points out of the face.
            const SVec a{double(face.aaiCorner[0][0]), double(face.aaiCorner[0][1]), double(face.aaiCorner[0][2])};
            const SVec b{double(face.aaiCorner[1][0]), double(face.aaiCorner[1][1]), double(face.aaiCorner[1][2])};
            const SVec c{double(face.aaiCorner[2][0]), double(face.aaiCorner[2][1]), double(face.aaiCorner[2][2])};
            // For the front face the edges are (2, 0, 0) and (2, -2, 0), their cross product is
            // (0, 0, -4) and the dot product with the normal is 4, so the corners stay 0 1 2 and 0
            // 2 3. A face listed the other way round would have the last two corners of both
            // triangles swapped. Half sizes above 0 cannot change the sign, so the bare signs are
            // enough.
            const bool bClockwise = Dot(Cross(Sub(b, a), Sub(c, a)), face.normal) > 0;
            const int aiOrder[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; i += 3)
            {
                aiIndices.push_back(iBase + aiOrder[i]);
                aiIndices.push_back(iBase + (bClockwise ? aiOrder[i + 1] : aiOrder[i + 2]));
                aiIndices.push_back(iBase + (bClockwise ? aiOrder[i + 2] : aiOrder[i + 1]));
            }
        }

    for (int iFrame = 0; iFrame < animation._iFrames; ++iFrame)
    {
        // Each box's pose at this frame: offset and pitch.
        std::vector<SVec> aOffsets;
        std::vector<double> afPitches;
        for (const SBox& box : animation._aBoxes)
        {
            // A fresh key holds no offset and no pitch, which is the rest pose a box without keys
            // keeps.
            SKey pose;
            if (!box._aKeys.empty())
            {
                // Covers the frames before the first key. From there the loop moves pose on to the
                // latest key reached, so past the last key that one stays in force.
                pose = box._aKeys.front();
                for (size_t k = 0; k < box._aKeys.size(); ++k)
                {
                    const SKey& key = box._aKeys[k];
                    if (key._iFrame <= iFrame)
                        pose = key;
                    // The frame lies between two keys. With keys at frame 2 (pitch 0) and frame 6
                    // (pitch 40), frame 3 gives t = 0.25 and a pitch of 10. The k > 0 test keeps k
                    // - 1 in range.
                    if (key._iFrame > iFrame && k > 0 && box._aKeys[k - 1]._iFrame <= iFrame)
                    {
                        const SKey& before = box._aKeys[k - 1];
                        const double t = double(iFrame - before._iFrame) / double(key._iFrame - before._iFrame);
                        for (int i = 0; i < 3; ++i)
                            pose._afOffset[i] = before._afOffset[i] + (key._afOffset[i] - before._afOffset[i]) * t;
                        pose._fPitch = before._fPitch + (key._fPitch - before._fPitch) * t;
                        break;
                    }
                }
            }
            aOffsets.push_back(SVec{pose._afOffset[0], pose._afOffset[1], pose._afOffset[2]});
            afPitches.push_back(pose._fPitch * PI / 180.0);
        }
        // Takes a point relative to the box's centre and gives its position in this frame. With
        // centre y 10, half height 2 and pitch 90, the foot at local y -2 lies 4 below the pivot;
        // it turns to y 0, z -4 and ends at y 12, 4 units in front of the centre. Vertices and
        // locators both go through here, which keeps a locator fixed to its box.
        const auto place = [&](size_t iBox, const SVec& local) {
            const SBox& box = animation._aBoxes[iBox];
            // Turned about the top of the box, then moved.
            const SVec fromPivot{local.x, local.y - box._afHalf[1], local.z};
            const SVec turned = Pitch(fromPivot, afPitches[iBox]);
            return SVec{box._afCentre[0] + turned.x + aOffsets[iBox].x,
                        box._afCentre[1] + box._afHalf[1] + turned.y + aOffsets[iBox].y,
                        box._afCentre[2] + turned.z + aOffsets[iBox].z};
        };

        sText += "    frame = {\n";
        sText += "        noOfTriangles = " + std::to_string(aiIndices.size() / 3) + "\n";
        // Corners are not shared between faces, since each face needs its own normal and texture
        // coordinates at them: 24 vertices a box, not 8.
        sText += "        noOfVertices = " + std::to_string(animation._aBoxes.size() * 24) + "\n";
        sText += "        indices = {";
        for (int iIndex : aiIndices)
            sText += " " + std::to_string(iIndex);
        sText += " }\n        vertices = {\n";
        for (size_t iBox = 0; iBox < animation._aBoxes.size(); ++iBox)
        {
            const SBox& box = animation._aBoxes[iBox];
            for (const SFace& face : s_aFaces)
            {
                // A normal is a direction, so it is turned like the box but neither scaled nor
                // moved, and its length stays 1.
                const SVec normal = Pitch(face.normal, afPitches[iBox]);
                // Matches the corner order of s_aFaces, which for the front runs top left, top
                // right, bottom right, bottom left: (u0, v0), (u1, v0), (u1, v1), (u0, v1).
                const double afU[4] = {box._afUv[0], box._afUv[2], box._afUv[2], box._afUv[0]};
                const double afV[4] = {box._afUv[1], box._afUv[1], box._afUv[3], box._afUv[3]};
                for (int iCorner = 0; iCorner < 4; ++iCorner)
                {
                    const SVec local{face.aaiCorner[iCorner][0] * box._afHalf[0], face.aaiCorner[iCorner][1] * box._afHalf[1],
                                     face.aaiCorner[iCorner][2] * box._afHalf[2]};
                    const SVec point = place(iBox, local);
                    // Stored mirrored in x, texture rows from the bottom.
                    sText += "            " + Number(-point.x) + " " + Number(point.y) + " " + Number(point.z) + " 1 "
                           + Number(-normal.x) + " " + Number(normal.y) + " " + Number(normal.z) + " "
                           + Number(afU[iCorner]) + " " + Number(1.0 - afV[iCorner]) + "\n";
                }
            }
        }
        sText += "        }\n";
        for (const SLocator& locator : animation._aLocators)
        {
            const SVec point = place(locator._iBox, SVec{locator._afOffset[0], locator._afOffset[1], locator._afOffset[2]});
            const double p = afPitches[locator._iBox];
            // The first three rows are the box's turned axes: the second is Pitch applied to (0,
            // 1, 0), the third to (0, 0, 1). The position stands in the last row. The angle must
            // be the one place() used, or the locator would be turned differently from its box.
            const double afMatrix[16] = {1, 0, 0, 0, 0, std::cos(p), std::sin(p), 0, 0, -std::sin(p), std::cos(p), 0,
                                         point.x, point.y, point.z, 1};
            sText += "        locatorname = \"" + locator._sName + "\"\n        locatormatrix = {";
            for (double fValue : afMatrix)
                sText += " " + Number(fValue);
            sText += " }\n";
        }
        sText += "    }\n";
    }
    sText += "}\n";
    return sText;
}

void CAnimationBuilder::Write(const fs::path& gameDir) const
{
    // The text is made only now, from data Read has already checked; MakeText has no failure path
    // of its own.
    for (const SAnimation& animation : _aAnimations)
        WriteFile(gameDir / _Folder / animation._sFile, MakeText(animation));
    _Art.Write(gameDir);
}
