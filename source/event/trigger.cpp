/*
 * Builds a tree of condition lines from script and answers it for one scope or for a list of
 * subjects. HandleToken tries a key as a keyword, a database name and a scope target, in that
 * order, and hands the new child to Adopt, which takes ownership and reads the child's block or
 * value. Evaluation walks the children in script order and stops once the answer is settled, while
 * the Keep methods narrow a subject list instead. The wording methods render the same tree for the
 * player, and AppendLineKey turns it into a key for comparing lines.
 */
#include "event/trigger.h"

#include "database/gamelogchannel.h"
#include "event/scopetarget.h"
#include "event/scopetrigger.h"
#include "event/triggerregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textdatabase.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <ostream>
#include <string>

CTrigger::CTrigger() : _bThis(false), _pUnknownKind(nullptr) {}

CTrigger::~CTrigger()
{
    // Both lists hold the same pointers, as Adopt adds each child to both; deleting through one of
    // them only is what keeps a child from being freed twice.
    for (CTrigger* pChild : _children)
        delete pChild;
    _children.Clear();
    _apChildren.clear();
}

void CTrigger::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Keywords first: a database entry named like a keyword is never reached as a name.
    if (const CTriggerTable::SRow* pRow = GetTriggerTable().Find(iKey))
    {
        Adopt(pRow->_pMake(), reader, pRow->_bBlock);
        return;
    }
    const CToken& key = reader.GetKey();
    std::size_t iSlot = 0;
    if (CTrigger* pNamed = GetTriggerTable().MakeNamed(key.GetText(), &iSlot))
    {
        pNamed->_iNamedSlot = static_cast<int>(iSlot);
        Adopt(pNamed, reader, false);
        return;
    }
    const CScopeTarget target(key);
    if (target.IsTarget())
    {
        Adopt(new CScopeTrigger(target), reader, true);
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown trigger-type " << key.GetText() << " in "
                                                << reader.GetFileName() << std::endl;
    // Whole: the lines of its block are no lines of this one.
    reader.SkipValue();
}

void CTrigger::ReadValue(CToken) {}

bool CTrigger::AllChildrenHold(CEventScope& scope) const
{
    // Without children the block holds. Stopping at the first failure also leaves out the draws of
    // later lines, so the order of the lines decides how far the scope's generator moves.
    for (const CTrigger* pChild : _apChildren)
    {
        if (!pChild->Evaluate(scope))
            return false;
    }
    return true;
}

bool CTrigger::AnyChildHolds(CEventScope& scope) const
{
    // Without children nothing holds, the opposite of AllChildrenHold.
    for (const CTrigger* pChild : _apChildren)
    {
        if (pChild->Evaluate(scope))
            return true;
    }
    return false;
}

bool CTrigger::AllChildrenAnswer(bool (CTrigger::*pAsk)() const) const
{
    return std::all_of(_apChildren.begin(), _apChildren.end(),
                       [pAsk](const CTrigger* pChild) { return (pChild->*pAsk)(); });
}

void CTrigger::KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    std::erase_if(aSubjects, [&scope, this](const STriggerSubject& subject) {
        // The one scope is moved to each subject before the test and stays at the last one
        // afterwards.
        subject.Enter(scope);
        return !Evaluate(scope);
    });
}

// Built on the virtual KeepHolding, so a trigger that overrides only that one still gets a
// matching complement. An override has to keep the list's order, or the walk below loses its
// place.
void CTrigger::KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    // The held ones, in the walk of the line's own KeepHolding, are a part of the list in its
    // order: each is the next match.
    std::vector<STriggerSubject> aHeld = aSubjects;
    KeepHolding(scope, aHeld);
    std::size_t iNext = 0;
    std::erase_if(aSubjects, [&aHeld, &iNext](const STriggerSubject& subject) {
        // With subjects A, B, C and held A, C: A matches and is erased, B differs from C and
        // stays, C matches and is erased. Once the held ones are used up, the rest stays.
        if (iNext == aHeld.size() || !IsSameSubject(aHeld[iNext], subject))
            return false;
        ++iNext;
        return true;
    });
}

std::size_t CTrigger::CountProvinceValueLead() const
{
    std::size_t iCount = 0;
    // Only an unbroken run from the start counts: if the second line is pure but reads no province
    // values, the answer is 1 whatever follows.
    while (iCount < _apChildren.size() && _apChildren[iCount]->IsPure() && _apChildren[iCount]->ReadsProvinceValues())
        ++iCount;
    return iCount;
}

