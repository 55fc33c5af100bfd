// CEffectList: the action language's block (the body of an event option, the effect of a spy
// action) and the base of every effect. Each line of a block becomes one effect, made by the
// effect table's row of its keyword, else as a policy or technology table named by the key,
// else, for a key followed by a block, as a scope block; the block owns its effects in file
// order, executes them in that order and describes them in the same order as tooltip text.
//
// Promises: effects change the game state only when executed, which happens inside a command
// that every machine executes on the same tick; they post no commands and draw only from the
// scope's own generator. A tooltip changes nothing in the game. An unknown key is logged with
// the file; its line is dropped. Effects are never written.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "foundation/token.h"

#include <cstdint>

class CEventScope;

class CEffectList : public CPersistent
{
public:
    CEffectList();
    ~CEffectList() override;
    CEffectList(const CEffectList&) = delete;
    CEffectList& operator=(const CEffectList&) = delete;

    // The factory: one line of the block being read becomes an effect of this block.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The value of a line; the base reads nothing.
    virtual void ReadValue(CToken value);
    // The header text followed by every effect's tooltip, with no separator.
    virtual CString GetTooltip(CEventScope& scope) const;
    // The effect's own line; the base has none.
    virtual CString GetHeaderText(CEventScope& scope) const;
    // Every effect of the block in order, in the same scope.
    virtual void Execute(CEventScope& scope) const;

    const CList<CEffectList*>& GetChildren() const { return _children; }
    bool IsEmpty() const { return _children.IsEmpty(); }
    // The value was the keyword this.
    bool IsThis() const { return _bThis; }

protected:
    void SetThis(bool bThis) { _bThis = bThis; }
    // Logs a value naming nothing of its kind ("culture", "religion", ...) with the file being
    // read; the effect then does nothing.
    static void ReportUnknown(const char* pKind, const CString& sText);
    // Reports a province number that names no province of the map (checked once the map's
    // provinces are made: they are before the event files are read).
    static void CheckProvinceNumber(std::int32_t iProvince, const CString& sText);
    // The effects' tooltips in order, concatenated.
    CString GetChildTooltips(CEventScope& scope) const;

private:
    // Appends the effect and reads its block or its value.
    void Adopt(CEffectList* pChild, CPersistentReader& reader, bool bBlock);

    CList<CEffectList*> _children;  // owned, in reading order
    bool _bThis;
};
