#include "commscore/chat/ParticipantKeySource.h"

ParticipantKeySource::~ParticipantKeySource() = default;