std::size_t CTrigger::CountPureLead() const
{
    std::size_t iCount = 0;
    while (iCount < _apChildren.size() && _apChildren[iCount]->IsPure())
        ++iCount;
    return iCount;
}

// Filters the whole list line by line, where AllChildrenHold goes subject by subject. The results
// agree for pure lines, so the count should come from CountPureLead or CountProvinceValueLead, and
// ChildrenHoldFrom then tests the rest from that same index.
void CTrigger::KeepHoldingLead(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, std::size_t iCount) const
{
    for (std::size_t i = 0; i < iCount && i < _apChildren.size() && !aSubjects.empty(); ++i)
        _apChildren[i]->KeepHolding(scope, aSubjects);
}

bool CTrigger::ChildrenHoldFrom(CEventScope& scope, std::size_t iFirst) const
{
    for (std::size_t i = iFirst; i < _apChildren.size(); ++i)
    {
        if (!_apChildren[i]->Evaluate(scope))
            return false;
    }
    return true;
}

CString CTrigger::GetText() const
{
    CString sText;
    for (const CTrigger* pChild : _children)
    {
        if (!sText.IsEmpty())
            sText += " ";
        sText += pChild->_sKey + " = ";
        // A block nests its own text, as in owner = { owns = 12 }, while any other line gives its
        // value as read.
        sText += pChild->_bBlock ? CString("{ ") + pChild->GetText() + " }" : pChild->_sValue;
    }
    return sText;
}

namespace
{
    // The databases of the names as keys, in their slots' order.
    const char* const NAMED_KINDS[_NAMED_TRIGGER_COUNT_] = {"POLICY", "TECHNOLOGY", "BUILDING",
                                                             "GOODS", "TOLERANCE", "ADVISOR"};

    CString Upper(CString sText)
    {
        sText.ToUpper();
        return sText;
    }

    // Blanks for '_', as a reader would say a name that has no text.
    CString Spelled(CString sText)
    {
        sText.ReplaceChar('_', ' ');
        return sText;
    }

    bool IsNumber(const CString& sText)
    {
        const std::string s = sText.ToStdString();
        // Checks which characters occur, not their order: -5 and a dotted date both pass, a lone
        // minus sign does not.
        return !s.empty() && s.find_first_not_of("-+.0123456789") == std::string::npos &&
               s.find_first_of("0123456789") != std::string::npos;
    }

    bool HasText(const CString& sKey)
    {
        const CTextDatabase* pDatabase = GetTextDatabase();
        return pDatabase != nullptr && !sKey.IsEmpty() && pDatabase->Contains(sKey);
    }

    CString Localised(const CText& text)
    {
        return text.GetString(GetQevSettings().GetLanguage());
    }

    // The lines whose value is a province's number.
    bool NamesProvince(const CString& sKey)
    {
        const CString sUpper = Upper(sKey);
        return sUpper == "OWNS" || sUpper == "CONTROLS" || sUpper == "IS_CORE" || sUpper == "HAS_DISCOVERED";
    }
}

CString CTrigger::ValueWords(const CString& sValue, bool bProvince)
{
    if (IsNumber(sValue))
    {
        // A province numbered 12 is looked up as PROV12; if that text is missing, the bare number
        // is shown.
        if (bProvince && HasText(CString("PROV") + sValue))
            return Localised(CTextRequest(__FILE__, __LINE__).GetText(CString("PROV") + sValue));
        return sValue;
    }
    const CString sUpper = Upper(sValue);
    if (sUpper == "THIS")
        return Localised(CTextRequest(__FILE__, __LINE__).GetText("TRIGGER_THIS"));
    // A country's tag, a culture, a religion, a group: each is a key of its name.
    for (const CString& sKey : {sValue, sUpper})
        if (HasText(sKey))
            return Localised(CTextRequest(__FILE__, __LINE__).GetText(sKey));
    return Spelled(sValue);
}

CString CTrigger::KeyWords(const CString& sKey, const CString& sOtherwise)
{
    return HasText(sKey) ? Localised(CTextRequest(__FILE__, __LINE__).GetText(sKey)) : sOtherwise;
}

CString CTrigger::GetWordingKey() const
{
    // Slot 1, for example, gives TRIGGER_NAMED_TECHNOLOGY. The names stand in slot order, so a
    // change in the order of the registered makers must be made there too.
    if (_iNamedSlot >= 0 && _iNamedSlot < _NAMED_TRIGGER_COUNT_)
        return CString("TRIGGER_NAMED_") + NAMED_KINDS[_iNamedSlot];
    return GetKeyWordingKey();
}

