/*
 * Sorts a person's statements as they are read: a braced leader becomes a nested person, and
 * everything else goes into the record, which is written first with the leader after it.
 */
#include "history/historyperson.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CHistoryPerson::CHistoryPerson() = default;
CHistoryPerson::~CHistoryPerson() = default;

void CHistoryPerson::WriteMembers(CPersistentWriter& writer) const
{
    _record.WriteMembers(writer);
    if (_pLeader != nullptr)
        writer.WriteObject(_KEYWORD_LEADER_, *_pLeader);
}

void CHistoryPerson::ClaimMarks(const CChangeWatch& watch) const
{
    CIdObject::ClaimMarks(watch);
    if (_pLeader != nullptr)
        _pLeader->ClaimMarks(watch);
}

void CHistoryPerson::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    TouchMark();
    if (iKey == _KEYWORD_LEADER_ && reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        // A second leader block replaces the first, whose object is freed here. A leader statement
        // without a brace goes to the record instead.
        _pLeader = std::make_unique<CHistoryPerson>();
        reader.ReadObject(*_pLeader);
        return;
    }
    _record.HandleToken(reader, iKey);
}
