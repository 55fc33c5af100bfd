/*
 * Saves a timed modifier as a tag and a date and finds the modifier again by its tag on reading.
 */
#include "database/timedmodifier.h"

#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CTimedModifier::CTimedModifier() : _pModifier(nullptr), _bKept(false) {}

CTimedModifier::CTimedModifier(CStaticModifier* pModifier, const CDate& date)
    : _pModifier(pModifier), _date(date), _bKept(false)
{
}

CTimedModifier::~CTimedModifier() = default;

// The day is not saved, so it must be set again after each load. A modifier that expired on the
// 3rd and is kept through the 5th stays in a rebuild on the 5th and leaves on the 6th.
void CTimedModifier::KeepThrough(const CDate& day)
{
    _keptThrough = day;
    _bKept = true;
}

void CTimedModifier::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_MODIFIER_, _pModifier ? _pModifier->GetTag() : CString());
    writer.WriteObject(_KEYWORD_DATE_, _date);
}

void CTimedModifier::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_MODIFIER_:
    {
        CString sTag;
        // If the string cannot be read, the present modifier stays.
        if (reader.ReadString(sTag))
            _pModifier = GetStaticModifierDatabase()->Find(sTag);
        break;
    }
    case _KEYWORD_DATE_:
        reader.ReadDate(_date);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
