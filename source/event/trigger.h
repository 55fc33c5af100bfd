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
//
// A pure line (IsPure) reads nothing but the game state and the scope's country, province,
// date and root, and changes nothing, not even the scope's generator: it gives the same answer
// whenever the state is the same, so a walk of many scopes may test it for all of them at once
// (KeepHolding), and need not test it at all where a line before it failed.
#pragma once

#include "database/countrytag.h"
#include "event/eventscope.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/text.h"
#include "foundation/token.h"

#include <cstdint>
#include <string>
#include <vector>

class CProvince;

// One scope of a walk over many that differ in their country and province alone, with its
// place in the walk (no two subjects of a walk share one).
struct STriggerSubject
{
    CCountryTag _country;
    std::int32_t _iProvince = 0;
    CProvince* _pProvince = nullptr;    // the game state's province of that id; may be null
    std::int32_t _iPlace = 0;

    void Enter(CEventScope& scope) const
    {
        scope.SetCountry(_country);
        scope.SetProvince(_iProvince, _pProvince);
    }
};

// The subjects of one walk have places of their own.
inline bool IsSameSubject(const STriggerSubject& a, const STriggerSubject& b)
{
    return a._iPlace == b._iPlace;
}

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
    // The same in a table, for a walk that asks memory for the lines ahead of their tests.
    const std::vector<const CTrigger*>& GetChildTable() const { return _apChildren; }
    // The lines read into this block as written, "key = value" or "key = { ... }", joined
    // by blanks.
    CString GetText() const;
    // The lines of this block in words, for the player, in the game's language: one line each
    // (joined by line feeds), a block's own lines under it two blanks further in. A value that
    // names a country, a province or a database entry is named as the player knows it.
    CString GetWording() const;
    // The key of the text that words this line: "TRIGGER_" and the line's key in capitals
    // (with "_NO" for a test of no), "TRIGGER_SCOPE" for a scope block, "TRIGGER_NAMED_" and
    // the database's kind for a database name as key.
    CString GetWordingKey() const;
    // A test of yes or no: its text has a second form, for no.
    virtual bool IsTruthTest() const { return false; }
    // The value was the keyword this.
    bool IsThis() const { return _bThis; }

    // See the header; false unless the test says so, and a block only of pure lines.
    virtual bool IsPure() const { return false; }
    // For a pure line: keeps, in their order, the subjects it holds for, each entered into the
    // scope in turn (the scope keeps the last one entered).
    virtual void KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const;
    // For a pure line: the other part, the subjects it does not hold for, in their order (what
    // a "not" of it keeps).
    virtual void KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const;
    // For a pure line tested in a walk of provinces alone (each scope a province without a
    // country, its own root): its answers read nothing of the game but the province values
    // whose every change moves CProvince::GetValuesStamp, and flags (CFlagSet::GetChangeStamp).
    // False unless the test says so.
    virtual bool ReadsProvinceValues() const { return false; }
    // The same of every child.
    bool AllChildrenReadProvinceValues() const { return AllChildrenAnswer(&CTrigger::ReadsProvinceValues); }
    // The number of leading children that are pure.
    std::size_t CountPureLead() const;
    // The number of leading children that read province values alone (see ReadsProvinceValues).
    std::size_t CountProvinceValueLead() const;
    // Keeps the subjects the first iCount children (all pure) hold for, child by child.
    void KeepHoldingLead(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, std::size_t iCount) const;
    // The same for the one child at iIndex (pure).
    void KeepHoldingChild(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, std::size_t iIndex) const
    {
        _apChildren[iIndex]->KeepHolding(scope, aSubjects);
    }
    // Appends to sKey the child's line as read (the kinds and texts of its key and value, its
    // block's lines in turn), each text with its length: two lines of one key test alike. False
    // for a line holding a block that its own reading keeps (no key then).
    bool AppendChildKey(std::string& sKey, std::size_t iIndex) const { return _apChildren[iIndex]->AppendLineKey(sKey); }
    // Every child from the one at iFirst holds, as AllChildrenHold tests them.
    bool ChildrenHoldFrom(CEventScope& scope, std::size_t iFirst) const;
    // What the value should have named, when it named nothing known; null otherwise.
    const char* GetUnknownKind() const { return _pUnknownKind; }

