#include "gamestate/nullmessagetype.h"

CNullMessageType::CNullMessageType() : CMessageType("NULL_MESSAGE") {}

CNullMessageType::~CNullMessageType() = default;

CMessageType* GetNullMessageType()
{
    // Deliberately leaked: messages and popups may still point to it at exit.
    static CNullMessageType* pNull = new CNullMessageType();
    return pNull;
}
