#include "headlessidler.h"

CHeadlessIdler::CHeadlessIdler(CSession* pSession) : _pSession(pSession) {}

CHeadlessIdler::~CHeadlessIdler() = default;
