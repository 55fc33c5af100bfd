/*
 * Loads an animation's frames from a text file or from a binary cache, and writes that cache. Text
 * goes from ReadTextFile through the reader into HandleToken, where AcceptsFrame decides on each
 * frame; the cache is written by WriteZyvabFile once CanBeCached agrees and comes back through
 * ReadZyvabFile and ReadZyvabBytes. Both ways append to _aFrames, which owns its frames until
 * Clear. The first frame is the reference for the rest: its indices, triangle count and locator
 * names serve them all, so the checks on both ways hold the others to its vertex count.
 */
#include "render/animationdata.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "render/animationframe.h"
#include "render/littleendianreader.h"
#include "shell/systemfactory.h"

namespace
{
constexpr std::uint32_t _MAX_COUNT_ = 0xFFFF;   // every count of the cache is 16 bits wide
constexpr char _MAGIC_[6] = {'Z', 'Y', 'V', 'A', 'B', 0};
// The two numbers follow the magic bytes, and the reader refuses any other pair. A change of the
// layout needs a new pair, or caches already on disc would be misread.
constexpr std::uint16_t _FORMAT_A_ = 1;
constexpr std::uint16_t _FORMAT_B_ = 4;

// Low byte first, as CLittleEndianReader takes it back. Bits above the sixteenth are dropped
// without notice: 70000 would be stored as 4464. That is why CanBeCached must pass before counts
// are written.
void PutU16(std::vector<std::uint8_t>& aBytes, std::uint32_t iValue)
{
    aBytes.push_back(static_cast<std::uint8_t>(iValue));
    aBytes.push_back(static_cast<std::uint8_t>(iValue >> 8));
}

// Stores the bit pattern, so a value comes back exactly as it was. 1.0 is 0x3F800000 and goes out
// as 00 00 80 3F.
void PutF32(std::vector<std::uint8_t>& aBytes, float fValue)
{
    std::uint32_t iBits = 0;
    std::memcpy(&iBits, &fValue, 4);
    for (int i = 0; i < 4; ++i)
        aBytes.push_back(static_cast<std::uint8_t>(iBits >> (8 * i)));
}

// The length leaves out the terminator: "ab" becomes 02 00 61 62 00.
void PutString(std::vector<std::uint8_t>& aBytes, const CString& sText)
{
    PutU16(aBytes, static_cast<std::uint32_t>(sText.Length()));
    aBytes.insert(aBytes.end(), sText.CStr(), sText.CStr() + sText.Length());
    aBytes.push_back(0);
}

// Does not say whether the bytes were there; callers test the remaining size beforehand or IsOk
// afterwards.
float TakeF32(CLittleEndianReader& reader)
{
    const std::uint32_t iBits = reader.U32();
    float fValue = 0.0f;
    std::memcpy(&fValue, &iBits, 4);
    return fValue;
}

// A u16 length, the text and its terminator; the text ends at its length whatever the
// terminator byte holds.
bool TakeString(CLittleEndianReader& reader, CString& sOut)
{
    const std::uint16_t iLength = reader.U16();
    // The terminator is taken along with the text so that the next field starts right behind it.
    const std::uint8_t* pBytes = reader.Take(static_cast<std::size_t>(iLength) + 1);
    if (pBytes == nullptr)
        return false;
    sOut = CString(reinterpret_cast<const char*>(pBytes), iLength);
    return true;
}

void LogRefusal(const CString& sFile, const CString& sReason)
{
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Animation cache " << sFile << " refused: " << sReason << std::endl;
}
}

CAnimationData::CAnimationData() : _fSpeed(0.0f), _fVersion(0.0f), _iFrames(0), _iEffectStartFrame(0) {}

CAnimationData::~CAnimationData() { Clear(); }

// Deletes the frames, so pointers to them held elsewhere become stale. Speed, version, stance and
// texture keep their values; a caller that reuses the object still sees them until a new file sets
// them.
void CAnimationData::Clear()
{
    for (CAnimationFrame* pFrame : _aFrames)
        delete pFrame;
    _aFrames.clear();
    _iEffectStartFrame = 0;
}

