#include "history/historyperson.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "history/historykeywords.h"

CHistoryPerson::CHistoryPerson() = default;
CHistoryPerson::~CHistoryPerson() = default;

void CHistoryPerson::WriteMembers(CPersistentWriter& writer) const
{
    _record.WriteMembers(writer);
    if (_pLeader != nullptr)
        writer.WriteObject(_HKEY_LEADER_, *_pLeader);
}

void CHistoryPerson::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _HKEY_LEADER_ && reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        _pLeader = std::make_unique<CHistoryPerson>();
        reader.ReadObject(*_pLeader);
        return;
    }
    _record.HandleToken(reader, iKey);
}
