/*
 * Notes a country's index and hands it on to the sprite, if there is one.
 */
#include "gui/shield.h"

#include "database/countrytag.h"
#include "render/graphicsobject.h"

CShield::~CShield() = default;

void CShield::SetCountry(const CCountryTag& country)
{
    _iCountryIndex = country.GetIndex();
    if (CGraphicsObject* pSprite = GetSprite())
        pSprite->SetOwner(_iCountryIndex);
}
