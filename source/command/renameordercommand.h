// CRenameOrderCommand: what rename_unit and rename_sub_unit share: the reference to what is
// renamed under its key, an id block and a line break, then "name" (26) quoted, both before the
// base keys; valid while the reference finds its object, which then takes the name (a '"' in it
// taken as '\''). A name is at most MAX_NAME_LENGTH bytes, cut where the order is made and
// where it is read. A player's order for his own unit.
#pragma once

#include "command/commandfields.h"
#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/string.h"
#include "military/subunit.h"
#include "military/subunitref.h"
#include "military/unit.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>

inline CCountryTag OwnerOf(const CUnitRef& unit) { return OwnerOfUnit(unit); }
inline CCountryTag OwnerOf(const CSubUnitRef& subUnit) { return OwnerOfSubUnit(subUnit); }

template <typename TRef, std::uint32_t KEY>
class CRenameOrderCommand : public CCommand, public CCountryOrder
{
public:
    // The longest name in bytes; a longer one read is cut to it.
    static constexpr std::size_t MAX_NAME_LENGTH = 64;

    void WriteMembers(CPersistentWriter& writer) const override
    {
        WriteReference(writer, KEY, _ref.GetId());
        writer.WriteString(_KEYWORD_NAME_, _sName);
        CCommand::WriteMembers(writer);
    }

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
    {
        if (iKey == KEY)
            _ref.SetId(ReadReference(reader));
        else if (iKey == _KEYWORD_NAME_)
        {
            // A peer's name is kept to the bound every screen types within.
            reader.ReadString(_sName);
            _sName = Bounded(_sName);
        }
        else
            CCommand::HandleToken(reader, iKey);
    }

    // An empty name is a name too. A '"' becomes '\'' here, on every machine: the saved text
    // form cannot hold one, so the game holds the name as a save reads it back.
    void Execute() override
    {
        if (auto* pObject = _ref.Get())
        {
            CString sName = _sName;
            sName.ReplaceChar('"', '\'');
            pObject->SetName(sName);
        }
    }

    bool IsLobbyCommand() const override { return false; }
    bool IsValid() override { return _ref.Get() != nullptr; }
    bool MayClientSend() const override { return true; }
    CCountryTag GetOrderingCountry() const override { return OwnerOf(_ref); }
    const CString& GetName() const { return _sName; }

protected:
    template <typename TObject>
    CRenameOrderCommand(std::uint32_t iType, TObject* pObject, const CString& sName)
        : CCommand(iType, false, 0, 0), _ref(pObject), _sName(Bounded(sName))
    {
    }
    // The same cut on the machine that makes the order as on those that read it.
    static CString Bounded(const CString& sName)
    {
        return sName.Length() > MAX_NAME_LENGTH ? CString(sName.CStr(), MAX_NAME_LENGTH) : sName;
    }
    const TRef& GetReference() const { return _ref; }

private:
    TRef _ref;      // the renamed unit or sub-unit
    CString _sName; // "name"
};
