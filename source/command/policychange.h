// The rule the policy and government orders share: the earliest next slider change lies the
// whole years of the government's administrative efficiency after today.
#pragma once

class CCountry;

// last_policy_change = today + the integer part of the current government's adm_efficiency
// in 365-day years.
void MoveNextPolicyChange(CCountry& country);
