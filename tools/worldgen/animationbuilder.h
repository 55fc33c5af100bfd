// Builds vertex-morph animations (.zyva text files) and their textures from a source such as
// data/source/gfx/anims.txt or mapobjects.txt: figures of boxes that take key poses, every frame
// written whole with the locators where effects sit. The statements (one a line; '#' starts
// a comment):
//
//   animation <file>.zyva <frames> <speed> <effect start frame> <texture file or ->
//       a new animation of that many frames, shown at speed frames a second;
//   box <name> <cx> <cy> <cz> <hx> <hy> <hz> <u0> <v0> <u1> <v1>
//       a box of the figure at rest: centre, half sizes, the texture rectangle every face shows;
//   key <box> <frame> <dx> <dy> <dz> <pitch>
//       the box's pose at that frame: moved by (dx, dy, dz) and turned by pitch degrees about
//       the x axis through its top; poses between keys are blended, before the first and
//       after the last key held, a box without keys stays at rest;
//   locator <name> <box> <x> <y> <z>
//       an attachment point at that offset from the box's centre, moving with the box;
//   texture, rect, outline, checker, disc
//       a texture of the folder, as interface.txt paints it (.tga or .dds).
//
// Coordinates are those the game draws in (left-handed, y up). The files store positions and
// normals mirrored in x and texture rows from the bottom, which the game's readers undo; the
// locator matrices are stored as drawn. The same source always gives the same bytes; a fault
// ends the program with the line (WorldFiles::Fail).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "interfaceartbuilder.h"

class CAnimationBuilder
{
public:
    // The animations and textures go to this folder of the game folder.
    explicit CAnimationBuilder(std::filesystem::path folder) : _Folder(folder), _Art(std::move(folder)) {}

    // A source that is not there holds nothing.
    void Read(const std::filesystem::path& source);
    // The lines of a source, named in messages by the source's name.
    void Read(const std::vector<std::string>& asLines, const std::string& sSource);
    void Write(const std::filesystem::path& gameDir) const;

private:
    struct SKey
    {
        int _iFrame = 0;
        double _afOffset[3] = {};
        double _fPitch = 0;   // degrees
    };
    struct SBox
    {
        std::string _sName;
        double _afCentre[3] = {};
        double _afHalf[3] = {};
        double _afUv[4] = {};   // u0, v0, u1, v1
        std::vector<SKey> _aKeys;   // by frame, rising
    };
    struct SLocator
    {
        std::string _sName;
        size_t _iBox = 0;
        double _afOffset[3] = {};
    };
    struct SAnimation
    {
        std::string _sFile;
        int _iFrames = 0;
        double _fSpeed = 0;
        int _iEffectStartFrame = 0;
        std::string _sTexture;   // empty for none
        std::vector<SBox> _aBoxes;
        std::vector<SLocator> _aLocators;
    };

    // The .zyva text of an animation.
    static std::string MakeText(const SAnimation& animation);

    std::filesystem::path _Folder;
    CInterfaceArtBuilder _Art;            // the textures of the same source
    std::vector<SAnimation> _aAnimations;   // in source order
};