void CAnimationData::Write(CPersistentWriter& writer) const
{
    writer.BeginBlock();
    writer.WriteFloat(_KEYWORD_VERSION_, _fVersion);
    writer.WriteString(_KEYWORD_VERSIONNAME_, _sVersionName);
    writer.WriteInt(_KEYWORD_FRAMES_, _iFrames);
    writer.WriteString(_KEYWORD_TEXTUREFILE_, _sTextureFile);
    for (const CAnimationFrame* pFrame : _aFrames)
        writer.WriteObject(_KEYWORD_FRAME_, *pFrame);
    writer.EndBlock();
}

// Keeps _aFrames uniform by testing a frame before it is added. sReason is set only when the
// answer is false.
bool CAnimationData::AcceptsFrame(const CAnimationFrame& frame, CString& sReason) const
{
    if (frame.IsFaulty())
    {
        sReason = frame.GetFault();
        return false;
    }
    if (_aFrames.size() >= _MAX_COUNT_)
    {
        sReason = "the animation already has " + CString(static_cast<int>(_MAX_COUNT_)) + " frames";
        return false;
    }
    const std::size_t iValues = frame.GetVertices().size();
    // A vertex takes nine floats: 27 values make three vertices, 28 are refused.
    if (iValues % 9 != 0)
    {
        sReason = "its " + CString(static_cast<unsigned int>(iValues)) + " vertex values are no whole vertices";
        return false;
    }
    const std::int32_t iVertices = frame.GetVertexCount();
    // Only the first frame's indices are examined. Later frames must have the same number of
    // vertices, so an index valid for the first is valid for them too.
    if (_aFrames.empty())
    {
        // Frame 0's triangle list draws every frame.
        const std::vector<std::uint16_t>& aIndices = frame.GetIndices();
        if (aIndices.size() % 3 != 0)
        {
            sReason = "its " + CString(static_cast<unsigned int>(aIndices.size())) + " indices are no whole triangles";
            return false;
        }
        for (std::uint16_t iIndex : aIndices)
            if (iIndex >= iVertices)
            {
                sReason = "its index " + CString(static_cast<unsigned int>(iIndex)) + " names none of its "
                        + CString(static_cast<int>(iVertices)) + " vertices";
                return false;
            }
        const std::int32_t iTriangles = frame.GetNoOfTriangles();
        // The triangle count may be lower than the indices allow: 12 indices permit 0 to 4
        // triangles.
        if (iTriangles < 0 || static_cast<std::size_t>(iTriangles) > aIndices.size() / 3)
        {
            sReason = "its triangle count " + CString(static_cast<int>(iTriangles)) + " does not fit its indices";
            return false;
        }
        return true;
    }
    const CAnimationFrame& first = *_aFrames.front();
    if (iVertices != first.GetVertexCount())
    {
        sReason = "it has " + CString(static_cast<int>(iVertices)) + " vertices, the first frame "
                + CString(static_cast<int>(first.GetVertexCount()));
        return false;
    }
    const CAnimationFrame::CLocators& mine = frame.GetLocators();
    const CAnimationFrame::CLocators& theirs = first.GetLocators();
    // The sizes are compared first so that the second iterator cannot run past its end. Names must
    // match because the cache stores them once, from the first frame, and the matrices of each
    // frame only by position.
    bool bSameNames = mine.size() == theirs.size();
    for (auto it = mine.begin(), other = theirs.begin(); bSameNames && it != mine.end(); ++it, ++other)
        bSameNames = it->first == other->first;
    if (!bSameNames)
    {
        sReason = "its locator names are not those of the first frame";
        return false;
    }
    return true;
}

