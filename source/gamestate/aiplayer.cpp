#include "gamestate/aiplayer.h"

CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag) {}

CAIPlayer::~CAIPlayer() = default;

void CAIPlayer::DailyUpdate() {}

void CAIPlayer::MonthlyUpdate() {}

void CAIPlayer::OnGameEvent(int, const CCountryTag&, const CCountryTag&) {}
