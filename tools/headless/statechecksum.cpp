/*
 * Turns a game state into a checksum by saving it into a file that only hashes.
 * ComputeStateChecksum runs the persistent writer over a CHashingFile, whose write methods end in
 * WriteData; that joins the bytes into words and mixes each full word into the running hash, and
 * GetHash adds the unfinished word and the length. WriteSaveText sends the same top level to
 * memory as text instead.
 */
#include "statechecksum.h"

#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "foundation/wordhash.h"
#include "gamestate/gamestate.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace
{
    std::uint64_t LoadWord(const std::uint8_t* p)
    {
        // Read as little-endian on every machine, so the hash is the same everywhere.
        std::uint64_t iWord = 0;
        // Copied because p may point anywhere in a caller's data, without the alignment a direct
        // 64-bit load needs.
        std::memcpy(&iWord, p, sizeof(iWord));
        if constexpr (std::endian::native == std::endian::big)
            iWord = __builtin_bswap64(iWord);
        return iWord;
    }
}

CHashingFile::CHashingFile(int iMode) : CFile(CString("Hashfile"), iMode, true), _iHash(WORD_HASH_SEED), _iSize(0), _iFill(0), _aWord{} {}

char CHashingFile::ReadChar()
{
    return EndRead(-1);
}

bool CHashingFile::ReadBuffer(CByteBuffer&) { return false; }
bool CHashingFile::Read(void*, std::uint32_t) { return false; }
bool CHashingFile::ReadText(CByteBuffer&) { return false; }

void CHashingFile::WriteString(const CString& sText)
{
    WriteData(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
}

void CHashingFile::WriteLong(std::uint32_t iValue)
{
    // Lowest byte first whatever the machine's own order: 0x01020304 goes in as 04 03 02 01.
    const std::uint8_t aBytes[4] = {static_cast<std::uint8_t>(iValue), static_cast<std::uint8_t>(iValue >> 8),
                                    static_cast<std::uint8_t>(iValue >> 16), static_cast<std::uint8_t>(iValue >> 24)};
    WriteData(aBytes, sizeof(aBytes));
}

void CHashingFile::WriteByte(std::uint8_t iValue)
{
    WriteData(&iValue, 1);
}

// With eight-byte words, a write of 3 bytes leaves 3 waiting; a following write of 10 gives 5 to
// finish that word and leaves 5 waiting.
void CHashingFile::WriteData(const void* pSource, std::uint32_t iSize)
{
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(pSource);
    _iSize += iSize;
    if (_iFill > 0)
    {
        // The word the last write began.
        const std::size_t iTaken = std::min<std::size_t>(iSize, WORD_BYTES - _iFill);
        std::memcpy(_aWord + _iFill, pBytes, iTaken);
        _iFill += iTaken;
        pBytes += iTaken;
        iSize -= static_cast<std::uint32_t>(iTaken);
        if (_iFill < WORD_BYTES)
            return;
        _iHash = MixHashWord(_iHash, LoadWord(_aWord));
        _iFill = 0;
    }
    for (; iSize >= WORD_BYTES; iSize -= static_cast<std::uint32_t>(WORD_BYTES), pBytes += WORD_BYTES)
        _iHash = MixHashWord(_iHash, LoadWord(pBytes));
    std::memcpy(_aWord, pBytes, iSize);
    _iFill = iSize;
}

std::uint64_t CHashingFile::GetHash() const
{
    // The tail zero-padded to a whole word; the length tells a tail of zeros from none.
    std::uint64_t iHash = _iHash;
    // Works on copies, so asking for the hash midway does not disturb later writes.
    if (_iFill > 0)
    {
        std::uint8_t aTail[WORD_BYTES] = {};
        std::memcpy(aTail, _aWord, _iFill);
        iHash = MixHashWord(iHash, LoadWord(aTail));
    }
    return FinishWordHash(MixHashWord(iHash, _iSize));
}

bool CHashingFile::IsGood() { return true; }

std::int32_t CHashingFile::GetSize() { return static_cast<std::int32_t>(_iSize); }

CByteBuffer WriteSaveText(const CGameState& state)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(state);
    }
    return buffer;
}

std::uint64_t HashBytes(const std::uint8_t* pData, std::uint32_t iSize)
{
    CHashingFile sink(CFile::_MODE_BINARY_);
    sink.WriteData(pData, iSize);
    return sink.GetHash();
}

CString ComputeStateChecksum(CGameState& state)
{
    CHashingFile* pSink = new CHashingFile(CFile::_MODE_BINARY_);
    std::uint64_t iHash = 0;
    const CCountryTag player = state.GetPlayerTag();
    // The player is blanked in the state itself while it is written, so the old tag has to be put
    // back afterwards.
    state.SetPlayerTag(CCountryTag());
    {
        CPersistentWriter writer(pSink);
        writer.SetExact(true);
        writer.SetBuffered(true);
        writer.WriteTopLevel(state);
        // Bytes the writer still buffers have not reached the sink; without the flush the hash
        // would miss them.
        writer.Flush();
        iHash = pSink->GetHash();
    }
    state.SetPlayerTag(player);
    // Sixteen digits and the closing null. Leading zeros are kept, so 0x1f becomes fourteen zeros
    // and 1f.
    char aText[17];
    std::snprintf(aText, sizeof(aText), "%016llx", static_cast<unsigned long long>(iHash));
    return CString(aText);
}