// Keys not listed go to the base class. The frame count stated in a file is just stored in
// _iFrames; the frames actually held are those accepted below.
void CAnimationData::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_VERSION_:
        reader.ReadFloat(_fVersion);
        break;
    case _KEYWORD_VERSIONNAME_:
        reader.ReadString(_sVersionName);
        break;
    case _KEYWORD_SPEED_:
        reader.ReadFloat(_fSpeed);
        break;
    case _KEYWORD_FRAMES_:
        reader.ReadInt(_iFrames);
        break;
    case _KEYWORD_STANCE_:
        reader.ReadString(_sStance);
        break;
    case _KEYWORD_EFFECTSTARTFRAME_:
        reader.ReadUnsignedShort(_iEffectStartFrame);
        break;
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_sTextureFile);
        break;
    case _KEYWORD_FRAME_:
    {
        // A frame without a block is reported and its value skipped, so reading can go on with the
        // next statement.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            reader.SkipValue();
            break;
        }
        // Taken before the frame is read, because the reader has moved to a later line by the time
        // a refusal is logged.
        const std::int32_t iLine = reader.GetLineNumber();
        CAnimationFrame* pFrame = new CAnimationFrame();
        reader.ReadObject(*pFrame);
        CString sReason;
        // An accepted frame passes to _aFrames, a refused one is deleted here. Refusal does not
        // end the reading: later frames move up one place, and if the first frame is refused the
        // next accepted one becomes the reference.
        if (AcceptsFrame(*pFrame, sReason))
        {
            _aFrames.push_back(pFrame);
            break;
        }
        // The number logged is the place the frame would have had. With three frames accepted it
        // is 3, and two refusals in a row show the same number; the line tells them apart.
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << reader.GetFileName() << "(" << iLine << "): frame " << static_cast<int>(_aFrames.size())
            << " refused: " << sReason << std::endl;
        delete pFrame;
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// True means the file was read through, even if frames were refused on the way, so a caller that
// needs frames must look at them. After an exception the answer is false, but values and frames
// read up to then remain in the object.
bool CAnimationData::ReadTextFile(const CString& sFile)
{
    std::error_code error;
    // The error code form does not throw, so a missing file ends in the log message below. The
    // size is tested before the lexer is given the file.
    const std::uintmax_t iSize = std::filesystem::file_size(CHostPath::ForReading(sFile).ToStdString(), error);
    if (error)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Couldn't find animation file: " << sFile << std::endl;
        return false;
    }
    if (iSize > _MAX_FILE_SIZE_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Animation file " << sFile << " is larger than " << _MAX_FILE_SIZE_ << " bytes and is not read"
            << std::endl;
        return false;
    }
    try
    {
        CPersistentReader reader(new CTextLexer(sFile), sFile);
        if (!reader.ReadStatement())
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << sFile << "(" << reader.GetLineNumber() << "): no animation block" << std::endl;
            return false;
        }
        reader.ReadObject(*this);
    }
    catch (const CException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Animation file " << sFile << " cannot be read: " << exception.GetText() << std::endl;
        return false;
    }
    return true;
}

// Makes sure that every count and length WriteZyvabFile stores fits 16 bits. The tightest is the
// number of vertex values: at most 65535, which at nine floats a vertex allows 7281 vertices.
bool CAnimationData::CanBeCached() const
{
    if (_aFrames.empty() || _aFrames.size() > _MAX_COUNT_ || _sTextureFile.Length() > _MAX_COUNT_)
        return false;
    const CAnimationFrame& first = *_aFrames.front();
    if (first.GetIndices().size() > _MAX_COUNT_ || first.GetNoOfTriangles() < 0
        || static_cast<std::uint32_t>(first.GetNoOfTriangles()) > _MAX_COUNT_ || first.GetLocators().size() > _MAX_COUNT_)
        return false;
    for (const auto& entry : first.GetLocators())
        if (entry.first.Length() > _MAX_COUNT_)
            return false;
    // A frame with more locators than the first would have matrices without names, and
    // ReadZyvabBytes would refuse the file.
    for (const CAnimationFrame* pFrame : _aFrames)
        if (pFrame->GetVertices().size() > _MAX_COUNT_ || pFrame->GetLocators().size() > first.GetLocators().size())
            return false;
    return true;
}

