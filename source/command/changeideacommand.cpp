/*
 * Carries a country, a slot and an idea, and puts the idea into that slot when executed. Replacing
 * a valid idea first costs stability and runs a revolt update; filling a slot without one is free
 * of both. The values are rebuilt once the idea is set, and the news goes out last.
 */
#include "command/changeideacommand.h"

#include "command/commandfields.h"
#include "command/commandmessages.h"
#include "country/country.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/messagetypedatabase.h"
#include "military/revolts.h"

namespace
{
    // Validity is not tested here; IsValid refuses an idea that was found but is not valid.
    CIdea* FindIdea(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        return GetIdeaDatabase()->Find(sName);
    }
}

CChangeIdeaCommand::CChangeIdeaCommand() : CCountryOrderCommand(_TYPE_), _iValue(0), _pIdea(nullptr) {}

CChangeIdeaCommand::CChangeIdeaCommand(const CCountryTag& country, CIdea* pIdea, std::int32_t iSlot)
    : CCountryOrderCommand(_TYPE_, country), _iValue(iSlot), _pIdea(pIdea)
{
}

void CChangeIdeaCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_VALUE_, _iValue);
    writer.WriteString(_KEYWORD_IDEA_, _pIdea != nullptr ? _pIdea->GetTag() : CString());
}

void CChangeIdeaCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_VALUE_:
        reader.ReadInt(_iValue);
        break;
    case _KEYWORD_IDEA_:
        _pIdea = FindIdea(reader);
        break;
    default:
        CCountryOrderCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeIdeaCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    // The sign is tested before the cast, since a negative slot would turn into a huge unsigned
    // number. The size test protects the indexing below.
    if (pCountry == nullptr || _pIdea == nullptr || _iValue < 0 ||
        static_cast<std::size_t>(_iValue) >= pCountry->GetIdeas().size())
        return;
    const CIdea* pOld = pCountry->GetIdeas()[static_cast<std::size_t>(_iValue)];
    if (pOld != nullptr && pOld->IsValid())
    {
        // The bonus is how far stability would fall below zero.
        CFixedPoint fBelow = pCountry->GetStability() - CFixedPoint(3);
        // The shortfall has to be taken before this call, or the loss would be counted twice. At
        // stability 1 it is 1 - 3 = -2, so the revolt bonus is 2; at 3 it is 0.
        pCountry->ChangeStability(CFixedPoint(-3));
        // Stability above 3 leaves a positive rest, which is cut to 0 so that the bonus never
        // turns negative.
        if (fBelow > CFixedPoint(0))
            fBelow = CFixedPoint(0);
        // Runs while the old idea is still in its slot.
        GetRevolts().UpdateCountry(*pCountry, (-fBelow).ToInt());
    }
    pCountry->SetIdea(_pIdea, _iValue);
    pCountry->UpdateModifiers();
    pCountry->UpdateMaxManpower();

    const CCountryTag& tag = GetCountry();
    CList<CMessageValue> values = pCountry->GetMessageValues();
    values.AddTail(CMessageValue("MESSENGER", GetMessageText(CString("MESSAGE_HEAD_CHAN"))));
    values.AddTail(CMessageValue("IDEA", _pIdea->GetName()));
    values.AddTail(CMessageValue("COUNTRY", tag.GetName()));
    PostCountryNews("NEWIDEAWE", "NEWIDEAOTHER", values, tag, false);
}

std::uint32_t CChangeIdeaCommand::GetType() const { return _TYPE_; }

CCommand* CChangeIdeaCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeIdeaCommand::IsValid()
{
    // HasIdea is asked without a slot, so choosing an idea again for the slot it already fills is
    // refused too.
    const CCountry* pCountry = FindCountry();
    // An idea held already would be held twice and count twice.
    return pCountry != nullptr && _pIdea != nullptr && _pIdea->IsValid() && !pCountry->HasIdea(_pIdea) &&
           _iValue >= 0 && static_cast<std::size_t>(_iValue) < pCountry->GetIdeas().size();
}
