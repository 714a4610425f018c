#include "CorePromptSource.h"

CorePromptSource::CorePromptSource(QObject *parent)
    : QObject(parent)
{
}

CorePromptSource::~CorePromptSource() = default;
