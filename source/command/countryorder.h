// CCountryOrder: an order that a player gives for one country. No sender travels with a
// command, so only a game host can ask who sent it: it relays such an order from a client only
// when a player of that machine leads the country (IsSentForALedCountry). Every machine still
// tests the order itself when it executes it.
#pragma once

#include "database/countrytag.h"

class CCountryOrder
{
public:
    virtual ~CCountryOrder();
    // The country the order is given for, as this machine finds it now; the null tag when the
    // unit, regiment or province it names is gone or the units it names belong to different
    // countries.
    virtual CCountryTag GetOrderingCountry() const = 0;
};