CString CTrigger::GetKeyWordingKey() const
{
    CString sKey = CString("TRIGGER_") + Upper(_sKey);
    // A truth test set to no has a text of its own, so the player reads a negated sentence and not
    // a value.
    if (IsTruthTest() && Upper(_sValue) == "NO")
        sKey += "_NO";
    return sKey;
}

void CTrigger::SetWordingArguments(CText& text) const
{
    text.SetArgument("VALUE", ValueWords(_sValue, NamesProvince(_sKey)));
    // For a named line the key itself carries meaning, as the name of a policy or a building, so
    // it becomes an argument as well.
    if (_iNamedSlot >= 0)
        text.SetArgument("NAME", ValueWords(_sKey));
}

CString CTrigger::GetLineWording() const
{
    const CString sKey = GetWordingKey();
    // With no text for its key, a line such as some_key = 5 becomes "some key: 5".
    if (!HasText(sKey))
    {
        // A line of no text still reads as words, never as script.
        CString sLine = Spelled(_sKey);
        if (!_bBlock)
            sLine += CString(": ") + ValueWords(_sValue, NamesProvince(_sKey));
        return sLine;
    }
    CText text = CTextRequest(__FILE__, __LINE__).GetText(sKey);
    SetWordingArguments(text);
    return Localised(text);
}

void CTrigger::AppendWording(CString& sText, int iDepth) const
{
    for (const CTrigger* pChild : _children)
    {
        // The text is shared by the whole recursion, so only the very first line goes without a
        // line break before it.
        if (!sText.IsEmpty())
            sText += "\n";
        for (int i = 0; i < iDepth; ++i)
            sText += "  ";
        sText += pChild->GetLineWording();
        // Other blocks put their content into their own line's wording, if at all, so their
        // children are not listed.
        if (pChild->IsBlockOfLines())
            pChild->AppendWording(sText, iDepth + 1);
    }
}

CString CTrigger::GetWording() const
{
    CString sText;
    AppendWording(sText, 0);
    return sText;
}

void CTrigger::Adopt(CTrigger* pChild, CPersistentReader& reader, bool bBlock)
{
    // The child is owned from here on, before anything is read into it, and the destructor will
    // free it.
    _children.AddTail(pChild);
    _apChildren.push_back(pChild);
    // The key has to be copied before ReadObject, which moves the reader on to the keys inside the
    // block.
    pChild->_sKey = reader.GetKey().GetText();
    pChild->_iKeyKind = reader.GetKey().GetKind();
    pChild->_bBlock = bBlock;
    if (bBlock)
    {
        reader.ReadObject(*pChild);
    }
    else
    {
        pChild->_sValue = reader.GetValue().GetText();
        pChild->_iValueKind = reader.GetValue().GetKind();
        pChild->ReadValue(reader.GetValue());
    }
    // Asked only after reading, because the child learns from its value whether the name in it is
    // known.
    if (const char* pKind = pChild->GetUnknownKind())
        LogUnknown(reader, pKind, reader.GetValue().GetText());
}

bool CTrigger::AppendLineKey(std::string& sKey) const
{
    // The length before each text keeps neighbouring parts apart, whatever characters they
    // contain. With kinds 7 and 3, owns = 12 becomes K7,4:ownsV3,2:12.
    const auto append = [&sKey](char cTag, std::uint32_t iKind, const CString& sText) {
        sKey += cTag;
        sKey += std::to_string(iKind);
        sKey += ',';
        sKey += std::to_string(sText.Length());
        sKey += ':';
        sKey.append(sText.CStr(), sText.Length());
    };
    append('K', _iKeyKind, _sKey);
    if (!_bBlock)
    {
        append('V', _iValueKind, _sValue);
        return true;
    }
    // A block that is not made of plain lines has no key. The string may already hold a part by
    // then, so a caller must discard it when the answer is false.
    if (!IsBlockOfLines())
        return false;
    sKey += '{';
    for (const CTrigger* pChild : _apChildren)
    {
        if (!pChild->AppendLineKey(sKey))
            return false;
    }
    sKey += '}';
    return true;
}

void CTrigger::LogUnknown(const CPersistentReader& reader, const char* pKind, const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown " << pKind << " '" << sText << "' in "
                                                << reader.GetFileName() << " line " << reader.GetLineNumber()
                                                << std::endl;
}
