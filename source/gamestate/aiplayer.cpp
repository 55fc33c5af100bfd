#include "gamestate/aiplayer.h"

CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag) {}

CAIPlayer::~CAIPlayer() = default;

void CAIPlayer::DailyUpdate() {}

void CAIPlayer::MonthlyUpdate() {}

