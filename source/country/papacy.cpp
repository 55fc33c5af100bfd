#include "country/papacy.h"

CPapacy::CPapacy() = default;

CPapacy::~CPapacy() = default;

void CPapacy::Reset() {}

void CPapacy::DailyUpdate() {}