// The whole file is built in memory before the disc is touched, so an animation that cannot be
// cached leaves an existing cache as it was. The order of the fields must be the one
// ReadZyvabBytes reads; nothing in the file marks where a field begins.
bool CAnimationData::WriteZyvabFile(const CString& sFile) const
{
    if (!CanBeCached())
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Animation " << sFile << " is not cached: it has no frames or exceeds the cache's 16-bit counts"
            << std::endl;
        return false;
    }
    const CAnimationFrame& first = *_aFrames.front();
    std::vector<std::uint8_t> aBytes(_MAGIC_, _MAGIC_ + sizeof(_MAGIC_));
    PutU16(aBytes, _FORMAT_A_);
    PutU16(aBytes, _FORMAT_B_);
    PutU16(aBytes, static_cast<std::uint32_t>(_aFrames.size()));
    PutU16(aBytes, static_cast<std::uint32_t>(first.GetIndices().size()));
    PutU16(aBytes, static_cast<std::uint32_t>(first.GetNoOfTriangles()));
    PutF32(aBytes, _fSpeed);
    PutU16(aBytes, _iEffectStartFrame);
    PutString(aBytes, _sTextureFile);
    // Indices are stored once for the animation, and the reader gives the same list to every
    // frame.
    for (std::uint16_t iIndex : first.GetIndices())
        PutU16(aBytes, iIndex);
    PutU16(aBytes, static_cast<std::uint32_t>(first.GetLocators().size()));
    for (const auto& entry : first.GetLocators())
        PutString(aBytes, entry.first);
    for (const CAnimationFrame* pFrame : _aFrames)
    {
        // Each frame holds its locator count, 64 bytes a matrix, its value count and 4 bytes a
        // value. Two locators and four vertices take 2 + 128 + 2 + 144 = 276 bytes.
        PutU16(aBytes, static_cast<std::uint32_t>(pFrame->GetLocators().size()));
        for (const auto& entry : pFrame->GetLocators())
            for (int iRow = 0; iRow < 4; ++iRow)
                for (int iColumn = 0; iColumn < 4; ++iColumn)
                    PutF32(aBytes, entry.second.m[iRow][iColumn]);
        PutU16(aBytes, static_cast<std::uint32_t>(pFrame->GetVertices().size()));
        for (float fValue : pFrame->GetVertices())
            PutF32(aBytes, fValue);
    }
    // A read-only cache is written over all the same; a missing one stays missing here.
    GetSystemFactory()->MakeWritable(sFile);
    try
    {
        CDiscFile file(sFile, 0, true, "");
        file.WriteData(aBytes.data(), static_cast<std::uint32_t>(aBytes.size()));
    }
    catch (const CException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Animation cache " << sFile << " cannot be written: " << exception.GetText() << std::endl;
        return false;
    }
    return true;
}

bool CAnimationData::ReadZyvabFile(const CString& sFile)
{
    std::vector<std::uint8_t> aBytes;
    try
    {
        CDiscFile file(sFile, 0, false, "");
        const std::int32_t iSize = file.GetSize();
        // The sign is tested first, since a negative size would turn into a huge one in the cast.
        if (iSize < 0 || static_cast<std::uint32_t>(iSize) > _MAX_FILE_SIZE_)
        {
            LogRefusal(sFile, "its size is not that of an animation cache");
            return false;
        }
        aBytes.resize(static_cast<std::size_t>(iSize));
        // An empty file skips the read and is left to the header check in ReadZyvabBytes.
        if (iSize > 0 && !file.Read(aBytes.data(), static_cast<std::uint32_t>(iSize)))
        {
            LogRefusal(sFile, "it cannot be read");
            return false;
        }
    }
    catch (const CException& exception)
    {
        LogRefusal(sFile, exception.GetText());
        return false;
    }
    return ReadZyvabBytes(aBytes.data(), aBytes.size(), sFile);
}

