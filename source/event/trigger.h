// CTrigger: one condition of the script language (the trigger of an event, the conditions of
// mean-time-to-happen modifiers and option weights, of triggered modifiers and spy actions).
// A block of lines is read into a tree: each key becomes one trigger, made by the trigger
// table's row of its keyword, else as a test of a database name, else as a scope block; a
// container owns its children in reading order.
//
// Promises: evaluation reads the game state and changes none of it (it may advance the
// scope's own generator, through ally); it never depends on the machine that evaluates it.
// An unknown key is logged with the file and skipped with its whole value, so the lines of a
// block given to it never pass for lines of the enclosing block. A value that names nothing
// the game knows (a country, province, culture, religion, goods, modifier, ...) is logged
// with the file and line when it is read, and the test holding it never holds. Triggers are
// never written.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/token.h"

#include <cstdint>
#include <vector>

class CEventScope;

class CTrigger : public CPersistent
{
public:
    CTrigger();
    ~CTrigger() override;
    CTrigger(const CTrigger&) = delete;
    CTrigger& operator=(const CTrigger&) = delete;

    // The factory: one line of the block being read becomes a child of this trigger.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool Evaluate(CEventScope& scope) const = 0;
    // The value of a line; the base reads nothing.
    virtual void ReadValue(CToken value);

    const CList<CTrigger*>& GetChildren() const { return _children; }
    // The lines read into this block as written, "key = value" or "key = { ... }", joined
    // by blanks: what a message shows as the condition.
    CString GetText() const;
    // The value was the keyword this.
    bool IsThis() const { return _bThis; }
    // What the value should have named, when it named nothing known; null otherwise.
    const char* GetUnknownKind() const { return _pUnknownKind; }

protected:
    // Every child holds, tested in reading order up to the first that does not; true without
    // children.
    bool AllChildrenHold(CEventScope& scope) const;
    // Some child holds, tested up to the first that does; false without children.
    bool AnyChildHolds(CEventScope& scope) const;
    void SetThis(bool bThis) { _bThis = bThis; }
    // The value names no such thing (a text like "religion"): logged by the reader.
    void SetUnknown(const char* pKind) { _pUnknownKind = pKind; }
    bool IsUnknown() const { return _pUnknownKind != nullptr; }
    // A name read inside a block of a trigger's own keys that names nothing known.
    static void LogUnknown(const CPersistentReader& reader, const char* pKind, const CString& sText);

private:
    // Appends the child and reads its block or its value.
    void Adopt(CTrigger* pChild, CPersistentReader& reader, bool bBlock);

    CList<CTrigger*> _children;     // owned, in reading order
    std::vector<const CTrigger*> _apChildren;   // the same, for the walks of every evaluation
    CString _sKey;                  // the key of the line that made it
    CString _sValue;                // a plain line's value; empty for a block
    bool _bBlock = false;
    bool _bThis;
    const char* _pUnknownKind;      // static text; null: the value is known
};
