/*
 * Reads the text form of an X file into frames, meshes, materials, skin weights and animation
 * sets. Load checks and fetches the bytes, then Parse clears the old content and runs a CXParser
 * over them. The parser descends recursively with one token of look-ahead: Peek scans, Take
 * consumes, and the Read methods fill structures their callers have just appended. The first
 * breach of the format throws an SXError, which Parse turns into false, a message with the line
 * and an empty CXFile.
 */
#include "render/xfile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/hostpath.h"
#include "render/textureloader.h"
#include "shell/systemfactory.h"

// Values per key. ReadKeys checks each key against it and stores the values of all keys in one
// flat list, so key i starts at i times this count: key 2 of a position track starts at value 6.
std::uint32_t SXAnimationKeys::ValueCount(EType eType)
{
    switch (eType)
    {
    case _ROTATION_: return 4;
    case _SCALE_:
    case _POSITION_: return 3;
    case _MATRIX_: return 16;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

namespace
{

// Refusals carry their message up to Parse; nothing else throws through the reader.
struct SXError
{
    std::string _sText;
};

// Works on the caller's bytes without copying them. Tokens and keywords are views into that
// buffer, so it must outlive the parser; names and strings that are kept are copied into a
// CString.
class CXParser
{
public:
    // White space, commas, semicolons and comments give no token. _NAME_ also stands for square
    // brackets and identifiers in angle brackets, which occur in templates.
    enum EToken
    {
        _END_,
        _NAME_,
        _NUMBER_,
        _STRING_,
        _OPEN_,
        _CLOSE_
    };

    CXParser(const char* pData, std::size_t iSize) : _pData(pData), _iSize(iSize) {}

    void ReadFile(std::vector<std::unique_ptr<SXFrame>>& aFrames, std::vector<SXAnimationSet>& aSets,
                  std::uint32_t& iTicksPerSecond)
    {
        ReadHeader();
        bool bTicksRead = false;
        for (;;)
        {
            Peek();
            if (_eToken == _END_)
                return;
            // The keyword views the file's bytes, not the token state, so it stays valid while the
            // block is read.
            const std::string_view sKeyword = ExpectName("a block");
            if (sKeyword == "template")
                SkipTemplate();
            else if (sKeyword == "Frame")
            {
                aFrames.push_back(std::make_unique<SXFrame>());
                ReadFrame(*aFrames.back());
            }
            else if (sKeyword == "Mesh")
            {
                // A mesh outside any frame gets an unnamed frame of its own, so every mesh hangs
                // under a frame.
                aFrames.push_back(std::make_unique<SXFrame>());
                aFrames.back()->_aMeshes.emplace_back();
                ReadMesh(aFrames.back()->_aMeshes.back());
            }
            else if (sKeyword == "AnimTicksPerSecond")
            {
                // Without this block the caller's value stays, which is the one Clear has set.
                if (bTicksRead)
                    Fail("a second AnimTicksPerSecond");
                bTicksRead = true;
                OpenBlock();
                iTicksPerSecond = ReadCount();
                // At 0 ticks per second key times could not be turned into seconds.
                if (iTicksPerSecond == 0)
                    Fail("AnimTicksPerSecond of 0");
                CloseBlock();
            }
            else if (sKeyword == "AnimationSet")
            {
                aSets.emplace_back();
                ReadAnimationSet(aSets.back());
            }
            else
                Unknown(sKeyword);
        }
    }

    std::uint32_t GetLine() const { return _iTokenLine; }

private:
    [[noreturn]] void Fail(const std::string& sWhat) const
    {
        // The line is the one where the current token starts, not where scanning stopped.
        throw SXError{"line " + std::to_string(_iTokenLine) + ": " + sWhat};
    }

    [[noreturn]] void Unknown(std::string_view sKeyword) const
    {
        Fail("unknown block '" + std::string(sKeyword) + "'");
    }

    void ReadHeader()
    {
        // "xof " major minor "txt " float size: only the text form is read.
        if (_iSize < 16 || std::memcmp(_pData, "xof ", 4) != 0)
            Fail("not an X file");
        // The version must be four digits but is not compared, so a header such as "xof 0303txt
        // 0032" passes with any number there.
        for (std::size_t i = 4; i < 8; ++i)
            if (_pData[i] < '0' || _pData[i] > '9')
                Fail("not an X file");
        if (std::memcmp(_pData + 8, "txt ", 4) != 0)
            Fail("not the text form of an X file");
        // Both sizes read alike: the numbers are text and end up in a float either way.
        if (std::memcmp(_pData + 12, "0032", 4) != 0 && std::memcmp(_pData + 12, "0064", 4) != 0)
            Fail("unknown float size");
        // The header is four fields of four characters, and scanning starts right behind it.
        _iAt = 16;
    }

    // Scans the next token, skipping white space, separators and comments; it stays
    // current until Take.
    void Peek()
    {
        // A second call before Take changes nothing, so each method may Peek before it tests the
        // token.
        if (_bPeeked)
            return;
        _bPeeked = true;
        for (;;)
        {
            if (_iAt >= _iSize)
            {
                _iTokenLine = _iLine;
                _eToken = _END_;
                return;
            }
            // Separators count as white space, so "1.0;2.0;;" is simply two numbers; the structure
            // comes from the counts and braces. Lines are counted at '\n' alone, which counts a
            // "\r\n" ending once.
            const char c = _pData[_iAt];
            if (c == '\n')
            {
                ++_iLine;
                ++_iAt;
            }
            else if (c == ' ' || c == '\t' || c == '\r' || c == ',' || c == ';')
                ++_iAt;
            else if (c == '#' || (c == '/' && _iAt + 1 < _iSize && _pData[_iAt + 1] == '/'))
            {
                // Stops in front of the line end, so that the loop above counts it.
                while (_iAt < _iSize && _pData[_iAt] != '\n')
                    ++_iAt;
            }
            else
                break;
        }
        // Fixed before the token is scanned, so that a failure inside it names the right line.
        _iTokenLine = _iLine;
        const std::size_t iStart = _iAt;
        const char c = _pData[_iAt];
        if (c == '{' || c == '}')
        {
            ++_iAt;
            _eToken = c == '{' ? _OPEN_ : _CLOSE_;
            _sToken = std::string_view(_pData + iStart, 1);
            return;
        }
        if (c == '"')
        {
            ++_iAt;
            // There are no escapes: a backslash is an ordinary character, and a file path keeps
            // its backslashes.
            while (_iAt < _iSize && _pData[_iAt] != '"')
            {
                if (_pData[_iAt] == '\n' || _pData[_iAt] == '\0')
                    Fail("a string not closed on its line");
                ++_iAt;
            }
            if (_iAt >= _iSize)
                Fail("a string not closed on its line");
            // The view leaves out both quotes; "" gives an empty string token.
            _sToken = std::string_view(_pData + iStart + 1, _iAt - iStart - 1);
            ++_iAt;
            _eToken = _STRING_;
            return;
        }
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.')
        {
            // A rough scan that also takes in malformed text such as "1-2" as one token; ReadCount
            // and ReadFloat refuse it when they convert it.
            while (_iAt < _iSize && IsNumberChar(_pData[_iAt]))
                ++_iAt;
            _eToken = _NUMBER_;
        }
        else if (IsNameStart(c))
        {
            // Hyphens, dots and digits may follow the first character, so "Arm-L.01" is one name.
            while (_iAt < _iSize && IsNameChar(_pData[_iAt]))
                ++_iAt;
            _eToken = _NAME_;
        }
        else if (c == '<')
        {
            // A template's identifier; only legal inside the skipped declarations.
            while (_iAt < _iSize && _pData[_iAt] != '>' && _pData[_iAt] != '\n')
                ++_iAt;
            if (_iAt >= _iSize || _pData[_iAt] != '>')
                Fail("an identifier not closed on its line");
            ++_iAt;
            _eToken = _NAME_;
        }
        else if (c == '[' || c == ']')
        {
            // Given as a name so that SkipTemplate can pass over array sizes and open lists;
            // elsewhere it fails as an unknown keyword or a missing brace.
            ++_iAt;
            _eToken = _NAME_;
        }
        else
            Fail("unexpected character " + std::to_string(static_cast<unsigned char>(c)));
        _sToken = std::string_view(_pData + iStart, _iAt - iStart);
    }

    void Take()
    {
        // Peek makes sure that there is a token to consume. _eToken and _sToken keep their values
        // until the next Peek, which is why ExpectName and ReadString can still return _sToken
        // after Take.
        Peek();
        _bPeeked = false;
    }

    static bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    static bool IsNumberChar(char c)
    {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    std::string_view ExpectName(const char* pWhat)
    {
        Peek();
        if (_eToken != _NAME_)
            Fail(std::string("expected ") + pWhat);
        Take();
        return _sToken;
    }

    // An optional name, then the opening brace.
    CString OpenBlock()
    {
        // "Frame Root {" gives "Root" and "Frame {" an empty name.
        Peek();
        CString sName;
        if (_eToken == _NAME_)
        {
            sName = CString(std::string(_sToken));
            Take();
            Peek();
        }
        if (_eToken != _OPEN_)
            Fail("expected '{'");
        Take();
        // The limit bounds the recursion of nested frames, so a deeply nested file ends in a
        // message and not in a stack overflow.
        if (++_iDepth > CXFile::_MAX_DEPTH_)
            Fail("blocks nested deeper than " + std::to_string(CXFile::_MAX_DEPTH_));
        return sName;
    }

    void CloseBlock()
    {
        // Anything left unread in the block is refused here, for instance a number beyond the
        // expected ones.
        Peek();
        if (_eToken != _CLOSE_)
            Fail("expected '}'");
        Take();
        --_iDepth;
    }

    // True when the block ends here (and consumes the brace); otherwise the next block's
    // keyword is returned in sKeyword.
    bool NextInBlock(std::string_view& sKeyword)
    {
        Peek();
        if (_eToken == _CLOSE_)
        {
            // The brace is consumed here, so a loop over NextInBlock must not be followed by
            // CloseBlock.
            CloseBlock();
            return true;
        }
        // Tested before ExpectName to give a clearer message for a truncated file.
        if (_eToken == _END_)
            Fail("the file ends inside a block");
        sKeyword = ExpectName("a block or '}'");
        return false;
    }

    void SkipTemplate()
    {
        ExpectName("the template's name");
        OpenBlock();
        // OpenBlock has already taken the first brace.
        std::uint32_t iOpen = 1;
        while (iOpen > 0)
        {
            Peek();
            if (_eToken == _END_)
                Fail("the file ends inside a template");
            // These braces bypass OpenBlock and CloseBlock, so _iDepth is kept by hand; it is
            // raised only for an opening brace, as the left side of && is tested first. After the
            // last closing brace it is back at its value before the template.
            if (_eToken == _OPEN_ && ++_iDepth > CXFile::_MAX_DEPTH_)
                Fail("blocks nested deeper than " + std::to_string(CXFile::_MAX_DEPTH_));
            if (_eToken == _OPEN_)
                ++iOpen;
            else if (_eToken == _CLOSE_)
            {
                --iOpen;
                --_iDepth;
            }
            Take();
        }
    }

    std::uint32_t ReadCount()
    {
        Peek();
        if (_eToken != _NUMBER_)
            Fail("expected a count");
        std::uint32_t iValue = 0;
        const char* pEnd = _sToken.data() + _sToken.size();
        // Conversion to an unsigned type takes no sign and reports overflow, so "-1" and
        // "4294967296" fail; "3.5" stops at the dot and fails the test that the whole token was
        // used.
        const std::from_chars_result result = std::from_chars(_sToken.data(), pEnd, iValue);
        if (result.ec != std::errc() || result.ptr != pEnd)
            Fail("'" + std::string(_sToken) + "' is not a count");
        Take();
        return iValue;
    }

    std::uint32_t ReadIndex(std::uint32_t iLimit, const char* pWhat)
    {
        const std::uint32_t iValue = ReadCount();
        // The limit is exclusive: with 8 vertices 0 to 7 pass, and with a limit of 0 every index
        // is refused.
        if (iValue >= iLimit)
            Fail(std::string(pWhat) + " " + std::to_string(iValue) + " out of range (" + std::to_string(iLimit) + ")");
        return iValue;
    }

    float ReadFloat()
    {
        Peek();
        if (_eToken != _NUMBER_)
            Fail("expected a number");
        std::string_view sText = _sToken;
        // from_chars does not accept a leading plus sign.
        if (!sText.empty() && sText.front() == '+')
            sText.remove_prefix(1);
        float fValue = 0.0f;
        const char* pEnd = sText.data() + sText.size();
        const std::from_chars_result result = std::from_chars(sText.data(), pEnd, fValue);
        // The whole token must convert to a finite float, so "1.2.3" and "1e50" are refused.
        // from_chars ignores the locale, so the decimal sign is a dot on every system.
        if (result.ec != std::errc() || result.ptr != pEnd || !std::isfinite(fValue))
            Fail("'" + std::string(_sToken) + "' is not a number");
        Take();
        return fValue;
    }

    CVector3 ReadVector3()
    {
        // Read in separate statements because the order in which call arguments are evaluated is
        // not fixed.
        const float fX = ReadFloat();
        const float fY = ReadFloat();
        const float fZ = ReadFloat();
        return CVector3(fX, fY, fZ);
    }

    CMatrix4 ReadMatrix()
    {
        CMatrix4 matrix;
        // Sixteen numbers row by row, the layout of CMatrix4::m.
        for (int iRow = 0; iRow < 4; ++iRow)
            for (int iColumn = 0; iColumn < 4; ++iColumn)
                matrix.m[iRow][iColumn] = ReadFloat();
        return matrix;
    }

    CString ReadString()
    {
        Peek();
        if (_eToken != _STRING_)
            Fail("expected a string");
        Take();
        return CString(std::string(_sToken));
    }

    void ReadFrame(SXFrame& frame)
    {
        frame._sName = OpenBlock();
        bool bMatrixRead = false;
        std::string_view sKeyword;
        while (!NextInBlock(sKeyword))
        {
            if (sKeyword == "FrameTransformMatrix")
            {
                if (bMatrixRead)
                    Fail("a second FrameTransformMatrix");
                bMatrixRead = true;
                // Tells a matrix given by the file apart from the one a frame starts with.
                frame._bHasTransform = true;
                OpenBlock();
                frame._transform = ReadMatrix();
                CloseBlock();
            }
            else if (sKeyword == "Mesh")
            {
                frame._aMeshes.emplace_back();
                // The reference into the vector holds during the call, since ReadMesh adds no mesh
                // to it.
                ReadMesh(frame._aMeshes.back());
            }
            else if (sKeyword == "Frame")
            {
                // Child frames are held by pointer, so they keep their address when the list
                // grows.
                frame._aChildren.push_back(std::make_unique<SXFrame>());
                ReadFrame(*frame._aChildren.back());
            }
            else
                Unknown(sKeyword);
        }
    }

    // Counts are never trusted for an allocation: the elements are read one by one, so a
    // count larger than what follows runs into the next token and is refused there.
    void ReadMesh(SXMesh& mesh)
    {
        mesh._sName = OpenBlock();
        const std::uint32_t iVertices = ReadCount();
        for (std::uint32_t i = 0; i < iVertices; ++i)
            mesh._aPositions.push_back(ReadVector3());
        const std::uint32_t iFaces = ReadCount();
        for (std::uint32_t i = 0; i < iFaces; ++i)
        {
            const std::uint32_t iCorners = ReadCount();
            if (iCorners < 3)
                Fail("a face of " + std::to_string(iCorners) + " corners");
            // Faces keep their number of corners; a quad stays one face of four indices and is not
            // split here.
            std::vector<std::uint32_t> aFace;
            for (std::uint32_t j = 0; j < iCorners; ++j)
                aFace.push_back(ReadIndex(iVertices, "vertex index"));
            mesh._aFaces.push_back(std::move(aFace));
        }
        // The flags refuse a repeated block, whose entries would otherwise be appended to those of
        // the first. Positions and faces are complete by now, and the nested blocks check their
        // counts against them.
        bool bNormals = false;
        bool bTexCoords = false;
        bool bMaterials = false;
        bool bHeader = false;
        std::uint32_t iHeaderBones = 0;
        std::string_view sKeyword;
        while (!NextInBlock(sKeyword))
        {
            if (sKeyword == "MeshNormals")
            {
                if (bNormals)
                    Fail("a second MeshNormals");
                bNormals = true;
                ReadNormals(mesh);
            }
            else if (sKeyword == "MeshTextureCoords")
            {
                if (bTexCoords)
                    Fail("a second MeshTextureCoords");
                bTexCoords = true;
                OpenBlock();
                // Texture coordinates share the index of the positions, so their number must be
                // the same.
                if (ReadCount() != iVertices)
                    Fail("texture coordinates not one per vertex");
                for (std::uint32_t i = 0; i < iVertices; ++i)
                {
                    const float fU = ReadFloat();
                    const float fV = ReadFloat();
                    mesh._aTexCoords.emplace_back(fU, fV);
                }
                CloseBlock();
            }
            else if (sKeyword == "MeshMaterialList")
            {
                if (bMaterials)
                    Fail("a second MeshMaterialList");
                bMaterials = true;
                ReadMaterialList(mesh);
            }
            else if (sKeyword == "XSkinMeshHeader")
            {
                if (bHeader)
                    Fail("a second XSkinMeshHeader");
                bHeader = true;
                OpenBlock();
                mesh._iMaxWeightsPerVertex = ReadCount();
                mesh._iMaxWeightsPerFace = ReadCount();
                iHeaderBones = ReadCount();
                if (iHeaderBones > CXFile::_MAX_BONES_)
                    Fail("more than " + std::to_string(CXFile::_MAX_BONES_) + " bones");
                CloseBlock();
            }
            else if (sKeyword == "SkinWeights")
            {
                // Checked for each block as well, since SkinWeights may come without a header or
                // before it.
                if (mesh._aSkinWeights.size() >= CXFile::_MAX_BONES_)
                    Fail("more than " + std::to_string(CXFile::_MAX_BONES_) + " bones");
                mesh._aSkinWeights.emplace_back();
                ReadSkinWeights(mesh._aSkinWeights.back(), iVertices);
            }
            else
                Unknown(sKeyword);
        }
        // Compared only at the end because the header may stand before or after the weights. A
        // mesh without a header is not checked.
        if (bHeader && iHeaderBones != mesh._aSkinWeights.size())
            Fail("the skin header names " + std::to_string(iHeaderBones) + " bones, the mesh holds " +
                 std::to_string(mesh._aSkinWeights.size()));
    }

    void ReadNormals(SXMesh& mesh)
    {
        OpenBlock();
        // Normals have their own numbering, so their count may differ from that of the vertices.
        // Corner j of face i uses _aFaces[i][j] for its position and _aNormalFaces[i][j] for its
        // normal.
        const std::uint32_t iNormals = ReadCount();
        for (std::uint32_t i = 0; i < iNormals; ++i)
            mesh._aNormals.push_back(ReadVector3());
        if (ReadCount() != mesh._aFaces.size())
            Fail("normal faces not one per face");
        for (const std::vector<std::uint32_t>& aFace : mesh._aFaces)
        {
            // Each normal face must match its face corner for corner, or the two lists could not
            // be walked together.
            if (ReadCount() != aFace.size())
                Fail("a normal face of another size than its face");
            std::vector<std::uint32_t> aNormalFace;
            for (std::size_t j = 0; j < aFace.size(); ++j)
                aNormalFace.push_back(ReadIndex(iNormals, "normal index"));
            mesh._aNormalFaces.push_back(std::move(aNormalFace));
        }
        CloseBlock();
    }

    void ReadMaterialList(SXMesh& mesh)
    {
        OpenBlock();
        const std::uint32_t iMaterials = ReadCount();
        if (ReadCount() != mesh._aFaces.size())
            Fail("face materials not one per face");
        // The indices come before the materials themselves, so they are checked against the
        // announced count; the test after the loop then makes sure that so many materials really
        // exist.
        for (std::size_t i = 0; i < mesh._aFaces.size(); ++i)
            mesh._aFaceMaterials.push_back(ReadIndex(iMaterials, "material index"));
        std::string_view sKeyword;
        while (!NextInBlock(sKeyword))
        {
            // Materials must be written out in place. A reference in braces fails already in
            // NextInBlock, which expects a keyword.
            if (sKeyword != "Material")
                Unknown(sKeyword);
            // Stops at the first material too many; too few can be noticed only after the loop.
            if (mesh._aMaterials.size() >= iMaterials)
                Fail("more materials than the list's " + std::to_string(iMaterials));
            mesh._aMaterials.emplace_back();
            ReadMaterial(mesh._aMaterials.back());
        }
        if (mesh._aMaterials.size() != iMaterials)
            Fail("the material list names " + std::to_string(iMaterials) + " materials, it holds " +
                 std::to_string(mesh._aMaterials.size()));
    }

    void ReadMaterial(SXMaterial& material)
    {
        material._sName = OpenBlock();
        // Eleven numbers in fixed order: four for diffuse, one for power, three for specular and
        // three for emissive.
        const CVector3 diffuse = ReadVector3();
        material._diffuse = CVector4(diffuse.x, diffuse.y, diffuse.z, ReadFloat());
        material._fPower = ReadFloat();
        material._specular = ReadVector3();
        material._emissive = ReadVector3();
        bool bTexture = false;
        std::string_view sKeyword;
        while (!NextInBlock(sKeyword))
        {
            if (sKeyword != "TextureFilename")
                Unknown(sKeyword);
            if (bTexture)
                Fail("a second TextureFilename");
            bTexture = true;
            OpenBlock();
            material._sTextureFile = ReadString();
            CloseBlock();
        }
    }

    void ReadSkinWeights(SXSkinWeights& weights, std::uint32_t iVertices)
    {
        OpenBlock();
        weights._sBone = ReadString();
        const std::uint32_t iWeights = ReadCount();
        // All indices come first, then all weights, paired by position: "2; 5, 9; 0.25, 1.0" gives
        // vertex 5 the weight 0.25 and vertex 9 the weight 1.0.
        for (std::uint32_t i = 0; i < iWeights; ++i)
            weights._aVertices.push_back(ReadIndex(iVertices, "vertex index"));
        for (std::uint32_t i = 0; i < iWeights; ++i)
            weights._aWeights.push_back(ReadFloat());
        weights._offset = ReadMatrix();
        CloseBlock();
    }

    void ReadAnimationSet(SXAnimationSet& set)
    {
        set._sName = OpenBlock();
        std::string_view sKeyword;
        while (!NextInBlock(sKeyword))
        {
            // Animations are the only blocks a set may hold; a set with none is accepted and stays
            // empty.
            if (sKeyword != "Animation")
                Unknown(sKeyword);
            set._aAnimations.emplace_back();
            ReadAnimation(set._aAnimations.back());
        }
    }

    void ReadAnimation(SXAnimation& animation)
    {
        OpenBlock();
        bool bFrame = false;
        for (;;)
        {
            // An opening brace must be caught before NextInBlock, which would refuse it as a
            // missing keyword.
            Peek();
            if (_eToken == _OPEN_)
            {
                // { FrameName }: the frame the keys move.
                if (bFrame)
                    Fail("a second frame for one animation");
                bFrame = true;
                Take();
                // The name is not looked up here, so an animation set may come before the frames
                // it moves.
                animation._sFrame = CString(std::string(ExpectName("a frame name")));
                Peek();
                if (_eToken != _CLOSE_)
                    Fail("expected '}'");
                // Both braces of the reference are taken directly, so _iDepth stays unchanged.
                Take();
                continue;
            }
            std::string_view sKeyword;
            if (NextInBlock(sKeyword))
                break;
            if (sKeyword != "AnimationKey")
                Unknown(sKeyword);
            animation._aKeys.emplace_back();
            ReadKeys(animation._aKeys.back());
        }
        // The frame may stand before or after the keys, so its absence shows only at the end.
        if (!bFrame)
            Fail("an animation without a frame");
    }

    void ReadKeys(SXAnimationKeys& keys)
    {
        OpenBlock();
        const std::uint32_t iType = ReadCount();
        // Checked before the cast, so that _eType never holds a value outside the enumeration.
        if (iType != SXAnimationKeys::_ROTATION_ && iType != SXAnimationKeys::_SCALE_ &&
            iType != SXAnimationKeys::_POSITION_ && iType != SXAnimationKeys::_MATRIX_)
            Fail("unknown key type " + std::to_string(iType));
        keys._eType = static_cast<SXAnimationKeys::EType>(iType);
        const std::uint32_t iValues = SXAnimationKeys::ValueCount(keys._eType);
        const std::uint32_t iKeys = ReadCount();
        for (std::uint32_t i = 0; i < iKeys; ++i)
        {
            const std::uint32_t iTime = ReadCount();
            // Times may repeat but not fall: 0, 10, 10 passes, 10, 5 is refused. A search by time
            // can thus rely on the order.
            if (!keys._aTimes.empty() && iTime < keys._aTimes.back())
                Fail("key times going back");
            keys._aTimes.push_back(iTime);
            // Each key states its own number of values, as in "10; 3; 1.0, 2.0, 3.0", and it must
            // fit the type.
            if (ReadCount() != iValues)
                Fail("a key of type " + std::to_string(iType) + " needs " + std::to_string(iValues) + " values");
            for (std::uint32_t j = 0; j < iValues; ++j)
                keys._aValues.push_back(ReadFloat());
        }
        CloseBlock();
    }

    const char* _pData;
    std::size_t _iSize;
    // The next byte not yet scanned; after Peek it lies behind the current token.
    std::size_t _iAt = 0;
    std::uint32_t _iLine = 1;
    // The line on which the current token starts; _iLine is the line of _iAt.
    std::uint32_t _iTokenLine = 1;
    // Braces open at the moment, except those of a frame reference in an animation.
    std::uint32_t _iDepth = 0;
    // True while the token is scanned but not taken.
    bool _bPeeked = false;
    EToken _eToken = _END_;
    std::string_view _sToken;
};

// Depth first, each frame before its children: of two frames with the same name the first in file
// order wins. Null when none matches.
const SXFrame* FindIn(const std::vector<std::unique_ptr<SXFrame>>& aFrames, const CString& sName)
{
    for (const std::unique_ptr<SXFrame>& pFrame : aFrames)
    {
        if (pFrame->_sName == sName)
            return pFrame.get();
        if (const SXFrame* pFound = FindIn(pFrame->_aChildren, sName))
            return pFound;
    }
    return nullptr;
}

}   // namespace

void CXFile::Clear()
{
    _aFrames.clear();
    _aSets.clear();
    // The rate that holds for a file without an AnimTicksPerSecond block.
    _iTicksPerSecond = 4800;
}

bool CXFile::Parse(const char* pData, std::size_t iSize, CString& sError)
{
    // Cleared before the first test, so that a refusal does not leave the previous file's content
    // behind.
    Clear();
    if (iSize > _MAX_FILE_SIZE_)
    {
        sError = "the file is too large";
        return false;
    }
    CXParser parser(pData, iSize);
    try
    {
        parser.ReadFile(_aFrames, _aSets, _iTicksPerSecond);
    }
    catch (const SXError& error)
    {
        // Throws away what was read before the error; a caller sees the whole file or nothing.
        Clear();
        sError = CString(error._sText);
        return false;
    }
    return true;
}

bool CXFile::Load(const CString& sPath, CString& sError)
{
    // Needed here too, since the early returns below never reach Parse.
    Clear();
    std::vector<std::uint8_t> aBytes;
    // Through the platform's file test first, as every other resource is found.
    if (!GetSystemFactory()->FileExists(sPath))
    {
        sError = "the file cannot be opened";
        return false;
    }
    // Measured before it is read, so an oversized file costs no memory.
    std::error_code error;
    // The overload with an error code does not throw. If measuring fails, the size test is skipped
    // and ReadFile decides whether the file can be read.
    const std::uintmax_t iSize = std::filesystem::file_size(CHostPath::ForReading(sPath).CStr(), error);
    if (!error && iSize > _MAX_FILE_SIZE_)
    {
        sError = "the file is too large";
        return false;
    }
    if (!CTextureLoader::ReadFile(sPath, aBytes, sError))
        return false;
    // Parse tests the size again, which covers a file that could not be measured.
    return Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size(), sError);
}

// The frame belongs to this object; the pointer is void after the next Clear, Parse or Load.
const SXFrame* CXFile::FindFrame(const CString& sName) const { return FindIn(_aFrames, sName); }
