#include "gamestate/aiplayer.h"

CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag) {}

CAIPlayer::~CAIPlayer() = default;
