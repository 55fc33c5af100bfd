// CLeaderTemplateCommand: what create_leader and convert_king share: the country and a whole
// leader held inside the command as the template of the new leader. Written after the base
// keys: "country" (513) as the tag's letters, then "leader" (544) as a nested leader block. A
// copy holds a copy of the template (name, type and skills).
#pragma once

#include "command/countryorder.h"
#include "country/leader.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CLeaderTemplateCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CLeader& GetLeader() const { return _leader; }

protected:
    CLeaderTemplateCommand(std::uint32_t iType, const CCountryTag& country);
    CLeaderTemplateCommand(const CLeaderTemplateCommand& other);
    CLeader& GetTemplate() { return _leader; }

private:
    CCountryTag _country;   // "country"
    CLeader _leader;        // "leader"; the template, registered nowhere
};

// CCreateLeaderCommand ("create_leader", 551): a country recruits a leader of a type (0..3).
class CCreateLeaderCommand : public CLeaderTemplateCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CREATE_LEADER_;

    CCreateLeaderCommand();
    CCreateLeaderCommand(const CCountryTag& country, int iLeaderType);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    // The country exists and may recruit a leader of the type (envoy and treasury).
    bool IsValid() override;
};

// CConvertKingCommand ("convert_king", 718): a country's ruler becomes a general; the template
// carries the ruler's name as it was when the order was given.
class CConvertKingCommand : public CLeaderTemplateCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CONVERT_KING_;

    CConvertKingCommand();
    explicit CConvertKingCommand(const CCountryTag& country);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    // The country's ruler may lead (CCountry::CanRulerLead).
    bool IsValid() override;
};
