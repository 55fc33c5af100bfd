// CStaticModifier: a named modifier set of static_modifiers.txt ("war", "coastal", ...),
// applied by the game itself, by timed modifiers and by scripts. Its block holds modifier
// keys and icon only. A country also makes unnamed ones as scaled copies of a named one
// and gives them the copied one's tag, so that texts still name it.
#pragma once

#include "database/modifierholder.h"

class CStaticModifier : public CModifierHolder
{
public:
    CStaticModifier();
    explicit CStaticModifier(const CString& sTag);
    ~CStaticModifier() override;

    // The localised text of the tag.
    CString GetName() const override;
    // The localised text of "desc_" and the tag.
    virtual CString GetDesc() const;

    const CString& GetTag() const { return _sTag; }
    void SetTag(const CString& sTag) { _sTag = sTag; }

private:
    CString _sTag;      // the block's key
};

// A scaled copy that a country or a province makes anew every month. Made again from a source
// of the same stamp by the same factor, with nothing changed in it since, it is that copy
// already: it keeps what it holds.
class CScaledModifier : public CStaticModifier
{
public:
    using CStaticModifier::CStaticModifier;

    // The source's values and tag, each value times the factor.
    void MakeFrom(const CStaticModifier& source, CFixedPoint fFactor);

private:
    std::uint64_t _iMade = 0;           // own stamp when made; 0 for never
    std::uint64_t _iSource = 0;         // the source's stamp then
    CFixedPoint _fFactor;
};
