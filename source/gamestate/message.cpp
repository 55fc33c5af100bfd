/*
 * Builds a message, fills in a missing type or province, and composes its log line on request from
 * the type's text key and the stored values.
 */
#include "gamestate/message.h"

#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetype.h"
#include "gamestate/nullmessagetype.h"
#include "shell/qevsettings.h"

CMessage::CMessage(CMessageType* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                   CProvince* pProvince, const CCountryTag& target, const CString& sText, const CId& objectId)
    : _pType(pType != nullptr ? pType : GetNullMessageType()), _values(values), _actor(actor), _target(target),
      _pProvince(pProvince), _sText(sText), _objectId(objectId)
{
    if (_pProvince != nullptr)
        return;
    // The actor goes first, and the target is not tried once the actor names a country, even if
    // the capital found is null.
    if (_actor.NamesCountry())
        _pProvince = GetGameState().GetCapitalProvince(_actor);
    else if (_target.NamesCountry())
        _pProvince = GetGameState().GetCapitalProvince(_target);
}

CMessage::CMessage(const CMessage& other) = default;

CMessage::~CMessage() = default;

CMessage* CMessage::Clone() const
{
    // A derived class must override this, or its clone is cut down to a plain CMessage.
    return new CMessage(*this);
}

void CMessage::Activate() {}

CString CMessage::GetLogText() const
{
    CText text = CTextRequest(__FILE__, __LINE__).GetText(_pType->GetName() + "_LOG");
    // The values go into the text before GetString picks the language.
    for (const CMessageValue& value : _values)
        value.ApplyTo(text);
    return GetGameState().GetDate().ToLocalizedString() + " " + text.GetString(GetQevSettings().GetLanguage());
}