protected:
    // Every child holds, tested in reading order up to the first that does not; true without
    // children.
    bool AllChildrenHold(CEventScope& scope) const;
    // Some child holds, tested up to the first that does; false without children.
    bool AnyChildHolds(CEventScope& scope) const;
    bool AllChildrenPure() const { return AllChildrenAnswer(&CTrigger::IsPure); }
    // A block whose lines are its children and nothing else of it is read (the containers
    // and the scope blocks).
    virtual bool IsBlockOfLines() const { return false; }
    void SetThis(bool bThis) { _bThis = bThis; }
    // The value names no such thing (a text like "religion"): logged by the reader.
    void SetUnknown(const char* pKind) { _pUnknownKind = pKind; }
    bool IsUnknown() const { return _pUnknownKind != nullptr; }
    // A name read inside a block of a trigger's own keys that names nothing known.
    static void LogUnknown(const CPersistentReader& reader, const char* pKind, const CString& sText);
    // The arguments of this line's text: VALUE (and NAME for a database name as key); a block
    // that reads keys of its own gives its own.
    virtual void SetWordingArguments(CText& text) const;
    // The wording key of a line keyed by no database name: "TRIGGER_" and the key in capitals
    // (with "_NO" for a test of no); a block of its own kind names its own.
    virtual CString GetKeyWordingKey() const;
    // A value as the player knows it: a number as written, a country's or a province's name,
    // a database entry's localised name, else the text with blanks for '_'.
    static CString ValueWords(const CString& sValue, bool bProvince = false);
    // The text of a key in the game's language, or the words given when no text has the key.
    static CString KeyWords(const CString& sKey, const CString& sOtherwise);

private:
    // Appends the child and reads its block or its value.
    void Adopt(CTrigger* pChild, CPersistentReader& reader, bool bBlock);
    bool AppendLineKey(std::string& sKey) const;
    // Appends this block's lines in words, each at the depth given.
    void AppendWording(CString& sText, int iDepth) const;
    CString GetLineWording() const;
    // Every child answers yes to the question asked (true without children).
    bool AllChildrenAnswer(bool (CTrigger::*pAsk)() const) const;

    CList<CTrigger*> _children;     // owned, in reading order
    std::vector<const CTrigger*> _apChildren;   // the same, for the walks of every evaluation
    CString _sKey;                  // the key of the line that made it
    CString _sValue;                // a plain line's value; empty for a block
    bool _bBlock = false;
    std::uint32_t _iKeyKind = 0;    // the token kinds of the line's key and value
    std::uint32_t _iValueKind = 0;
    bool _bThis;
    const char* _pUnknownKind;      // static text; null: the value is known
    int _iNamedSlot = -1;           // the database of a name as key (ENamedTrigger); -1: none
};

// The base of a test that is pure by what it reads: it keeps subjects by calling its own
// Evaluate directly, without a virtual call for each.
template <class TSelf, class TBase>
class CPureTest : public TBase
{
public:
    bool IsPure() const override { return true; }
    void KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override
    {
        const TSelf& self = static_cast<const TSelf&>(*this);
        std::erase_if(aSubjects, [&scope, &self](const STriggerSubject& subject) {
            subject.Enter(scope);
            return !self.TSelf::Evaluate(scope);
        });
    }
    void KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override
    {
        const TSelf& self = static_cast<const TSelf&>(*this);
        std::erase_if(aSubjects, [&scope, &self](const STriggerSubject& subject) {
            subject.Enter(scope);
            return self.TSelf::Evaluate(scope);
        });
    }
};
