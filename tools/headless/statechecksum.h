// A 64-bit checksum of the running game's state, shown as 16 lower-case hex digits: two
// machines or two runs whose checksums of a day differ reached different states.
//
// The state's save-game members go through the persistent writer into a sink that keeps no
// bytes and folds them into the hash as they come: no save text is formatted and nothing
// that grows with the world is allocated.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/file.h"
#include "foundation/string.h"

#include <cstdint>

class CGameState;

// A write-only file that keeps no bytes: it hashes them, 64 bits, in the order they are
// written; how the writes split the bytes does not change the hash. The bytes go in blocks
// of 32 words, each word multiplied into the running value (a word-wise multiply-xor hash,
// which a byte-wise one is several times slower than), the tail and the length at the end.
// Reading answers false or the end marker.
class CHashingFile final : public CFile
{
public:
    explicit CHashingFile(int iMode);

    char ReadChar() override;
    bool ReadBuffer(CByteBuffer& buffer) override;
    bool Read(void* pDestination, std::uint32_t iSize) override;
    bool ReadText(CByteBuffer& buffer) override;
    void WriteString(const CString& sText) override;
    void WriteLong(std::uint32_t iValue) override;
    void WriteByte(std::uint8_t iValue) override;
    void WriteData(const void* pSource, std::uint32_t iSize) override;
    bool IsGood() override;
    std::int32_t GetSize() override;

    // The hash of every byte written so far.
    std::uint64_t GetHash() const;

private:
    static constexpr std::size_t BLOCK_BYTES = 256;

    void HashBlock();
    // The running value after one block's words.
    static std::uint64_t HashWords(std::uint64_t iHash, const std::uint8_t* pBlock);

    std::uint64_t _iHash;                    // over the full blocks
    std::uint64_t _iSize;                    // bytes written
    std::size_t _iFill;                      // bytes of the block waiting
    alignas(8) std::uint8_t _aBlock[BLOCK_BYTES];
};

// The state's save text, as the save file would hold it, written into memory (line feeds
// only, no CR).
CByteBuffer WriteSaveText(const CGameState& state);
// What CHashingFile gives for the bytes.
std::uint64_t HashBytes(const std::uint8_t* pData, std::uint32_t iSize);
// The hash of the state's save-game members in the exact binary token stream (the persistent
// writer's binary form with every amount and float kept whole, SetExact), as text. The
// stream is a prefix-free coding of the statements, so two states that would save
// differently give different streams; equal states give equal ones. The save's player line
// is left out (written as no country): it names the machine's own player, which the machines
// of one game do not share.
CString ComputeStateChecksum(CGameState& state);
