// Builds the interface art of the game folder's gfx/interface/ from
// data/source/gfx/interface.txt (and the scene textures of gfx/ from data/source/gfx/textures.txt), where each texture is a list of shapes in flat colours
// painted in order (the file says how).
//
// A texture is written as an uncompressed 32-bit TGA with alpha, rows from the top (image
// descriptor 0x28), little-endian; one named .dds as an uncompressed 32-bit DDS. Its sides must be powers of two, as the interface's
// texture coordinates assume. Read checks the whole source before anything is written; a
// fault ends the program with the line (WorldFiles::Fail).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class CInterfaceArtBuilder
{
public:
    // The textures go to this folder of the game folder.
    explicit CInterfaceArtBuilder(std::filesystem::path folder = std::filesystem::path("gfx") / "interface")
        : _Folder(std::move(folder))
    {
    }

    // A source that is not there holds no textures.
    void Read(const std::filesystem::path& source);
    // The lines of a source (blank ones skipped), named in messages by the source's name.
    void Read(const std::vector<std::string>& asLines, const std::string& sSource);
    void Write(const std::filesystem::path& gameDir) const;

private:
    struct STexture
    {
        std::string _sFile;
        uint32_t _iWidth = 0;
        uint32_t _iHeight = 0;
        std::vector<uint32_t> _aTexels;   // ARGB, rows from the top
    };

    std::filesystem::path _Folder;
    std::vector<STexture> _aTextures;   // in source order
};
