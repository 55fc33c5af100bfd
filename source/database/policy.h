// CPolicy: one domestic-policy slider of policies.txt, on which every country stands from -5
// (fully left) to +5 (fully right). Its plain keys count once per step to the right (and
// negated per step to the left); left_specific and right_specific apply per step only on
// their own side.
//
// The null policy ("nopolicy", id 0) lives outside the database: its id is also the first
// real policy's, so callers test IsValid before they use a policy's id.
#pragma once

#include "database/modifierholder.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CPolicy : public CPersistent
{
public:
    // Registers the tag as a script keyword.
    CPolicy(const CString& sTag, int iId);
    ~CPolicy() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The localised texts of the tag, of tag + "_left" and of tag + "_right".
    virtual CString GetName() const;
    virtual CString GetLeftName() const;
    virtual CString GetRightName() const;
    virtual bool IsValid() const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    const CModifierHolder& GetLeftModifiers() const { return _leftModifiers; }
    const CModifierHolder& GetGeneralModifiers() const { return _generalModifiers; }
    const CModifierHolder& GetRightModifiers() const { return _rightModifiers; }

private:
    std::uint32_t _iKeyword;            // the tag as a keyword
    int _iId;                           // 0, 1, ... in file order
    CString _sTag;                      // the block's key
    CModifierHolder _leftModifiers;     // left_specific
    CModifierHolder _generalModifiers;  // every other key
    CModifierHolder _rightModifiers;    // right_specific
};

// The null policy: made on first use; its destructor forgets it.
class CNullPolicy : public CPolicy
{
public:
    CNullPolicy();
    ~CNullPolicy() override;
    bool IsValid() const override;
};

CPolicy* GetNullPolicy();
// Deletes the null policy (at shutdown); the next GetNullPolicy makes a new one.
void ReleaseNullPolicy();
