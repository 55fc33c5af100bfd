#include "command/selecteventoptioncommand.h"

#include "command/commandfields.h"
#include "database/countrydatabase.h"
#include "foundation/persistent.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    // The scope block as it travels.
    class CScopeBlock : public CPersistent
    {
    public:
        CScopeBlock(CString& sCountry, std::int32_t& iProvince, std::int32_t& iSeed)
            : _sCountry(sCountry), _iProvince(iProvince), _iSeed(iSeed)
        {
        }
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_COUNTRY_, _sCountry);
            writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
            writer.WriteInt(_KEYWORD_SEED_, _iSeed);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_COUNTRY_: reader.ReadString(_sCountry); break;
            case _KEYWORD_PROVINCE_: reader.ReadInt(_iProvince); break;
            case _KEYWORD_SEED_: reader.ReadInt(_iSeed); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

    private:
        CString& _sCountry;
        std::int32_t& _iProvince;
        std::int32_t& _iSeed;
    };
}

CSelectEventOptionCommand::CSelectEventOptionCommand()
    : CCommand(_TYPE_, false, 0, 0), _iOption(0), _sScopeCountry("---"), _iScopeProvince(0), _iScopeSeed(0)
{
}

CSelectEventOptionCommand::CSelectEventOptionCommand(const CId& event, const CString& sScopeCountry,
                                                     std::int32_t iScopeProvince, std::int32_t iScopeSeed,
                                                     std::int32_t iOption)
    : CCommand(_TYPE_, false, 0, 0),
      _event(event),
      _iOption(iOption),
      _sScopeCountry(sScopeCountry),
      _iScopeProvince(iScopeProvince),
      _iScopeSeed(iScopeSeed)
{
}

void CSelectEventOptionCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteReference(writer, _KEYWORD_EVENT_, _event);
    writer.WriteInt(_KEYWORD_OPTION_, _iOption);
    CString sCountry = _sScopeCountry;
    std::int32_t iProvince = _iScopeProvince;
    std::int32_t iSeed = _iScopeSeed;
    writer.WriteObject(_KEYWORD_SCOPE_, CScopeBlock(sCountry, iProvince, iSeed));
}

void CSelectEventOptionCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EVENT_:
        _event = ReadReference(reader);
        break;
    case _KEYWORD_OPTION_:
        _iOption = reader.GetValue().ToInt();
        break;
    case _KEYWORD_SCOPE_:
    {
        CScopeBlock block(_sScopeCountry, _iScopeProvince, _iScopeSeed);
        reader.ReadObject(block);
        break;
    }
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSelectEventOptionCommand::Execute()
{
    // Waits for the event scripts: the report and the option's effects in the scope.
}

std::uint32_t CSelectEventOptionCommand::GetType() const { return _TYPE_; }

bool CSelectEventOptionCommand::IsLobbyCommand() const { return false; }

CCommand* CSelectEventOptionCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSelectEventOptionCommand::IsValid()
{
    // No event object exists before the event scripts.
    return false;
}

bool CSelectEventOptionCommand::MayClientSend() const { return true; }

CCountryTag CSelectEventOptionCommand::GetOrderingCountry() const
{
    CCountryDatabase* pDatabase = PeekCountryDatabase();
    const CCountryTag country = pDatabase != nullptr ? pDatabase->FindTag(_sScopeCountry) : CCountryTag();
    return country.NamesCountry() ? country : OwnerOfProvince(_iScopeProvince);
}
