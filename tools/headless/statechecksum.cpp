#include "statechecksum.h"

#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace
{
    constexpr std::uint64_t SEED = 0xcbf29ce484222325ull;
    constexpr std::uint64_t MULTIPLIER = 0x9e3779b97f4a7c15ull;
    constexpr std::uint64_t TAIL_MULTIPLIER = 0xc2b2ae3d27d4eb4full;

    std::uint64_t Mix(std::uint64_t iHash, std::uint64_t iWord)
    {
        iHash ^= iWord * TAIL_MULTIPLIER;
        iHash = (iHash << 31) | (iHash >> 33);
        return iHash * MULTIPLIER;
    }

    std::uint64_t LoadWord(const std::uint8_t* p)
    {
        // Read as little-endian on every machine, so the hash is the same everywhere.
        std::uint64_t iWord = 0;
        std::memcpy(&iWord, p, sizeof(iWord));
        if constexpr (std::endian::native == std::endian::big)
            iWord = __builtin_bswap64(iWord);
        return iWord;
    }

    std::uint64_t Finish(std::uint64_t iHash)
    {
        iHash ^= iHash >> 33;
        iHash *= 0xff51afd7ed558ccdull;
        iHash ^= iHash >> 33;
        iHash *= 0xc4ceb9fe1a85ec53ull;
        iHash ^= iHash >> 33;
        return iHash;
    }
}

CHashingFile::CHashingFile(int iMode) : CFile(CString("Hashfile"), iMode, true), _iHash(SEED), _iSize(0), _iFill(0), _aBlock{} {}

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
    const std::uint8_t aBytes[4] = {static_cast<std::uint8_t>(iValue), static_cast<std::uint8_t>(iValue >> 8),
                                    static_cast<std::uint8_t>(iValue >> 16), static_cast<std::uint8_t>(iValue >> 24)};
    WriteData(aBytes, sizeof(aBytes));
}

void CHashingFile::WriteByte(std::uint8_t iValue)
{
    WriteData(&iValue, 1);
}

void CHashingFile::WriteData(const void* pSource, std::uint32_t iSize)
{
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(pSource);
    _iSize += iSize;
    // Most writes are a code or a payload of a few bytes.
    if (iSize <= BLOCK_BYTES - _iFill && iSize <= 8)
    {
        for (std::uint32_t i = 0; i < iSize; ++i)
            _aBlock[_iFill + i] = pBytes[i];
        _iFill += iSize;
        if (_iFill == BLOCK_BYTES)
            HashBlock();
        return;
    }
    while (iSize > 0)
    {
        if (_iFill == 0 && iSize >= BLOCK_BYTES)
        {
            // Whole blocks straight from the source: the same words in the same order.
            _iHash = HashWords(_iHash, pBytes);
            pBytes += BLOCK_BYTES;
            iSize -= static_cast<std::uint32_t>(BLOCK_BYTES);
            continue;
        }
        const std::size_t iTaken = std::min<std::size_t>(iSize, BLOCK_BYTES - _iFill);
        std::memcpy(_aBlock + _iFill, pBytes, iTaken);
        _iFill += iTaken;
        pBytes += iTaken;
        iSize -= static_cast<std::uint32_t>(iTaken);
        if (_iFill == BLOCK_BYTES)
            HashBlock();
    }
}

void CHashingFile::HashBlock()
{
    _iHash = HashWords(_iHash, _aBlock);
    _iFill = 0;
}

std::uint64_t CHashingFile::HashWords(std::uint64_t iHash, const std::uint8_t* pBlock)
{
    for (std::size_t i = 0; i < BLOCK_BYTES; i += 8)
        iHash = Mix(iHash, LoadWord(pBlock + i));
    return iHash;
}

std::uint64_t CHashingFile::GetHash() const
{
    // The tail zero-padded to whole words; the length tells a tail of zeros from none.
    std::uint64_t iHash = _iHash;
    std::uint8_t aTail[BLOCK_BYTES + 8] = {};
    std::memcpy(aTail, _aBlock, _iFill);
    for (std::size_t i = 0; i < _iFill; i += 8)
        iHash = Mix(iHash, LoadWord(aTail + i));
    return Finish(Mix(iHash, _iSize));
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
    state.SetPlayerTag(CCountryTag());
    {
        CPersistentWriter writer(pSink);
        writer.SetExact(true);
        writer.SetBuffered(true);
        writer.WriteTopLevel(state);
        writer.Flush();
        iHash = pSink->GetHash();
    }
    state.SetPlayerTag(player);
    char aText[17];
    std::snprintf(aText, sizeof(aText), "%016llx", static_cast<unsigned long long>(iHash));
    return CString(aText);
}