// All or nothing: everything is parsed into locals and the members are set only after the last
// check, so a refused cache leaves the object unchanged. Counts are compared with the bytes that
// remain before memory is reserved for them.
bool CAnimationData::ReadZyvabBytes(const std::uint8_t* pData, std::size_t iSize, const CString& sFile)
{
    CLittleEndianReader reader(pData, iSize);
    const std::uint8_t* pMagic = reader.Take(sizeof(_MAGIC_));
    const std::uint16_t iFormatA = reader.U16();
    const std::uint16_t iFormatB = reader.U16();
    // IsOk must come first: with too few bytes there is no magic to compare.
    if (!reader.IsOk() || std::memcmp(pMagic, _MAGIC_, sizeof(_MAGIC_)) != 0 || iFormatA != _FORMAT_A_
        || iFormatB != _FORMAT_B_)
    {
        LogRefusal(sFile, "its header is not that of format 1.4");
        return false;
    }
    const std::uint16_t iFrameCount = reader.U16();
    const std::uint16_t iIndexCount = reader.U16();
    const std::uint16_t iTriangles = reader.U16();
    const float fSpeed = TakeF32(reader);
    const std::uint16_t iEffectStartFrame = reader.U16();
    CString sTexture;
    const bool bTexture = TakeString(reader, sTexture);
    if (!reader.IsOk() || !bTexture)
    {
        LogRefusal(sFile, "it ends inside its header");
        return false;
    }
    if (iFrameCount == 0 || iIndexCount % 3 != 0 || iTriangles > iIndexCount / 3)
    {
        LogRefusal(sFile, "its frame, index or triangle count is not one the writer writes");
        return false;
    }
    if (reader.GetRemaining() < static_cast<std::size_t>(iIndexCount) * 2)
    {
        LogRefusal(sFile, "it ends inside its indices");
        return false;
    }
    std::vector<std::uint16_t> aIndices(iIndexCount);
    // The highest index stands for the whole list, so each frame needs one comparison instead of
    // one per index.
    std::uint16_t iHighestIndex = 0;
    for (std::uint16_t& iIndex : aIndices)
    {
        iIndex = reader.U16();
        iHighestIndex = std::max(iHighestIndex, iIndex);
    }
    const std::uint16_t iNameCount = reader.U16();
    // Every name takes at least its length and its terminator.
    if (!reader.IsOk() || reader.GetRemaining() / 3 < iNameCount)
    {
        LogRefusal(sFile, "it ends inside its locator names");
        return false;
    }
    std::vector<CString> asNames(iNameCount);
    for (CString& sName : asNames)
        if (!TakeString(reader, sName))
        {
            LogRefusal(sFile, "it ends inside its locator names");
            return false;
        }

    std::vector<CAnimationFrame*> aFrames;
    // Until the end the frames belong to this function alone. From here on every failure has to
    // leave through this helper, or the frames built so far would leak.
    const auto refuse = [&](const char* pReason) {
        for (CAnimationFrame* pFrame : aFrames)
            delete pFrame;
        LogRefusal(sFile, pReason);
        return false;
    };
    // -1 means no frame has been read yet; 0 cannot serve, because a frame without vertices is a
    // valid count that the others must match.
    std::int32_t iValuesPerFrame = -1;
    for (std::uint32_t iFrame = 0; iFrame < iFrameCount; ++iFrame)
    {
        const std::uint16_t iLocators = reader.U16();
        // This bound also keeps asNames[j] inside the name list in the loop below.
        if (!reader.IsOk() || iLocators > iNameCount)
            return refuse("a frame has more locators than there are names, or the file ends inside it");
        // A matrix is 16 floats of 4 bytes, so three locators need 192 bytes.
        if (reader.GetRemaining() / 64 < iLocators)
            return refuse("it ends inside a frame's locators");
        CAnimationFrame::CLocators locators;
        for (std::uint16_t j = 0; j < iLocators; ++j)
        {
            CMatrix4 matrix;
            for (int iRow = 0; iRow < 4; ++iRow)
                for (int iColumn = 0; iColumn < 4; ++iColumn)
                    matrix.m[iRow][iColumn] = TakeF32(reader);
            // Matrices are matched to names by position alone; a frame with one locator takes the
            // first name.
            locators[asNames[j]] = matrix;
        }
        const std::uint16_t iValues = reader.U16();
        if (!reader.IsOk() || iValues % 9 != 0 || (iValuesPerFrame >= 0 && iValues != iValuesPerFrame))
            return refuse("a frame's vertex values are no whole vertices or differ from the first frame's");
        // 36 values are four vertices, so a highest index of 3 passes and 4 is refused. Without
        // indices the test is left out, because the initial 0 would wrongly refuse a frame that
        // has no vertices.
        if (iIndexCount > 0 && iHighestIndex >= iValues / 9)
            return refuse("an index names no vertex");
        if (reader.GetRemaining() / 4 < iValues)
            return refuse("it ends inside a frame's vertices");
        iValuesPerFrame = iValues;
        std::vector<float> aValues(iValues);
        for (float& fValue : aValues)
            fValue = TakeF32(reader);
        CAnimationFrame* pFrame = new CAnimationFrame();
        pFrame->SetVertices(aValues);
        pFrame->SetNoOfTriangles(iTriangles);
        pFrame->SetIndices(aIndices);
        pFrame->SetLocators(locators);
        aFrames.push_back(pFrame);
    }
    // The file must end exactly with its last frame; leftover bytes mean that its counts do not
    // describe its content.
    if (reader.GetRemaining() != 0)
        return refuse("bytes follow its last frame");

    // The object changes only from here on. The frames are added behind any already held and now
    // belong to _aFrames, so an object that is to be loaded afresh needs Clear first.
    _fSpeed = fSpeed;
    _iEffectStartFrame = iEffectStartFrame;
    _sTextureFile = sTexture;
    _aFrames.insert(_aFrames.end(), aFrames.begin(), aFrames.end());
    return true;
}
