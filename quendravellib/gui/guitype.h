// CGuiType: the base of every element type read from the interface description files
// (*.gui). A type only holds what its block says; it never draws. The GUI manager and the
// window type read a block into a new type, keep it by name, resolve it once after the last
// file (names into values, inheritance from a parent type) and later make widgets from it.
//
// Reading rules shared by every type: the base reads `name`; every key a type does not know
// is skipped silently, a block value whole. Sizes and positions read as 32-bit values that
// the widgets take as 16-bit ones are clamped to -32768..32767 with a logged line, and a
// texture file name that is absolute or climbs with ".." is cleared and logged: the files
// come from mods, whose names stay inside their folders.
//
// Inheritance: WalkParents is the one walk over a parent chain. It stops when the keys are
// all set, at an empty parent (the plain end), at a parent the registry lacks, at a parent
// of another class (tested with a checked cast) and at a type already visited; every stop
// but the two plain ones logs one warning naming the type. What was copied stays.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CGraphics;
class CGuiManager;
class CGuiTypeMap;
class CIntPair;
class CPersistentReader;

class CGuiType : public CPersistent
{
public:
    // How a parent walk ended.
    enum EWalkEnd
    {
        _WALK_COMPLETE_ = 0,    // every inheritable key is set
        _WALK_CHAIN_END_,       // a type without a parent
        _WALK_MISSING_,         // a parent name the registry lacks
        _WALK_OTHER_CLASS_,     // a parent of another class
        _WALK_CYCLE_            // a type already visited
    };

    CGuiType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CGuiType() override;

    // Types are only read.
    void WriteMembers(CPersistentWriter& writer) const override;
    // CPersistent's reading, each key given to HandleToken as GetKeyword says.
    void Read(CPersistentReader& reader) override;
    // `name`; every other key is skipped without a message.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const { return _sName; }
    // Names into values and inheritance, once, against the registry the type lives in.
    virtual void Resolve(const CGuiTypeMap& registry) = 0;
    // The name of the type this one inherits from; empty for none.
    virtual CString GetParent() const = 0;

    CGraphics* GetGraphics() const { return _pGraphics; }
    CGuiManager* GetManager() const { return _pManager; }

    // The keyword id of the statement's key. The lexer reads a word that starts with a digit
    // as a number, so the keywords `3dButtonType` and `3dposition` come as number tokens:
    // such a word is looked up in the keyword table.
    static std::uint32_t GetKeyword(const CPersistentReader& reader);

    // Resolve of every type of a registry, against it, in walking order.
    static void ResolveAll(CGuiTypeMap& registry);

    // The orientation value of a keyword, compared with case: "UPPER_LEFT" 0 ... "CENTER_DOWN"
    // 6; anything else 0.
    static std::int32_t ReadOrientation(const CString& sKeyword);

protected:
    // `left`, `right`, `centre` as 0, 1, 2; any other value leaves the alignment.
    static void ReadFormat(CPersistentReader& reader, std::int32_t& iFormat);
    // A string read and, when not empty, replaced by its localised text in the GUI
    // settings' language; pSource names the type for the missing-key report.
    void ReadLocalisedText(CPersistentReader& reader, const char* pSource, CString& sOut) const;
    // The text of a localisation key in the GUI settings' language; empty for an empty key.
    CString LocaliseText(const CString& sKey, const char* pSource, std::int32_t iLine) const;
    // A pair block whose values the widgets take as 16-bit: out-of-range halves are clamped.
    void ReadPair16(CPersistentReader& reader, CIntPair& pair) const;
    // A texture file name: absolute names and names with ".." are cleared.
    void ReadTextureFile(CPersistentReader& reader, CString& sFile) const;
    // The file being read, for messages: the manager's name for it, else the reader's.
    const CString& GetFileName(const CPersistentReader& reader) const;

    // The parent walk. isKind tells whether a type is of this type's class and answers it
    // cast; copy takes the unset keys from an ancestor and answers whether all are set now.
    // Starts at sParent (this type's own parent value) and climbs by each ancestor's
    // GetParent. Call only when some key is unset and sParent is not empty.
    template <typename TType, typename FCopy>
    EWalkEnd WalkParents(const CGuiTypeMap& registry, const CString& sParent, FCopy copy) const;

    // Whether every key of the list is set, by the type's IsKeySet.
    template <typename TType, std::size_t N>
    static bool AreKeysSet(const TType& type, const std::uint32_t (&aiKeys)[N]);
    // Each unset key of the list, in its order, copied from an ancestor (the type's
    // CopyKey); whether every key is set afterwards.
    template <typename TType, std::size_t N>
    static bool CopyUnsetKeys(TType& type, const TType& from, const std::uint32_t (&aiKeys)[N]);


private:
    // Finds the next ancestor and checks it, logging a bad stop; null ends the walk.
    const CGuiType* NextAncestor(const CGuiTypeMap& registry, const CString& sParent,
                                 std::vector<const CGuiType*>& apVisited, EWalkEnd& eEnd) const;
    void LogWalkStop(EWalkEnd eEnd, const CString& sParent) const;

    CString _sName;             // key name; empty until read
    CGraphics* _pGraphics;      // handed to the widgets; not owned
    CGuiManager* _pManager;     // the text language and the type lookup; not owned
};

template <typename TType, std::size_t N>
bool CGuiType::AreKeysSet(const TType& type, const std::uint32_t (&aiKeys)[N])
{
    for (std::uint32_t iKey : aiKeys)
    {
        if (!type.IsKeySet(iKey))
            return false;
    }
    return true;
}

template <typename TType, std::size_t N>
bool CGuiType::CopyUnsetKeys(TType& type, const TType& from, const std::uint32_t (&aiKeys)[N])
{
    bool bAllSet = true;
    for (std::uint32_t iKey : aiKeys)
    {
        if (!type.IsKeySet(iKey))
            type.CopyKey(iKey, from);
        bAllSet = bAllSet && type.IsKeySet(iKey);
    }
    return bAllSet;
}

template <typename TType, typename FCopy>
CGuiType::EWalkEnd CGuiType::WalkParents(const CGuiTypeMap& registry, const CString& sParent, FCopy copy) const
{
    std::vector<const CGuiType*> apVisited{this};
    CString sNext = sParent;
    for (;;)
    {
        EWalkEnd eEnd = _WALK_COMPLETE_;
        const CGuiType* pAncestor = NextAncestor(registry, sNext, apVisited, eEnd);
        if (pAncestor == nullptr)
            return eEnd;
        const TType* pTyped = dynamic_cast<const TType*>(pAncestor);
        if (pTyped == nullptr)
        {
            LogWalkStop(_WALK_OTHER_CLASS_, sNext);
            return _WALK_OTHER_CLASS_;
        }
        if (copy(*pTyped))
            return _WALK_COMPLETE_;
        sNext = pAncestor->GetParent();
    }
}
