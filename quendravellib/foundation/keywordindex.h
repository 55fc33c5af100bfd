// CKeywordIndex: the program-wide map from keyword text to keyword id, a ternary search tree
// compared without regard to ASCII letter case. Every word of every data file is looked up
// here, so look-ups go to an open-addressed hash table of the lower-case texts that every
// store into the tree keeps alike with it (a text finds in the table exactly the id its node
// holds); a look-up hashes the word eight bytes at a time and allocates nothing.
//
// Also here: the program-wide keyword functions. The static keywords of CKeywordRegistry go
// in once, median first so the tree stays shallow (EnsureKeywordIndexBuilt, under the named
// lock "QUENDRAVEL_LEXER_MUTEX"); dynamic keywords (ids 1008 upward, numbered in the order
// of adding) are the object names the type databases add with AddKeyword. Every machine of
// a multiplayer game adds the same names in the same order and so gets the same ids, which
// the binary token stream relies on.
//
// Look-ups, AddKeyword and KeywordToText take no lock: after the build they run on the main
// thread only.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <string_view>
#include <vector>

class CKeywordIndex
{
public:
    CKeywordIndex();
    virtual ~CKeywordIndex();
    CKeywordIndex(const CKeywordIndex&) = delete;
    CKeywordIndex& operator=(const CKeywordIndex&) = delete;

    // The id stored for this text in any letter case, or 0 when there is none (no keyword
    // has id 0).
    virtual std::uint32_t Find(const CString& sText) const;
    virtual std::uint32_t Find(const char* pText) const;
    // The same for exactly iLength characters (a word in a lexer's buffer).
    std::uint32_t Find(const char* pText, std::size_t iLength) const;
    // The same for 1 to 16 characters that are followed by enough bytes to read 16 from
    // their start (a word inside a lexer's buffer, not at its end): read whole at once.
    std::uint32_t FindInBuffer(const char* pText, std::size_t iLength) const;
    // From here to EndBatch, insertions are collected and sorted instead of walked in.
    virtual void BeginBatch();
    // Walks the collected entries in, median of every range first.
    virtual void EndBatch();
    // Frees the tree and the pending entries and forgets the build.
    virtual void Clear();
    // A later insertion of the same text (in any case) replaces the earlier id. An empty
    // text is never walked in (no word is empty, so nothing could find it).
    virtual void Insert(const CString& sText, std::uint32_t iId);

    bool HasRoot() const;
    bool IsBatching() const;
    // The static keywords are in the tree.
    bool IsBuilt() const;
    void SetBuilt(bool bBuilt);
    // Depth of the deepest node, for the tests of the median order.
    int GetDepth() const;

protected:
    virtual void FreeNodes();

private:
    struct SNode
    {
        std::uint32_t _iId;     // keyword id, 0 when this node ends no text
        std::int32_t _iLower;   // child indices into _aNodes, -1 when missing
        std::int32_t _iHigher;
        std::int32_t _iEqual;
        char _cChar;            // as inserted; compared in lower case
    };

    struct SPending
    {
        CString _sText;         // sorted by text in byte order
        std::uint32_t _iId;
        bool _bInserted;
    };

    // A slot of the hash table; a length of 0 marks it empty (no text is empty). Most
    // keywords fit in their first word, so most look-ups read nothing but the slot.
    struct SSlot
    {
        std::uint64_t _iFirst;  // the first word of the lower-case text
        std::uint32_t _iHash;   // of the lower-case text
        std::uint32_t _iId;     // as the text's node holds it
        std::uint32_t _iLength; // in characters
        std::uint32_t _iMore;   // where the text's second word is in _aWords
    };

    void Walk(const CString& sText, std::uint32_t iId);
    std::int32_t NewNode(char cChar);
    // The id into the table, replacing the text's earlier one.
    void Store(const char* pText, std::size_t iLength, std::uint32_t iId);
    // The id of a text of up to 16 characters, given as its lower-case words.
    std::uint32_t FindShort(const std::uint64_t* pWords, std::size_t iLength) const;
    // The slot of the text (its lower-case words), or the empty slot where it would go.
    std::size_t Probe(const std::uint64_t* pWords, std::size_t iLength, std::uint32_t iHash) const;

    std::vector<SNode> _aNodes;         // the tree; index 0 is the root when not empty
    std::vector<SSlot> _aSlots;         // the table, a power of two in size, at most half full
    std::vector<std::uint64_t> _aWords; // the stored texts' further words in lower case, zero-padded
    std::size_t _iStored;               // texts in the table
    std::size_t _iLongest;              // characters of the longest of them
    std::vector<SPending> _aPending;    // batched insertions
    bool _bBatching;
    bool _bBuilt;
};

// The one program-wide index (inline: every word of every file asks for it).
inline CKeywordIndex& GetKeywordIndex()
{
    static CKeywordIndex s_index;
    return s_index;
}
// Builds the index from the static keywords once; safe to call from any thread.
void EnsureKeywordIndexBuilt();
// The text of a lexical kind ("=", "{", ...), of a static or of a dynamic keyword; empty for
// an unknown id.
CString KeywordToText(std::uint32_t iId);
// The same characters without making a string: they stay while no dynamic keyword is added.
std::string_view KeywordToChars(std::uint32_t iId);
// The id of the keyword with this text (in any case), adding a dynamic keyword when there is
// none.
std::uint32_t AddKeyword(const CString& sText);
// Number of dynamic keywords added so far.
std::uint32_t GetDynamicKeywordCount();
// At shutdown: frees the index and forgets the dynamic keywords; a lexer made afterwards
// builds the index again.
void ClearKeywordIndex();

inline bool CKeywordIndex::HasRoot() const { return !_aNodes.empty(); }
inline bool CKeywordIndex::IsBatching() const { return _bBatching; }
inline bool CKeywordIndex::IsBuilt() const { return _bBuilt; }
inline void CKeywordIndex::SetBuilt(bool bBuilt) { _bBuilt = bBuilt; }
